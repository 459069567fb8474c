// The event map, and the handlers that only hand an event on.

#include "kernel/Wire.h"
#include "modules/Send.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/ActorMessages.h"
#include "questbook/tasks/TaskActor.h"
#include "questbook/tasks/TaskGuide.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/tasks/TutorialMarkers.h"

namespace {

/// What UIE_OnOpenTipsBtn is about.
enum ETipsButton : int32_t { TIPS_BUTTON_LEVEL = 1, TIPS_BUTTON_DEATH = 2 };

// The item whose use moves the tutorial on to the equip step.
constexpr int32_t BEGINNER_GIFT = 37100201;
// Compared with m_fAreaCheckMs in OnHeroMoved, which can run far more often than reports should go
// out.
constexpr float AREA_REPORT_PAUSE_MS = 1000;

#pragma pack(push, 1)
/// The start of a server notice (message 32).
struct stBorderNotice {
    static constexpr int16_t KIND = 27;
    static constexpr int32_t BORDER_OPENS = 48001;
    static constexpr int32_t BORDER_CLOSES = 48002;

    int16_t nKind;
    uint8_t reserved[45];
    int32_t nTipId;
};
#pragma pack(pop)
// Two bytes of kind and 45 reserved bytes put the tip id at offset 47. Without the packing the
// compiler would align it to 48, and the value read would be wrong.
static_assert(offsetof(stBorderNotice, nTipId) == 47);

} // namespace

CQuestBook::EventMap CQuestBook::GetClassEventMap()
{
    // Static storage keeps the rows alive after the function returns. A handler runs only if it
    // has a row here, and several events may share one handler, as the three guild events do.
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CQuestBook::OnModuleInit},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CQuestBook::OnModuleStop},
        {EVC_TASK, EV_TASK_ACCEPT_REQUEST, &CQuestBook::OnAcceptRequest},
        {EVC_NETMSG, MSG_ACTOR_APPEARS, &CQuestBook::OnActorAppears},
        {EVC_ACTOR, EV_ACTOR_LEFT, &CQuestBook::OnActorLeft},
        {EVC_NETMSG, MSG_TASK, &CQuestBook::OnTaskMessage},
        {EVC_NETMSG, MSG_ROLE_OPERATION, &CQuestBook::OnActivityInfo},
        {EVC_NETMSG, MSG_CHANGE_MAP, &CQuestBook::OnMapChange},
        {EVC_NETMSG, MSG_ZONE_JUMP, &CQuestBook::OnZoneJumpMessage},
        {EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, &CQuestBook::OnLevelChanged},
        {EVC_ACTOR, EV_ACTOR_LIFE_CHANGED, &CQuestBook::OnLifeChanged},
        {EVC_ACTOR, EV_ACTOR_EXPERIENCE_CHANGED, &CQuestBook::OnIgnoredEvent},
        {EVC_UI_COMMAND, EV_UI_DIALOG_OPTION, &CQuestBook::OnTaskCommand},
        {EVC_ACTOR, EV_ACTOR_ITEM_USED, &CQuestBook::OnItemUsed},
        {EVC_ITEM, EV_ITEM_PLACED, &CQuestBook::OnItemPlaced},
        {EVC_DEBUG, EV_DEBUG_COMMAND, &CQuestBook::OnIgnoredEvent},
        {EVC_TASK, EV_TASK_GUIDE_STEP, &CQuestBook::OnGuideStep},
        {EVC_TASK, EV_TASK_TUTORIAL_REPORT, &CQuestBook::OnTutorialReport},
        {EVC_NETMSG, MSG_ENTER_WORLD, &CQuestBook::OnEnterWorld},
        {EVC_ACTOR, EV_ACTOR_ITEM_EQUIPPED, &CQuestBook::OnItemEquipped},
        {EVC_ACTOR, EV_ACTOR_HERO_MOVED, &CQuestBook::OnHeroMoved},
        {EVC_POINTS, EV_POINTS_GRADE_CHANGED, &CQuestBook::OnGradeChanged},
        {EVC_NETMSG, MSG_NOTICE, &CQuestBook::OnNotice},
        {EVC_NAVI, EV_NAVI_STARTED, &CQuestBook::OnNaviStarted},
        {EVC_NAVI, EV_NAVI_PAUSED, &CQuestBook::OnIgnoredEvent},
        {EVC_NAVI, EV_NAVI_ENDED, &CQuestBook::OnNaviEnded},
        {EVC_POINTS, EV_POINTS_COUNT_CHANGED, &CQuestBook::OnPointsChanged},
        {EVC_ACTOR, EV_ACTOR_STANDING_CHANGED, &CQuestBook::OnStandingChanged},
        {EVC_GUILD, EV_GUILD_JOINED, &CQuestBook::OnGuildChanged},
        {EVC_GUILD, EV_GUILD_CHANGED, &CQuestBook::OnGuildChanged},
        {EVC_GUILD, EV_GUILD_LEFT, &CQuestBook::OnGuildChanged},
        {EVC_ITEM, EV_ITEM_USE, &CQuestBook::OnUseItem},
        {EVC_TASK, EV_TASK_ACCEPT_BY_ID, &CQuestBook::OnAcceptById},
        {EVC_ITEM, EV_ITEM_PROFILE_CHANGED, &CQuestBook::OnProfileChanged},
        {EVC_NETMSG, MSG_ACTIVITY, &CQuestBook::OnActivityMessage},
        {EVC_LOGIN, EV_LOGIN_ZONE_RETURN, &CQuestBook::OnZoneChange},
        {EVC_LOGIN, EV_LOGIN_ZONE_JUMP, &CQuestBook::OnZoneChange},
    };
    return {ROWS};
}

int32_t CQuestBook::OnIgnoredEvent(const stEvent*)
{
    // Leaves the event unclaimed, so its row in the map has no effect on other listeners.
    return EVENT_CONTINUE;
}

// The server's messages

int32_t CQuestBook::OnTaskMessage(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stTaskReply>(pEvent);
    if (!pReply)
        return EVENT_CONTINUE;
    // The network logic gets failed replies too. The steps after it run only for a result of 0.
    m_pNetLogic->OnTaskReply(*pReply);
    // A failed reply ends here as handled, so neither the posted events nor the royal cards see
    // it.
    if (pReply->head.nResult != 0)
        return EVENT_HANDLED;
    // Progress that does not complete the goal posts nothing. Neither posted event carries a task
    // id, so a listener has to look up what changed.
    if (pReply->head.nType == TASK_OP_GOAL && pReply->goal.nChange == GOAL_ALL_DONE)
        PostEvent(EVC_TASK, EV_TASK_GOAL_DONE);
    else if (pReply->head.nType == TASK_OP_REMOVE)
        PostEvent(EVC_TASK, EV_TASK_REMOVED);
    // Told of each successful reply whatever its type, and after the network logic has dealt with
    // it.
    m_pUILogic->royalCards.OnRoyalTaskReply(*pReply);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnActorAppears(const stEvent* pEvent)
{
    if (const auto* pActor = BodyOf<stActorHead>(pEvent))
        m_pMarkers->OnActorAppears(*pActor);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnMapChange(const stEvent*)
{
    // Records of spawned task actors are dropped with the old map, because IsTaskActorSpawned
    // answers from them.
    m_pTaskActor->ForgetAll();
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnEnterWorld(const stEvent*)
{
    // Opens the trace list only while the enter count is 0, so a later entry does not force it
    // open again.
    if (m_Host.pLoginMgr && m_Host.pLoginMgr->GetEnterCount() == 0)
        m_Host.FireUIEvent(UIE_OnOpenTaskTraceList, "%d", 1);
    m_pUILogic->royalCards.OnRoyalEnterWorld();
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnNotice(const stEvent* pEvent)
{
    const auto* pNotice = BodyOf<stBorderNotice>(pEvent);
    // The body must be tested before its kind is read. A notice whose parameter 0 is zero is
    // ignored as well.
    if (!pNotice || pEvent->nParam[0] == 0 || pNotice->nKind != stBorderNotice::KIND)
        return EVENT_CONTINUE;
    // The outer test is needed because the argument below is true for opening and false for
    // anything else. Tip 48001 enables the border tasks and 48002 disables them, but without the
    // test an unrelated tip of this kind would disable them too.
    if (pNotice->nTipId == stBorderNotice::BORDER_OPENS || pNotice->nTipId == stBorderNotice::BORDER_CLOSES)
        m_pTaskMgr->EnableBorderTasks(pNotice->nTipId == stBorderNotice::BORDER_OPENS);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnActivityInfo(const stEvent* pEvent)
{
    // Nothing is passed on when the message has no body of this type.
    if (const auto* pReply = BodyOf<stActivityInfoReply>(pEvent))
        m_pUILogic->activityList.OnActivityInfo(*pReply);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnActivityMessage(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stActivityReply>(pEvent);
    if (!pReply || pReply->nResult != 0)
        return EVENT_CONTINUE;
    // The kind selects which member of the reply is read, so a new kind needs its own branch.
    // Unlisted kinds are ignored.
    if (pReply->nKind == ACTIVITY_VALUES)
        m_pUILogic->valAct.OnValActReply(pReply->values);
    else if (pReply->nKind == ACTIVITY_ROYAL_CARDS)
        m_pUILogic->royalCards.OnRoyalReply(pReply->royal);
    else if (pReply->nKind == ACTIVITY_LEVEL_ACCE)
        m_pUILogic->levelAcce.OnLevelAcceReply(pReply->levelAcce);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnZoneJumpMessage(const stEvent*)
{
    // Does not read the event, which is why OnZoneChange can pass on a login event of another
    // class.
    m_pUILogic->royalCards.ResetActivityListDialog();
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnZoneChange(const stEvent* pEvent)
{
    // Serves both the zone return and the zone jump. A zero in parameter 0 leaves the dialog as it
    // is.
    return pEvent->nParam[0] != 0 ? OnZoneJumpMessage(pEvent) : EVENT_CONTINUE;
}

// What happens to the player

int32_t CQuestBook::OnActorLeft(const stEvent* pEvent)
{
    // The actor id arrives by pointer and not by value, so a null pointer has to be caught before
    // it is read.
    if (const void* pActorId = PointerParam<const void>(pEvent, 1))
        m_pMarkers->ForgetNpc(ReadLE<int32_t>(pActorId));
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnLevelChanged(const stEvent* pEvent)
{
    const int32_t nLevel = IntParam(pEvent, 0);
    // Parameter 2 below 1 counts as having had no level before. Level 1 with a 0 there is a first
    // level, level 5 with a 4 is not. Level 30 with a 0 also qualifies, but the first pointer
    // additionally requires level 1.
    const bool bFirstLevel = nLevel > 0 && IntParam(pEvent, 2) < 1;
    m_Host.FireUIEvent(UIE_OnOpenTipsBtn, "%d,%d", TIPS_BUTTON_LEVEL, 0);
    if (bFirstLevel && nLevel == 1)
        m_pGuide->ShowFirstPointer();
    if (bFirstLevel && m_Host.pGuide)
        m_pUILogic->traceHeader.Switch(m_pUILogic->traceHeader.IsOn()); // for its wording to follow
    // Takes the level from the event, so the tips do not depend on whether the player's actor
    // already shows it.
    ShowLevelObjectiveTips(nLevel);
    m_pTaskMgr->RefreshOpenTasks();
    m_Host.FireUIEvent(UIE_OnActivityLevelUp, "%d", nLevel);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnLifeChanged(const stEvent* pEvent)
{
    // The second number is 1 when parameter 0 equals 1, and 0 for other values.
    m_Host.FireUIEvent(UIE_OnOpenTipsBtn, "%d,%d", TIPS_BUTTON_DEATH, IntParam(pEvent, 0) == 1);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnHeroMoved(const stEvent*)
{
    IActor* pPlayer = m_Host.Player();
    IAvatar* pAvatar = pPlayer ? pPlayer->GetAvatar() : nullptr;
    // The time test comes before the area search and so spares the map a lookup on most moves.
    // Exactly 1000 ms is still too early.
    if (!pAvatar || !m_Host.pMap || m_fAreaCheckMs <= AREA_REPORT_PAUSE_MS)
        return EVENT_CONTINUE;
    const stPoint position = pAvatar->GetPosition();
    int32_t nAreaId = 0;
    int32_t nExtra = 0;
    if (m_Host.pMap->FindArea(position.nX, position.nY, &nAreaId, &nExtra)) {
        ReportAreaReached(m_Host.MapId(), nAreaId);
        // Reset only once an area was found. Outside the areas the time stays above the limit, so
        // the next move searches again and entering an area is noticed without a new pause.
        m_fAreaCheckMs = 0;
    }
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnGradeChanged(const stEvent* pEvent)
{
    // Parameter 0 is the key of the grade table, parameter 1 the value reached in it.
    ShowGradeObjectiveTips(IntParam(pEvent, 0), IntParam(pEvent, 1));
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnPointsChanged(const stEvent* pEvent)
{
    m_pTaskMgr->RefreshItemTasks(IntParam(pEvent, 0));
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnStandingChanged(const stEvent*)
{
    // Refreshes just the tasks with this sort of condition, where a level change refreshes the
    // open tasks.
    m_pTaskMgr->RefreshAttrCondTasks();
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnGuildChanged(const stEvent*)
{
    m_pTaskMgr->RefreshGroupCondTasks();
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnProfileChanged(const stEvent* pEvent)
{
    // Refreshes only when parameter 1 is set; otherwise the change has no effect on tasks.
    if (pEvent->nParam[1] != 0)
        m_pTaskMgr->RefreshProfileCondTasks();
    return EVENT_CONTINUE;
}

// The tutorial

int32_t CQuestBook::OnItemUsed(const stEvent* pEvent)
{
    // The step is skipped without a game UI.
    if (IntParam(pEvent, 0) == BEGINNER_GIFT && m_Host.pGameUI)
        m_pGuide->GuideStep(TUTORIAL_EQUIP);
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnItemPlaced(const stEvent* pEvent)
{
    m_pGuide->OnItemPlaced(IntParam(pEvent, 0), IntParam(pEvent, 1));
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnItemEquipped(const stEvent* pEvent)
{
    m_pGuide->OnItemEquipped(IntParam(pEvent, 0));
    return EVENT_CONTINUE;
}

int32_t CQuestBook::OnGuideStep(const stEvent* pEvent)
{
    // Requests of the task event class are claimed as handled, while events that merely tell of
    // something the player did are passed on.
    m_pGuide->GuideStep(IntParam(pEvent, 0));
    return EVENT_HANDLED;
}

int32_t CQuestBook::OnTutorialReport(const stEvent* pEvent)
{
    // Parameter 1 is used as a flag: a value other than 0 counts as true.
    m_pGuide->ReportTutorialObjectives(IntParam(pEvent, 0), pEvent->nParam[1] != 0);
    return EVENT_HANDLED;
}
