#pragma once

#include "kernel/IModule.h"
#include "modules/ITask.h"

#include <vector>

struct stActivityRow;
struct stNpcDialog;

/// What an NPC says for a task that sends the player to talk to it.
struct stTalkText {
    char szTitle[64];
    char szText[1024];
};

struct stKindObjective {
    const char* pszTaskName;
    int32_t nTarget;
    int32_t nTaskId;
    int32_t nCount;
    int32_t bEscort;
};
static_assert(sizeof(void*) != 4 || sizeof(stKindObjective) == 20);

/// A task whose submission the player must confirm, and the question.
struct stUserValue {
    int32_t nValue;
    char szText[1024];
};

/// The player's tasks. What is unknown gives 0, false or null unless a comment says otherwise.
struct IQuestBook : IModule, IEventListener, IUpdateAble {
    static const char* ModuleName() { return "QuestBook"; }

    virtual bool IsNpcMarkNotReady(int32_t nNpcId) = 0; // slot 17
    virtual int32_t GetNpcMarkState(int32_t nNpcId) = 0;
    /// NPC_MARK_UNKNOWN for an NPC without tasks.
    virtual int32_t GetNpcMarkStateOr(int32_t nNpcId) = 0;
    virtual int32_t GetActiveTaskCount() = 0; // slot 20
    virtual bool CanAcceptTask(int32_t nTaskId) = 0;
    virtual void AddNpcTaskOptions(stNpcDialog* pDialog, int32_t nNpcId) = 0;
    virtual bool HasActiveTaskNamed(const char* pszName) = 0;
    virtual bool IsTaskActive(int32_t nTaskId) = 0;
    /// An ETaskState, or -1.
    virtual int32_t GetTaskState(int32_t nTaskId) = 0;
    /// Whether these are just the amounts that the task collects.
    virtual bool CheckItemCounts(int32_t nTaskId, int32_t nCount, const int32_t* pnItemIds,
                                 const int32_t* pnAmounts) = 0;
    virtual bool IsItemNeeded(int32_t nItemId) = 0;
    virtual bool IsTaskItem(int32_t nItemId) = 0;
    virtual bool IsTaskDone(int32_t nTaskId) = 0;
    virtual bool HasActorEffects(int32_t nActorId) = 0; // slot 30
    virtual bool IsTaskActorSpawned(int32_t nActorId) = 0;
    virtual bool NpcListsTask(int32_t nNpcId, int32_t nTaskId) = 0;
    virtual bool NpcHasTasks(int32_t nNpcId) = 0;
    virtual int32_t GetTalkTexts(stTalkText* pTexts, int32_t nMaxCount, int32_t nNpcId) = 0;
    /// Appends, and gives the vector's size.
    virtual int32_t GetKindObjectives(std::vector<stKindObjective>& vecOut, int32_t nKey) = 0;
    virtual bool IsPracticeTask(int32_t nTaskId) = 0;
    virtual int32_t GetPracticeRunsLeft() = 0;
    virtual bool HasActivePracticeTask() = 0;
    virtual int32_t GetObjectiveProgress(int32_t nTaskId, int32_t nIndex) = 0;
    virtual int32_t GetObjectivePrevious(int32_t nTaskId, int32_t nIndex) = 0; // slot 40
    /// The bounty that the NPC can give out now, or NO_TASK.
    virtual int32_t GetNpcOfferedTask(int32_t nNpcId) = 0;
    virtual bool HasActiveType4Task() = 0;
    /// State -1 counts them all.
    virtual int32_t CountNpcTasksInState(int32_t nNpcId, int32_t nState) = 0;
    /// 1 while a chapter screen is up.
    virtual int32_t GetUILogicFlags() = 0;
    virtual bool GetItemTasks(int32_t nItemId, std::vector<int32_t>& vecTaskIds) = 0;
    virtual const char* GetTaskNameAndLevel(int32_t nTaskId, int32_t* pnLevel) = 0;
    /// Whether the activity is open now; its row is then copied out.
    virtual bool QueryActivityList(int32_t nActivityKey, stActivityRow* pRow, bool bCheckLevel) = 0;
    virtual ITask* FindTask(int32_t nTaskId) = 0;
    virtual ITaskNpc* GetTaskNpc(int32_t nNpcId) = 0;
    // Multiples of the experience base of the player's level.
    virtual int32_t GetLevelValue375() = 0; // slot 50
    virtual int32_t GetLevelValue600() = 0;
    virtual int32_t GetLevelValue225() = 0;
    virtual int32_t GetMentorLevelValue() = 0;
    /// Appends the tasks that have this one as a prerequisite, and gives the vector's size.
    virtual int32_t GetFollowUps(int32_t nTaskId, std::vector<int32_t>& vecTaskIds) = 0;
    /// Whether the player may be offered the task; the server decides again. The ignored prerequisite counts as done.
    virtual bool CanAccept(int32_t nTaskId, bool bCheckLevel, int32_t nIgnoredPrerequisite) = 0;
    virtual void SetUserValue(int32_t nValue, const char* pszText) = 0;
    virtual void GetUserValue(stUserValue* pValue) = 0;
    /// Whether the open submit dialog asks for the item.
    virtual bool UILogicCall(int32_t nItemId, const char* pszName, int32_t nObjectiveId) = 0;
    /// Slot 59 is the module's destructor in the host's table.
    virtual void Destroy() = 0;
    virtual void ShowLevelObjectiveTips(int32_t nLevel) = 0; // slot 60
    virtual void ShowGradeObjectiveTips(int32_t nKey, int32_t nValue) = 0;
    virtual void ReportAreaReached(int32_t nMapId, int32_t nAreaId) = 0;
    virtual void GetUserIds(std::vector<int32_t>& vecIds) = 0;
};
