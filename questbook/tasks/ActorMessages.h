#pragma once

#include <cstddef>
#include <cstdint>

/// An actor's kind in the server's messages.
enum EMessageActorKind : uint8_t {
    MESSAGE_ACTOR_FIGURE = 2,
    MESSAGE_ACTOR_CREATURE = 5,
};

#pragma pack(push, 1)

/// The start of messages 16, an actor appears, and 17, it leaves. The second has only the first three fields.
struct stActorHead {
    int32_t nActorId;
    int32_t nX;
    int32_t nY;
    uint8_t nDirection;
    uint8_t nKind;
    int32_t nTemplateId;
};

struct stActorMessage {
    stActorHead head;
    int16_t nLevel;
    uint8_t nHealthPercent;
    uint8_t nManaPercent;
    uint8_t reserved[615];
    uint8_t bClientOnly;
    uint8_t reserved2[142926];
};

#pragma pack(pop)

static_assert(offsetof(stActorMessage, bClientOnly) == 637 && sizeof(stActorMessage) == 143564);
