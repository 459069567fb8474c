/*
 * Joins the game host to the task system. Events enter through the class event map, and the
 * handlers unpack their parameters and pass the work to one of the parts owned here. The host's
 * direct questions enter through the IQuestBook overrides, which read the same parts, so an answer
 * reflects what earlier messages left in the task manager and the tables. Calls to the server
 * leave through the network logic, and tips, boxes and interface events leave through the host
 * record. The running flag lets queries that would create or walk tasks answer with nothing
 * outside the module's working life.
 */
#pragma once

#include "kernel/ModuleHelper.h"
#include "modules/IQuestBook.h"
#include "questbook/TaskHost.h"
#include "questbook/tasks/TaskMgr.h"

#include <memory>

// Forward declarations are enough for the unique_ptr members and the reference getters. A source
// file that calls into a part must include that part's header. CTaskMgr is included above instead,
// because inline methods of this class already call it.
class CCounterMgr;
class CTaskActor;
class CTaskEffects;
class CTaskGuide;
class CTaskHints;
class CTaskItems;
class CTaskNetworkLogic;
class CTaskResMgr;
class CTaskScript;
class CTaskUILogic;
class CTutorialMarkers;

/// The task module: it builds the task system's parts, routes events to them, and answers the host's questions.
///
/// The parts reach one another through it, and are always there. Before start-up they are empty; after stop they have
/// no tables and no host, so whatever still calls them does nothing.
class CQuestBook : public TModule<CQuestBook, IQuestBook> {
public:
    CQuestBook();
    // Has to be defined where the part types are complete, because destroying the unique_ptr
    // members deletes objects that are only declared here.
    ~CQuestBook() override;

    static EventMap GetClassEventMap();
    int32_t OnEvent(const stEvent* pEvent) override;
    int32_t Update(int32_t nElapsedMs) override;

    // Tested by GetTaskNpc, IsItemNeeded, HasActorEffects and the walks over tasks in progress,
    // which give an empty answer while it is false.
    bool IsRunning() const { return m_bRunning; }
    const stTaskHost& Host() const { return m_Host; }
    // This getter and the ones below dereference without a null test, so they rely on the parts
    // having been created first.
    CTaskResMgr& ResMgr() const { return *m_pResMgr; }
    CTaskNetworkLogic& NetLogic() const { return *m_pNetLogic; }
    CTaskMgr& TaskMgr() const { return *m_pTaskMgr; }
    CCounterMgr& CounterMgr() const { return *m_pCounterMgr; }
    CTaskUILogic& UILogic() const { return *m_pUILogic; }
    CTaskActor& TaskActor() const { return *m_pTaskActor; }
    CTaskScript& TaskScript() const { return *m_pTaskScript; }
    CTaskEffects& Effects() const { return *m_pEffects; }
    CTaskGuide& Guide() const { return *m_pGuide; }
    CTaskHints& Hints() const { return *m_pHints; }
    CTutorialMarkers& Markers() const { return *m_pMarkers; }

    bool IsNpcMarkNotReady(int32_t nNpcId) override;
    int32_t GetNpcMarkState(int32_t nNpcId) override;
    int32_t GetNpcMarkStateOr(int32_t nNpcId) override;
    int32_t GetActiveTaskCount() override;
    // Asks with the level check on and NO_TASK as the prerequisite to overlook. A caller that
    // needs other terms uses CanAccept itself.
    bool CanAcceptTask(int32_t nTaskId) override { return CanAccept(nTaskId, true, NO_TASK); }
    void AddNpcTaskOptions(stNpcDialog* pDialog, int32_t nNpcId) override;
    bool HasActiveTaskNamed(const char* pszName) override;
    // An id without a task object reaches IsActiveState as the state -1, so a change to that
    // helper must keep this value in mind.
    bool IsTaskActive(int32_t nTaskId) override { return IsActiveState(GetTaskState(nTaskId)); }
    int32_t GetTaskState(int32_t nTaskId) override;
    bool CheckItemCounts(int32_t nTaskId, int32_t nCount, const int32_t* pnItemIds, const int32_t* pnAmounts) override;
    bool IsItemNeeded(int32_t nItemId) override;
    bool IsTaskItem(int32_t nItemId) override;
    bool IsTaskDone(int32_t nTaskId) override;
    bool HasActorEffects(int32_t nActorId) override;
    bool IsTaskActorSpawned(int32_t nActorId) override;
    bool NpcListsTask(int32_t nNpcId, int32_t nTaskId) override;
    bool NpcHasTasks(int32_t nNpcId) override;
    int32_t GetTalkTexts(stTalkText* pTexts, int32_t nMaxCount, int32_t nNpcId) override;
    int32_t GetKindObjectives(std::vector<stKindObjective>& vecOut, int32_t nKey) override;
    bool IsPracticeTask(int32_t nTaskId) override;
    int32_t GetPracticeRunsLeft() override;
    bool HasActivePracticeTask() override { return m_pTaskMgr->HasActiveTaskOfType(TASK_TYPE_PRACTICE); }
    int32_t GetObjectiveProgress(int32_t nTaskId, int32_t nIndex) override;
    int32_t GetObjectivePrevious(int32_t nTaskId, int32_t nIndex) override;
    int32_t GetNpcOfferedTask(int32_t nNpcId) override;
    // The method's name carries a number, but the test is made for the bounty type.
    bool HasActiveType4Task() override { return m_pTaskMgr->HasActiveTaskOfType(TASK_TYPE_BOUNTY); }
    int32_t CountNpcTasksInState(int32_t nNpcId, int32_t nState) override;
    int32_t GetUILogicFlags() override;
    bool GetItemTasks(int32_t nItemId, std::vector<int32_t>& vecTaskIds) override;
    const char* GetTaskNameAndLevel(int32_t nTaskId, int32_t* pnLevel) override;
    bool QueryActivityList(int32_t nActivityKey, stActivityRow* pRow, bool bCheckLevel) override;
    // May return null for an id that has no task object. Callers test the result unless the id
    // came from the list of active ids.
    CTask* FindTask(int32_t nTaskId) override { return m_pTaskMgr->FindTask(nTaskId); }
    ITaskNpc* GetTaskNpc(int32_t nNpcId) override;
    // The level value getters scale one base number from the player's level row. With a base of
    // 200 the factor 375 gives 75000.
    int32_t GetLevelValue375() override { return LevelValue(375); }
    int32_t GetLevelValue600() override { return LevelValue(600); }
    int32_t GetLevelValue225() override { return LevelValue(225); }
    int32_t GetMentorLevelValue() override { return GetLevelValue225(); }
    int32_t GetFollowUps(int32_t nTaskId, std::vector<int32_t>& vecTaskIds) override;
    bool CanAccept(int32_t nTaskId, bool bCheckLevel, int32_t nIgnoredPrerequisite) override;
    void SetUserValue(int32_t nValue, const char* pszText) override;
    void GetUserValue(stUserValue* pValue) override;
    bool UILogicCall(int32_t nItemId, const char* pszName, int32_t nObjectiveId) override;
    void Destroy() override { Release(); }
    void ShowLevelObjectiveTips(int32_t nLevel) override;
    void ShowGradeObjectiveTips(int32_t nKey, int32_t nValue) override;
    void ReportAreaReached(int32_t nMapId, int32_t nAreaId) override;
    // Replaces what the caller's vector held, whereas GetFollowUps and GetKindObjectives append to
    // it.
    void GetUserIds(std::vector<int32_t>& vecIds) override { vecIds = m_vecUserIds; }

private:
    void CreateParts();
    // Gives 0 without a player or a level row, and limits the product to the int32 range.
    int32_t LevelValue(int32_t nFactor) const;
    bool MayStartPractice() const;
    // pRow may be null. The accept is sent all the same, but no message box follows.
    void AcceptOnCommand(int32_t nTaskId, const stTaskDescRow* pRow);
    void SubmitOnCommand(int32_t nTaskId);

    int32_t OnModuleInit(const stEvent* pEvent);
    int32_t OnModuleStop(const stEvent* pEvent);
    int32_t OnIgnoredEvent(const stEvent* pEvent);

    // The server's messages
    int32_t OnActorAppears(const stEvent* pEvent);
    int32_t OnTaskMessage(const stEvent* pEvent);
    int32_t OnMapChange(const stEvent* pEvent);
    int32_t OnEnterWorld(const stEvent* pEvent);
    int32_t OnNotice(const stEvent* pEvent);
    int32_t OnActivityInfo(const stEvent* pEvent);
    int32_t OnActivityMessage(const stEvent* pEvent);
    int32_t OnZoneJumpMessage(const stEvent* pEvent);
    int32_t OnZoneChange(const stEvent* pEvent);

    // The player's commands
    int32_t OnAcceptRequest(const stEvent* pEvent);
    int32_t OnAcceptById(const stEvent* pEvent);
    int32_t OnTaskCommand(const stEvent* pEvent);
    int32_t OnUseItem(const stEvent* pEvent);
    int32_t OnNaviStarted(const stEvent* pEvent);
    int32_t OnNaviEnded(const stEvent* pEvent);

    // What happens to the player
    int32_t OnActorLeft(const stEvent* pEvent);
    int32_t OnLevelChanged(const stEvent* pEvent);
    int32_t OnLifeChanged(const stEvent* pEvent);
    int32_t OnHeroMoved(const stEvent* pEvent);
    int32_t OnGradeChanged(const stEvent* pEvent);
    int32_t OnPointsChanged(const stEvent* pEvent);
    int32_t OnStandingChanged(const stEvent* pEvent);
    int32_t OnGuildChanged(const stEvent* pEvent);
    int32_t OnProfileChanged(const stEvent* pEvent);

    // The tutorial
    int32_t OnItemUsed(const stEvent* pEvent);
    int32_t OnItemPlaced(const stEvent* pEvent);
    int32_t OnItemEquipped(const stEvent* pEvent);
    int32_t OnGuideStep(const stEvent* pEvent);
    int32_t OnTutorialReport(const stEvent* pEvent);

    bool m_bRunning = false;
    // Handlers test the service pointers in here one by one before use, because a service can be
    // absent while others are there.
    stTaskHost m_Host;
    // Unless they are reset earlier, the parts are destroyed in reverse order of declaration: the
    // markers go first and the network logic last. Moving a line here changes that order.
    std::unique_ptr<CTaskNetworkLogic> m_pNetLogic;
    std::unique_ptr<CTaskResMgr> m_pResMgr;
    std::unique_ptr<CTaskUILogic> m_pUILogic;
    std::unique_ptr<CTaskActor> m_pTaskActor;
    std::unique_ptr<CTaskScript> m_pTaskScript;
    std::unique_ptr<CTaskMgr> m_pTaskMgr;
    std::unique_ptr<CCounterMgr> m_pCounterMgr;
    std::unique_ptr<CTaskEffects> m_pEffects;
    std::unique_ptr<CTaskGuide> m_pGuide;
    std::unique_ptr<CTaskHints> m_pHints;
    std::unique_ptr<CTaskItems> m_pItems;
    std::unique_ptr<CTutorialMarkers> m_pMarkers;

    float m_fAreaCheckMs = 0; ///< since the last area report
    // Until SetUserValue is called, GetUserValue hands out NO_TASK with an empty text.
    int32_t m_nUserValue = NO_TASK;
    // Kept already clipped to what stUserValue::szText can hold with its terminator.
    std::string m_strUserText;
    std::vector<int32_t> m_vecUserIds;
};
