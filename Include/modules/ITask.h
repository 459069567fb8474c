#pragma once

#include <cstdint>

struct stAcceptPayload;
struct stFullState;
struct stTaskDescRow;
struct stTaskTextRow;

constexpr int32_t NO_TASK = -1;

enum ETaskState : int32_t {
    TASK_NEW = 0, ///< until the server's first full state
    TASK_UNAVAILABLE = 1,
    TASK_AVAILABLE = 2,
    TASK_IN_PROGRESS = 3,
    TASK_COMPLETE = 4, ///< its objectives are done, and it waits to be submitted
    TASK_FINISHED = 5,
    TASK_FAILED = 6,
};

/// Whether a task in this state stands in the player's log.
constexpr bool IsActiveState(int32_t nState)
{
    return nState == TASK_IN_PROGRESS || nState == TASK_COMPLETE || nState == TASK_FAILED;
}

enum EProgressKind : int32_t {
    PROGRESS_OBJECTIVE = 1,
    PROGRESS_TIMER = 2,
};

/// The player's side of one task. It lives until QuestBook is released or started anew.
struct ITask {
    virtual int32_t GetId() const = 0;
    /// The key of the variant that the server chose for this run, or -1.
    virtual int32_t GetInstanceId() const = 0;
    virtual int32_t GetState() const = 0;
    virtual bool HasTimer() const = 0;
    virtual int32_t GetElapsedMs() const = 0;
    virtual int32_t GetTimeLimitMs() const = 0;
    /// Whether objectives, texts and rewards come from the server's variant.
    virtual bool UsesServerDesc() const = 0;
    virtual bool IsSpecialType() const = 0;
    /// A ring is a task that is run several times in a row.
    virtual bool IsRing() const = 0;
    virtual int32_t GetRingMax() const = 0;
    virtual int32_t GetRingIndex() const = 0; // slot 10
    virtual bool IsRepeatable() const = 0;
    virtual const stTaskDescRow* GetDesc() const = 0;
    virtual int32_t GetCounterValue() const = 0;
    virtual int32_t GetCounterMax() const = 0;
    virtual void LoadFromServer(const stFullState& state, int32_t nBlock) = 0;
    virtual void Activate() = 0;
    virtual void OnAccepted(const stAcceptPayload& payload) = 0;
    virtual void OnGivenUp() = 0;
    virtual void OnSubmitted() = 0;
    virtual void OnFailed() = 0; // slot 20
    virtual void OnProgress(int32_t nKind, int32_t nIndex, int32_t nValue) = 0;
    virtual void RefreshAvailability() = 0;
    virtual void OnCompleted() = 0;
    virtual void OnUncompleted() = 0;
    virtual void TimerTick() = 0;
    virtual void MarkDone() = 0;
    virtual void SetEnabled(bool bEnabled) = 0;
    /// Null for a task that the server describes and has not described yet.
    virtual const stTaskTextRow* GetTextRow() const = 0;
    virtual void BuildObjectives() = 0;
    virtual void BuildServerObjectives() = 0; // slot 30
    virtual void BindCounter() = 0;
    virtual void LoadName() = 0;
    virtual bool CanAccept() const = 0;
};

/// The symbol over an NPC's head. Of those that apply, the lowest above 0 is shown.
enum ENpcMark : int32_t {
    NPC_MARK_UNKNOWN = -1,
    NPC_MARK_NONE = 0,
    NPC_MARK_COMPLETE = 1,
    NPC_MARK_COMPLETE_AGAIN = 2,
    NPC_MARK_AVAILABLE = 3,
    NPC_MARK_AVAILABLE_AGAIN = 4,
    NPC_MARK_IN_PROGRESS = 5,
};

/// The tasks that one NPC gives out or takes back.
struct ITaskNpc {
    virtual int32_t GetCount() const = 0;
    /// NO_TASK outside the list.
    virtual int32_t GetTaskId(int32_t nIndex) const = 0;
    virtual int32_t GetMarkState() const = 0;
};
