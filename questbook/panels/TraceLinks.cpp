/*
 * Answers clicks and hovers on the links of the trace list by firing UI events. Each link is first
 * split into a key and a value. A left click on a task link looks up the task, picks its goal by
 * the task's type and sends the text to the task tip. A hover leaves the text to the trace header.
 */
#include "questbook/panels/TraceLinks.h"

#include "kernel/CharStr.h"
#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/ListTexts.h"
#include "questbook/texts/RunTexts.h"
#include "questbook/texts/TraceHeader.h"

namespace {

constexpr const char* NO_GOAL = SCRAMBLED("暂无任务目标");
constexpr const char* BORDER_GOAL = SCRAMBLED("前往%s：%s");
constexpr const char* FAMILY_COUNTER = SCRAMBLED("今日已完成%d次\n");
constexpr const char* TABLE_LINE_BREAK = SCRAMBLED("\\n");

constexpr const char* TASK_TIP_ARGUMENTS = SCRAMBLED("%d,'%s'");
constexpr const char* TEXT_ARGUMENT = SCRAMBLED("'%s'");
constexpr const char* TASK_TIP_NAME = SCRAMBLED("TaskTraceTip");

constexpr int32_t LEFT_CLICK = 1;

// Each buffer is as large as the whole link, so neither part of it can outgrow its own.
struct stLink {
    explicit stLink(const stLinkRecord& record)
    {
        ParseLinkKeyValue(std::string(TextOf(record.szLink)).c_str(), szValue, szKey);
    }

    char szKey[sizeof(stLinkRecord::szLink)];
    char szValue[sizeof(stLinkRecord::szLink)];
};

/// The tables' colours are meant for the dialog's paper, and cannot be read on a tip.
std::string WithoutColours(std::string_view text)
{
    // A code is "/C" and two more characters: "/C12" becomes "/C00", and the length of the text
    // stays the same.
    constexpr size_t CODE_LENGTH = 4;
    std::string strText(ClipText(text, MAX_PANEL_TEXT_BYTES));
    // Adding to i, not subtracting from the size, keeps texts shorter than a code from wrapping
    // around. A code cut off at the end is left as it is.
    for (size_t i = 0; i + CODE_LENGTH <= strText.size(); ++i) {
        if (strText[i] == '/' && strText[i + 1] == 'C')
            strText[i + 2] = strText[i + 3] = '0';
    }
    return strText;
}

std::string GoalOf(CQuestBook& book, const CTask& task)
{
    const stTaskTextRow& texts = book.ResMgr().GetTaskTextRow(task.GetId());
    // A lambda, so that the table's text is expanded only for the kinds of task that show it.
    const auto ownGoal = [&] {
        return book.ResMgr().ExpandTaskText(WithoutColours(OrEmpty(texts.pszGoal)), task.GetId(), ETextStyle::Link);
    };
    if (task.GetType() == TASK_TYPE_PRACTICE || task.GetType() == TASK_TYPE_RANDOM_ENTRANCE)
        return GetRunDataText(book, task.GetId()).value_or(Unscramble(NO_GOAL));
    if (task.GetType() == TASK_TYPE_BORDER)
        return Fill(BORDER_GOAL, BorderZoneOf(book, task), ownGoal());
    return task.UsesServerDesc() ? ServerTextOf(book, task, COLUMN_GOAL) : ownGoal();
}

void OpenTaskTip(CQuestBook& book, const CTask& task)
{
    // A family task's tip begins with its counter: 3 gives "今日已完成3次" on a line of its own.
    std::string strTip = task.GetType() == TASK_TYPE_FAMILY ? Fill(FAMILY_COUNTER, task.GetCounterValue()) : "";
    // The tables write a line break as a backslash and an n, two characters that are replaced
    // here.
    strTip += ReplaceAll(GoalOf(book, task), Unscramble(TABLE_LINE_BREAK), Unscramble(LINE_BREAK));
    // Clipped before it is escaped, since a cut made afterwards could split an escape. The
    // escaping is needed because the text stands between single quotes.
    book.Host().FireUIEvent(UIE_OnOpenTaskTraceTip, Unscramble(TASK_TIP_ARGUMENTS), task.GetId(),
                            Escaped(Clipped(strTip)).c_str());
}

} // namespace

void OnLinkClicked(CQuestBook& book, const stLinkRecord& record)
{
    const stLink link(record);
    if (record.nClickKind == LEFT_CLICK && TextOf(link.szKey) == Unscramble(TASK_LINK_KEY) && link.szValue[0]) {
        if (const CTask* pTask = book.FindTask(LeadingInt(link.szValue)))
            OpenTaskTip(book, *pTask);
    }
    // Fired for every click, after the tip's own event, even when no tip was opened.
    book.Host().FireUIEvent(UIE_OnCheckClosePPTips, Unscramble(TEXT_ARGUMENT), Unscramble(TASK_TIP_NAME));
}

bool OnLinkHovered(CQuestBook& book, const CTraceHeader& header, const stLinkRecord& record)
{
    const stLink link(record);
    const std::string strTip = header.TipOfLink(link.szKey, link.szValue);
    if (!strTip.empty())
        book.Host().FireUIEvent(UIE_OnShowCursorTips, Unscramble(TEXT_ARGUMENT), Escaped(strTip).c_str());
    return !strTip.empty();
}
