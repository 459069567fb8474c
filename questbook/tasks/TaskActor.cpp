/*
 * Plays actors that exist only on this client, by handing the scene the same messages that the
 * server would send. AddTaskActor turns a spawn record into a timed one, and regular calls of
 * UpdateTaskActors drive it from there. Advance takes each record through its delay, its time in
 * the scene, a farewell with a fade, and its removal. While the player is too far away the actor
 * is taken out of the scene, but its record and clock go on, so it can return.
 */
#include "questbook/tasks/TaskActor.h"

#include "host/IActorTemplates.h"
#include "modules/Send.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/ActorMessages.h"
#include "questbook/tasks/Numbers.h"

namespace {

enum ESpawnKind : int32_t { SPAWN_MONSTER = 1, SPAWN_NPC = 3 };

constexpr int32_t SIGHT_RANGE = 800;
constexpr int64_t FADE_MS = 5000;
constexpr int32_t FAREWELL_ACTION = 15;
constexpr uint8_t SPAWN_DIRECTION = 65;

} // namespace

CTaskActor::CTaskActor(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CTaskActor::AddTaskActor(const stSpawnRecord& spawn)
{
    // A position or a duration below 1 means that the row asks for no actor.
    const bool bUsed = spawn.nX >= 1 && spawn.nY >= 1 && spawn.nDurationSeconds >= 1;
    if (!bUsed || !IsAnyOf(spawn.nKind, {SPAWN_MONSTER, SPAWN_NPC}) || !m_Host.pActors)
        return;
    // The clock starts below 0 by the delay: 3 seconds of delay and 10 of duration run from -3000
    // to 10000, so the actor's time is up 13 seconds from now.
    m_vecActors.push_back({
        .nKind = spawn.nKind == SPAWN_MONSTER ? MESSAGE_ACTOR_CREATURE : MESSAGE_ACTOR_FIGURE,
        .nTemplateId = spawn.nTemplateId,
        .nActorId = m_Host.pActors->AllotClientActorId(),
        .nMapId = spawn.nMapId,
        .position = {spawn.nX, spawn.nY},
        .nDurationMs = SecondsToMs(spawn.nDurationSeconds),
        .nElapsedMs = -int64_t{SecondsToMs(spawn.nDelaySeconds)},
        .bPrivate = !spawn.bPublic,
    });
    UpdateTaskActors(0);
}

bool CTaskActor::IsTaskActor(int32_t nActorId) const
{
    return nActorId != 0 && std::ranges::any_of(m_vecActors, [&](const stTaskActorRec& record) {
               return record.nActorId == nActorId && !record.bPrivate;
           });
}

/// The scene asks IsTaskActor while it is told of an actor, and may raise anything, so each record is advanced as a
/// copy while the list stays whole.
void CTaskActor::UpdateTaskActors(int32_t nElapsedMs)
{
    for (size_t i = 0; i < m_vecActors.size();) {
        stTaskActorRec record = m_vecActors[i];
        const bool bStays = Advance(record, nElapsedMs);
        // The scene may have led to ForgetAll during Advance. Writing the record back would then
        // reach past the end of the list.
        if (i >= m_vecActors.size())
            return;
        // After an erase the next record has moved to index i, so i must stay.
        if (bStays)
            m_vecActors[i++] = record;
        else
            m_vecActors.erase(m_vecActors.begin() + static_cast<ptrdiff_t>(i));
    }
}

/// False once the actor is gone for good.
bool CTaskActor::Advance(stTaskActorRec& record, int32_t nElapsedMs)
{
    record.nElapsedMs += nElapsedMs;
    // Negative while the actor still has time; 400 means that it ran out 400 ms ago.
    const int64_t nOvertimeMs = record.nElapsedMs - record.nDurationMs;
    if (!record.bSpawned) {
        // At least 1 ms must have passed, so an actor without delay appears at the first tick
        // after AddTaskActor, not during it.
        record.bSpawned = record.nElapsedMs >= 1 && IsPlayerNear(record);
        if (record.bSpawned)
            Spawn(record);
    } else if (nOvertimeMs >= FADE_MS) {
        // With nothing remaining, Fade plays the death effect and hides the actor, which must
        // happen while the scene still has it.
        Fade(record, 0);
        Remove(record);
        return false;
    } else if (nOvertimeMs >= 0) {
        // True only in the step that crosses the end, so the farewell plays once: with steps of
        // 100 ms, an overtime of 60 plays it and the next, 160, does not.
        if (nOvertimeMs < nElapsedMs)
            PlayFarewell(record);
        Fade(record, FADE_MS - nOvertimeMs);
    } else if (!IsPlayerNear(record)) {
        // Only the actor goes. The clock keeps running, and the actor is spawned again when the
        // player comes back.
        record.bSpawned = false;
        Remove(record);
    }
    return true;
}

bool CTaskActor::IsPlayerNear(const stTaskActorRec& record) const
{
    IActor* pPlayer = m_Host.Player();
    // The current map id is reduced to its place within its group, so nMapId must be given in that
    // form. Rounding down lets a distance of 800.9 still count as near.
    return pPlayer && m_Host.MapId() % MAPS_PER_GROUP == record.nMapId &&
           std::floor(Distance(pPlayer->GetPosition(), record.position)) <= SIGHT_RANGE;
}

void CTaskActor::PlayFarewell(const stTaskActorRec& record) const
{
    IActor* pActor = m_Host.FindActor(record.nActorId);
    if (IActorStates* pStates = pActor ? pActor->GetStates() : nullptr)
        pStates->PlayAction(FAREWELL_ACTION, 0, true);
}

void CTaskActor::Fade(const stTaskActorRec& record, int64_t nRemainingMs) const
{
    IActor* pActor = m_Host.FindActor(record.nActorId);
    auto* pTemplates = FindModule<IActorTemplates>(m_Book.GetOwner());
    // Only creatures fade; other actors stay as they are until Remove.
    if (!pActor || pActor->GetKind() != MESSAGE_ACTOR_CREATURE || !pTemplates)
        return;
    const stActorTemplate* pTemplate = pTemplates->FindTemplate(record.nTemplateId);
    if (!pTemplate)
        return;

    // A template with a death effect stays opaque and plays that effect at the end; one without
    // turns transparent step by step.
    if (nRemainingMs <= 0) {
        if (pTemplate->nDeathEffect != 0)
            m_Host.pActors->PlayDeathEffect(pActor, pTemplate->nDeathEffect);
        pActor->SetVisible(false);
    } else if (pTemplate->nDeathEffect == 0) {
        // With 2500 of 5000 ms left the alpha is 128. The full 5000 would give 256, hence the cap
        // at 255.
        const auto dwAlpha = static_cast<uint32_t>(std::min<int64_t>(255, nRemainingMs * 256 / FADE_MS));
        pActor->SetColour(WithAlpha(COLOUR_WHITE, dwAlpha));
    }
}

void CTaskActor::Spawn(const stTaskActorRec& record)
{
    // The message is over 140 KB, too much to put on the stack lightly. make_unique also zeroes
    // it, so the fields not set here are 0.
    const auto pMessage = std::make_unique<stActorMessage>();
    pMessage->head = {record.nActorId, record.position.nX, record.position.nY,
                      SPAWN_DIRECTION, record.nKind,       record.nTemplateId};
    pMessage->nLevel = 1;
    pMessage->nHealthPercent = pMessage->nManaPercent = 100;
    pMessage->bClientOnly = 1;
    SendToScene(MSG_ACTOR_APPEARS, pMessage.get());

    // The scene must have taken the message first, for only then is there an actor to find.
    if (IActor* pActor = m_Host.FindActor(record.nActorId)) {
        pActor->TurnTo(m_Host.Player());
        pActor->SetVisible(true);
    }
}

void CTaskActor::Remove(const stTaskActorRec& record)
{
    const auto pMessage = std::make_unique<stActorMessage>();
    pMessage->head = {record.nActorId, record.position.nX, record.position.nY};
    SendToScene(MSG_ACTOR_LEAVES, pMessage.get());
}

/// The scene takes the message as if the server had sent it.
void CTaskActor::SendToScene(int32_t nMsgId, const void* pBody)
{
    // The body is freed as soon as Spawn or Remove returns, so the receiver must not keep the
    // pointer.
    if (IModule* pTarget = m_Host.pActors ? m_Host.pActors->GetMessageTarget() : nullptr)
        m_Book.SendToHost(pTarget->GetId(), EVC_NETMSG, nMsgId, AsParam(pBody), AsParam(pBody));
}
