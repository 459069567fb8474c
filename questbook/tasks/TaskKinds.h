#pragma once

// The tasks that differ from CTask. The manager's factory chooses among them.

#include "questbook/tasks/Task.h"

/// Submits itself once it is complete, and goes on asking until the server answers.
class CAutoSubmitTask final : public CTask {
public:
    using CTask::CTask;

    void LoadFromServer(const stFullState& state, int32_t nBlock) override;
    void OnCompleted() override;
    void TimerTick() override;

private:
    std::optional<uint32_t> m_dwCompleteTick;
};

/// A task for which the server picks a place with every run.
class CPlacedTask : public CTask {
public:
    using CTask::CTask;

    void OnAccepted(const stAcceptPayload& payload) override;
    const stRunData* GetRunData() const override { return &m_RunData; }
    void SetRunData(const stRunData& runData) override { m_RunData = runData; }

private:
    stRunData m_RunData{};
};

class CPracticeTask final : public CPlacedTask {
public:
    using CPlacedTask::CPlacedTask;

    void LoadFromServer(const stFullState& state, int32_t nBlock) override;
    int32_t GetDailyLeft() const { return m_nDailyLeft; }
    void SetRunsUsed(int32_t nRunsUsed);

private:
    int32_t m_nDailyLeft = 0;
};

class CRandomEntranceTask final : public CPlacedTask {
public:
    using CPlacedTask::CPlacedTask;
};

/// Closed until the server opens the border.
class CBorderTask final : public CTask {
public:
    CBorderTask(CQuestBook& book, const stTaskDescRow& desc) : CTask(book, desc) { m_bEnabled = false; }
};

class CFamilyTask final : public CTask {
public:
    using CTask::CTask;
};

class CMemTorTask final : public CTask {
public:
    using CTask::CTask;
};
