#include "questbook/texts/DialogEntries.h"

#include "kernel/Scramble.h"
#include "kernel/Wire.h"
#include "questbook/tasks/TaskRows.h"
#include "questbook/texts/Fill.h"

namespace {

constexpr const char* REWARD_HEADING = SCRAMBLED("\n/C16任务奖励：/C00\n");
constexpr const char* FIXED_ITEMS_HEADING = SCRAMBLED("你将获得以下物品：");
constexpr const char* CHOICE_HEADING = SCRAMBLED("你可以从以下物品中选择%d件：");

struct stAmountLine {
    ERewardKind eKind;
    const char* pszFormat;
};

constexpr stAmountLine AMOUNT_LINES[] = {
    {REWARD_EXPERIENCE, SCRAMBLED("经验：%d\n")},
    {REWARD_SILVER, SCRAMBLED("银两：%d\n")},
    {REWARD_PRESTIGE, SCRAMBLED("威望：%d\n")},
};

std::string AmountLines(const stTaskDescRow& row)
{
    std::string strLines;
    for (const stReward& reward : row.aRewards) {
        const auto* pLine = std::ranges::find(AMOUNT_LINES, reward.nKind, &stAmountLine::eKind);
        if (pLine != std::end(AMOUNT_LINES) && reward.nAmount > 0)
            strLines += Fill(pLine->pszFormat, reward.nAmount);
    }
    return strLines;
}

void ListItems(const stTaskDescRow& row, stNpcDialogEntry& entry)
{
    entry.nFixedCount = entry.nChoiceCount = 0;
    for (const stReward& reward : row.aRewards) {
        const bool bItem = reward.nKind == REWARD_ITEM && reward.nId != 0 && reward.nAmount > 0;
        if (!bItem || entry.nFixedCount + entry.nChoiceCount == MAX_DIALOG_REWARDS)
            continue;
        stDialogItem& item =
            reward.bChoice ? entry.aChoiceItems[entry.nChoiceCount++] : entry.aFixedItems[entry.nFixedCount++];
        item = {reward.nId, reward.nAmount};
    }
}

} // namespace

stNpcDialogEntry* AddEntry(stNpcDialog& dialog, int32_t nParentId, int32_t nId)
{
    if (dialog.nCount < 0 || dialog.nCount >= MAX_DIALOG_ENTRIES)
        return nullptr;
    stNpcDialogEntry& entry = dialog.aEntries[dialog.nCount++];
    entry.nParentId = nParentId;
    entry.nId = nId;
    return &entry;
}

stNpcDialogEntry* FindEntryById(stNpcDialog& dialog, int32_t nId)
{
    const auto entries = std::span(dialog.aEntries).first(std::clamp(dialog.nCount, 0, MAX_DIALOG_ENTRIES));
    const auto found = std::ranges::find(entries, nId, &stNpcDialogEntry::nId);
    return found == entries.end() ? nullptr : &*found;
}

void LinkToTask(stNpcDialogEntry& entry, ETaskCommand eCommand, const stTaskDescRow& row)
{
    entry.nGroup = eCommand == TASK_COMMAND_SUBMIT ? DIALOG_GROUP_SUBMIT : DIALOG_GROUP_ACCEPT;
    entry.nLinkParam = DIALOG_TASK_COMMAND;
    entry.nLink = eCommand;
    entry.nTaskId = row.nId;
    entry.pTaskRow = &row;
}

void AppendRewardText(stNpcDialogEntry& entry, std::string_view text)
{
    CopyText(entry.szRewardText, std::string(TextOf(entry.szRewardText)).append(text));
}

void AppendRewardSummary(const stTaskDescRow& row, stNpcDialogEntry& entry)
{
    if (const std::string strLines = AmountLines(row); !strLines.empty())
        AppendRewardText(entry, Unscramble(REWARD_HEADING) + strLines);

    ListItems(row, entry);
    entry.nPickedCount = 0;
    entry.nPickCount = row.nChoiceCount;
    if (entry.nFixedCount > 0)
        AppendRewardText(entry, Unscramble(FIXED_ITEMS_HEADING));
    if (entry.nChoiceCount > 0)
        CopyText(entry.szChoiceText, Fill(CHOICE_HEADING, entry.nPickCount));
}
