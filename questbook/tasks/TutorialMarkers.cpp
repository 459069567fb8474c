#include "questbook/tasks/TutorialMarkers.h"

#include "questbook/QuestBook.h"
#include "questbook/tasks/ActorMessages.h"
#include "questbook/tasks/TaskGuide.h"

namespace {

constexpr int32_t GIVER_TEMPLATE = 49000101;
constexpr int32_t RECEIVER_TEMPLATE = 49000102;
constexpr int32_t FIRST_CHEST_TEMPLATE = 49300001;

constexpr const char* ARROW = SCRAMBLED("guide_arrow.eff");
constexpr const char* CAPTION_ACCEPT = SCRAMBLED("guide_accept.eff");
constexpr const char* CAPTION_SUBMIT = SCRAMBLED("guide_submit.eff");
constexpr const char* CAPTION_OPEN = SCRAMBLED("guide_open.eff");

constexpr int32_t NPC_ARROW_X = -80;
constexpr int32_t CHEST_ARROW_X = -62;
constexpr int32_t ARROW_Y = -159;
constexpr stPoint CAPTION_OFFSET{-105, -190};
constexpr int32_t MARKER_LAYER = 3;

IEffect* AttachMarker(const stTaskHost& host, IAvatar* pAvatar, const char* pszName, stPoint offset)
{
    IEffect* pEffect = host.pEffects->CreateMarker(Unscramble(pszName));
    if (!pEffect)
        return nullptr;
    pEffect->SetOffset(offset.nX, offset.nY);
    if (host.pScene->AttachMarker(pEffect, pAvatar, MARKER_LAYER, true, true, 0) != NO_EFFECT_HANDLE)
        return pEffect;
    pEffect->Release();
    return nullptr;
}

} // namespace

void CTutorialMarkers::OnActorAppears(const stActorHead& actor)
{
    if (actor.nKind != MESSAGE_ACTOR_CREATURE)
        return;
    if (actor.nTemplateId == FIRST_CHEST_TEMPLATE) {
        Attach(actor.nActorId, CAPTION_OPEN, CHEST_ARROW_X);
    } else if (actor.nTemplateId == GIVER_TEMPLATE || actor.nTemplateId == RECEIVER_TEMPLATE) {
        (actor.nTemplateId == GIVER_TEMPLATE ? m_Giver : m_Receiver).nActorId = actor.nActorId;
        Refresh();
    }
}

void CTutorialMarkers::Refresh()
{
    const TaskIds& vecFinished = m_Book.TaskMgr().GetFinishedIds();
    const bool bFinished = std::ranges::find(vecFinished, TUTORIAL_FIRST_TALK) != vecFinished.end();
    if (!bFinished && !m_Book.IsTaskActive(TUTORIAL_FIRST_TALK))
        return Mark(m_Giver, CAPTION_ACCEPT);

    Unmark(m_Giver);
    if (bFinished)
        Unmark(m_Receiver);
    else
        Mark(m_Receiver, CAPTION_SUBMIT);
}

void CTutorialMarkers::RefreshForBeginner()
{
    if (m_Book.TaskMgr().GetFinishedIds().empty())
        Refresh();
}

void CTutorialMarkers::ForgetNpc(int32_t nActorId)
{
    for (stMarkedNpc* pNpc : {&m_Giver, &m_Receiver}) {
        if (pNpc->nActorId == nActorId)
            *pNpc = {};
    }
}

CTutorialMarkers::Effects CTutorialMarkers::Attach(int32_t nActorId, const char* pszCaption, int32_t nArrowX) const
{
    const stTaskHost& host = m_Book.Host();
    IActor* pActor = host.FindActor(nActorId);
    IAvatar* pAvatar = pActor ? pActor->GetAvatar() : nullptr;
    if (!pAvatar || !host.pEffects || !host.pScene)
        return {};
    return {AttachMarker(host, pAvatar, ARROW, {nArrowX, ARROW_Y}),
            AttachMarker(host, pAvatar, pszCaption, CAPTION_OFFSET)};
}

void CTutorialMarkers::Mark(stMarkedNpc& npc, const char* pszCaption) const
{
    if (npc.effects == Effects{} && npc.nActorId != NOT_SEEN)
        npc.effects = Attach(npc.nActorId, pszCaption, NPC_ARROW_X);
}

void CTutorialMarkers::Unmark(stMarkedNpc& npc)
{
    for (IEffect* pEffect : std::exchange(npc.effects, {})) {
        if (pEffect)
            pEffect->Release();
    }
}
