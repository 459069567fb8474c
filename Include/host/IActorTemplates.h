#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

#include <cstddef>

#pragma pack(push, 1)
/// The start of an actor's template.
struct stActorTemplate {
    int32_t nId;
    uint8_t reserved[108];
    int32_t nDeathEffect; ///< 0: the actor fades away instead
};
#pragma pack(pop)
static_assert(offsetof(stActorTemplate, nDeathEffect) == 112);

struct IActorTemplates : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("ActorTemplates")); }

    virtual const stActorTemplate* FindTemplate(int32_t nId) = 0; // may be null
};
