// Whether the player may be offered a task. The server decides again when it is asked for it.

#include "host/IGuildMgr.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/Prerequisites.h"

namespace {

/// As the parameter of CONDITION_FAMILY_RANK.
constexpr int32_t ANY_FAMILY_RANK = 6;

// One task may be passed as already met through nIgnored. A row with no ids passes, because all_of
// on an empty list is true; a bar followed by no ids fails, because any_of on an empty list is
// false.
bool HasPrerequisites(CQuestBook& book, const stTaskDescRow& row, int32_t nIgnored)
{
    const stPrerequisites needed = SplitPrerequisites(row);
    const auto isMet = [&](int32_t nId) { return nId == nIgnored || book.IsTaskDone(nId); };
    return needed.bAnyOf ? std::ranges::any_of(needed.vecTaskIds, isMet)
                         : std::ranges::all_of(needed.vecTaskIds, isMet);
}

// Without the guild module the answer is yes. With it, the player needs a guild whose id is not 0.
bool IsInGuildOrUnknown(const CQuestBook& book)
{
    auto* pGuilds = book.FindModule<IGuildMgr>();
    if (!pGuilds)
        return true;
    IGuild* pGuild = pGuilds->GetGuild();
    return pGuild && pGuild->GetGuildId() != 0;
}

// A player without a marriage record gets a default one, so the conditions can read its fields
// without a null test.
stMarriageInfo MarriageOf(IActor& player)
{
    const stMarriageInfo* pMarriage = player.GetMarriage();
    return pMarriage ? *pMarriage : stMarriageInfo{};
}

bool MeetsCondition(const CQuestBook& book, const stTaskDescRow& row, IActor& player)
{
    const int32_t nParam = row.nConditionParam;
    switch (row.nCondition) {
    case CONDITION_FAMILY_RANK:
        // A parameter of 6 takes a player of whatever rank except 0, a parameter of 0 takes
        // everyone, and another value needs that exact rank: 3 admits rank 3 but not rank 4.
        return nParam == ANY_FAMILY_RANK ? player.GetFamilyRank() != 0
                                         : nParam == 0 || player.GetFamilyRank() == nParam;
    case CONDITION_FAMILY_LEVEL:
        return player.GetFamilyLevel() >= nParam;
    case CONDITION_HAS_MENTOR:
        return nParam == 0 || player.GetMentorCount() >= 1;
    case CONDITION_NO_FAMILY:
        return player.GetFamilyLevel() == 0;
    case CONDITION_IN_GUILD:
        return IsInGuildOrUnknown(book);
    case CONDITION_MARRIAGE_STAGE:
        return MarriageOf(player).nStage >= nParam;
    case CONDITION_UNMARRIED:
        return MarriageOf(player).nStage == 0;
    case CONDITION_ENGAGED:
        return MarriageOf(player).bEngaged != 0;
    case CONDITION_NO_MENTOR:
        return player.GetMentorCount() <= 0;
    // A condition that is not listed here does not hold the task back.
    default:
        return true;
    }
}

bool IsInWindow(const stTaskHost& host, const stTaskDescRow& row)
{
    const auto now = host.ServerTime();
    // Packs the date and hour into one decimal number that sorts by time: 5 March 2024 at 14 h
    // becomes 2024030514. When the server time is not known the value is 0, which fails a start
    // that is set but passes an end.
    const int64_t nHour = now ? ((int64_t{now->nYear} * 100 + now->nMonth) * 100 + now->nDay) * 100 + now->nHour : 0;
    // A bound of 0 leaves that side open. The end is inclusive by the whole hour, so an end of
    // 2024030514 still admits 14:59.
    return (row.nWindowStart == 0 || nHour >= row.nWindowStart) && (row.nWindowEnd == 0 || nHour <= row.nWindowEnd);
}

bool HasLevel(const stTaskDescRow& row, IActor& player)
{
    const int32_t nLevel = player.GetAttribute(ATTR_LEVEL);
    // A bound of 0 or less is open, and both bounds are inclusive: 10 to 20 admits levels 10 and
    // 20.
    return (row.nMinLevel <= 0 || nLevel >= row.nMinLevel) && (row.nMaxLevel <= 0 || nLevel <= row.nMaxLevel);
}

bool FitsProfile(const stTaskDescRow& row, IActor& player)
{
    return (row.nRequiredJob == 0 || player.GetJob() == row.nRequiredJob) &&
           (row.nRequiredSex == 0 || player.GetSex() == row.nRequiredSex);
}

bool HasBagItem(const stTaskHost& host, const stTaskDescRow& row)
{
    if (row.nBagItemId == 0 || row.nBagItemCount <= 0 || !host.pItems)
        return true;
    // Compares by value even if the two counts differ in signedness. The needed count is at least
    // 1 here.
    return std::cmp_greater_equal(host.pItems->CountOwned(row.nBagItemId), row.nBagItemCount);
}

bool HasAttribute(const stTaskDescRow& row, IActor& player)
{
    return row.nAttribute == 0 || row.nAttributeMin <= 0 || player.GetAttribute(row.nAttribute) >= row.nAttributeMin;
}

} // namespace

/// A test whose module is missing cannot be made here, so the task is offered and the rest is left to the server.
bool CQuestBook::CanAccept(int32_t nTaskId, bool bCheckLevel, int32_t nIgnoredPrerequisite)
{
    const CTask* pTask = FindTask(nTaskId);
    IActor* pPlayer = m_Host.Player();
    // These three are needed by the tests below, so lacking one means no, whereas a missing points
    // module or clock means yes.
    if (!pTask || !pPlayer || !m_Host.pLoginMgr)
        return false;
    const stTaskDescRow& row = *pTask->GetDesc();
    if ((row.bNeedsAccountFlag && !m_Host.pLoginMgr->GetAccountFlag()) || !pTask->HasRunsLeft())
        return false;

    if (row.nPointsItemId != 0 && row.nPointsMin != 0) {
        // This ends the whole check: the prerequisites, the window and the level are not looked at
        // either.
        if (!m_Host.pPoints)
            return true;
        if (m_Host.pPoints->GetCount(row.nPointsItemId) < row.nPointsMin)
            return false;
    }

    // An active border task blocks all border tasks, itself included. CTask::SetState has the
    // others tested again when that changes.
    const bool bBorderTaken = row.nType == TASK_TYPE_BORDER && m_pTaskMgr->HasActiveTaskOfType(TASK_TYPE_BORDER);
    if (bBorderTaken || !pTask->IsEnabled() || !HasPrerequisites(*this, row, nIgnoredPrerequisite) ||
        !MeetsCondition(*this, row, *pPlayer))
        return false;

    if (row.HasTimeWindow()) {
        if (!m_Host.pClock)
            return true;
        if (!IsInWindow(m_Host, row))
            return false;
    }

    // bCheckLevel lifts the level test alone; job, sex, bag item and attribute still count.
    return (!bCheckLevel || HasLevel(row, *pPlayer)) && FitsProfile(row, *pPlayer) && HasBagItem(m_Host, row) &&
           HasAttribute(row, *pPlayer);
}
