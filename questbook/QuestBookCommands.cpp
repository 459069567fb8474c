// What the player asks for: in a dialog, with an item, or by following a link.

#include "host/IAutoNavi.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/TaskItems.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/tasks/TaskTips.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

// The smallest member count that passes: 3 is enough, 2 is not.
constexpr int32_t MIN_PRACTICE_TEAM = 3;

/// What EV_NAVI_ENDED says the way led to.
enum ENaviGoal : int32_t { NAVI_GOAL_NPC = 1, NAVI_GOAL_TEMPLATE = 2 };

// Does nothing without a text or a game UI. The text id also goes along as the last argument of
// the box.
void ShowAcceptBox(const stTaskHost& host, int32_t nTextId)
{
    const char* pszText = host.pResources ? host.pResources->GetText(nTextId, 0) : nullptr;
    if (!pszText || !host.pGameUI)
        return;
    const std::string strText = Clipped(Fill(SCRAMBLED("    %s"), pszText));
    host.pGameUI->ShowMessageBox(strText.c_str(), Unscramble(SCRAMBLED("TaskAccept")), BOX_AFTER_ACCEPT, 0, nTextId);
}

} // namespace

int32_t CQuestBook::OnAcceptRequest(const stEvent* pEvent)
{
    // The id is in parameter 1 here, not 0 as in OnAcceptById. This path sends straight away,
    // without the practice team check or the accept box.
    m_pNetLogic->SendAccept(IntParam(pEvent, 1));
    return EVENT_HANDLED;
}

int32_t CQuestBook::OnAcceptById(const stEvent* pEvent)
{
    const int32_t nTaskId = IntParam(pEvent, 0);
    // Sends the same parameters OnTaskCommand reads: command kind, accept, task id and description
    // row. Accepting by id thereby gets the team check and the accept box as well. The row may be
    // null.
    SendToOwner(EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, DIALOG_TASK_COMMAND, TASK_COMMAND_ACCEPT, nTaskId,
                AsParam(m_pResMgr->FindDescRow(nTaskId)));
    return EVENT_HANDLED;
}

int32_t CQuestBook::OnTaskCommand(const stEvent* pEvent)
{
    // Other dialog options arrive by the same event, so they are left to other listeners.
    if (IntParam(pEvent, 0) != DIALOG_TASK_COMMAND)
        return EVENT_CONTINUE;
    const int32_t nCommand = IntParam(pEvent, 1);
    const int32_t nTaskId = IntParam(pEvent, 2);
    if (nCommand == TASK_COMMAND_ACCEPT) {
        AcceptOnCommand(nTaskId, PointerParam<const stTaskDescRow>(pEvent, 3));
    } else if (nCommand == TASK_COMMAND_SUBMIT) {
        SubmitOnCommand(nTaskId);
    } else if (nCommand == TASK_COMMAND_RESTART) {
        // The give-up must go out before the accept, since a restart is these two messages in this
        // order. Nothing here waits for an answer between them, and the practice team check is not
        // made.
        m_pNetLogic->SendGiveUp(nTaskId);
        m_pNetLogic->SendAccept(nTaskId);
    }
    return EVENT_HANDLED;
}

void CQuestBook::AcceptOnCommand(int32_t nTaskId, const stTaskDescRow* pRow)
{
    // An id without a task object does not count as practice, so it is sent without the team
    // check.
    if (IsPracticeTask(nTaskId) && !MayStartPractice())
        return;
    m_pNetLogic->SendAccept(nTaskId);
    // The box follows the send directly and does not depend on the server's answer. A text id of 0
    // means that the row has no box.
    if (pRow && pRow->nAcceptBoxTextId != 0)
        ShowAcceptBox(m_Host, pRow->nAcceptBoxTextId);
}

/// Tells the player why not. One who has no party at all is answered by the server.
bool CQuestBook::MayStartPractice() const
{
    IActor* pPlayer = m_Host.Player();
    ITeam* pTeam = m_Host.Team();
    if (!pPlayer || !pTeam)
        return true;
    // Being listed is tested apart from the size. A listed player in a team of two gets
    // TIP_TEAM_TOO_SMALL, while one who is not listed gets TIP_NOT_IN_TEAM even if the team has
    // five.
    const bool bMember = pTeam->FindMember(pPlayer->GetActorId()) != nullptr;
    if (bMember && pTeam->GetMemberCount() >= MIN_PRACTICE_TEAM)
        return true;
    m_Host.ShowTipCode(bMember ? TIP_TEAM_TOO_SMALL : TIP_NOT_IN_TEAM);
    return false;
}

void CQuestBook::SubmitOnCommand(int32_t nTaskId)
{
    // Stays empty when there is no dialog, and the submit is then sent without chosen rewards.
    std::vector<int32_t> vecChosen;
    if (m_Host.pNpcDialog)
        m_Host.pNpcDialog->GetChosenRewards(vecChosen);
    m_pNetLogic->SendSubmit(nTaskId, vecChosen);
}

int32_t CQuestBook::OnUseItem(const stEvent* pEvent)
{
    auto* pItem = PointerParam<IItem>(pEvent, 0);
    const auto* pnPlace = PointerParam<const int32_t>(pEvent, 1);
    // Parameter 1 points to two consecutive integers, which are read only after both pointers have
    // passed the test. An item that UseTaskItem turns down is left to other listeners.
    return pItem && pnPlace && m_pItems->UseTaskItem(*pItem, pnPlace[0], pnPlace[1]) ? EVENT_HANDLED : EVENT_CONTINUE;
}

int32_t CQuestBook::OnNaviStarted(const stEvent* pEvent)
{
    auto* pNavi = FindModule<IAutoNavi>();
    if (!pNavi || !FindModule<IResourceMgr>() || !FindModule<IGameUI>() || !FindModule<IActorMgr>())
        return EVENT_HANDLED;
    const auto& anParams = pEvent->nParam;
    // Without a path the header keeps its former destination, but it is switched on in either
    // case.
    if (const stNaviPath* pPath = pNavi->FindPath(anParams[0], anParams[1], anParams[2], anParams[3], true))
        m_pUILogic->traceHeader.SetDestination(*pPath, IntParam(pEvent, 0));
    m_pUILogic->traceHeader.Switch(true);
    return EVENT_CONTINUE;
}

/// On arrival the player talks to the NPC, or attacks the nearest of the monsters, that the link named.
int32_t CQuestBook::OnNaviEnded(const stEvent* pEvent)
{
    // Comes before the early return, so the header goes off even when the way led to nothing with
    // an id.
    m_pUILogic->traceHeader.Switch(false);
    const int32_t nGoal = IntParam(pEvent, 2);
    const int32_t nId = IntParam(pEvent, 3);
    if (nId == 0)
        return EVENT_CONTINUE;
    if (nGoal == NAVI_GOAL_NPC) {
        SendEvent(EVC_NPC, EV_NPC_TALK, nId);
    } else if (nGoal == NAVI_GOAL_TEMPLATE && m_Host.pLinks && m_Host.pLinks->GetFollowedKind() == LINK_OBJECT) {
        // The id names a kind of monster here, while the attack needs one actor, so the nearest is
        // looked up first. A result of 0 or less means no attack.
        if (const int32_t nActorId = m_Host.pLinks->FindNearestActor(nId); nActorId > 0)
            SendEvent(EVC_FIGHT, EV_FIGHT_ATTACK, nActorId);
    }
    return EVENT_CONTINUE;
}
