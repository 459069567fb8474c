#pragma once

#include "host/IDataTable.h"
#include "host/IImage.h"
#include "host/ISchedules.h"
#include "host/UiHooks.h"
#include "kernel/Singleton.h"
#include "questbook/activities/ActivityMessages.h"
#include "questbook/activities/ActivityTimes.h"

#include <span>
#include <vector>

class CQuestBook;
struct stTaskHost;

/// The daily calendar of timed activities, and the player's progress in them.
class CTaskActivityList : public CSingleton<CTaskActivityList> {
public:
    /// For a filter that is to stay as it is.
    static constexpr int32_t KEEP = -1;

    explicit CTaskActivityList(CQuestBook& book);

    void InitActivityList(int32_t nModuleId);
    void Stop();

    void BuildActivityList(int32_t nCategory, int32_t nTimeFilter);
    /// The mode that is already in force reverses the list.
    void SortActivityList(int32_t nMode);
    std::span<const stActivityRow> Shown() const { return m_vecShown; }

    /// The table's first row with that key, or null.
    const stActivityRow* FindActivity(int32_t nKey) const;
    /// Copies the row out when it is open.
    bool IsActivityOpen(int32_t nKey, stActivityRow* pRow, bool bCheckLevel) const;
    /// Announces the activities that have opened since the call before.
    void CheckActivityStarts();

    /// Asks the server, and gives today's weekday: 1 for Monday to 7 for Sunday, or 0 without a clock.
    int32_t RequestActivityInfo() const;
    void OnActivityInfo(const stActivityInfoReply& reply);
    const stActivityInfo& Info() const { return m_ActivityInfo; }
    void DrawActivityProgress(const stDrawItem& place, IControl* pControl) const;

private:
    enum ESortMode : int32_t { BY_TIME, OPEN_FIRST, BY_START, BY_LEVEL, BY_CATEGORY, BY_NAME };
    enum ECategoryFilter : int32_t { EVERY_CATEGORY = 0, LAST_CATEGORY = 2 };
    enum ETimeFilter : int32_t { OPEN_SOON = 0, ANY_TIME = 1 };

    template <class TVisit>
    void ForEachActivity(TVisit visit) const;
    stActivityRow WithDynamicTimes(stActivityRow row) const;
    bool PassesFilters(const stActivityRow& row, const ServerNow& now) const;
    void Sort();

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    IDataTable* m_pActivityTable = nullptr;
    IDataTable* m_pProgressTable = nullptr;
    IScheduleState* m_pScheduleState = nullptr;
    IScheduleTime* m_pScheduleTime = nullptr;
    IWeeklySchedule* m_pWeeklySchedule = nullptr;
    std::vector<stActivityRow> m_vecShown;
    std::vector<ImagePtr> m_pImages; ///< held so that the panel's pictures stay loaded
    int32_t m_nSortMode = BY_START;
    int32_t m_nCategoryFilter = EVERY_CATEGORY;
    int32_t m_nTimeFilter = OPEN_SOON;
    std::optional<int32_t> m_nLastCheck;
    stActivityInfo m_ActivityInfo{};
};
