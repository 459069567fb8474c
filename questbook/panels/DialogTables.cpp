/*
 * Turns a task into the strings and numbers that the scripts show, and leaves them on the Lua
 * stack as a table. stWording picks each text from the task's rows, the server's variant or a
 * stock phrase, while CDialogTable files the results under keys that it unscrambles. The push
 * functions join the two. They keep nothing between calls, apart from the needs that
 * PushSubmitDialog makes the hand-in slots remember.
 */
#include "questbook/panels/DialogTables.h"

#include "kernel/Lua.h"
#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/HandInSlots.h"
#include "questbook/panels/TaskLists.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/Prerequisites.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/ListTexts.h"
#include "questbook/texts/RewardTexts.h"
#include "questbook/texts/RunTexts.h"

namespace {

// Fill takes these formats still scrambled, but a constant that goes in as an argument has to pass
// through Unscramble first, as UNKNOWN_NPC does. The placeholders must match the arguments in
// stWording.
constexpr const char* PARAGRAPH = SCRAMBLED("    %s");
constexpr const char* BORDER_PARAGRAPH = SCRAMBLED("    前往%s：%s");
constexpr const char* TITLE = SCRAMBLED("/C43%s/C00");
constexpr const char* GREYED = SCRAMBLED("/C42%s/C00");
constexpr const char* UNKNOWN_NPC = SCRAMBLED("无");
constexpr const char* RING_POSITION = SCRAMBLED("第%d/%d环");
constexpr const char* TIME_LEFT = SCRAMBLED("剩余时间：%02d:%02d:%02d");
constexpr const char* TIME_IS_UP = SCRAMBLED("时间已到");
constexpr const char* PREREQUISITES = SCRAMBLED("前置任务：%s");
constexpr const char* NAME_JOINER = SCRAMBLED("、");
constexpr const char* FAMILY_COUNTER = SCRAMBLED("  今日已完成%d次");
constexpr const char* PRACTICE_OPENING = SCRAMBLED("    你今天已经修炼了%d次，还要继续吗？");
constexpr const char* NO_OPENING = SCRAMBLED("少侠，有件事想请你帮忙。");
constexpr const char* NO_DESCRIPTION = SCRAMBLED("暂无任务说明。");
constexpr const char* NO_THANKS = SCRAMBLED("辛苦你了，这是给你的酬劳。");

/// A table on the Lua stack whose keys are scrambled.
class CDialogTable {
public:
    explicit CDialogTable(lua_State* L) : m_pState(L), m_Table(L) {}

    template <class TValue>
    CDialogTable& Set(const char* pszKey, TValue value)
    {
        m_Table.Set(Unscramble(pszKey), std::move(value));
        return *this;
    }

    // PushLines leaves the inner table on top of the stack, from where SetFromTop files it, so
    // nothing may be pushed between the two calls.
    CDialogTable& SetLines(const char* pszKey, const TextLines& lines)
    {
        PushLines(m_pState, lines);
        m_Table.SetFromTop(Unscramble(pszKey));
        return *this;
    }

    CDialogTable& SetRewards(const stRewardText& rewards)
    {
        return Set(SCRAMBLED("szReward"), rewards.strText)
            .Set(SCRAMBLED("szChoice"), rewards.strChoiceText)
            .Set(SCRAMBLED("nRewardCount"), rewards.items.size());
    }

    // Set unscrambles its key, so a key written in clear, such as itemIndex, has to go in through
    // this.
    CLuaTable& Plain() { return m_Table; }

private:
    lua_State* m_pState;
    CLuaTable m_Table;
};

/// The texts of one task.
struct stWording {
    // Built as stWording{book, task}. The other members derive from these two in order, so these
    // must stay first and resMgr must precede texts. The task needs a description row, since
    // GetDesc is dereferenced here.
    CQuestBook& book;
    const CTask& task;
    const CTaskResMgr& resMgr = book.ResMgr();
    const stTaskDescRow& row = *task.GetDesc();
    const stTaskTextRow& texts = resMgr.GetTaskTextRow(task.GetId());

    std::string Expanded(std::string_view text, ETextStyle eStyle) const
    {
        return resMgr.ExpandTaskText(text, task.GetId(), eStyle);
    }

    std::string Paragraph(std::string_view text, ETextStyle eStyle) const
    {
        return Expanded(Fill(PARAGRAPH, text), eStyle);
    }

    std::string BorderParagraph(std::string_view text, ETextStyle eStyle) const
    {
        return Expanded(Fill(BORDER_PARAGRAPH, BorderZoneOf(book, task), text), eStyle);
    }

    /// The variant's text for a task that the server describes, else the task's own.
    std::string ServerTextOr(ETextColumn eColumn, std::string_view ownText) const
    {
        return task.UsesServerDesc() ? ServerTextOf(book, task, eColumn) : std::string(ownText);
    }

    // A royal task is named by its variant. Until it has one, the title is the bare format around
    // an empty string.
    std::string Title() const
    {
        if (row.nType != TASK_TYPE_ROYAL)
            return Fill(TITLE, OrEmpty(texts.pszName));
        return Fill(TITLE, task.GetVariant() ? TextOf(task.GetVariant()->szTitle) : "");
    }

    std::string Npc(int32_t nNpcId) const
    {
        const stTaskNpcRow* pNpc = resMgr.FindNpcRow(nNpcId);
        return pNpc ? resMgr.StyledName(LINK_NPC, nNpcId, TextOf(pNpc->szPanelName), ETextStyle::Link)
                    : Fill(GREYED, Unscramble(UNKNOWN_NPC));
    }

    // Guild tasks show no ring position even when they are ring tasks. Index 3 of 10 gives 第3/10环.
    std::string Ring() const
    {
        const bool bShown = task.IsRing() && row.nType != TASK_TYPE_GUILD;
        return bShown ? Fill(RING_POSITION, task.GetRingIndex(), task.GetRingMax()) : "";
    }

    std::string TimeLeft() const
    {
        const bool bClockRuns = row.nTimeLimit >= 1 && task.GetElapsedMs() >= 1 && task.GetTimeLimitMs() >= 1;
        if (!bClockRuns || (task.GetState() != TASK_IN_PROGRESS && row.bTimeOnlyInProgress))
            return {};
        // Whole seconds, rounded down, so the last fraction of a second already reads as time up.
        // 3725 seconds give 01:02:05: 3725 / 3600 is 1, 62 % 60 is 2 and 3725 % 60 is 5.
        const int32_t nSeconds = (task.GetTimeLimitMs() - task.GetElapsedMs()) / MS_PER_SECOND;
        return nSeconds > 0 ? Fill(TIME_LEFT, nSeconds / 3600, nSeconds / 60 % 60, nSeconds % 60)
                            : Unscramble(TIME_IS_UP);
    }

    std::string Prerequisites() const
    {
        // Ids that the book does not find are skipped. The joiner goes before each name but the
        // first, and without names there is no line at all.
        std::string strNames;
        for (const int32_t nTaskId : SplitPrerequisites(row).vecTaskIds) {
            if (const CTask* pEarlier = book.FindTask(nTaskId))
                strNames += (strNames.empty() ? "" : Unscramble(NAME_JOINER)) + pEarlier->GetName();
        }
        return strNames.empty() ? "" : Fill(PREREQUISITES, strNames);
    }

    std::string Story() const
    {
        const char* pszHint = GetPracticeHint(book, task.GetId());
        return Paragraph(pszHint ? pszHint : ServerTextOr(COLUMN_DESCRIPTION, OrEmpty(texts.pszDescription)),
                         ETextStyle::Plain);
    }

    std::string RewardPreface() const
    {
        // The line break comes only after a text, so that rewards without a preface do not start
        // with an empty line.
        return OrEmpty(texts.pszReward).empty() ? "" : texts.pszReward + std::string(Unscramble(LINE_BREAK));
    }

    std::string GoalHead() const
    {
        if (row.nType == TASK_TYPE_BORDER)
            return BorderParagraph(OrEmpty(texts.pszGoal), ETextStyle::Link);
        return Paragraph(ServerTextOr(COLUMN_GOAL, OrEmpty(texts.pszGoal)), ETextStyle::Link);
    }

    TextLines Goals() const
    {
        // These two kinds show a single line from the run data instead of objectives. It is just
        // the indent when there is no such text.
        if (book.IsPracticeTask(task.GetId()) || IsRandomEntranceTask(book, task.GetId()))
            return {Fill(PARAGRAPH, GetRunDataText(book, task.GetId()).value_or(""))};
        TextLines lines = BuildObjectiveLines(book, task, EGoalStyle::Dialog);
        lines.insert(lines.begin(), GoalHead());
        if (row.nType == TASK_TYPE_FAMILY)
            lines.push_back(Fill(FAMILY_COUNTER, task.GetCounterValue()));
        return lines;
    }

    std::string Opening() const
    {
        // The stock phrase stands in for an empty text of the task's own. Practice tasks use
        // neither, as their opening is built from the counter.
        const std::string strOwn = TextOr(OrEmpty(texts.pszOpening), NO_OPENING);
        if (row.nType == TASK_TYPE_BORDER)
            return BorderParagraph(strOwn, ETextStyle::Highlight);
        if (row.nType == TASK_TYPE_PRACTICE)
            return Fill(PRACTICE_OPENING, task.GetCounterValue());
        return Paragraph(ServerTextOr(COLUMN_OPENING, strOwn), ETextStyle::Highlight);
    }

    std::string Thanks() const
    {
        // Stricter than ServerTextOr: the variant's row must exist as well, otherwise the task's
        // own thanks or the stock phrase are used.
        const bool bVariant = task.UsesServerDesc() && resMgr.FindServerTextRow(task.GetServerValue());
        return Paragraph(bVariant ? ServerTextOf(book, task, COLUMN_SUBMIT)
                                  : TextOr(OrEmpty(texts.pszSubmit), NO_THANKS),
                         ETextStyle::Highlight);
    }
};

} // namespace

void PushLines(lua_State* L, const TextLines& lines)
{
    // Three lines get the keys 0, 1 and 2. Lua's length operator counts from 1, so the callers
    // send the number of lines beside the table.
    CLuaTable table(L);
    for (size_t i = 0; i < lines.size(); ++i)
        table.Set(i, std::string_view(lines[i]));
}

void PushTaskDetail(lua_State* L, CQuestBook& book, const CTask& task, int32_t nList, const stTaskListLine& line)
{
    // Failure is read from the start of the list line's text, not from the task's state, so the
    // list must go on marking failed tasks with this prefix.
    const bool bFailed = StartsWithNoCase(line.strText, Unscramble(FAILED_PREFIX));
    const stWording wording{book, task};
    const stSplitRewards rewards = SplitRewardItems(book, task.GetId());
    const TextLines goals = wording.Goals();
    CDialogTable(L)
        .Set(SCRAMBLED("nType"), task.GetType())
        .Set(SCRAMBLED("szTitle"), wording.Title())
        .Set(SCRAMBLED("szAcceptNpc"), wording.Npc(wording.row.nAcceptNpcId))
        .Set(SCRAMBLED("szSubmitNpc"), wording.Npc(wording.row.nSubmitNpcId))
        .Set(SCRAMBLED("bCanFinishAtOnce"),
             task.GetType() == TASK_TYPE_TERRITORY && task.GetState() == TASK_IN_PROGRESS)
        .Set(SCRAMBLED("nTaskId"), task.GetId())
        .Set(SCRAMBLED("szRing"), wording.Ring())
        .Set(SCRAMBLED("szTimeLeft"), wording.TimeLeft())
        .Set(SCRAMBLED("szPrerequisites"), nList == LIST_OFFERED ? wording.Prerequisites() : "")
        .Set(SCRAMBLED("szText"), wording.Story())
        .Set(SCRAMBLED("szReward"), wording.RewardPreface() + rewards.strText)
        .Set(SCRAMBLED("nFixedCount"), rewards.fixedItems.size())
        .Set(SCRAMBLED("szChoice"), rewards.strChoiceText)
        .Set(SCRAMBLED("nChoiceCount"), rewards.choiceItems.size())
        .Set(SCRAMBLED("nFailed"), int32_t{bFailed})
        .SetLines(SCRAMBLED("tGoals"), goals)
        .Set(SCRAMBLED("nGoalCount"), goals.size());
}

void PushAcceptDialog(lua_State* L, CQuestBook& book, const CTask& task)
{
    // nFromServer goes out as 0 or 1, and Lua takes 0 for true, so a script has to compare it with
    // a number.
    CDialogTable(L)
        .Set(SCRAMBLED("szText"), stWording{book, task}.Opening())
        .SetRewards(BuildRewardText(book, task.GetId()))
        .Set(SCRAMBLED("nFromServer"), int32_t{task.UsesServerDesc()});
}

void PushTaskDescription(lua_State* L, CQuestBook& book, const CTask& task)
{
    // A task without a text row is allowed here. A missing row and an empty description both give
    // NO_DESCRIPTION.
    const stTaskTextRow* pTexts = task.GetTextRow();
    const std::string strText = Fill(PARAGRAPH, TextOr(pTexts ? OrEmpty(pTexts->pszDescription) : "", NO_DESCRIPTION));
    CDialogTable(L).Set(SCRAMBLED("szText"), book.ResMgr().ExpandTaskText(strText, task.GetId(), ETextStyle::Link));
}

void PushSubmitDialog(lua_State* L, CQuestBook& book, const CTask& task, CHandInSlots& slots)
{
    // This has to run first, because it records the needs that FirstNeededInBag looks up below.
    const TextLines needs = slots.AskFor(task);
    CDialogTable table(L);
    table.Set(SCRAMBLED("szText"), stWording{book, task}.Thanks())
        .SetRewards(BuildRewardText(book, task.GetId()))
        .Set(SCRAMBLED("nNeededCount"), needs.size());
    // A task that asks for nothing leaves both keys nil.
    if (!needs.empty())
        table.SetLines(SCRAMBLED("tNeeded"), needs).Plain().Set("itemIndex", slots.FirstNeededInBag());
}
