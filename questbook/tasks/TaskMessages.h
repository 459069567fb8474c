#pragma once

// The bodies of message 30, both ways.

#include "questbook/tasks/TaskRows.h"

/// A request's first byte, and a reply's type.
enum ETaskOperation : uint8_t {
    TASK_OP_ACCEPT = 1,
    TASK_OP_SUBMIT = 2,
    TASK_OP_GOAL = 3,
    TASK_OP_REMOVE = 4,
    TASK_OP_FULL_STATE = 6,
    TASK_OP_RING = 8,
    TASK_OP_TUTORIAL_REPORT = 9,
    TASK_OP_AREA_REPORT = 10,
    TASK_OP_ACTOR_TIP = 11,
    TASK_OP_PRACTICE = 12,
    TASK_OP_FINISH_AT_ONCE = 17,
};

enum EBlockStatus : uint8_t {
    BLOCK_IN_PROGRESS = 1,
    BLOCK_COMPLETE = 2,
    BLOCK_FAILED = 3,
};

enum EGoalChange : uint8_t {
    GOAL_CHANGED = 1,
    GOAL_ALL_DONE = 2,
    GOAL_FAILED = 3,
};

constexpr int32_t MAX_CHOSEN_REWARDS = 6;
constexpr int32_t MAX_HAND_IN_SLOTS = 24;

#pragma pack(push, 1)

// Requests

struct stTaskRequest {
    uint8_t nOperation;
    int32_t nTaskId;
};

struct stAcceptRequest {
    uint8_t nOperation = TASK_OP_ACCEPT;
    int32_t nTaskId;
    int32_t nNpcId;
};

struct stTutorialReport {
    uint8_t nOperation = TASK_OP_TUTORIAL_REPORT;
    int32_t nTaskId;
    int32_t nCount;
};

struct stHandInSlot {
    uint8_t nContainerCode;
    uint8_t nPage;
    uint8_t nSlot;
    uint8_t nShortCount;
    int16_t nCount;
};

struct stSubmitRequest {
    uint8_t nOperation = TASK_OP_SUBMIT;
    int32_t nTaskId = 0;
    int32_t nNpcId = 0;
    uint8_t nChoiceCount = 0;
    uint8_t anChoices[MAX_CHOSEN_REWARDS] = {}; ///< indexes into the row's rewards
    int16_t nSlotCount = 0;
    stHandInSlot aSlots[MAX_HAND_IN_SLOTS] = {};
    uint8_t reserved[576] = {};
};

// Replies

struct stTaskMsgHead {
    int16_t nResult; ///< 0, or the id of the tip that says why not
    uint8_t nForce;  ///< 1: the payload applies whatever the result
    uint8_t nType;
    int32_t nTaskId;
};

/// The server's state of one accepted task.
struct stTaskBlock {
    int32_t nTaskId;
    uint8_t reserved;
    int32_t nVariantKey; ///< 0: none
    uint8_t reserved2[4];
    int32_t nServerValue; ///< the key of the variant's texts
    uint8_t reserved3[16];
    uint8_t nStatus;
    uint8_t nObjectiveCount;
    int32_t anObjectives[MAX_OBJECTIVES];
    uint8_t nTimerCount;
    int32_t anTimerSeconds[MAX_TIMERS];
    uint8_t reserved4[17];
};

/// Where this run of a practice or random-entrance task takes place.
struct stRunData {
    uint8_t reserved[17];
    int32_t nPlaceNameId;
    uint16_t nMapId;
    int32_t nX; ///< in hundredths
    int32_t nY;
};

struct stRingPosition {
    int32_t nTaskId;
    uint8_t nTaskType;
    int8_t nRingBase;
    int8_t nRingIndex;
};

struct stTaskEntry {
    stRingPosition ring;
    stRunData runData;
};

struct stCounterRecord {
    uint8_t nKind;
    int32_t nId;
    int32_t nValue;
};

struct stFullState {
    uint16_t nDoneBytes;
    uint8_t anDoneBits[800]; ///< a bit for each task id, the highest bit of a byte first
    uint8_t reserved[36];
    int16_t nEntryCount;
    stTaskEntry aEntries[12];
    int32_t nPracticeRunsUsed;
    uint8_t bBorderOpen;
    uint8_t nCounterCount;
    stCounterRecord aCounters[100];
    int8_t nBlockCount;
    stTaskBlock aBlocks[20];
};

struct stAcceptPayload {
    stTaskBlock block;
    stTaskEntry entry;
};

struct stGoalPayload {
    uint8_t nChange;
    int8_t nKind; ///< EProgressKind
    int8_t nIndex;
    int32_t nValue;
};

struct stActorTipPayload {
    uint8_t nForm;
    int32_t nTipId;
    uint32_t nGidLow;
    uint32_t nGidHigh;
};

/// Only the payload of the head's type is there.
struct stTaskReply {
    stTaskMsgHead head;
    union {
        stAcceptPayload accept;
        stGoalPayload goal;
        stFullState fullState;
        stRingPosition ring;
        stActorTipPayload actorTip;
        int8_t nPracticeRunsUsed;
    };
};

#pragma pack(pop)

static_assert(sizeof(stSubmitRequest) == 738 && offsetof(stSubmitRequest, aSlots) == 18);
static_assert(sizeof(stTaskMsgHead) == 8 && sizeof(stTaskBlock) == 93 && sizeof(stTaskEntry) == 38);
static_assert(offsetof(stFullState, nPracticeRunsUsed) == 1296 && offsetof(stFullState, aBlocks) == 2203);
static_assert(offsetof(stTaskBlock, nVariantKey) == 5 && offsetof(stTaskBlock, nServerValue) == 13 &&
              offsetof(stTaskBlock, nStatus) == 33 && offsetof(stTaskBlock, nObjectiveCount) == 34 &&
              offsetof(stTaskBlock, anObjectives) == 35 && offsetof(stTaskBlock, nTimerCount) == 59 &&
              offsetof(stTaskBlock, anTimerSeconds) == 60);
static_assert(sizeof(stRunData) == 31 && offsetof(stAcceptPayload, entry) + offsetof(stRingPosition, nRingBase) == 98 &&
              offsetof(stAcceptPayload, entry) + offsetof(stRingPosition, nRingIndex) == 99);
