#pragma once

#include "host/IItem.h"
#include "host/UiHooks.h"
#include "questbook/texts/RewardTexts.h"

#include <array>
#include <optional>

struct stTaskHost;

enum ERewardView : int32_t { REWARD_VIEW_ACCEPT = 1, REWARD_VIEW_SUBMIT = 3 };

/// The rewards that a task dialog shows, the player's choice among them, and the submission that carries it.
class CRewardSlots {
public:
    explicit CRewardSlots(CQuestBook& book);

    void LoadImages();
    void ReleaseImages();

    void Show(int32_t nView, int32_t nTaskId);
    void Choose(int32_t nSlot);
    /// A slot of any of the dialog's three grids.
    void DrawSlot(const stDrawItem& place) const;

    void Submit(int32_t nTaskId);
    /// False when it confirms a submission that then could not be sent.
    bool OnBoxAnswer(const stBoxAnswer& answer);

private:
    void FillGrid(int32_t nContainer, const RewardItems& items) const;

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    ImagePtr m_pSlotHighlight;
    ImagePtr m_pChosenHighlight;
    int32_t m_nRewardTaskId = 0;
    int32_t m_nChosenItemId = 0;
    std::vector<int32_t> m_vecChoicesToConfirm; ///< the dialog may be gone when the box is answered
};

/// The rewards of the task that is selected in the task panel, as two rows of icons that are made when first drawn.
class CGoalIcons {
public:
    explicit CGoalIcons(CQuestBook& book) : m_Book(book) {}

    void SetTask(int32_t nTaskId);
    void Drop();
    void Draw(const stDrawItem& place);
    /// False unless the icon has been drawn.
    bool FillTip(stTooltip& tip);

private:
    static constexpr int32_t ICONS_PER_ROW = 14;
    using Icons = std::array<ItemPtr, ICONS_PER_ROW>;

    Icons& RowOf(int32_t nControl);
    ItemPtr MakeIcon(int32_t nControl, int32_t nIndex);

    CQuestBook& m_Book;
    int32_t m_nTaskId = 0;
    std::optional<stSplitRewards> m_Rewards; ///< kept, because the empty places are drawn every frame too
    Icons m_ChoiceIcons;
    Icons m_FixedIcons;
};
