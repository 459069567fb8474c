#include "questbook/activities/TaskActivityList.h"

#include "kernel/Wire.h"
#include "questbook/panels/Binding.h"
#include "questbook/panels/Drawing.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/texts/Fill.h"

namespace {

constexpr const char* ACTIVITY_TABLE = "ResBin\\pdt\\kr3_act_list_desc.bin";
constexpr const char* PROGRESS_TABLE = SCRAMBLED("ResBin\\pdt\\kr3_act_progress_desc.bin");
constexpr const char* IMAGE_PATHS[] = {
    SCRAMBLED("res/uires/questbook/activity/open.gsa"), SCRAMBLED("res/uires/questbook/activity/coming.gsa"),
    SCRAMBLED("res/uires/questbook/activity/over.gsa"), SCRAMBLED("res/uires/questbook/activity/selected.gsa"),
    SCRAMBLED("res/uires/questbook/activity/star.gsa"),
};

constexpr int32_t DAILY_GUILD_ACTIVITY = 1000;
constexpr int32_t WEEKLY_GUILD_ACTIVITY = 1001;
constexpr int32_t SUNDAY_FOR_SCRIPTS = 7;

constexpr const char* COUNT_OF_MAXIMUM = SCRAMBLED("%d/%d");
constexpr const char* NO_POINTS = SCRAMBLED("--");
constexpr uint32_t PROGRESS_TEXT_STYLE = 5;

#pragma pack(push, 1)
struct stProgressRow {
    uint8_t nKey;
    uint8_t reserved;
    char szName[32];
    int8_t nMaxCount;
    uint8_t nPointsPerStep;
    uint8_t nStepSize;
    uint8_t reserved2[534];
    char szTip[254];
};
#pragma pack(pop)
static_assert(offsetof(stProgressRow, szTip) == 571);

int GetActivityCount(CTaskActivityList& list, lua_State* L)
{
    return LuaPush(L, list.Shown().size());
}

int GetActivityDetail(lua_State* L)
{
    return LuaPush(L, nullptr);
}

int SortActivities(CTaskActivityList& list, lua_State* L)
{
    if (LuaArgsBeginWith(L, "n"))
        list.SortActivityList(LuaInt(L, 1));
    return 0;
}

int BuildActivities(CTaskActivityList& list, lua_State* L)
{
    list.BuildActivityList(LuaIntIfFits(L, 1).value_or(list.KEEP), LuaIntIfFits(L, 2).value_or(list.KEEP));
    return 0;
}

int GetActivityInfo(CTaskActivityList& list, lua_State* L)
{
    if (LuaInt(L, 1) == 0)
        return LuaPush(L, list.RequestActivityInfo());
    const stActivityInfo& info = list.Info();
    return LuaPush(L, info.nPoints, info.nClaimedRewards, info.nYesterdayPoints, info.nDaysInRow,
                   Counted(info.aEntries, info.nEntryCount).size(), info.nMaxPoints);
}

int FindShownActivity(CTaskActivityList& list, lua_State* L)
{
    const auto rows = list.Shown();
    const auto found = std::ranges::find_if(rows, [&](const stActivityRow& row) { return row.nId == LuaInt(L, 1); });
    return LuaPush(L, LuaArgsAre(L, "n") && found != rows.end() ? found - rows.begin() : -1);
}

constexpr stLuaFunction ACTIVITY_FUNCTIONS[] = {
    {SCRAMBLED("lua_GetActivityCount"), PartFunction<GetActivityCount>},
    {SCRAMBLED("lua_GetActivityDetail"), GetActivityDetail},
    {SCRAMBLED("lua_SortActivityList"), PartFunction<SortActivities>},
    {SCRAMBLED("lua_BuildActivityList"), PartFunction<BuildActivities>},
    {SCRAMBLED("lua_GetActivityInfo"), PartFunction<GetActivityInfo>},
    {"lua_Task_Activitylisy_GetSelByActid", PartFunction<FindShownActivity>},
};

} // namespace

CTaskActivityList::CTaskActivityList(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CTaskActivityList::InitActivityList(int32_t nModuleId)
{
    for (const char* pszPath : IMAGE_PATHS)
        m_pImages.push_back(MakeImage(m_Host.pDisplay, Unscramble(pszPath)));
    if (m_Host.pRecords) {
        m_pActivityTable = m_Host.pRecords->GetTable(ACTIVITY_TABLE);
        m_pProgressTable = m_Host.pRecords->GetTable(Unscramble(PROGRESS_TABLE));
    }
    m_pScheduleState = m_Book.FindModule<IScheduleState>();
    m_pScheduleTime = m_Book.FindModule<IScheduleTime>();
    m_pWeeklySchedule = m_Book.FindModule<IWeeklySchedule>();
    RegisterLuaFunctions<ACTIVITY_FUNCTIONS>(m_Host.pGameUI, nModuleId);
}

void CTaskActivityList::Stop()
{
    m_pImages.clear();
    m_pActivityTable = m_pProgressTable = nullptr;
}

// The calendar

template <class TVisit>
void CTaskActivityList::ForEachActivity(TVisit visit) const
{
    for (int32_t i = 0; i < RowCount(m_pActivityTable); ++i) {
        if (const auto* pRow = RowAt<stActivityRow>(m_pActivityTable, i))
            visit(WithDynamicTimes(*pRow));
    }
}

stActivityRow CTaskActivityList::WithDynamicTimes(stActivityRow row) const
{
    const auto isScheduled = [&] { return m_pScheduleState && m_pScheduleState->IsScheduleActive(); };
    if (row.nId == DAILY_GUILD_ACTIVITY && m_pScheduleTime && isScheduled()) {
        uint8_t nHour = 0;
        uint8_t nMinute = 0;
        m_pScheduleTime->GetDailyStart(&nHour, &nMinute);
        Reschedule(row, nHour, nMinute);
    } else if (row.nId == WEEKLY_GUILD_ACTIVITY && m_pWeeklySchedule && isScheduled()) {
        const stWeeklyStart start = m_pWeeklySchedule->GetWeeklyStart();
        Reschedule(row, start.nHour, start.nMinute);
        CopyText(row.szWeekdays, std::to_string(start.nWeekday));
    }
    return row;
}

bool CTaskActivityList::PassesFilters(const stActivityRow& row, const ServerNow& now) const
{
    const bool bOfCategory = m_nCategoryFilter == EVERY_CATEGORY ||
                             (m_nCategoryFilter <= LAST_CATEGORY && row.nCategory == m_nCategoryFilter);
    return bOfCategory && (m_nTimeFilter == ANY_TIME || (m_nTimeFilter == OPEN_SOON && IsOpenSoon(row, now)));
}

void CTaskActivityList::BuildActivityList(int32_t nCategory, int32_t nTimeFilter)
{
    if (nCategory != KEEP)
        m_nCategoryFilter = nCategory;
    if (nTimeFilter != KEEP)
        m_nTimeFilter = nTimeFilter;
    const ServerNow now = m_Host.ServerTime();
    m_vecShown.clear();
    ForEachActivity([&](const stActivityRow& row) {
        if (PassesFilters(row, now))
            m_vecShown.push_back(row);
    });
    Sort();
}

void CTaskActivityList::SortActivityList(int32_t nMode)
{
    if (std::exchange(m_nSortMode, nMode) == nMode)
        std::ranges::reverse(m_vecShown);
    else
        Sort();
}

void CTaskActivityList::Sort()
{
    const ServerNow now = m_Host.ServerTime();
    const auto sortBy = [&](auto key) { std::ranges::stable_sort(m_vecShown, {}, key); };
    switch (m_nSortMode) {
    case BY_TIME:
    case BY_START:
        return sortBy([&](const stActivityRow& row) { return NextStart(row, now); });
    case OPEN_FIRST:
        return sortBy([&](const stActivityRow& row) { return !IsOpenNow(row, now); });
    case BY_LEVEL:
        return sortBy([](const stActivityRow& row) { return row.nMinLevel; });
    case BY_CATEGORY:
        return sortBy([](const stActivityRow& row) { return row.nCategory; });
    case BY_NAME:
        return sortBy([](const stActivityRow& row) { return TextOf(row.szName); });
    default:
        return;
    }
}

const stActivityRow* CTaskActivityList::FindActivity(int32_t nKey) const
{
    return FirstRowWhere<stActivityRow>(m_pActivityTable, [&](const stActivityRow& row) { return row.nKey == nKey; });
}

bool CTaskActivityList::IsActivityOpen(int32_t nKey, stActivityRow* pRow, bool bCheckLevel) const
{
    const stActivityRow* pListed = FindActivity(nKey);
    if (!pListed)
        return false;
    const stActivityRow row = WithDynamicTimes(*pListed);
    const int32_t nLevel = m_Host.PlayerLevel();
    const bool bLevelFits = m_Host.Player() && nLevel >= row.nMinLevel && nLevel <= row.nMaxLevel;
    if (!IsOpenNow(row, m_Host.ServerTime()) || (bCheckLevel && !bLevelFits))
        return false;
    if (pRow)
        *pRow = row;
    return true;
}

void CTaskActivityList::CheckActivityStarts()
{
    const ServerNow now = m_Host.ServerTime();
    const int32_t nLast = std::exchange(m_nLastCheck, TimeOfDay(now)).value_or(TimeOfDay(now));
    ForEachActivity([&](const stActivityRow& row) {
        if ((nLast < row.nStart || nLast > row.nEnd) && IsOpenNow(row, now))
            m_Book.PostEvent(EVC_TASK, nLast < row.nStart ? EV_TASK_ACTIVITY_OPENED : EV_TASK_ACTIVITY_REOPENED,
                             row.nId, row.nKey);
    });
}

// The player's progress

int32_t CTaskActivityList::RequestActivityInfo() const
{
    m_Book.NetLogic().SendActivityListRequest();
    const ServerNow now = m_Host.ServerTime();
    return !now ? 0 : now->nWeekday == 0 ? SUNDAY_FOR_SCRIPTS : now->nWeekday;
}

void CTaskActivityList::OnActivityInfo(const stActivityInfoReply& reply)
{
    if (reply.nKind != reply.KIND || reply.info.nOperation != reply.OPERATION || reply.nResult != 0)
        return;
    m_ActivityInfo = reply.info;
    m_Host.FireUIEvent(UIE_OnUpdateAvititylistInfo);
}

void CTaskActivityList::DrawActivityProgress(const stDrawItem& place, IControl* pControl) const
{
    const auto entries = Counted(m_ActivityInfo.aEntries, m_ActivityInfo.nEntryCount);
    if (place.nIndex < 0 || place.nIndex >= std::ssize(entries) || !m_Host.pDisplay)
        return;
    const stProgressEntry& entry = entries[place.nIndex];
    const auto* pRow = RowByKey<stProgressRow>(m_pProgressTable, entry.nKey, sizeof(entry.nKey));
    if (!pRow)
        return;

    const auto draw = [&](int32_t x, int32_t nWidth, const std::string& strText) {
        const stPoint at = PointIn(place, x, 3);
        m_Host.pDisplay->DrawString(at.nX, at.nY, nWidth, PANEL_FONT_SIZE, strText.c_str(), PANEL_FONT_SIZE, 0,
                                    COLOUR_WHITE, PROGRESS_TEXT_STYLE);
    };
    const bool bWide = place.nControl == CONTROL_WIDE_PROGRESS;
    draw(0, 65, std::string(TextOf(pRow->szName)));
    draw(bWide ? 115 : 102, 30,
         pRow->nMaxCount > 0 ? Fill(COUNT_OF_MAXIMUM, entry.nCount, pRow->nMaxCount) : std::to_string(entry.nCount));
    draw(bWide ? 195 : 173, 24,
         pRow->nStepSize != 0 ? std::to_string(pRow->nMaxCount / pRow->nStepSize * pRow->nPointsPerStep)
                              : Unscramble(NO_POINTS));
    SetTextProperty(pControl, UIP_TOOLTIP, std::string(TextOf(pRow->szTip)).c_str());
}
