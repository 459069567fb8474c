/*
 * Names three hero states and tests an actor for one, answering false without a states object.
 */
#pragma once

#include "host/IActor.h"

enum EHeroState : int32_t {
    HERO_TELEPORTING = 24,
    HERO_CARRIED = 29,
    HERO_FLYING = 35,
};

inline bool HasState(IActor& actor, EHeroState eState)
{
    IActorStates* pStates = actor.GetStates();
    return pStates && pStates->HasState(eState);
}
