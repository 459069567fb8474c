// What the client asks of the server.

#include "modules/Send.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/tasks/TaskTips.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

/// The run of the family ring that brings its items.
constexpr int32_t FAMILY_REWARD_RUN = 10;
constexpr uint8_t NO_PAGE = 255;

/// An item that is no choice of this task leaves its place 0; the places after it do not move up.
void FillChoices(const stTaskDescRow& row, std::span<const int32_t> chosenItemIds, stSubmitRequest& request)
{
    // Choices beyond MAX_CHOSEN_REWARDS are ignored.
    for (size_t i = 0; i < std::min<size_t>(chosenItemIds.size(), MAX_CHOSEN_REWARDS); ++i) {
        const stReward* pReward = std::ranges::find_if(row.aRewards, [&](const stReward& reward) {
            return reward.nKind == REWARD_ITEM && reward.bChoice && reward.nId == chosenItemIds[i];
        });
        if (pReward == std::end(row.aRewards))
            continue;
        // The server is told the place of the reward in the row, not the item's id: the fourth
        // reward is sent as 3. The row has 14 places, so the number fits a byte.
        request.anChoices[i] = static_cast<uint8_t>(pReward - row.aRewards);
        ++request.nChoiceCount;
    }
}

bool IsWantedItem(IItemMgr& items, const stNeededItem& needed, int32_t nItemId)
{
    // This test must come first: ANY_ITEM_OF_GROUP is -1, which is also below FIRST_ITEM_ID, and
    // the next test would let every item pass.
    if (needed.nItemId == ANY_ITEM_OF_GROUP)
        return items.GetItemGroup(nItemId) == needed.nGroup;
    // A target below FIRST_ITEM_ID names no item, so it accepts whatever was dropped.
    return needed.nItemId < FIRST_ITEM_ID || needed.nItemId == nItemId;
}

/// The tip that says why the item will not do, or 0.
int32_t ObjectionTo(IItemMgr& items, const stNeededItem& needed, IItem& item)
{
    // The kind of item is judged before the number, so a wrong item in too small a stack gets the
    // tip about the wrong item.
    if (!IsWantedItem(items, needed, item.GetItemId()))
        return TIP_WRONG_ITEM;
    return item.GetAttribute(ITEM_ATTR_COUNT) < needed.nCount ? TIP_TOO_FEW_ITEMS : 0;
}

} // namespace

CTaskNetworkLogic::CTaskNetworkLogic(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CTaskNetworkLogic::SendAccept(int32_t nTaskId)
{
    SendBody(m_Host.pLoginMgr, MSG_TASK, stAcceptRequest{.nTaskId = nTaskId, .nNpcId = m_Host.CurrentNpcId()});
}

// Sends the task id alone: no NPC, no choices and no handed-in items, and none of the checks that
// SendSubmit makes.
void CTaskNetworkLogic::SendBareSubmit(int32_t nTaskId)
{
    SendBody(m_Host.pLoginMgr, MSG_TASK, stSubmitRequest{.nTaskId = nTaskId});
}

void CTaskNetworkLogic::SendGiveUp(int32_t nTaskId)
{
    SendBody(m_Host.pLoginMgr, MSG_TASK, stTaskRequest{TASK_OP_REMOVE, nTaskId});
}

void CTaskNetworkLogic::SendFullStateRequest()
{
    // The operation code is the whole body, as the request is about no single task.
    SendBody(m_Host.pLoginMgr, MSG_TASK, TASK_OP_FULL_STATE);
}

void CTaskNetworkLogic::SendTutorialReport(int32_t nTaskId, int32_t nCount)
{
    SendBody(m_Host.pLoginMgr, MSG_TASK, stTutorialReport{.nTaskId = nTaskId, .nCount = nCount});
}

void CTaskNetworkLogic::SendAreaReport(int32_t nTaskId)
{
    SendBody(m_Host.pLoginMgr, MSG_TASK, stTaskRequest{TASK_OP_AREA_REPORT, nTaskId});
}

void CTaskNetworkLogic::SendValue17(int32_t nTaskId)
{
    SendBody(m_Host.pLoginMgr, MSG_TASK, stTaskRequest{TASK_OP_FINISH_AT_ONCE, nTaskId});
}

void CTaskNetworkLogic::SendActivityListRequest()
{
    constexpr uint8_t ACTIVITY_PROGRESS_QUERY[] = {31, 1};
    SendBodyPadded(m_Host.pLoginMgr, MSG_ROLE_OPERATION, ACTIVITY_PROGRESS_QUERY);
}

void CTaskNetworkLogic::SendLeaveInstance()
{
    constexpr uint8_t LEAVE_INSTANCE = 2;
    SendBody(m_Host.pLoginMgr, MSG_INSTANCE, LEAVE_INSTANCE);
}

// True means that the request went to SendBody, not that the server agreed; its answer comes back
// through OnTaskReply. The checks that fail return false, some of them with a tip.
bool CTaskNetworkLogic::SendSubmit(int32_t nTaskId, std::span<const int32_t> chosenItemIds)
{
    const CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask || !m_Host.pLoginMgr || !m_Host.pHintCenter || !m_Host.pItems || !m_Host.pItems->GetContainers())
        return false;
    const stTaskDescRow& row = *pTask->GetDesc();
    // A required sex of 0 admits everyone, and the check is skipped while there is no player
    // actor.
    if (IActor* pPlayer = m_Host.Player(); pPlayer && row.nRequiredSex != 0 && pPlayer->GetSex() != row.nRequiredSex) {
        m_Host.ShowTipCode(TIP_WRONG_SEX);
        return false;
    }

    stSubmitRequest request{.nTaskId = nTaskId, .nNpcId = m_Host.CurrentNpcId()};
    // The choices are filled in first because the check for room needs their number. The hand-in
    // slots are looked at only if there is room, so the player gets one tip at a time.
    FillChoices(row, chosenItemIds, request);
    if (!HasRoomForRewards(*pTask, request.nChoiceCount) || !FillHandInSlots(nTaskId, request))
        return false;
    SendBody(m_Host.pLoginMgr, MSG_TASK, request);
    RefreshTalkMarks(*pTask);
    return true;
}

bool CTaskNetworkLogic::HasRoomForRewards(const CTask& task, int32_t nChoiceCount) const
{
    IItemContainer* pBag = ContainerOf(m_Host.pItems, CONTAINER_BAG);
    if (!pBag)
        return false;
    // Before run 10 a family task asks for no room in the bag.
    if (task.GetType() == TASK_TYPE_FAMILY && task.GetCounterValue() < FAMILY_REWARD_RUN)
        return true;
    // Each fixed item is reckoned as one free place, and so is each choice: two fixed items and
    // one choice need three places.
    const auto nFixedCount = std::ranges::count_if(task.GetDesc()->aRewards, [](const stReward& reward) {
        return reward.nKind == REWARD_ITEM && !reward.bChoice;
    });
    if (pBag->GetFreeCount() >= nFixedCount + nChoiceCount || !m_Host.pChat)
        return true;
    m_Host.ShowTipCode(TIP_BAG_TOO_FULL);
    return false;
}

/// The dialog has laid out a slot for each needed entry, and the player has dropped items from the bag on them.
bool CTaskNetworkLogic::FillHandInSlots(int32_t nTaskId, stSubmitRequest& request) const
{
    IItemContainer* pSlots = ContainerOf(m_Host.pItems, CONTAINER_HAND_IN);
    int32_t nSlot = 0;
    // The n-th needed entry is matched with the n-th slot, so this list must keep the order in
    // which the dialog laid out the slots. A task that needs nothing passes even without the
    // container.
    for (const stNeededItem& needed : m_Book.ResMgr().CollectRewardItems(nTaskId).vecGiven) {
        IItem* pDropped = pSlots ? pSlots->GetItem(nSlot++) : nullptr;
        // The dropped item only points to its source; the checks and the request use the source
        // item and its place. An empty slot ends the attempt without a tip.
        const stItemSource source = pDropped ? pDropped->GetSource() : stItemSource{};
        if (!source.pItem)
            return false;
        if (const int32_t nTipId = ObjectionTo(*m_Host.pItems, needed, *source.pItem)) {
            m_Host.ShowTipCode(nTipId);
            return false;
        }
        // Entries beyond MAX_HAND_IN_SLOTS are still checked above but are not sent.
        if (request.nSlotCount < MAX_HAND_IN_SLOTS)
            request.aSlots[request.nSlotCount++] = {
                m_Host.pItems->GetContainerCode(source.nContainer), NO_PAGE, static_cast<uint8_t>(source.nSlot),
                static_cast<uint8_t>(needed.nCount), static_cast<int16_t>(needed.nCount)};
    }
    return true;
}

void CTaskNetworkLogic::RefreshTalkMarks(const CTask& task) const
{
    constexpr int32_t TALK_MARK = 8;
    constexpr int32_t TALK_MARK_HEIGHT = 160;

    m_Book.ResMgr().GetTaskTextRow(task.GetId()); // reports a missing row
    // The objectives come from the task's own row, even while it has a server variant.
    for (const stObjectiveRecord& objective : task.GetDesc()->aObjectives) {
        if (objective.nKind == OBJECTIVE_TALK && m_Host.pNpcDialog)
            m_Host.pNpcDialog->RefreshTalkMark(objective.nTarget, TALK_MARK, TALK_MARK_HEIGHT);
    }
}
