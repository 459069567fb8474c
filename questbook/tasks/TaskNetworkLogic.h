#pragma once

#include "questbook/tasks/TaskMessages.h"

#include <span>
#include <string>

class CQuestBook;
class CTask;
struct stTaskHost;

/// The task system's link to the game server: it sends the requests, and carries out the replies.
class CTaskNetworkLogic {
public:
    explicit CTaskNetworkLogic(CQuestBook& book);

    void SendAccept(int32_t nTaskId);
    /// With the rewards that the player chose and the items in the hand-in slots. False when nothing was sent; the
    /// player is told why if it can be mended.
    bool SendSubmit(int32_t nTaskId, std::span<const int32_t> chosenItemIds);
    /// Without NPC, choices or items.
    void SendBareSubmit(int32_t nTaskId);
    void SendGiveUp(int32_t nTaskId);
    void SendFullStateRequest();
    void SendTutorialReport(int32_t nTaskId, int32_t nCount);
    void SendAreaReport(int32_t nTaskId);
    /// Asks to finish a task at once.
    void SendValue17(int32_t nTaskId);
    void SendActivityListRequest();

    void OnTaskReply(const stTaskReply& reply);

private:
    bool HasRoomForRewards(const CTask& task, int32_t nChoiceCount) const;
    bool FillHandInSlots(int32_t nTaskId, stSubmitRequest& request) const;
    void RefreshTalkMarks(const CTask& task) const;
    void SendLeaveInstance();

    void OnRefused(const stTaskMsgHead& head);
    void OnAccepted(const stTaskMsgHead& head, const stAcceptPayload& payload);
    void OnSubmitted(const stTaskMsgHead& head);
    void OnGoal(int32_t nTaskId, const stGoalPayload& goal);
    void OnRemoved(int32_t nTaskId);
    void OnFullState(const stFullState& state);
    void OnRing(const stRingPosition& ring);
    void OnActorTip(const stActorTipPayload& tip);
    void OnPracticeRuns(int32_t nRunsUsed);

    std::string AcceptedName(const stTaskDescRow& row, const stTaskBlock& block) const;
    void SayAcceptLine(const stTaskDescRow& row, const stTaskBlock& block) const;
    void ContinueDialog(const CTask& task) const;
    void OpenTraceList() const;
    void OnTaskFailed(CTask& task);
    void OnObjectivesDone(CTask& task, int32_t nIndex);
    void ApplyCounters(const stFullState& state);
    void ApplyDoneBits(const stFullState& state);
    void ApplyDone(int32_t nTaskId);
    void ApplyBlocks(const stFullState& state);
    void ApplyEntries(const stFullState& state);

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
};
