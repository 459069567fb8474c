#include "questbook/texts/ListTexts.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/RingNumber.h"

namespace {

constexpr const char* ROYAL_NAME = "皇榜任务";
constexpr const char* PRACTICE_NAME = SCRAMBLED("修炼任务第%s环");
constexpr const char* FAMILY_NAME = SCRAMBLED("家族任务第%s环");
constexpr const char* TERRITORY_NAME = SCRAMBLED("领地任务第%s环");
constexpr const char* NAMELESS_LABEL = SCRAMBLED("任务%d");

struct stLabelFormats {
    const char* pszWithLevel;
    const char* pszPlain;
};

constexpr stLabelFormats OPEN_LABEL{SCRAMBLED("[%d]%s"), SCRAMBLED("%s")};
constexpr stLabelFormats COMPLETE_LABEL{SCRAMBLED("[%d]%s（完成）"), SCRAMBLED("%s（完成）")};
constexpr stLabelFormats FAILED_LABEL{SCRAMBLED("/C30[%d]%s（失败）"), SCRAMBLED("/C30%s（失败）")};

constexpr const char* OPEN_TITLE = SCRAMBLED("/C43/<task=%d>%s/<>/C00");
constexpr const char* COMPLETE_TITLE = SCRAMBLED("/C16/<task=%d>%s（完成）/<>/C00");
constexpr const char* GOAL_LINE = SCRAMBLED("  %s");
constexpr const char* SUBMIT_LINE = SCRAMBLED("  回复%s");
constexpr const char* TALK_LINE = SCRAMBLED("  拜访%s");

constexpr const char* OFFER_LINE = SCRAMBLED("%s%s：%s");
constexpr const char* OFFER_SEPARATOR = SCRAMBLED("\n");
constexpr const char* NO_GIVER = SCRAMBLED("自动领取");
constexpr size_t OFFER_TEXT_SIZE = 2560;

std::string LabelName(const CTask& task, const stTaskTextRow& texts)
{
    if (task.GetType() == TASK_TYPE_PRACTICE)
        return Fill(PRACTICE_NAME, FormatRingNumber(task.GetRingIndex()));
    return std::string(task.GetType() == TASK_TYPE_ROYAL ? ROYAL_NAME : OrEmpty(texts.pszName));
}

const stLabelFormats& LabelFormats(int32_t nState)
{
    return nState == TASK_COMPLETE ? COMPLETE_LABEL : nState == TASK_FAILED ? FAILED_LABEL : OPEN_LABEL;
}

std::string TraceName(const CTask& task)
{
    switch (task.GetType()) {
    case TASK_TYPE_FAMILY:
        return Fill(FAMILY_NAME, FormatRingNumber(task.GetRingIndex()));
    case TASK_TYPE_PRACTICE:
        return Fill(PRACTICE_NAME, FormatRingNumber(task.GetRingIndex()));
    case TASK_TYPE_TERRITORY:
        return Fill(TERRITORY_NAME, FormatRingNumber(task.GetRingIndex()));
    case TASK_TYPE_ROYAL:
        return std::string(task.GetVariant() ? TextOf(task.GetVariant()->szTitle) : "");
    default:
        return Clipped(task.GetName());
    }
}

std::optional<std::string> NpcLink(const CTaskResMgr& resMgr, int32_t nNpcId)
{
    const stTaskNpcRow* pNpc = resMgr.FindNpcRow(nNpcId);
    if (!pNpc)
        return std::nullopt;
    return resMgr.StyledName(LINK_NPC, nNpcId, TextOf(pNpc->szName), ETextStyle::Link);
}

void AppendNextSteps(CQuestBook& book, const CTask& task, TextLines& lines)
{
    const auto appendNpc = [&](const char* pszFormat, int32_t nNpcId) {
        if (const auto link = NpcLink(book.ResMgr(), nNpcId))
            lines.push_back(Fill(pszFormat, *link));
    };
    const stObjectiveRecord* pFirst =
        task.UsesServerDesc() && task.GetVariant() ? &task.GetVariant()->aObjectives[0] : nullptr;
    if (task.GetState() == TASK_COMPLETE)
        return appendNpc(SUBMIT_LINE, pFirst ? pFirst->nSubmitNpcId : task.GetDesc()->nSubmitNpcId);

    for (const std::string& strGoal : BuildObjectiveLines(book, task, EGoalStyle::Trace))
        lines.push_back(Fill(GOAL_LINE, strGoal));
    if (pFirst && pFirst->nKind == OBJECTIVE_TALK)
        appendNpc(TALK_LINE, pFirst->nTarget);
}

int32_t CategoryOf(const stTaskDescRow& row)
{
    return row.nType == TASK_TYPE_STORY ? CATEGORY_STORY : row.nType == TASK_TYPE_SIDE ? CATEGORY_SIDE : CATEGORY_OTHER;
}

} // namespace

std::string FormatTaskLineText(CQuestBook& book, const CTask& task)
{
    const stTaskTextRow& texts = book.ResMgr().GetTaskTextRow(task.GetId());
    if (texts.nId != task.GetId() && task.GetType() != TASK_TYPE_ROYAL)
        return Fill(NAMELESS_LABEL, task.GetId());
    const stLabelFormats& formats = LabelFormats(task.GetState());
    const int32_t nLevel = task.GetDesc()->nLevel;
    const std::string strName = LabelName(task, texts);
    return Clipped(nLevel != 0 ? Fill(formats.pszWithLevel, nLevel, strName) : Fill(formats.pszPlain, strName));
}

void AppendTraceLines(CQuestBook& book, TextLines& lines)
{
    for (const CTask* pTask : book.TaskMgr().GetActiveTasks()) {
        const char* pszTitle = pTask->GetState() == TASK_COMPLETE ? COMPLETE_TITLE : OPEN_TITLE;
        lines.push_back(Fill(pszTitle, pTask->GetId(), TraceName(*pTask)));
        AppendNextSteps(book, *pTask, lines);
    }
}

stAcceptableText BuildAcceptableText(CQuestBook& book, int32_t nCategory, int32_t nMinLevel)
{
    stAcceptableText offers;
    for (const int32_t nTaskId : book.TaskMgr().GetAvailableAtNpcIds()) {
        const char* pszName = book.ResMgr().GetTaskName(nTaskId);
        const stTaskDescRow& row = *book.FindTask(nTaskId)->GetDesc();
        if ((nMinLevel != NO_LEVEL_FILTER && row.nLevel < nMinLevel) || CategoryOf(row) != nCategory)
            continue;
        const std::string strLine =
            Fill(OFFER_LINE, offers.nCount++ == 0 ? "" : Unscramble(OFFER_SEPARATOR),
                 NpcLink(book.ResMgr(), row.nAcceptNpcId).value_or(Unscramble(NO_GIVER)), pszName);
        if (offers.strText.size() + strLine.size() < OFFER_TEXT_SIZE)
            offers.strText += strLine;
    }
    return offers;
}
