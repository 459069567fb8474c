/*
 * Stores table rows as byte blocks and finds them by position or by key. A new row is copied in
 * and entered in four indexes, one for each key size from 1 to 4 bytes, and a lookup picks the
 * index for its size. The indexes hold pointers into the stored rows, so a row may be overwritten
 * but must not change its size.
 */
#include "standin/host/modules/Tables.h"

#include "kernel/Wire.h"

namespace {

// The bytes that are not copied stay zero, so keys of one size compare as whole numbers; nKeySize
// must not exceed 4.
uint32_t KeyAt(const void* pBytes, size_t nKeySize)
{
    uint32_t nKey = 0;
    std::memcpy(&nKey, pBytes, nKeySize);
    return nKey;
}

} // namespace

uint8_t* CDataTable::AddRow(std::span<const uint8_t> row)
{
    std::vector<uint8_t>& stored = m_Rows.emplace_back(row.begin(), row.end());
    Index(stored);
    return stored.data();
}

std::span<const uint8_t> CDataTable::RowBytes(int32_t nIndex) const
{
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(m_Rows.size()))
        return {};
    return m_Rows[nIndex];
}

void CDataTable::ReplaceRow(int32_t nIndex, std::span<const uint8_t> row)
{
    if (RowBytes(nIndex).size() != row.size())
        return;
    std::ranges::copy(row, m_Rows[nIndex].begin());
    // The first row with a key is the one found, so the indexes are built again in order.
    for (auto& index : m_ByKey)
        index.clear();
    for (const std::vector<uint8_t>& stored : m_Rows)
        Index(stored);
}

void CDataTable::Index(std::span<const uint8_t> row)
{
    // A row of 2 bytes enters just the first two indexes.
    for (size_t nKeySize = 1; nKeySize <= std::min(m_ByKey.size(), row.size()); ++nKeySize)
        m_ByKey[nKeySize - 1].try_emplace(KeyAt(row.data(), nKeySize), row.data());
}

const void* CDataTable::FindRow(int32_t nKey, int32_t nKeySize)
{
    // A size outside 1 to 4 makes at() throw std::out_of_range.
    const auto& index = m_ByKey.at(nKeySize - 1);
    return LookupOr(index, KeyAt(&nKey, nKeySize));
}

const void* CDataTable::GetRow(int32_t nIndex)
{
    return nIndex >= 0 && nIndex < GetRowCount() ? m_Rows[nIndex].data() : nullptr;
}

void stResourceMgr::AddMap(uint16_t nMapId, std::string_view name)
{
    stMapRow row{nMapId, {}};
    CopyText(row.szName, name);
    tables[TABLE_MAPS].AddRecord(row);
}

void stNamedRecords::Add(int32_t nId, std::string_view name)
{
    records[nId].nId = nId;
    CopyText(records[nId].szName, name);
}
