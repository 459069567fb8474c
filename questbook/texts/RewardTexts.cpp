#include "questbook/texts/RewardTexts.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/TaskRewards.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/GoalLines.h"

namespace {

constexpr const char* EXPERIENCE = SCRAMBLED("经验：%s");
constexpr const char* STORED_EXPERIENCE = SCRAMBLED("储备经验：%s");
constexpr const char* FAMILY_FUNDS = SCRAMBLED("家族资金：%s");
constexpr const char* FAMILY_RENOWN = SCRAMBLED("家族声望：%s");
constexpr const char* SKILL_LEVEL = SCRAMBLED("习得第%d式技能");
constexpr const char* SKILL_POINTS = SCRAMBLED("技能点：%s");
constexpr const char* NAMED_AMOUNT = SCRAMBLED("%s：%s");
constexpr const char* MYSTERY_ITEM = SCRAMBLED("神秘物品");
constexpr const char* SOME = SCRAMBLED("若干");

constexpr const char* ROW_PREFIX = SCRAMBLED("  ");
constexpr const char* ROW_SEPARATOR = SCRAMBLED("  ");
constexpr const char* CHOOSE_ITEMS = SCRAMBLED("你可以选择%d件物品");
constexpr const char* RECEIVE_ITEMS = SCRAMBLED("你将获得下列物品");
constexpr const char* FIXED_HEADING = SCRAMBLED("奖励物品：");
constexpr const char* FURTHER_FIXED_HEADING = SCRAMBLED("另有物品：");
constexpr const char* CHOICE_HEADING = SCRAMBLED("任选%d件：");

struct stAmountFormat {
    ERewardKind eKind;
    const char* pszFormat;
};

constexpr stAmountFormat AMOUNT_FORMATS[] = {
    {REWARD_SILVER, SCRAMBLED("银两：%s")},           {REWARD_PRESTIGE, SCRAMBLED("威望：%s")},
    {REWARD_BOUND_SILVER, SCRAMBLED("绑定银两：%s")}, {REWARD_PRACTICE_POINTS, SCRAMBLED("修为：%s")},
    {REWARD_HONOUR, SCRAMBLED("荣誉：%s")},           {REWARD_MENTOR_POINTS, SCRAMBLED("师德：%s")},
    {REWARD_GUILD_POINTS, SCRAMBLED("帮会贡献：%s")},
};

// What a reward's id tells within its kind.
constexpr int32_t EXPERIENCE_STORED = 1;
constexpr int32_t FAMILY_GETS_FUNDS = 0;
constexpr int32_t FAMILY_GETS_RENOWN = 1;

constexpr size_t MAX_ITEMS = 8;
constexpr size_t MAX_ROW_BYTES = 44;

constexpr int32_t TABLE_REPUTATIONS = 56;

#pragma pack(push, 1)
struct stReputationRow {
    int16_t nId;
    char szName[32];
};
#pragma pack(pop)

using Text = std::optional<std::string>;

std::string AmountOf(const stReward& reward)
{
    return reward.nAmount == AMOUNT_UNKNOWN ? Unscramble(SOME) : std::to_string(reward.nAmount);
}

/// The currencies, which are listed first.
Text MainText(const stTaskHost&, const stReward& reward)
{
    switch (reward.nKind) {
    case REWARD_EXPERIENCE:
        return Fill(reward.nId == EXPERIENCE_STORED ? STORED_EXPERIENCE : EXPERIENCE, AmountOf(reward));
    case REWARD_FAMILY:
        if (reward.nId != FAMILY_GETS_FUNDS && reward.nId != FAMILY_GETS_RENOWN)
            return "";
        return Fill(reward.nId == FAMILY_GETS_FUNDS ? FAMILY_FUNDS : FAMILY_RENOWN, AmountOf(reward));
    case REWARD_ITEM:
        return reward.nAmount == AMOUNT_UNKNOWN ? Text(Unscramble(MYSTERY_ITEM)) : std::nullopt;
    default:
        const auto* pRow = std::ranges::find(AMOUNT_FORMATS, reward.nKind, &stAmountFormat::eKind);
        return pRow != std::end(AMOUNT_FORMATS) ? Text(Fill(pRow->pszFormat, AmountOf(reward))) : std::nullopt;
    }
}

Text TitleText(const stTaskHost& host, const stReward& reward)
{
    const auto* pTitle = host.pNamedRecords && reward.nId > 0 ? host.pNamedRecords->FindRecord(reward.nId) : nullptr;
    return pTitle ? Text(Fill(NAMED_AMOUNT, TextOf(pTitle->szName), AmountOf(reward))) : std::nullopt;
}

Text ReputationText(const stTaskHost& host, const stReward& reward)
{
    const auto* pRow = RowByKey<stReputationRow>(host.pResources, TABLE_REPUTATIONS, reward.nId, sizeof(int16_t));
    if (!pRow)
        return std::nullopt;
    return reward.nId != 0 ? Fill(NAMED_AMOUNT, TextOf(pRow->szName), AmountOf(reward)) : "";
}

Text SecondText(const stTaskHost& host, const stReward& reward)
{
    switch (reward.nKind) {
    case REWARD_SKILL:
        return reward.nId > 0 ? Text(Fill(SKILL_LEVEL, reward.nId)) : std::nullopt;
    case REWARD_TITLE:
        return TitleText(host, reward);
    case REWARD_SKILL_POINTS:
        return Fill(SKILL_POINTS, AmountOf(reward));
    case REWARD_REPUTATION:
        return ReputationText(host, reward);
    default:
        return std::nullopt;
    }
}

void AddToRows(TextLines& rows, std::string strText, ERewardLayout eLayout)
{
    const std::string_view separator = Unscramble(ROW_SEPARATOR);
    if (eLayout == ERewardLayout::Panel && !rows.empty() &&
        rows.back().size() + separator.size() + strText.size() <= MAX_ROW_BYTES)
        rows.back().append(separator).append(strText);
    else
        rows.push_back(std::move(strText));
}

std::string LaidOutText(const stTaskHost& host, std::span<const stReward> rewards, ERewardLayout eLayout)
{
    TextLines rows;
    for (const auto pfnText : {MainText, SecondText}) {
        for (const stReward& reward : rewards) {
            if (Text text = pfnText(host, reward))
                AddToRows(rows, std::move(*text), eLayout);
        }
    }
    std::string strText;
    for (const std::string& strRow : rows)
        strText += (eLayout == ERewardLayout::Panel ? Unscramble(ROW_PREFIX) : "") + strRow + Unscramble(LINE_BREAK);
    return strText;
}

bool CanUse(const stTaskHost& host, int32_t nItemId)
{
    const auto* pRow = RowByKey<stItemDesignRow>(host.pResources, TABLE_ITEMS, nItemId);
    return !pRow || !host.pItems || host.pItems->MeetsUseCondition(pRow->nUseCondition);
}

RewardItems ItemsOf(const stTaskHost& host, std::span<const stReward> rewards)
{
    RewardItems items;
    for (const stReward& reward : rewards) {
        const bool bItem = reward.nKind == REWARD_ITEM || reward.nKind == REWARD_BOUND_ITEM;
        if (bItem && reward.nId != 0 && reward.nAmount > 0 && items.size() < MAX_ITEMS)
            items.push_back({reward.nId, reward.nAmount, reward.bChoice != 0});
    }
    std::erase_if(items, [&](const stRewardItem& item) { return item.bChoice && !CanUse(host, item.nItemId); });
    return items;
}

std::string ChoiceText(const RewardItems& items, int32_t nChoiceCount)
{
    if (nChoiceCount >= 1 && std::ranges::count(items, true, &stRewardItem::bChoice) >= 2)
        return Fill(CHOOSE_ITEMS, nChoiceCount);
    return items.empty() ? "" : Unscramble(RECEIVE_ITEMS);
}

void AppendHeading(std::string& strText, std::string_view heading)
{
    if (!strText.empty())
        strText += Unscramble(LINE_BREAK);
    strText += heading;
}

} // namespace

stRewardText BuildRewardText(CQuestBook& book, int32_t nTaskId, ERewardLayout eLayout)
{
    const CTask* pTask = book.FindTask(nTaskId);
    if (!pTask)
        return {};
    const std::vector<stReward> vecRewards = CollectTaskRewards(book, *pTask);
    RewardItems items = ItemsOf(book.Host(), vecRewards);
    return {LaidOutText(book.Host(), vecRewards, eLayout), ChoiceText(items, pTask->GetDesc()->nChoiceCount),
            std::move(items)};
}

stSplitRewards SplitRewardItems(CQuestBook& book, int32_t nTaskId)
{
    stRewardText rewards = BuildRewardText(book, nTaskId, ERewardLayout::Panel);
    stSplitRewards split{std::move(rewards.strText), std::move(rewards.strChoiceText)};
    for (const stRewardItem& item : rewards.items)
        (item.bChoice ? split.choiceItems : split.fixedItems).push_back(item);
    if (!split.fixedItems.empty())
        AppendHeading(split.strText, Unscramble(split.strText.empty() ? FIXED_HEADING : FURTHER_FIXED_HEADING));
    if (!split.choiceItems.empty())
        AppendHeading(split.strChoiceText, Fill(CHOICE_HEADING, book.FindTask(nTaskId)->GetDesc()->nChoiceCount));
    return split;
}

stRewardItem FindRewardItem(CQuestBook& book, int32_t nTaskId, int32_t nItemId)
{
    const RewardItems items = BuildRewardText(book, nTaskId).items;
    const auto found = std::ranges::find(items, nItemId, &stRewardItem::nItemId);
    return found != items.end() ? *found : stRewardItem{};
}
