/*
 * Represents one task of the quest book, joining its fixed table row with the player's state,
 * progress, ring position and run counter. The server's replies arrive through LoadFromServer and
 * the On... methods, which change the state through SetState, so that listeners hear of it, and
 * then announce what happened. Between replies, RefreshAvailability moves an idle task between
 * unavailable and available by asking the book. A new task must be activated, or loaded from the
 * server, before refreshes have an effect on it. Tasks influence each other through the task
 * manager, which holds the ring base, and through shared counters.
 */
#pragma once

#include "modules/ITask.h"
#include "questbook/tasks/TaskListeners.h"
#include "questbook/tasks/TaskMessages.h"

#include <optional>
#include <span>
#include <string>

class CQuestBook;
struct stCounter;

/// An objective with the player's progress: a count, or seconds for a timer.
struct stTaskObjective : stObjectiveRecord {
    int32_t nCurrent = 0;
    int32_t nPrevious = 0;
    std::string strName;

    // Progress beyond the count is still done, and an objective with a count of 0 is done from the
    // start.
    bool IsDone() const { return nCurrent >= nCount; }
};

/// A task changes only when it is told to: by the server's replies, the manager's tick, or a refresh.
class CTask : public ITask {
public:
    CTask(CQuestBook& book, const stTaskDescRow& desc);
    virtual ~CTask() = default;
    CTask(const CTask&) = delete;
    CTask& operator=(const CTask&) = delete;

    int32_t GetId() const override { return m_nId; }
    int32_t GetInstanceId() const override { return m_nInstanceId; }
    int32_t GetState() const override { return m_nState; }
    bool HasTimer() const override { return FindTimeLimit() != nullptr; }
    int32_t GetElapsedMs() const override;
    int32_t GetTimeLimitMs() const override;
    bool UsesServerDesc() const override;
    bool IsSpecialType() const override;
    bool IsRing() const override;
    int32_t GetRingMax() const override;
    int32_t GetRingIndex() const override { return m_nRingIndex; }
    bool IsRepeatable() const override { return m_pDesc->bRepeatable != 0; }
    /// Never null.
    const stTaskDescRow* GetDesc() const override { return m_pDesc; }
    int32_t GetCounterValue() const override;
    int32_t GetCounterMax() const override;
    void LoadFromServer(const stFullState& state, int32_t nBlock) override;
    void Activate() override;
    void OnAccepted(const stAcceptPayload& payload) override;
    void OnGivenUp() override;
    void OnSubmitted() override;
    void OnFailed() override;
    void OnProgress(int32_t nKind, int32_t nIndex, int32_t nValue) override;
    void RefreshAvailability() override;
    void OnCompleted() override;
    // Returns to progress with a state change only; there is no announcement of its own.
    void OnUncompleted() override { SetState(TASK_IN_PROGRESS); }
    void TimerTick() override;
    void MarkDone() override;
    void SetEnabled(bool bEnabled) override;
    const stTaskTextRow* GetTextRow() const override;
    void BuildObjectives() final;
    void BuildServerObjectives() final;
    void BindCounter() final;
    void LoadName() final;
    bool CanAccept() const override;

    int32_t GetType() const { return m_nType; }
    const std::string& GetName() const { return m_strName; }
    int32_t GetServerValue() const { return m_nServerValue; }
    /// Null unless the server has chosen one.
    const stServerVariantRow* GetVariant() const { return m_pVariant; }
    bool IsActive() const { return IsActiveState(m_nState); }
    bool IsEnabled() const { return m_bEnabled; }
    /// Submitted, or marked so, since its last reset.
    bool IsDone() const { return m_bDone; }
    bool HasRunsLeft() const;

    /// The variant's objectives for a task that the server describes, else the row's.
    std::span<const stTaskObjective> GetObjectives() const;
    /// Null outside GetObjectives.
    const stTaskObjective* GetObjective(int32_t nIndex) const;
    /// Null for the kinds of task that have none.
    virtual const stRunData* GetRunData() const { return nullptr; }

    // Does nothing here; a kind of task that keeps run data overrides this together with
    // GetRunData.
    virtual void SetRunData(const stRunData&) {}
    void SetRingPosition(const stRingPosition& ring);
    // Leaves the state as it is, so a caller that wants the task offered again must see to that
    // too.
    void ClearDone() { m_bDone = false; }
    TaskStateListeners& StateReceivers() { return m_vecStateReceivers; }

protected:
    // The book must outlive the task, which asks it for texts, counters and other tasks.
    CQuestBook& m_Book;
    bool m_bEnabled = true;

private:
    // Assigning m_nState directly would leave the listeners and the other border tasks unaware of
    // the change.
    void SetState(int32_t nNewState);
    void Announce(TaskListeners stTaskListeners::*pListeners) const;
    void RefreshOtherBorderTasks() const;
    bool AttachVariant(const stTaskBlock& block);
    void DetachVariant();
    void CountRun(ECountRule ePerType, ECountRule ePerTask);
    void LoadProgress(const stTaskBlock& block);
    const stTaskObjective* FindTimeLimit() const;

    // Not owned: the row given to the constructor must outlive the task.
    const stTaskDescRow* m_pDesc;
    int32_t m_nId;
    uint8_t m_nType;
    // Kept apart from the state, because a repeatable task leaves the finished state and is still
    // done.
    bool m_bDone = false;
    int32_t m_nState = TASK_NEW;
    int32_t m_nInstanceId = -1;
    int32_t m_nServerValue = -1;
    int32_t m_nRingIndex = 0;
    const stServerVariantRow* m_pVariant = nullptr;
    // Null when the row has no counting rule. It belongs to the counter manager and may be shared
    // with other tasks of the type.
    stCounter* m_pCounter = nullptr;
    // Empty until a task with a time limit is accepted; 0 cannot stand for that, since it is a
    // possible tick value.
    std::optional<uint32_t> m_dwTimerStart; ///< in ticks
    TaskStateListeners m_vecStateReceivers;
    std::vector<stTaskObjective> m_vecObjectives;
    std::vector<stTaskObjective> m_vecTimers;
    std::vector<stTaskObjective> m_vecServerObjectives;
    std::string m_strName;
};

bool IsServerDescribedType(int32_t nTaskType);
