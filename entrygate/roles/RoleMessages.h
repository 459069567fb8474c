#pragma once

// The role stage's own messages.

#include "entrygate/login/LoginMessages.h"

enum EQueueMessage : uint8_t {
    QUEUE_CONFIRM = 1,
    QUEUE_STATUS = 2,
    QUEUE_CANCEL = 3, ///< from the client
    QUEUE_YOUR_TURN = 3,
};

#pragma pack(push, 1)

/// As much of reply 3 as the role stage reads; the rest is for the modules of the world.
struct stEnterWorldReply {
    int16_t nCode;
    uint8_t reserved[4];
    uint8_t nGmLevel;
    uint8_t reserved2[827];
    int32_t nX;
    int32_t nY;
};
static_assert(offsetof(stEnterWorldReply, nX) == 834);

struct stCreateRoleBody {
    uint8_t nSex;
    uint8_t nJob;
    uint8_t reserved;
    uint8_t nHomeZone;
    int32_t nLookValue;
    char szName[32]; ///< a name that fills it has no terminator
    uint8_t nCostume;
};
static_assert(sizeof(stCreateRoleBody) == 41);

struct stCreateRoleReply {
    int16_t nCode;
    stRoleEntry role;
};

struct stDeleteRoleBody {
    uint32_t nIdLow;
    uint32_t nIdHigh;
};

struct stDeleteRoleReply {
    int16_t nCode;
    char szName[32];
};

struct stCheckNameBody {
    char szName[32];
};

/// The player's place in the entry queue, which each answer quotes.
struct stQueueTicket {
    uint32_t nIdLow;
    uint32_t nIdHigh;
    int32_t nSerial;
};

struct stQueueBody {
    uint8_t nAnswer; ///< EQueueMessage
    stQueueTicket ticket;
};

struct stQueueReply {
    int32_t nResult;
    uint8_t nKind; ///< EQueueMessage
    uint32_t nIdLow;
    uint32_t nIdHigh;
    union {
        int32_t nWaitSeconds; ///< QUEUE_STATUS
        int32_t nTurnSerial;  ///< QUEUE_YOUR_TURN, which ends here
    };
    int32_t nSerial;
    uint16_t nPlace; ///< from 0
    uint16_t nQueueLength;
};
static_assert(sizeof(stQueueReply) == 25);

#pragma pack(pop)
