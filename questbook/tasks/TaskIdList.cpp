/*
 * Keeps distinct ids in order by pairing a vector with a map of each id's valid position.
 */
#include "questbook/tasks/TaskIdList.h"

void CTaskIdList::Add(int32_t nId)
{
    if (m_mapPositions.try_emplace(nId, m_vecIds.size()).second)
        m_vecIds.push_back(nId);
}

void CTaskIdList::Remove(int32_t nId)
{
    // A list that nobody reads must not grow for ever.
    if (m_mapPositions.erase(nId) != 0 && m_vecIds.size() > 2 * Size())
        CloseGaps();
}

const std::vector<int32_t>& CTaskIdList::Ids() const
{
    if (m_vecIds.size() != Size())
        CloseGaps();
    return m_vecIds;
}

void CTaskIdList::CloseGaps() const
{
    size_t nKept = 0;
    for (size_t i = 0; i < m_vecIds.size(); ++i) {
        const auto found = m_mapPositions.find(m_vecIds[i]);
        // After adding 7 and 8, removing 7 and adding it again, the vector is 7, 8, 7 and the map
        // gives 7 position 2, so the first 7 is dropped.
        if (found == m_mapPositions.end() || found->second != i)
            continue;
        found->second = nKept;
        m_vecIds[nKept++] = found->first;
    }
    m_vecIds.resize(nKept);
}
