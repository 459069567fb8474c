#pragma once

#include "host/IEffectMgr.h"
#include "host/IImage.h"
#include "host/UiHooks.h"
#include "kernel/Singleton.h"
#include "questbook/activities/ActivityMessages.h"
#include "questbook/activities/RoyalRewards.h"

#include <array>

class CTask;
struct stTaskHost;
struct stTaskReply;

/// What the scripts are told of the royal task.
enum ERoyalStatus : int32_t { ROYAL_NONE, ROYAL_IN_PROGRESS, ROYAL_COMPLETE, ROYAL_FINISHED, ROYAL_AVAILABLE };

/// How a card's reward is got.
enum ERoyalClaim : int32_t { CLAIM_EARNED = 0, CLAIM_FOR_PRESTIGE = 1, CLAIM_AS_VIP = 2 };

/// The board of four cards a day. Turning one accepts the royal task, in a variant that the server chooses.
/// The board follows the server in TaskRoyalCards.cpp, and meets the player in RoyalBoardUI.cpp.
class CTaskRoyalCards : public CSingleton<CTaskRoyalCards> {
public:
    explicit CTaskRoyalCards(CQuestBook& book);

    void InitRoyalCards(int32_t nModuleId) const;
    void Stop();

    void OnRoyalEnterWorld();
    void OnRoyalReply(const stRoyalReply& reply);
    void OnRoyalTaskReply(const stTaskReply& reply);
    void CheckRoyalDayChange();
    void ResetActivityListDialog() const;

    void DrawRoyalCard(const stDrawItem& place) const;
    /// True when the click was the board's.
    bool OnRoyalCardClick(const stSlotClick& click);
    void OnRoyalBoxAnswer(const stBoxAnswer& answer);

    CQuestBook& Book() const { return m_Book; }
    ERoyalStatus GetRoyalTaskStatus() const;
    /// An index outside the board gives a card that is face down.
    stRoyalCard CardAt(int32_t nIndex) const;
    int32_t ImmediateLeft(ERoyalClaim eClaim) const;
    /// Has the scripts ask the player, unless that way of finishing at once is closed.
    void OfferImmediate(int32_t nClaim) const;
    void ClaimRoyalReward(int32_t nClaim);
    void OpenBoard();
    void CloseBoard();

private:
    static constexpr int32_t NO_CARD = -1;

    const CTask* RoyalTask() const;
    int32_t DailyMaximum() const;
    int32_t ServerSeconds() const;

    /// False unless the cache held today's board.
    bool LoadBoard();
    void SaveBoard() const;
    void ResetDayCounters() { m_nAcceptedToday = m_nPrestigeImmUsed = m_nVipImmUsed = 0; }
    void RequestNewBoard(bool bWithEffect);
    void RefreshRoyalUI(int32_t nCause);
    int32_t FindCurrentKey(int32_t nCause);
    void FollowTask(const CTask& task, int32_t nCause);

    void TurnCard(int32_t nIndex);
    void OnRefreshConfirmed();
    bool IsHovered(const stDrawItem& place) const;
    void PlayRefreshEffect();
    void ReleaseRefreshEffect();

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    std::array<stRoyalCard, ROYAL_CARD_COUNT> m_Cards;
    int32_t m_nCurrentCard = NO_CARD;
    int32_t m_nPrestigeImmUsed = 0;
    int32_t m_nVipImmUsed = 0;
    int32_t m_nAcceptedToday = 0;
    std::optional<int64_t> m_llRoleId; ///< whose board is loaded
    std::optional<int32_t> m_nDay;     ///< of the month
    std::optional<int32_t> m_nDayCheckedAt;
    std::optional<int32_t> m_nRefreshedAt;

    ImagePtr m_pHoverImage;
    ImagePtr m_pGiveupImage;
    ImagePtr m_pDoneImage;
    int32_t m_nEffectHandle = NO_EFFECT_HANDLE;
    bool m_bPlayRefreshEffect = false;
};
