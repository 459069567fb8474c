/*
 * Starts and stops the panels and activities of the task UI, asks the scripts to redraw, and
 * renews a talk with an NPC. Init binds the Lua functions and hooks first, then loads the images,
 * then starts the activities with the same module id. Stop drops the images and the state that the
 * panels hold.
 */
#include "questbook/panels/TaskUILogic.h"

#include "questbook/QuestBook.h"

namespace {

constexpr const char* DIALOG_BUTTON = SCRAMBLED("UI.gameui.npcdlg.btnClose");
constexpr double TALKING_DISTANCE = 500;

} // namespace

void CTaskUILogic::Init(int32_t nModuleId)
{
    RegisterFunctions(nModuleId);
    RegisterHooks(nModuleId);
    lists.LoadImages();
    rewardSlots.LoadImages();
    chapters.LoadImages();

    activityList.InitActivityList(nModuleId);
    valAct.InitValAct(nModuleId);
    royalCards.InitRoyalCards(nModuleId);
    levelAcce.InitLevelAcce(nModuleId);
}

void CTaskUILogic::Stop()
{
    lists.ReleaseImages();
    goalIcons.Drop();
    rewardSlots.ReleaseImages();
    handInSlots.ForgetNeeds();
    chapters.Stop();
    activityList.Stop();
    royalCards.Stop();
}

void CTaskUILogic::Refresh() const
{
    book.Host().FireUIEvent(UIE_OnUpdateTaskDialog);
    book.Host().FireUIEvent(UIE_UpdateTaskTraceList);
}

void CTaskUILogic::CheckNpc() const
{
    const stTaskHost& host = book.Host();
    IActor* pPlayer = host.Player();
    IActor* pNpc = host.FindActor(host.CurrentNpcId());
    if (!pPlayer || !pNpc || pNpc->GetKind() != ACTOR_NPC || pNpc->IsObject())
        return;
    const int32_t nNpcId = pNpc->GetTemplateId();
    // One row is enough: its task is missing from the book or already finished. An NPC without
    // rows is never out of date.
    const bool bOutOfDate = std::ranges::any_of(book.ResMgr().CollectNpcTaskRows(nNpcId), [&](const auto* pRow) {
        const CTask* pTask = book.FindTask(pRow->nId);
        return !pTask || pTask->GetState() == TASK_FINISHED;
    });
    if (!bOutOfDate || Distance(pPlayer->GetPosition(), pNpc->GetPosition()) > TALKING_DISTANCE)
        return;
    // The dialog's close button is pressed before the new talk is posted. A distance of exactly
    // 500 still gets here.
    SetProperty(host.FindControl(Unscramble(DIALOG_BUTTON)), UIP_PRESSED, 1.0);
    book.PostEvent(EVC_NPC, EV_NPC_TALK, nNpcId);
}
