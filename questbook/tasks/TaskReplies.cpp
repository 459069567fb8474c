// The server's replies about single tasks.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskEffects.h"
#include "questbook/tasks/TaskGuide.h"
#include "questbook/tasks/TaskHints.h"
#include "questbook/tasks/TaskKinds.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/tasks/TaskScript.h"
#include "questbook/tasks/TaskTips.h"
#include "questbook/tasks/TutorialMarkers.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

constexpr const char* LOG_SOURCE = ".\\TaskNetworkLogic";
constexpr int32_t LINE_REFUSED = 414;
constexpr int32_t LINE_UNKNOWN_SUBMIT = 1129;

constexpr const char* LOG_REFUSED = SCRAMBLED("The server refused a task request: %d");
constexpr const char* LOG_UNKNOWN_SUBMIT = SCRAMBLED("Task %d was submitted but has no description");
constexpr const char* RUN_LIMIT_FORMAT = SCRAMBLED("%d %s");
constexpr const char* RUN_UNIT = SCRAMBLED("次");
constexpr const char* TASK_FAILED_LINE = SCRAMBLED("/C30任务/C16%s/C30失败了！");
constexpr const char* UNKNOWN_ACTOR = SCRAMBLED("某位侠士");

constexpr uint8_t FORCE_PAYLOAD = 1;
constexpr size_t MAX_CHAT_LINE = 511;
constexpr int32_t FIRST_INSTANCE_MAP = 1'000'000;
constexpr int32_t LAST_INSTANCE_MAP = 2'000'000;

enum ENpcLineKind : int32_t { NPC_LINE_VARIANT = 3, NPC_LINE_FIXED = 4 };

struct stTipRange {
    int32_t nFirst;
    int32_t nLast;
};

// Both ends of a range belong to it. The two tables share no code, so the order in which OnRefused
// asks them does not matter.
constexpr stTipRange REFUSALS_FROM_ROW[] = {
    {20503, 20503}, {20509, 20509}, {20514, 20516}, {20528, 20538}, {20540, 20549}};
constexpr stTipRange REFUSALS_WITH_NAME[] = {
    {20507, 20508}, {20510, 20510}, {20513, 20513}, {20517, 20519}, {20523, 20525}};

bool IsAmong(int32_t nTipId, std::span<const stTipRange> ranges)
{
    return std::ranges::any_of(ranges,
                               [&](stTipRange range) { return nTipId >= range.nFirst && nTipId <= range.nLast; });
}

/// A royal task goes by the title of its variant, while it has one.
const stServerVariantRow* RoyalVariantOf(const CTask& task)
{
    // DetachVariant sets the instance id to -1, so only a positive id counts as a variant here.
    return task.GetType() == TASK_TYPE_ROYAL && task.GetInstanceId() > 0 ? task.GetVariant() : nullptr;
}

// Replays the server's block on the task. The task takes the payload first, then its completion,
// and then each count goes through OnProgress, which also tells the listeners.
void ApplyAcceptance(CTask& task, const stAcceptPayload& payload)
{
    const stTaskBlock& block = payload.block;
    task.OnAccepted(payload);
    if (block.nStatus == BLOCK_COMPLETE)
        task.OnCompleted();
    int32_t nIndex = 0;
    for (const int32_t nCount : Counted(block.anObjectives, block.nObjectiveCount))
        task.OnProgress(PROGRESS_OBJECTIVE, nIndex++, nCount);
    // Timers have a list of their own in the task, so their index starts again at 0.
    nIndex = 0;
    for (const int32_t nSeconds : Counted(block.anTimerSeconds, block.nTimerCount))
        task.OnProgress(PROGRESS_TIMER, nIndex++, nSeconds);
}

} // namespace

void CTaskNetworkLogic::OnTaskReply(const stTaskReply& reply)
{
    const stTaskMsgHead& head = reply.head;
    // A non-zero result is a refusal unless the reply is marked to be handled all the same. Such a
    // forced reply reaches the handlers below with its result still set, which is why OnSubmitted
    // looks at it again.
    if (head.nResult != 0 && head.nForce != FORCE_PAYLOAD)
        return OnRefused(head);

    switch (head.nType) {
    case TASK_OP_ACCEPT:
        return OnAccepted(head, reply.accept);
    case TASK_OP_SUBMIT:
        return OnSubmitted(head);
    case TASK_OP_GOAL:
        return OnGoal(head.nTaskId, reply.goal);
    case TASK_OP_REMOVE:
        return OnRemoved(head.nTaskId);
    case TASK_OP_FULL_STATE:
        return OnFullState(reply.fullState);
    case TASK_OP_RING:
        return OnRing(reply.ring);
    case TASK_OP_ACTOR_TIP:
        return OnActorTip(reply.actorTip);
    case TASK_OP_PRACTICE:
        return OnPracticeRuns(reply.nPracticeRunsUsed);
    default:
        return;
    }
}

void CTaskNetworkLogic::OnRefused(const stTaskMsgHead& head)
{
    const int32_t nTipId = head.nResult;
    // The refusal is logged before the lookup, so it leaves a trace even when the task is unknown
    // and no tip is shown.
    m_Book.LogLine(LOG_LEVEL_INFO, LOG_SOURCE, LINE_REFUSED, Unscramble(LOG_REFUSED), nTipId);
    const CTask* pTask = m_Book.FindTask(head.nTaskId);
    if (!pTask)
        return;
    // The code decides what the tip is given: 20515 lies in 20514 to 20516 and gets no arguments,
    // 20518 lies in 20517 to 20519 and gets the task's name. A code outside both tables that is
    // not the run limit is shown as a bare code.
    if (IsAmong(nTipId, REFUSALS_FROM_ROW))
        m_Host.ShowTaskTip(nTipId, nullptr);
    else if (IsAmong(nTipId, REFUSALS_WITH_NAME))
        m_Host.ShowNameTip(nTipId, m_Book.ResMgr().GetTaskName(head.nTaskId));
    else if (nTipId == TIP_RUN_LIMIT)
        m_Host.ShowTaskTip(nTipId, Unscramble(RUN_LIMIT_FORMAT), pTask->GetCounterValue(), Unscramble(RUN_UNIT));
    else
        m_Host.ShowTipCode(nTipId);
}

// Accepted

void CTaskNetworkLogic::OnAccepted(const stTaskMsgHead& head, const stAcceptPayload& payload)
{
    const int32_t nTaskId = head.nTaskId;
    m_Book.UILogic().lists.SelectTask(nTaskId);
    const CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask)
        return;
    // The task has not been given the payload yet, so the name is worked out from the block
    // itself.
    m_Host.ShowNameTip(TIP_TASK_ACCEPTED, AcceptedName(*pTask->GetDesc(), payload.block));
    m_Book.PostEvent(EVC_TASK, EV_TASK_ACCEPTED);
    // The block carries a task id of its own, and the progress goes to that task, while the rest
    // of this method works with the id from the head.
    if (CTask* pAccepted = m_Book.FindTask(payload.block.nTaskId))
        ApplyAcceptance(*pAccepted, payload);

    // These events come after ApplyAcceptance, so that the windows they update read the new
    // progress.
    for (const int32_t nEventId : {UIE_OnUpdateTaskDialog, UIE_UpdateTaskTraceList, UIE_OnShowTaskBtnEffect})
        m_Host.FireUIEvent(nEventId);
    SayAcceptLine(*pTask->GetDesc(), payload.block);
    m_Book.Effects().PlayAcceptEffects(*pTask);
    m_Book.TaskScript().OnScriptTaskAccepted(nTaskId);

    if (nTaskId == TUTORIAL_FIRST_TALK)
        m_Book.Markers().RefreshForBeginner();
    // The job tutorials have consecutive ids from TUTORIAL_WEAPON on; the end of the range is
    // excluded.
    if (nTaskId >= TUTORIAL_WEAPON && nTaskId < TUTORIAL_WEAPON + TUTORIAL_JOB_COUNT)
        m_Book.SendEvent(EVC_TASK, EV_TASK_JOB_TUTORIAL_ACCEPTED);
    OpenTraceList();
    // ContinueDialog asks whether the task uses the server's variant, so it has to follow
    // ApplyAcceptance.
    ContinueDialog(*pTask);
    m_Book.Hints().ShowAcceptHint(nTaskId);
}

std::string CTaskNetworkLogic::AcceptedName(const stTaskDescRow& row, const stTaskBlock& block) const
{
    if (row.nType == TASK_TYPE_ROYAL && block.nVariantKey > 0) {
        // When the client's table lacks the variant, the task's plain name below is used. The
        // title is read through TextOf because texts in the rows may lack a terminator.
        if (const auto* pVariant = m_Book.ResMgr().FindServerVariantRow(block.nVariantKey, row.nId))
            return std::string(TextOf(pVariant->szTitle));
    }
    return m_Book.ResMgr().GetTaskName(row.nId);
}

void CTaskNetworkLogic::SayAcceptLine(const stTaskDescRow& row, const stTaskBlock& block) const
{
    const CTaskResMgr& resMgr = m_Book.ResMgr();
    const bool bVariant = IsAnyOf(row.nType, {TASK_TYPE_FAMILY, TASK_TYPE_TERRITORY});
    // Family and territory tasks build their line from the variant key and server value of the
    // block. The others take the fixed text of their row, which may be null.
    const std::string strTemplate =
        bVariant ? resMgr.BuildNpcDialogText(row.nId, block.nVariantKey, block.nServerValue, COLUMN_ACCEPTED)
                 : std::string(OrEmpty(resMgr.GetTaskTextRow(row.nId).pszAccepted));
    const std::string strLine = resMgr.ExpandTaskText(strTemplate, row.nId);
    // An empty line is not said at all.
    if (!strLine.empty() && m_Host.pChat)
        m_Host.pChat->Say(m_Host.CurrentNpcId(), bVariant ? NPC_LINE_VARIANT : NPC_LINE_FIXED, strLine.c_str());
}

void CTaskNetworkLogic::OpenTraceList() const
{
    if (m_Book.GetActiveTaskCount() > 0 && m_Book.UILogic().bOpenTraceOnAccept)
        m_Host.FireUIEvent(UIE_OnOpenTaskTraceList, Unscramble(SCRAMBLED("%d")), 1);
}

/// Only now is it known what the server's variant asks for, so the dialog opens again to tell.
void CTaskNetworkLogic::ContinueDialog(const CTask& task) const
{
    // Scroll, guild and royal tasks do not reopen the dialog even with a variant; they go on to
    // the second branch and CheckNpc. A guide task without a variant does nothing here, and
    // neither does a practice task without one, unless the player leads the team.
    if (task.UsesServerDesc() && !IsAnyOf(task.GetType(), {TASK_TYPE_SCROLL, TASK_TYPE_GUILD, TASK_TYPE_ROYAL}))
        m_Host.FireUIEvent(UIE_OnOpenNpcDlg, Unscramble(SCRAMBLED("%d,%d,%d")), 1, 1, task.GetId());
    else if (task.GetType() != TASK_TYPE_GUIDE && (task.GetType() != TASK_TYPE_PRACTICE || m_Host.PlayerLeadsTeam()))
        m_Book.UILogic().CheckNpc();
}

// Submitted and given up

void CTaskNetworkLogic::OnSubmitted(const stTaskMsgHead& head)
{
    // Only a forced reply gets here with a non-zero result. It shows its tip and leaves the task
    // untouched.
    if (head.nResult != 0)
        return m_Host.ShowTipCode(head.nResult);
    const int32_t nTaskId = head.nTaskId;
    m_Book.UILogic().lists.SelectTask(nTaskId);
    CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask)
        return m_Book.LogLine(LOG_LEVEL_DEBUG, LOG_SOURCE, LINE_UNKNOWN_SUBMIT, Unscramble(LOG_UNKNOWN_SUBMIT),
                              nTaskId);

    const stServerVariantRow* pRoyal = RoyalVariantOf(*pTask);
    // A royal task is named by its variant's title or, without a variant, by an empty text; the
    // plain name serves the other types.
    const char* pszPlainName = pTask->GetType() == TASK_TYPE_ROYAL ? "" : m_Book.ResMgr().GetTaskName(nTaskId);
    m_Host.ShowNameTip(TIP_TASK_SUBMITTED, pRoyal ? TextOf(pRoyal->szTitle) : pszPlainName);
    m_Book.PostEvent(EVC_TASK, EV_TASK_SUBMITTED);

    // The task changes its state first; the refresh, the effects and the script that follow work
    // on the submitted task.
    pTask->OnSubmitted();
    m_Book.UILogic().Refresh();
    m_Book.Effects().PlaySubmitEffects(*pTask);
    m_Book.TaskScript().OnScriptTaskFinished(nTaskId);
    if (nTaskId == TUTORIAL_FIRST_TALK)
        m_Book.Markers().Refresh();
    if (pTask->GetType() != TASK_TYPE_GUIDE)
        m_Book.UILogic().CheckNpc();
    m_Book.Hints().ShowSubmitHint(nTaskId);
}

void CTaskNetworkLogic::OnRemoved(int32_t nTaskId)
{
    // The selection is cleared even when the task turns out to be unknown.
    m_Book.UILogic().lists.SelectTask(0);
    CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask)
        return;
    pTask->OnGivenUp();
    const stServerVariantRow* pRoyal = RoyalVariantOf(*pTask);
    m_Host.ShowNameTip(TIP_TASK_GIVEN_UP, pRoyal ? TextOf(pRoyal->szTitle) : m_Book.ResMgr().GetTaskName(nTaskId));
    m_Book.UILogic().Refresh();
    m_Book.TaskScript().OnScriptTaskRemoved(nTaskId);
    if (nTaskId == TUTORIAL_FIRST_TALK) {
        m_Book.Markers().Refresh();
        m_Book.Guide().GuideStep(TUTORIAL_FIRST_TALK);
    }
    // The talk marks of the NPCs in the task's own row are brought up to date last, after the task
    // has been given up.
    RefreshTalkMarks(*pTask);
}

// Progress

void CTaskNetworkLogic::OnGoal(int32_t nTaskId, const stGoalPayload& goal)
{
    m_Book.UILogic().lists.SelectTask(nTaskId);
    CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask)
        return;
    // The old state has to be read before the calls below change it; both the return to incomplete
    // and the beginner's markers depend on it.
    const bool bWasComplete = pTask->GetState() == TASK_COMPLETE;
    // The new value is stored before the outcome is handled, so that OnObjectivesDone hands the
    // script the current count.
    pTask->OnProgress(goal.nKind, goal.nIndex, goal.nValue);
    if (goal.nChange == GOAL_FAILED)
        OnTaskFailed(*pTask);
    else if (goal.nChange == GOAL_ALL_DONE)
        OnObjectivesDone(*pTask, goal.nIndex);
    else if (goal.nChange == GOAL_CHANGED && bWasComplete)
        pTask->OnUncompleted();

    // Only the step from incomplete to complete counts, so a repeated report of completion does
    // not refresh the markers again.
    if (goal.nChange == GOAL_ALL_DONE && !bWasComplete && nTaskId == TUTORIAL_FIRST_TALK)
        m_Book.Markers().RefreshForBeginner();
    m_Book.UILogic().Refresh();
}

void CTaskNetworkLogic::OnObjectivesDone(CTask& task, int32_t nIndex)
{
    task.OnCompleted();
    // GetObjective gives null for an index out of range; the task is then completed without a word
    // to the script.
    if (const stTaskObjective* pObjective = task.GetObjective(nIndex))
        m_Book.TaskScript().OnScriptTaskProgress(task.GetId(), *pObjective);
}

void CTaskNetworkLogic::OnTaskFailed(CTask& task)
{
    task.OnFailed();
    const std::string strLine = Format(Unscramble(TASK_FAILED_LINE), m_Book.ResMgr().GetTaskName(task.GetId()));
    // The text is passed as an argument to "%s", so that a percent sign in a task's name is not
    // read as a format. It is clipped to MAX_CHAT_LINE first.
    if (m_Host.pChat)
        m_Host.pChat->AddSystemText("%s", std::string(ClipText(strLine, MAX_CHAT_LINE)).c_str());

    // A failed practice task also takes the player out of the instance. Map ids 1,000,000 and
    // 2,000,000 both still count as instances.
    const int32_t nMapId = m_Host.MapId();
    if (task.GetType() == TASK_TYPE_PRACTICE && nMapId >= FIRST_INSTANCE_MAP && nMapId <= LAST_INSTANCE_MAP)
        SendLeaveInstance();
}

// The rest

void CTaskNetworkLogic::OnRing(const stRingPosition& ring)
{
    if (CTask* pTask = m_Book.FindTask(ring.nTaskId))
        pTask->SetRingPosition(ring);
}

void CTaskNetworkLogic::OnActorTip(const stActorTipPayload& tip)
{
    constexpr uint8_t NAMES_AN_ACTOR = 2;
    // Tips of any other form are dropped.
    if (tip.nForm != NAMES_AN_ACTOR)
        return;
    IActor* pActor = m_Host.pActors ? m_Host.pActors->FindActorByGid(tip.nGidLow, tip.nGidHigh) : nullptr;
    // UNKNOWN_ACTOR is used when the actor cannot be found; an actor that is found but has a null
    // name gives an empty text.
    m_Host.ShowNameTip(tip.nTipId, OrEmpty(pActor ? pActor->GetName() : Unscramble(UNKNOWN_ACTOR)));
}

void CTaskNetworkLogic::OnPracticeRuns(int32_t nRunsUsed)
{
    if (CPracticeTask* pPractice = m_Book.TaskMgr().GetPracticeTask())
        pPractice->SetRunsUsed(nRunsUsed);
}
