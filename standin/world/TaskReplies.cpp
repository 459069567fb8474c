/*
 * Builds the bodies of message 30, all through Reply, which puts an 8-byte head before a payload
 * and pads to one length. Block and Entry make the fixed records that Accepted sends as a pair and
 * FullState as lists. Progress, Completed and Failed share reply type 3 and differ in the change
 * byte that Goal writes first.
 */
#include "standin/world/TaskReplies.h"

namespace taskreply {

namespace {

// The head, FullState's 2203 bytes before its blocks, and room for 20 blocks: 4071 bytes.
constexpr size_t MESSAGE_SIZE = 8 + 2203 + 20 * 93;

// Six counts fit between offsets 35 and 59, and eight timers between 60 and 93.
CBytes Block(const stBlock& block)
{
    CBytes bytes = CBytes().I32(block.nTaskId).At(5).I32(block.nVariant).At(13).I32(block.nVariant);
    bytes.At(33).U8(block.nStatus).U8(block.progress.size());
    for (const int32_t nCount : block.progress)
        bytes.I32(nCount);
    bytes.At(59).U8(block.timerSeconds.size());
    for (const int32_t nSeconds : block.timerSeconds)
        bytes.I32(nSeconds);
    return bytes.PadTo(93);
}

CBytes Entry(const stEntry& entry)
{
    CBytes bytes = CBytes().I32(entry.nTaskId).U8(entry.nTaskType).I8(entry.nRingBase).I8(entry.nRingIndex);
    return bytes.At(7 + 17).Raw(entry.place).PadTo(38);
}

CBytes Goal(int32_t nTaskId, uint8_t nChange, int8_t nIndex, int32_t nValue)
{
    return Reply(3, nTaskId, CBytes().U8(nChange).I8(1).I8(nIndex).I32(nValue));
}

} // namespace

CBytes Reply(uint8_t nType, int32_t nTaskId, const CBytes& payload, int16_t nResult, bool bForce)
{
    return CBytes().I16(nResult).U8(bForce).U8(nType).I32(nTaskId).Raw(payload).PadTo(MESSAGE_SIZE);
}

CBytes Accepted(const stBlock& block, const stEntry& entry)
{
    return Reply(1, block.nTaskId, CBytes().Raw(Block(block)).Raw(Entry(entry)));
}

CBytes Submitted(int32_t nTaskId)
{
    return Reply(2, nTaskId);
}

CBytes Removed(int32_t nTaskId)
{
    return Reply(4, nTaskId);
}

CBytes Progress(int32_t nTaskId, int8_t nIndex, int32_t nValue)
{
    return Goal(nTaskId, 1, nIndex, nValue);
}

CBytes Completed(int32_t nTaskId, int8_t nIndex, int32_t nValue)
{
    return Goal(nTaskId, 2, nIndex, nValue);
}

CBytes Failed(int32_t nTaskId)
{
    return Goal(nTaskId, 3, -1, 0);
}

CBytes FullState(const stState& state)
{
    CBytes bytes = CBytes().U16(800).Fill(800);
    // Bits count from the high end of each byte: task 101 is bit 0x04 of the field's byte 12. The
    // 800 bytes have room for ids 0 to 6399.
    for (const int32_t nTaskId : state.done)
        bytes.at(2 + nTaskId / 8) |= 0x80 >> nTaskId % 8;
    bytes.At(838).I16(static_cast<int16_t>(state.entries.size()));
    // Twelve entries of 38 bytes fill the space up to offset 1296 exactly.
    for (const stEntry& entry : state.entries)
        bytes.Raw(Entry(entry));
    bytes.At(1296).I32(state.nPracticeRunsUsed).U8(state.bBorderOpen).U8(state.counters.size());
    for (const stCount& count : state.counters)
        bytes.U8(count.nKind).I32(count.nId).I32(count.nValue);
    bytes.At(2202).U8(state.blocks.size());
    for (const stBlock& block : state.blocks)
        bytes.Raw(Block(block));
    return Reply(6, 0, bytes);
}

} // namespace taskreply
