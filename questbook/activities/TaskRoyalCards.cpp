// The royal board's state: what the server, the cache and the calendar do to it.

#include "questbook/activities/TaskRoyalCards.h"

#include "kernel/Wire.h"
#include "modules/Send.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskNetworkLogic.h"

namespace {

enum EOperation : uint8_t { OP_IMMEDIATE_USED = 1, OP_IMMEDIATE = 2, OP_NEW_BOARD = 3 };

// Why the board is refreshed: the type of a task reply, or one of these.
constexpr int32_t CAUSE_NEW_DAY = 0;
/// As after a submission, a card in play whose task is no longer running counts as done.
constexpr int32_t CAUSE_RESUME = TASK_OP_SUBMIT;

constexpr int32_t IMMEDIATE_PER_DAY = 1;

bool IsSameDay(int32_t nSeconds, int32_t nOtherSeconds)
{
    const auto a = platform::ToLocalTime(nSeconds);
    const auto b = platform::ToLocalTime(nOtherSeconds);
    return a && b && a->nYear == b->nYear && a->nYearDay == b->nYearDay;
}

/// The royal tasks are counted under their type.
const stCounterRecord* FindRoyalCounter(const stFullState& state)
{
    for (const stCounterRecord& counter : Counted(state.aCounters, state.nCounterCount)) {
        if (counter.nId == TASK_TYPE_ROYAL)
            return &counter;
    }
    return nullptr;
}

bool IsOpenState(int32_t nState)
{
    return nState == TASK_UNAVAILABLE || nState == TASK_AVAILABLE;
}

} // namespace

CTaskRoyalCards::CTaskRoyalCards(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CTaskRoyalCards::Stop()
{
    SaveBoard();
    CloseBoard();
}

const CTask* CTaskRoyalCards::RoyalTask() const
{
    return m_Book.FindTask(ROYAL_TASK_ID);
}

int32_t CTaskRoyalCards::DailyMaximum() const
{
    return RoyalTask() ? RoyalTask()->GetDesc()->nCounterMax : 0;
}

int32_t CTaskRoyalCards::ServerSeconds() const
{
    return m_Host.pClock ? SecondsOf(*m_Host.pClock) : 0;
}

ERoyalStatus CTaskRoyalCards::GetRoyalTaskStatus() const
{
    switch (m_Book.GetTaskState(ROYAL_TASK_ID)) {
    case TASK_IN_PROGRESS:
        return ROYAL_IN_PROGRESS;
    case TASK_COMPLETE:
        return ROYAL_COMPLETE;
    case TASK_FINISHED:
        return ROYAL_FINISHED;
    case TASK_AVAILABLE:
        return ROYAL_AVAILABLE;
    default:
        return ROYAL_NONE;
    }
}

stRoyalCard CTaskRoyalCards::CardAt(int32_t nIndex) const
{
    return nIndex >= 0 && nIndex < ROYAL_CARD_COUNT ? m_Cards[nIndex] : stRoyalCard{};
}

int32_t CTaskRoyalCards::ImmediateLeft(ERoyalClaim eClaim) const
{
    return std::max(0, IMMEDIATE_PER_DAY - (eClaim == CLAIM_AS_VIP ? m_nVipImmUsed : m_nPrestigeImmUsed));
}

// The cache

void CTaskRoyalCards::OnRoyalEnterWorld()
{
    IActor* pPlayer = m_Host.Player();
    if (!pPlayer || m_llRoleId == pPlayer->GetGid())
        return;
    if (m_llRoleId) {
        SaveBoard();
        ResetDayCounters();
    }
    m_llRoleId = pPlayer->GetGid();
    if (!LoadBoard() || std::ranges::count(m_Cards, CARD_FACE_DOWN, &stRoyalCard::nState) == ROYAL_CARD_COUNT)
        RequestNewBoard(false);
    RefreshRoyalUI(CAUSE_RESUME);
}

/// Only one card can be in play; any further one is turned back.
bool CTaskRoyalCards::LoadBoard()
{
    const auto record = m_Host.pFiles ? LoadRoyalCards(*m_Host.pFiles, *m_llRoleId) : std::nullopt;
    m_nCurrentCard = NO_CARD;
    for (int32_t i = 0; i < ROYAL_CARD_COUNT; ++i) {
        m_Cards[i] = record ? record->aCards[i] : stRoyalCard{};
        if (m_Cards[i].IsInPlay() && m_nCurrentCard != NO_CARD)
            m_Cards[i] = {};
        else if (m_Cards[i].IsInPlay())
            m_nCurrentCard = i;
    }
    return record && m_Host.pClock && IsSameDay(record->nSaveTime, ServerSeconds());
}

void CTaskRoyalCards::SaveBoard() const
{
    if (!m_llRoleId || !m_Host.pFiles)
        return;
    stRoyalCardsRecord record{.nSaveTime = ServerSeconds(), .llRoleId = *m_llRoleId};
    std::ranges::copy(m_Cards, record.aCards);
    SaveRoyalCards(*m_Host.pFiles, record);
}

// The server

/// This runs every frame, so the calendar is consulted only when the second has changed.
void CTaskRoyalCards::CheckRoyalDayChange()
{
    const int32_t nSeconds = ServerSeconds();
    if (std::exchange(m_nDayCheckedAt, nSeconds) == nSeconds)
        return;
    const auto today = m_Host.ServerTime();
    if (!today || std::exchange(m_nDay, today->nDay).value_or(today->nDay) == today->nDay)
        return;
    m_Cards = {};
    RequestNewBoard(false);
    ResetDayCounters();
    RefreshRoyalUI(CAUSE_NEW_DAY);
}

void CTaskRoyalCards::RequestNewBoard(bool bWithEffect)
{
    m_bPlayRefreshEffect = bWithEffect;
    SendBodyPadded(m_Host.pLoginMgr, MSG_ACTIVITY, stActivityRequest{ACTIVITY_ROYAL_CARDS, OP_NEW_BOARD});
}

void CTaskRoyalCards::ClaimRoyalReward(int32_t nClaim)
{
    if (nClaim == CLAIM_EARNED)
        return m_Book.NetLogic().SendBareSubmit(ROYAL_TASK_ID);
    if (nClaim != CLAIM_FOR_PRESTIGE && nClaim != CLAIM_AS_VIP)
        return;
    const stActivityRequestWith request{ACTIVITY_ROYAL_CARDS, OP_IMMEDIATE, static_cast<uint8_t>(nClaim)};
    if (SendBodyPadded(m_Host.pLoginMgr, MSG_ACTIVITY, request))
        ++(nClaim == CLAIM_AS_VIP ? m_nVipImmUsed : m_nPrestigeImmUsed);
}

void CTaskRoyalCards::OnRoyalReply(const stRoyalReply& reply)
{
    if (reply.nOperation == OP_IMMEDIATE_USED) {
        m_nPrestigeImmUsed = reply.nPrestigeUsed;
        m_nVipImmUsed = reply.nVipUsed;
    } else if (reply.nOperation == OP_NEW_BOARD) {
        m_Cards = {};
        m_nCurrentCard = NO_CARD;
        if (std::exchange(m_bPlayRefreshEffect, false))
            PlayRefreshEffect();
    }
    RefreshRoyalUI(CAUSE_RESUME);
}

void CTaskRoyalCards::OnRoyalTaskReply(const stTaskReply& reply)
{
    const bool bRoyal = reply.head.nTaskId == ROYAL_TASK_ID;
    const auto* pCounter = reply.head.nType == TASK_OP_FULL_STATE ? FindRoyalCounter(reply.fullState) : nullptr;
    if (pCounter)
        m_nAcceptedToday = pCounter->nValue;
    else if (!bRoyal)
        return;
    else if (reply.head.nType == TASK_OP_ACCEPT)
        m_nAcceptedToday = ClampedInt32(int64_t{m_nAcceptedToday} + 1);
    RefreshRoyalUI(reply.head.nType);
    SaveBoard();
}

// Keeping the current card in step with the task

void CTaskRoyalCards::RefreshRoyalUI(int32_t nCause)
{
    int32_t nKey = FindCurrentKey(nCause);
    if (const CTask* pTask = RoyalTask(); pTask && m_nCurrentCard != NO_CARD) {
        m_Cards[m_nCurrentCard].nKey = nKey;
        FollowTask(*pTask, nCause);
        if (m_nCurrentCard == NO_CARD)
            nKey = 0;
    }
    if (nCause == TASK_OP_REMOVE || nKey < 0)
        nKey = 0;
    ShowCardItems(m_Book, m_Cards);
    const std::string strReward = ShowCardReward(m_Book, nKey);
    m_Host.FireUIEvent(UIE_OnUpdateRoyalTask, "%d,%d,%d,'%s'", m_nAcceptedToday, DailyMaximum(), nKey,
                       strReward.c_str());
}

/// The task's own variant while it has one. Without, only the board can tell, and only when resuming.
int32_t CTaskRoyalCards::FindCurrentKey(int32_t nCause)
{
    const CTask* pTask = RoyalTask();
    if (pTask && pTask->GetInstanceId() > 0)
        return IsOpenState(pTask->GetState()) && m_nCurrentCard == NO_CARD ? 0 : pTask->GetInstanceId();
    if (nCause != CAUSE_RESUME) {
        m_nCurrentCard = NO_CARD;
    } else if (m_nCurrentCard == NO_CARD) {
        if (const auto found = std::ranges::find_if(m_Cards, &stRoyalCard::IsInPlay); found != m_Cards.end())
            m_nCurrentCard = static_cast<int32_t>(found - m_Cards.begin());
    }
    return CardAt(m_nCurrentCard).nKey;
}

void CTaskRoyalCards::FollowTask(const CTask& task, int32_t nCause)
{
    const int32_t nTaskState = task.GetState();
    int32_t& nCardState = m_Cards[m_nCurrentCard].nState;
    const auto retire = [&](ECardState eState) {
        nCardState = eState;
        m_nCurrentCard = NO_CARD;
    };
    if (nTaskState == TASK_IN_PROGRESS)
        nCardState = CARD_ACCEPTED;
    else if (nTaskState == TASK_COMPLETE)
        nCardState = CARD_COMPLETE;
    else if (nTaskState == TASK_FINISHED)
        retire(CARD_DONE);
    else if (!IsOpenState(nTaskState))
        nCardState = CARD_FACE_DOWN;
    else if (nCause == TASK_OP_REMOVE)
        retire(CARD_GIVEN_UP);
    else if (nCause == TASK_OP_SUBMIT)
        retire(CARD_DONE);
}
