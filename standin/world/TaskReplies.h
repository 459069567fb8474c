#pragma once

// The server's side of message 30.

#include "standin/host/Bytes.h"

namespace taskreply {

/// The server's state of one accepted task.
struct stBlock {
    int32_t nTaskId;
    uint8_t nStatus = 1; ///< 1 in progress, 2 complete, 3 failed
    std::vector<int32_t> progress;
    std::vector<int32_t> timerSeconds;
    int32_t nVariant = 0; ///< the key of its texts too
};

struct stEntry {
    int32_t nTaskId = 0;
    uint8_t nTaskType = 0;
    int8_t nRingBase = 0;
    int8_t nRingIndex = 0;
    CBytes place; ///< the run data from its place name on
};

struct stCount {
    uint8_t nKind; ///< 1 for a task, 2 for a type
    int32_t nId;
    int32_t nValue;
};

struct stState {
    std::vector<int32_t> done;
    std::vector<stBlock> blocks;
    std::vector<stEntry> entries;
    std::vector<stCount> counters;
    int32_t nPracticeRunsUsed = 0;
    bool bBorderOpen = false;
};

/// A reply of any type, at the full length of the message.
CBytes Reply(uint8_t nType, int32_t nTaskId, const CBytes& payload = {}, int16_t nResult = 0, bool bForce = false);

CBytes Accepted(const stBlock& block, const stEntry& entry = {});
CBytes Submitted(int32_t nTaskId);
CBytes Removed(int32_t nTaskId);
CBytes Progress(int32_t nTaskId, int8_t nIndex, int32_t nValue);
CBytes Completed(int32_t nTaskId, int8_t nIndex = -1, int32_t nValue = 0);
CBytes Failed(int32_t nTaskId);
CBytes FullState(const stState& state = {});

} // namespace taskreply
