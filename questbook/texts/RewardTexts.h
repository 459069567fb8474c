#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CQuestBook;

struct stRewardItem {
    int32_t nItemId = 0;
    int32_t nCount = 0;
    bool bChoice = false;
};

using RewardItems = std::vector<stRewardItem>;

enum class ERewardLayout {
    Dialog, ///< a row for each reward
    Panel,  ///< as many in a row as fit
};

struct stRewardText {
    std::string strText;
    std::string strChoiceText;
    RewardItems items; ///< at most 8, without the choices that the player could not use
};

struct stSplitRewards {
    std::string strText; ///< each text ends in the heading of its items
    std::string strChoiceText;
    RewardItems choiceItems;
    RewardItems fixedItems;
};

/// Empty for an unknown task.
stRewardText BuildRewardText(CQuestBook& book, int32_t nTaskId, ERewardLayout eLayout = ERewardLayout::Dialog);

stSplitRewards SplitRewardItems(CQuestBook& book, int32_t nTaskId);

/// The task's first reward of that item, or zeros.
stRewardItem FindRewardItem(CQuestBook& book, int32_t nTaskId, int32_t nItemId);
