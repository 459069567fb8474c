/*
 * Stages what is seen when a task is accepted or submitted: speech bubbles, actions of NPCs,
 * spawned actors, chapter screens and the follow-up offer. The Play... methods read the task's row
 * and queue speech and actions as timers, which UpdateSpeech and UpdateActions must then be called
 * regularly to advance. Timers name their actors by id and look them up at each step, because an
 * actor may leave the scene in the meantime. Apart from that, a member of a party is sent after
 * its leader when a practice is accepted, and CheckFollow ends this once the gathering place is
 * reached.
 */
#include "questbook/tasks/TaskEffects.h"

#include "questbook/QuestBook.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskActor.h"
#include "questbook/tasks/TaskGuide.h"
#include "questbook/texts/FollowUpOffer.h"

namespace {

enum ESpeaker : uint8_t { SPEAKER_MONSTER = 1, SPEAKER_PLAYER = 2, SPEAKER_NPC = 3 };
enum EBubbleMode : int32_t { BUBBLE_ONCE = -1, BUBBLE_UNTIL_REMOVED = 1 };

/// A text id is a sheet and a line in it; the effect of that name shows the line.
constexpr const char* SPEECH_NAME = SCRAMBLED("talk/%d/%05d.eff");
constexpr int32_t LINES_PER_SHEET = 100000;
constexpr int32_t BUBBLE_PRIORITY = 100;

constexpr int32_t IDLE_ACTION = 1;
constexpr int32_t STATE_FOLLOWING = 18;
constexpr int32_t FOLLOW_CHECK_FRAMES = 30;
// The comparison is strict, so 500.9 is near enough and 501 is not.
constexpr double CAUGHT_UP_BELOW = 501;

/// The first actor of the scene for which `visit(IActor&)` gives true, or null.
template <class TVisit>
IActor* FindInScene(IActorMgr* pActors, TVisit visit)
{
    for (int32_t i = 0, nCount = pActors ? pActors->CollectActors() : 0; i < nCount; ++i) {
        IActor* pActor = pActors->GetCollectedActor(i);
        if (pActor && visit(*pActor))
            return pActor;
    }
    return nullptr;
}

std::vector<IActor*> ActorsOfTemplate(IActorMgr* pActors, int32_t nTemplateId)
{
    std::vector<IActor*> vecActors;
    FindInScene(pActors, [&](IActor& actor) {
        if (actor.GetTemplateId() == nTemplateId)
            vecActors.push_back(&actor);
        // Never satisfied, so that the search goes through the whole scene and collects every
        // match.
        return false;
    });
    return vecActors;
}

ISceneNode* HeadOf(IActor* pActor)
{
    IAvatar* pAvatar = pActor ? pActor->GetAvatar() : nullptr;
    return pAvatar ? pAvatar->GetNode(AVATAR_NODE_HEAD) : nullptr;
}

IActorStates* StatesOf(IActor* pActor)
{
    return pActor ? pActor->GetStates() : nullptr;
}

/// Keeps, in their order, the timers for which `advance` gives true.
template <class TTimer, class TAdvance>
void AdvanceAll(std::vector<TTimer>& vecTimers, TAdvance advance)
{
    // erase gives the timer after the removed one, so none is skipped.
    for (auto timer = vecTimers.begin(); timer != vecTimers.end();)
        timer = advance(*timer) ? timer + 1 : vecTimers.erase(timer);
}

} // namespace

CTaskEffects::CTaskEffects(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CTaskEffects::PlayAcceptEffects(const CTask& task)
{
    const stTaskDescRow& row = *task.GetDesc();
    PlayScene(row.aAcceptSpeech, row.acceptAction);
    m_Book.TaskActor().AddTaskActor(row.acceptSpawn);
    m_Book.UILogic().chapters.ShowForTask(EChapterScreen::Opening, row.nId);
    if (row.nType == TASK_TYPE_PRACTICE)
        FollowLeader();
    // Tells that the effects were started, not that they are over: speech and actions live on in
    // their timers.
    m_Book.PostEvent(EVC_TASK, EV_TASK_ACCEPT_EFFECTS_DONE, task.GetId());
}

void CTaskEffects::PlaySubmitEffects(const CTask& task)
{
    const stTaskDescRow& row = *task.GetDesc();
    const bool bScenePlays = PlayScene(row.aSubmitSpeech, row.submitAction);
    m_Book.TaskActor().AddTaskActor(row.submitSpawn);
    if (!bScenePlays) // a dialog would cover it
        OfferFollowUp(m_Book, task);
    m_Book.UILogic().chapters.ShowForTask(EChapterScreen::Closing, row.nId);
    if (row.nId == TUTORIAL_FIRST_TALK)
        m_Book.Guide().GuideStep(TUTORIAL_FIRST_TALK);
    if (row.FinishesGroup())
        m_Book.TaskMgr().FinishTaskGroup(row.nGroupKey);
    m_Book.PostEvent(EVC_TASK, EV_TASK_SUBMIT_EFFECTS_DONE, task.GetId(), NO_TASK);
}

/// False when the row asks for neither speech nor action.
bool CTaskEffects::PlayScene(std::span<const stSpeechRecord> speeches, const stActionRecord& action)
{
    bool bSpoken = false;
    for (const stSpeechRecord& speech : speeches) {
        if (speech.nTextId != 0) {
            AddSpeech(speech);
            // Counts as spoken because the row asks for it, even if AddSpeech finds nobody to say
            // it; PlaySubmitEffects then still holds back the follow-up offer.
            bSpoken = true;
        }
    }
    // Both the action and the NPC must be given, otherwise the record is unused.
    const bool bActed = action.nAction >= 1 && action.nNpcId >= 1;
    if (bActed)
        AddAction(action);
    return bSpoken || bActed;
}

bool CTaskEffects::HasActorEffects(int32_t nActorId) const
{
    // Timers that still wait out their delay count too.
    const auto namesActor = [&](const auto& timer) { return timer.nActorId == nActorId; };
    return std::ranges::any_of(m_vecSpeech, namesActor) || std::ranges::any_of(m_vecActions, namesActor);
}

// Speech

void CTaskEffects::AddSpeech(const stSpeechRecord& speech)
{
    std::vector<IActor*> vecSpeakers;
    // Every actor of the template speaks, each with its own timer. They are picked now and not
    // when the delay ends, so one that enters the scene later stays silent.
    if (speech.nSpeaker == SPEAKER_MONSTER || speech.nSpeaker == SPEAKER_NPC)
        vecSpeakers = ActorsOfTemplate(m_Host.pActors, speech.nNpcId);
    else if (IActor* pPlayer = m_Host.Player(); pPlayer && speech.nSpeaker == SPEAKER_PLAYER)
        vecSpeakers = {pPlayer};

    const std::string strText =
        Format(Unscramble(SPEECH_NAME), speech.nTextId / LINES_PER_SHEET, speech.nTextId % LINES_PER_SHEET);
    for (IActor* pSpeaker : vecSpeakers)
        m_vecSpeech.push_back(
            {pSpeaker->GetActorId(), SecondsToMs(speech.nDelaySeconds), SecondsToMs(speech.nDurationSeconds), strText});
}

void CTaskEffects::UpdateSpeech(int32_t nElapsedMs)
{
    AdvanceAll(m_vecSpeech, [&](stSpeechTimer& timer) { return Advance(timer, nElapsedMs); });
}

bool CTaskEffects::Advance(stSpeechTimer& timer, int32_t nElapsedMs) const
{
    if (timer.nDelayMs > 0)
        timer.nDelayMs -= nElapsedMs;
    // With a delay of 250 and steps of 100, the rest is 150, 50 and then -50, so the bubble
    // appears in the third step.
    if (timer.nDelayMs > 0)
        return true;

    // Taken before this step is added, so a duration of 200 with steps of 100 shows the bubble at
    // 0 and removes it at 200. A duration of 0 is over at once: the bubble is shown in BUBBLE_ONCE
    // mode and the timer dropped, since nothing would be left to remove it.
    const bool bOver = timer.nElapsedMs >= timer.nDurationMs;
    IActor* pActor = timer.nActorId > 0 ? m_Host.FindActor(timer.nActorId) : nullptr;
    // Marked as shown even if the actor is missing, so the speech is not tried again when it
    // returns.
    if (!std::exchange(timer.bShown, true)) {
        if (pActor)
            timer.nHandle = ShowBubble(*pActor, timer.strText, bOver ? BUBBLE_ONCE : BUBBLE_UNTIL_REMOVED);
    } else if (bOver && timer.nHandle >= 0) {
        // The head is looked up afresh and may no longer hold this effect, so that is asked before
        // removing it.
        if (ISceneNode* pHead = HeadOf(pActor); pHead && pHead->HoldsEffect(timer.nHandle))
            pHead->RemoveEffect(timer.nHandle);
    }
    timer.nElapsedMs += nElapsedMs;
    return !bOver;
}

int32_t CTaskEffects::ShowBubble(IActor& actor, const std::string& strText, int32_t nMode) const
{
    IEffect* pBubble = m_Host.pEffects
                           ? m_Host.pEffects->CreateEffect(strText.c_str(), nullptr, nMode, 0, 0, BUBBLE_PRIORITY)
                           : nullptr;
    if (!pBubble) {
        // If no effect can be made, the effect's name goes to the chat instead.
        if (m_Host.pChat)
            m_Host.pChat->AddSystemText(Unscramble(SCRAMBLED("%s")), strText.c_str());
        return NO_EFFECT_HANDLE;
    }
    ISceneNode* pHead = HeadOf(&actor);
    const int32_t nHandle = pHead && m_Host.pScene ? m_Host.pScene->Attach(pBubble, pHead) : NO_EFFECT_HANDLE;
    // A bubble that could not be attached has no other holder here, so it must be released; an
    // attached one is later removed by its handle.
    if (nHandle == NO_EFFECT_HANDLE)
        pBubble->Release();
    return nHandle;
}

// Actions

void CTaskEffects::AddAction(const stActionRecord& action)
{
    for (IActor* pActor : ActorsOfTemplate(m_Host.pActors, action.nNpcId)) {
        // Other kinds of actor with the same template id are left out.
        if (pActor->GetKind() == ACTOR_NPC)
            m_vecActions.push_back({pActor->GetActorId(), SecondsToMs(action.nDelaySeconds), action.nAction,
                                    SecondsToMs(action.nDurationSeconds)});
    }
}

void CTaskEffects::UpdateActions(int32_t nElapsedMs)
{
    AdvanceAll(m_vecActions, [&](stActionTimer& timer) { return Advance(timer, nElapsedMs); });
}

bool CTaskEffects::Advance(stActionTimer& timer, int32_t nElapsedMs) const
{
    if (timer.nDelayMs > 0) {
        timer.nDelayMs -= nElapsedMs;
        // The step that uses up the delay does nothing more. With a delay of 100 and steps of 100,
        // the action starts in the second step and its duration is counted from the third.
        return true;
    }
    IActorStates* pStates = StatesOf(m_Host.FindActor(timer.nActorId));
    if (!std::exchange(timer.bStarted, true)) {
        // Rows number actions from 1, while FindAction is given one less.
        if (pStates)
            pStates->PlayAction(pStates->FindAction(timer.nAction - 1), 0, true);
        return true;
    }
    timer.nElapsedMs += nElapsedMs;
    if (timer.nElapsedMs < timer.nDurationMs)
        return true;
    // The timer ends even if the actor has gone; one that is still there is put back to idle.
    if (pStates)
        pStates->PlayAction(IDLE_ACTION, 0, true);
    return false;
}

// Following the party's leader to a practice

void CTaskEffects::FollowLeader() const
{
    IActor* pPlayer = m_Host.Player();
    ITeam* pTeam = m_Host.Team();
    if (!StatesOf(pPlayer) || !pTeam)
        return;
    ITeamMember* pLeader = pTeam->FindMemberByName(pTeam->GetLeaderName());
    ITeamMember* pSelf = pTeam->FindMemberByName(pPlayer->GetName());
    // The leader has nobody to follow, and both members must be found in the team.
    if (pLeader && pSelf && !pSelf->IsLeader())
        m_Host.pActors->Follow(pLeader->GetActorId(), true, true);
}

void CTaskEffects::CheckFollow()
{
    // Counts 0 to 29 and goes on only at 0, so the search through the scene runs in one of 30
    // calls.
    m_nFollowFrames = (m_nFollowFrames + 1) % FOLLOW_CHECK_FRAMES;
    if (m_nFollowFrames != 0)
        return;
    IActor* pPlayer = m_Host.Player();
    IActorStates* pStates = StatesOf(pPlayer);
    // StatesOf gives null for a null player, so once pStates is set, pPlayer can be dereferenced
    // for IsPartyNear. That test comes last because it walks the scene.
    if (!pStates || !pStates->HasState(STATE_FOLLOWING) || !m_Book.HasActivePracticeTask() || !IsPartyNear(*pPlayer))
        return;
    pStates->LeaveState(STATE_FOLLOWING);
    m_Host.FireUIEvent(UIE_OnOpenExitFollowStatus, Unscramble(SCRAMBLED("%d")), 0);
}

/// The practice's own NPC belongs to the leader, and stands where the party gathers.
bool CTaskEffects::IsPartyNear(IActor& player) const
{
    ITeam* pTeam = m_Host.Team();
    ITeamMember* pSelf = pTeam ? pTeam->FindMember(player.GetActorId()) : nullptr;
    // The leader does not follow, so for the leader the answer is no, as it is without a team.
    if (!pSelf || pSelf->IsLeader())
        return false;
    return FindInScene(m_Host.pActors, [&](IActor& actor) {
        return actor.GetKind() == ACTOR_NPC && actor.GetOwnerGid() == pTeam->GetLeaderGid() &&
               Distance(actor.GetPosition(), player.GetPosition()) < CAUGHT_UP_BELOW;
    });
}
