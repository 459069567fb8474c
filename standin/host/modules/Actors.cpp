/*
 * Creates actors in the manager's map and finds them again by index or by gid. AddHero and AddNpc
 * both go through AddActor, which sets identity, name and position, and then add what their kind
 * needs. The map never moves its entries, so a returned reference stays good while more actors are
 * added.
 */
#include "standin/host/modules/Actors.h"

#include "kernel/Wire.h"

void stAvatar::Dress(const void* pItemRow, int32_t nJob, int32_t nSex, int32_t nValue)
{
    Note("Dress %d %d %d %d", ReadLE<int32_t>(pItemRow), nJob, nSex, nValue);
}

stActor& stActorMgr::AddActor(int32_t nId, int32_t nKind, const char* pszName, stPoint position)
{
    // Actor 5 gets 30064771072 + 5, so its high half is 7 and its low half 5; FindActorByGid finds
    // it only when given both.
    constexpr int64_t FIRST_GID = int64_t{7} << 32; // both halves count

    // An id already in use gets its old entry back, with attributes and states kept.
    stActor& actor = actors[nId];
    actor.avatar.nSceneId = actor.nId = nId;
    actor.llGid = FIRST_GID + nId;
    actor.nKind = nKind;
    actor.name = pszName;
    actor.SetPosition(position);
    return actor;
}

stActor& stActorMgr::AddHero(const char* pszName, int32_t nLevel)
{
    stActor& hero = AddActor(HERO_ID, ACTOR_HERO, pszName);
    hero.attributes[ATTR_LEVEL] = nLevel;
    return hero;
}

stActor& stActorMgr::AddNpc(int32_t nId, int32_t nTemplateId, stPoint position)
{
    stActor& npc = AddActor(nId, ACTOR_NPC, "Npc", position);
    npc.nTemplateId = nTemplateId;
    return npc;
}

IActor* stActorMgr::GetCollectedActor(int32_t nIndex)
{
    // The index counts in ascending order of id, since that is how the map is sorted.
    return nIndex >= 0 && std::cmp_less(nIndex, actors.size()) ? &std::next(actors.begin(), nIndex)->second : nullptr;
}

IActor* stActorMgr::FindActorByGid(uint32_t nGidLow, uint32_t nGidHigh)
{
    for (auto& [nId, actor] : actors) {
        if (static_cast<uint64_t>(actor.llGid) == (uint64_t{nGidHigh} << 32 | nGidLow))
            return &actor;
    }
    return nullptr;
}

void stActorMgr::FormatGid(int64_t llGid, char* pszOut, int32_t nSize)
{
    CopyText(pszOut, nSize, std::to_string(llGid));
}
