// A task's objectives, its variant and its timer.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

/// The objectives in use, of a description row or a variant row.
template <class TRow>
std::vector<stTaskObjective> ObjectivesOf(const TRow& row)
{
    std::vector<stTaskObjective> vecObjectives;
    for (int32_t i = 0; i < MAX_OBJECTIVES; ++i) {
        // Records with a count of 0 or less are left out, so an index into the result counts used
        // records only: with counts 3, 0 and 5 the third record lands at index 1.
        if (row.aObjectives[i].nCount > 0)
            vecObjectives.push_back({row.aObjectives[i], 0, 0, std::string(TextOf(row.aszObjectiveNames[i]))});
    }
    return vecObjectives;
}

} // namespace

void CTask::BuildObjectives()
{
    m_vecObjectives = ObjectivesOf(*m_pDesc);
    // The timers are appended one by one below, so without this a second build would list them
    // twice.
    m_vecTimers.clear();
    for (const stObjectiveRecord& record : m_pDesc->aTimers) {
        if (record.nCount > 0)
            m_vecTimers.push_back({record});
    }
}

void CTask::BuildServerObjectives()
{
    if (m_pVariant)
        m_vecServerObjectives = ObjectivesOf(*m_pVariant);
}

/// False when the block names a variant that the client's table lacks.
bool CTask::AttachVariant(const stTaskBlock& block)
{
    // Key 0 means that the block names no variant; whatever is attached stays as it is.
    if (block.nVariantKey == 0)
        return true;
    m_nInstanceId = block.nVariantKey;
    m_nServerValue = block.nServerValue;
    m_pVariant = m_Book.ResMgr().FindServerVariantRow(m_nInstanceId, m_nId);
    // BuildServerObjectives leaves the list alone when there is no variant row, so a failed lookup
    // would otherwise keep the objectives of the previous variant.
    m_vecServerObjectives.clear();
    BuildServerObjectives();
    return m_pVariant != nullptr;
}

void CTask::DetachVariant()
{
    m_nInstanceId = -1;
    m_nServerValue = -1;
    m_pVariant = nullptr;
    m_vecServerObjectives.clear();
}

// The span looks into the task's own list, so it must not be kept across a rebuild of that list.
std::span<const stTaskObjective> CTask::GetObjectives() const
{
    return UsesServerDesc() ? m_vecServerObjectives : m_vecObjectives;
}

const stTaskObjective* CTask::GetObjective(int32_t nIndex) const
{
    const auto objectives = GetObjectives();
    return nIndex >= 0 && nIndex < std::ssize(objectives) ? &objectives[nIndex] : nullptr;
}

void CTask::LoadProgress(const stTaskBlock& block)
{
    // The block's own key decides which list is filled, not UsesServerDesc().
    auto& vecObjectives = block.nVariantKey != 0 ? m_vecServerObjectives : m_vecObjectives;
    const auto counts = Counted(block.anObjectives, block.nObjectiveCount);
    // Extra counts on either side are ignored. A count above the goal is cut, so 7 of 5 becomes 5,
    // and current and previous start out equal.
    for (size_t i = 0; i < std::min(counts.size(), vecObjectives.size()); ++i)
        vecObjectives[i].nCurrent = vecObjectives[i].nPrevious = std::min(counts[i], int32_t{vecObjectives[i].nCount});

    const auto seconds = Counted(block.anTimerSeconds, block.nTimerCount);
    for (size_t i = 0; i < std::min(seconds.size(), m_vecTimers.size()); ++i) {
        m_vecTimers[i].nCurrent = m_vecTimers[i].nPrevious = seconds[i];
        // The start is set back by the seconds already spent, so that TimerTick counts on from
        // there: with 40 seconds spent it lies 40 seconds before now.
        if (m_vecTimers[i].nKind == OBJECTIVE_TIME_LIMIT)
            m_dwTimerStart = platform::Ticks() - static_cast<uint32_t>(seconds[i]) * MS_PER_SECOND;
    }
}

void CTask::OnProgress(int32_t nKind, int32_t nIndex, int32_t nValue)
{
    const bool bTimer = nKind == PROGRESS_TIMER;
    auto& vecObjectives = bTimer ? m_vecTimers : UsesServerDesc() ? m_vecServerObjectives : m_vecObjectives;
    // The choice above gives an unknown kind the objective list too, so it has to be turned away
    // here.
    if ((!bTimer && nKind != PROGRESS_OBJECTIVE) || nIndex < 0 || nIndex >= std::ssize(vecObjectives))
        return;

    stTaskObjective& objective = vecObjectives[nIndex];
    // The old current value moves to previous. Listed counts are above 0, so the bounds of the
    // clamp are in order.
    objective.nPrevious = std::exchange(objective.nCurrent, std::clamp(nValue, 0, int32_t{objective.nCount}));

    const stTaskObjective changed = objective; // a listener may rebuild the list
    const stTaskListeners& listeners = m_Book.TaskMgr().Listeners();
    (bTimer ? listeners.timer : listeners.objective).Notify(m_nId, m_nInstanceId, changed, changed.nPrevious);
}

const stTaskObjective* CTask::FindTimeLimit() const
{
    const auto found = std::ranges::find(m_vecTimers, OBJECTIVE_TIME_LIMIT, &stTaskObjective::nKind);
    return found == m_vecTimers.end() ? nullptr : &*found;
}

int32_t CTask::GetElapsedMs() const
{
    const stTaskObjective* pLimit = FindTimeLimit();
    return pLimit ? SecondsToMs(pLimit->nCurrent) : 0;
}

int32_t CTask::GetTimeLimitMs() const
{
    const stTaskObjective* pLimit = FindTimeLimit();
    return pLimit ? SecondsToMs(pLimit->nCount) : 0;
}

/// The clock only stops at the limit: it is the server that fails a task.
void CTask::TimerTick()
{
    const auto limit = std::ranges::find(m_vecTimers, OBJECTIVE_TIME_LIMIT, &stTaskObjective::nKind);
    // Without a start time or a time limit there is nothing to count.
    if (!m_dwTimerStart || limit == m_vecTimers.end())
        return;
    const auto nElapsedSeconds = static_cast<int32_t>((platform::Ticks() - *m_dwTimerStart) / MS_PER_SECOND);
    // With a limit of 60 seconds, 75 elapsed seconds still give 60.
    limit->nCurrent = std::min(nElapsedSeconds, int32_t{limit->nCount});
}
