#pragma once

// The bodies of message 112, which the activities share, and of the activity list's message 15.

#include <cstddef>
#include <cstdint>

/// The first byte of a request and of a reply.
enum EActivityKind : uint8_t {
    ACTIVITY_VALUES = 9,
    ACTIVITY_LEVEL_ACCE = 15,
    ACTIVITY_ROYAL_CARDS = 18,
    ACTIVITY_LOTTERY = 33,
};

#pragma pack(push, 1)

struct stActivityRequest {
    EActivityKind eKind;
    uint8_t nOperation;
};

/// For the operations that take a number. The buffer is cleared first, so the others can be sent as this with a 0.
struct stActivityRequestWith {
    EActivityKind eKind;
    uint8_t nOperation;
    uint8_t nArgument;
};

struct stValActEntry {
    int16_t nId;
    uint16_t nValue; ///< three decimal digits
    uint8_t bFlagged;
};

struct stValActBlock {
    uint8_t nCount;
    stValActEntry aEntries[50];
    uint8_t nFinalFlag;
};

struct stValActReply {
    uint8_t nOperation;
    stValActBlock block;
};

struct stStageState {
    int8_t nStage;
    int8_t nState; ///< 0: not completed
};

struct stLevelAcceReply {
    uint8_t nOperation;
    int8_t nValue; ///< a flag, or the number of stages
    stStageState aStages[127];
};

struct stRoyalReply {
    uint8_t nOperation;
    uint8_t nPrestigeUsed;
    uint8_t nVipUsed;
};

struct stLotteryReply {
    uint8_t nOperation;
    uint8_t nSlot; ///< from 1
    uint8_t reserved;
    int32_t nDrawsLeft;
};

/// Only the data of its kind is there.
struct stActivityReply {
    uint8_t nKind;
    int16_t nResult; ///< 0, or the id of the tip that says why not
    union {
        stValActReply values;
        stLevelAcceReply levelAcce;
        stRoyalReply royal;
        stLotteryReply lottery;
    };
};

struct stProgressEntry {
    uint8_t nKey;
    uint8_t nCount;
    uint8_t reserved;
};

/// How active the player has been today. The five totals go to the scripts as they are.
struct stActivityInfo {
    uint8_t nOperation;
    uint8_t nEntryCount;
    stProgressEntry aEntries[50];
    uint8_t reserved;
    uint16_t nPoints;
    int32_t nClaimedRewards;
    uint16_t nYesterdayPoints;
    uint16_t nDaysInRow;
    uint16_t nMaxPoints;
};

struct stActivityInfoReply {
    static constexpr uint8_t KIND = 31;
    static constexpr uint8_t OPERATION = 1;

    uint8_t nKind;
    stActivityInfo info;
    uint8_t reserved[10085];
    int16_t nResult;
};

#pragma pack(pop)

static_assert(sizeof(stValActBlock) == 252 && offsetof(stActivityReply, lottery.nDrawsLeft) == 6);
static_assert(sizeof(stActivityInfo) == 165 && offsetof(stActivityInfoReply, info.nPoints) == 154 &&
              offsetof(stActivityInfoReply, nResult) == 10251);
