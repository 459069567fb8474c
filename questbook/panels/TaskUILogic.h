#pragma once

#include "kernel/Singleton.h"
#include "questbook/activities/TaskActivityList.h"
#include "questbook/activities/TaskLevelAcce.h"
#include "questbook/activities/TaskRoyalCards.h"
#include "questbook/activities/TaskValAct.h"
#include "questbook/panels/ChapterScreens.h"
#include "questbook/panels/HandInSlots.h"
#include "questbook/panels/RewardSlots.h"
#include "questbook/panels/TaskLists.h"
#include "questbook/texts/ListTexts.h"
#include "questbook/texts/TraceHeader.h"

/// The side of the task module that the scripts talk to. It holds the panels and the activities; TaskUILua.cpp and
/// TaskUIHooks.cpp lead each Lua function and each hook to the one that serves it.
class CTaskUILogic : public CSingleton<CTaskUILogic> {
public:
    explicit CTaskUILogic(CQuestBook& owner) : book(owner) {}
    virtual ~CTaskUILogic() = default;

    void Init(int32_t nModuleId);
    /// Gives back what belongs to the host, while the host is still there.
    void Stop();

    /// Has the scripts draw the task panel and the trace list anew.
    void Refresh() const;
    /// Goes on talking to the NPC, if the player is still near it and one of its rows is out of date.
    void CheckNpc() const;

    CQuestBook& book;
    CTaskLists lists{book};
    CGoalIcons goalIcons{book};
    CTraceHeader traceHeader{book};
    CRewardSlots rewardSlots{book};
    CHandInSlots handInSlots{book};
    CChapterScreens chapters{book};

    CTaskActivityList activityList{book};
    CTaskValAct valAct{book};
    CTaskRoyalCards royalCards{book};
    CTaskLevelAcce levelAcce{book};

    // Set by the scripts
    bool bOpenTraceOnAccept = true;
    int32_t nLevelFilter = NO_LEVEL_FILTER;
    std::string strPickedOption; ///< the label of the dialog's option that the player picked last

private:
    void RegisterFunctions(int32_t nModuleId) const;
    void RegisterHooks(int32_t nModuleId) const;
};
