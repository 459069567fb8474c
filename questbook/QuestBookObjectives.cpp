// The host's calls that concern one kind of objective in all the tasks in progress.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/RingNumber.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

// The fallback for a task without a submit text; it says that the speaker already knows of the
// matter.
constexpr const char* NOTHING_TO_SAY = SCRAMBLED("你来了，此事我已知晓。");
// The placeholder takes the ring number written out by FormatRingNumber.
constexpr const char* RING_TITLE = SCRAMBLED("家族任务第%s环");

// Counted in bytes, not characters, so Chinese names reach it after far fewer characters than
// Latin ones.
constexpr size_t MAX_GRADE_NAME_BYTES = 23;
/// The grade that marks a variant in which the player only talks to someone.
constexpr uint8_t GRADE_OF_TALKS = 1;

// Returns an empty list while the module is not running, which makes the walks below do nothing
// then. The list is a copy, so the manager may change its own during a walk, but the tasks still
// belong to the manager.
std::vector<CTask*> TasksInProgress(const CQuestBook& book)
{
    return book.IsRunning() ? book.TaskMgr().GetTasksInProgress() : std::vector<CTask*>();
}

/// The row's objectives, up to the first place that is empty.
std::span<const stObjectiveRecord> ListedObjectives(const CTask& task)
{
    // The span points into the task's description and must not outlive it. Kinds of talk, none,
    // talk give just the first record, and a row without an empty place gives the whole array.
    const auto& records = task.GetDesc()->aObjectives;
    return {records, std::ranges::find(records, OBJECTIVE_NONE, &stObjectiveRecord::nKind)};
}

std::string GradeName(const stGradeRow& row, int32_t nValue)
{
    // Goes from the last grade to the first and takes the first whose minimum is reached, so the
    // row must list its minimums in rising order. With minimums 0, 100 and 500, a value of 250
    // fails 500 and takes the grade at 100.
    for (auto grade = std::rbegin(row.aGrades); grade != std::rend(row.aGrades); ++grade) {
        if (nValue >= grade->nMinValue)
            return std::string(ClipText(TextOf(grade->szName), MAX_GRADE_NAME_BYTES));
    }
    // Reached when the value is below each minimum in the row.
    return {};
}

ptrdiff_t CountTalksTo(const CTask& task, int32_t nNpcId)
{
    // A task described by the local table can name the NPC in several objectives, and each counts.
    // A server variant is judged by its first objective alone, so it gives 0 or 1.
    if (!task.UsesServerDesc()) {
        return std::ranges::count_if(ListedObjectives(task), [&](const stObjectiveRecord& objective) {
            return objective.nKind == OBJECTIVE_TALK && objective.nTarget == nNpcId;
        });
    }
    const stServerVariantRow* pVariant = task.GetVariant();
    return pVariant && static_cast<uint8_t>(pVariant->nGrade) == GRADE_OF_TALKS &&
           pVariant->aObjectives[0].nTarget == nNpcId;
}

/// Nothing for a family ring whose position has no title.
std::optional<std::string> TalkTitle(const CTask& task)
{
    if (task.GetType() != TASK_TYPE_FAMILY)
        return task.GetName();
    // The range is tested before formatting, since there are numerals only up to
    // LAST_RING_NUMERAL.
    if (task.GetRingIndex() < 0 || task.GetRingIndex() > LAST_RING_NUMERAL)
        return std::nullopt;
    return Fill(RING_TITLE, FormatRingNumber(task.GetRingIndex()));
}

std::string TalkText(const CTaskResMgr& resMgr, const CTask& task)
{
    const stTaskTextRow* pTexts = task.GetTextRow();
    // A missing row and an empty submit text are treated alike.
    if (!pTexts || OrEmpty(pTexts->pszSubmit).empty())
        return Unscramble(NOTHING_TO_SAY);
    if (!task.UsesServerDesc())
        return resMgr.ExpandTaskText(OrEmpty(pTexts->pszSubmit), task.GetId());
    // With a server description the text is first built from the instance id and the server's
    // value, then expanded like a local one.
    return resMgr.ExpandTaskText(
        resMgr.BuildNpcDialogText(task.GetId(), task.GetInstanceId(), task.GetServerValue(), COLUMN_SUBMIT),
        task.GetId());
}

} // namespace

void CQuestBook::ReportAreaReached(int32_t nMapId, int32_t nAreaId)
{
    for (const CTask* pTask : TasksInProgress(*this)) {
        for (const stObjectiveRecord& objective : ListedObjectives(*pTask)) {
            // Map and area must both match. The report names the task and not the objective, so
            // one goes out per matching record.
            if (objective.nKind == OBJECTIVE_REACH_AREA && objective.nTarget == nMapId &&
                objective.nSecondTarget == nAreaId)
                m_pNetLogic->SendAreaReport(pTask->GetId());
        }
    }
}

void CQuestBook::ShowLevelObjectiveTips(int32_t nLevel)
{
    for (const CTask* pTask : TasksInProgress(*this)) {
        // Goes over the whole array; empty places drop out by the test of their kind.
        for (const stObjectiveRecord& objective : pTask->GetDesc()->aObjectives) {
            // For this kind nCount is the level required. At level 10 a requirement of 12 shows a
            // tip with 10 and 12, and at level 12 nothing is shown.
            if (objective.nKind == OBJECTIVE_LEVEL && objective.nCount > nLevel)
                m_Host.ShowProgressTip(pTask->GetName(), std::to_string(nLevel), std::to_string(objective.nCount));
        }
    }
}

void CQuestBook::ShowGradeObjectiveTips(int32_t nKey, int32_t nValue)
{
    // Without the row the grades have no names to show, so no task is looked at.
    const stGradeRow* pGrades = m_pResMgr->FindGradeRow(nKey);
    if (!pGrades)
        return;
    for (const CTask* pTask : TasksInProgress(*this)) {
        for (const stObjectiveRecord& objective : ListedObjectives(*pTask)) {
            // Both numbers are values on the grade scale and are turned into names for the tip,
            // which appears only while the requirement is unmet.
            if (objective.nKind == OBJECTIVE_GRADE && objective.nTarget == nKey && objective.nCount > nValue)
                m_Host.ShowProgressTip(pTask->GetName(), GradeName(*pGrades, nValue),
                                       GradeName(*pGrades, objective.nCount));
        }
    }
}

int32_t CQuestBook::GetTalkTexts(stTalkText* pTexts, int32_t nMaxCount, int32_t nNpcId)
{
    int32_t nCount = 0;
    for (const CTask* pTask : TasksInProgress(*this)) {
        // Writes one entry per matching objective, so a task that names the NPC twice fills two
        // entries.
        for (auto nTalks = CountTalksTo(*pTask, nNpcId); nTalks > 0; --nTalks) {
            const auto title = TalkTitle(*pTask);
            if (!title || !pTexts || nCount >= nMaxCount)
                return nCount;
            CopyText(pTexts[nCount].szTitle, *title);
            // The count rises only here, after the title went into the same entry. Raising it
            // earlier would split title and text between two entries.
            CopyText(pTexts[nCount++].szText, TalkText(*m_pResMgr, *pTask));
        }
    }
    return nCount;
}

int32_t CQuestBook::GetKindObjectives(std::vector<stKindObjective>& vecOut, int32_t nKey)
{
    for (const CTask* pTask : TasksInProgress(*this)) {
        // Taken from the task's type and not from the objective, so an escort objective in a task
        // of another type is reported with false.
        const bool bEscort = IsAnyOf(pTask->GetType(), {TASK_TYPE_ESCORT, TASK_TYPE_GUILD_ESCORT});
        for (const stObjectiveRecord& objective : ListedObjectives(*pTask)) {
            if (IsAnyOf(objective.nKind, {OBJECTIVE_ESCORT, OBJECTIVE_PROTECT}) && objective.nSecondTarget == nKey)
                vecOut.push_back({m_pResMgr->GetTaskName(pTask->GetId()), objective.nTarget, pTask->GetId(),
                                  objective.nCount, bEscort});
        }
    }
    // Counts what the vector held before the call as well, so pass an empty one to get the number
    // found.
    return static_cast<int32_t>(vecOut.size());
}
