#include "questbook/texts/RunTexts.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/texts/Fill.h"

namespace {

constexpr const char* PRACTICE_RUN = SCRAMBLED("前往%s（%d,%d）寻找%s，与%s对话后开始修炼");
constexpr const char* PRACTICE_HINT = SCRAMBLED("三人以上组队，由队长带领前往修炼地点，每天可修炼两轮。");

/// Puts the values, in order, in the places of "%s" and "%d". The format comes from a table, so printf never sees it.
std::string Substitute(std::string_view format, std::span<const std::string> values)
{
    std::string strText;
    for (size_t i = 0; i < format.size(); ++i) {
        const std::string_view pair = format.substr(i, 2);
        if (pair == "%%") {
            strText += format[++i];
        } else if ((pair == "%s" || pair == "%d") && !values.empty()) {
            strText += values.front();
            values = values.subspan(1);
            ++i;
        } else {
            strText += format[i];
        }
    }
    return strText;
}

} // namespace

std::optional<std::string> GetRunDataText(CQuestBook& book, int32_t nTaskId)
{
    const CTask* pTask = book.FindTask(nTaskId);
    const stRunData* pRun = pTask ? pTask->GetRunData() : nullptr;
    IResourceMgr* pResources = book.Host().pResources;
    if (!pRun || !pResources)
        return std::nullopt;
    const stMapRow* pMap = pResources->GetMapRow(pRun->nMapId);
    const char* pszPlace = pResources->GetNpcName(pRun->nPlaceNameId);
    if (!pMap || !pszPlace)
        return std::nullopt;

    const std::string values[] = {std::string(TextOf(pMap->szName)), std::to_string(pRun->nX / UNITS_PER_COORDINATE),
                                  std::to_string(pRun->nY / UNITS_PER_COORDINATE), pszPlace, pszPlace};
    const std::string_view format =
        book.IsPracticeTask(nTaskId) ? Unscramble(PRACTICE_RUN) : TextOf(pTask->GetDesc()->szRunDataFormat);
    return Clipped(Substitute(format, values));
}

const char* GetPracticeHint(CQuestBook& book, int32_t nTaskId)
{
    return book.IsPracticeTask(nTaskId) ? Unscramble(PRACTICE_HINT) : nullptr;
}

bool IsRandomEntranceTask(CQuestBook& book, int32_t nTaskId)
{
    const CTask* pTask = book.FindTask(nTaskId);
    return pTask && pTask->GetType() == TASK_TYPE_RANDOM_ENTRANCE;
}
