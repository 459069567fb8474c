// The other modules' questions to QuestBook, with arguments from the input. Every text and record that comes back is
// read whole, so that a sanitizer sees one that points at freed or foreign memory.

#include "fuzz/questbook/PeerQueries.h"

#include "fuzz/support/FuzzReads.h"

#include "modules/ActivityRow.h"
#include "modules/IQuestBook.h"
#include "modules/ITurnplateLottery.h"
#include "questbook/tasks/TaskRows.h"

#include <cstring>

namespace {

/// The most records a caller's array holds in these questions.
constexpr int32_t MOST_RECORDS = 4;

// A task may come without a text row, and then there is nothing to read. The texts are reached
// through the row's own pointers, so the row and every text must still be alive when this runs.
void ReadTextRow(const stTaskTextRow* pRow)
{
    if (!pRow)
        return;
    for (const char* pszText :
         {pRow->pszName, pRow->pszOpening, pRow->pszDeclined, pRow->pszAccepted, pRow->pszUnfinished, pRow->pszSubmit,
          pRow->pszFailed, pRow->pszSubmitted, pRow->pszDescription, pRow->pszGoal, pRow->pszReward})
        ReadText(pszText);
}

// Goes on from the plain values to what the task points at: its description record, and the text
// row, which may be null.
void AskTask(const ITask& task)
{
    Use({task.GetId(), task.GetInstanceId(), task.GetState(), task.HasTimer(), task.GetElapsedMs(),
         task.GetTimeLimitMs(), task.UsesServerDesc(), task.IsSpecialType(), task.IsRing(), task.GetRingMax(),
         task.GetRingIndex(), task.IsRepeatable(), task.GetCounterValue(), task.GetCounterMax(), task.CanAccept()});
    ReadRecord(task.GetDesc());
    ReadTextRow(task.GetTextRow());
}

void AskTaskNpc(const ITaskNpc& npc, CFuzzInput& input)
{
    Use(npc.GetMarkState());
    const int32_t nCount = npc.GetCount();
    // Half the draws ask for an index from the input, which may be negative or huge, and the other
    // half for nCount itself, the first index past the end: with 3 tasks that is index 3.
    Use(npc.GetTaskId(input.Flag() ? input.Int() : nCount));
    // The cap of 64 bounds the time spent if the count comes back very large. A negative count
    // skips the loop.
    for (int32_t i = 0; i < nCount && i < 64; ++i)
        Use(npc.GetTaskId(i));
}

/// A caller's list of items and amounts, each in a block of exactly its size; either may be missing.
void CheckItemCounts(IQuestBook& book, CFuzzInput& input)
{
    const int32_t nTaskId = input.Int();
    const int32_t nCount = input.Byte() % (MOST_RECORDS + 1);
    // With a count of 0 this is still a block, but one without elements, so reading even its first
    // number is out of bounds. With 3 ids, a read of a fourth leaves the block.
    const auto pnIds = std::make_unique<int32_t[]>(nCount);
    const auto pnAmounts = std::make_unique<int32_t[]>(nCount);
    for (int32_t i = 0; i < nCount; ++i) {
        pnIds[i] = input.Int();
        pnAmounts[i] = input.Int();
    }
    // 240 of the 256 byte values pass the list, so about one call in sixteen lacks it. The two
    // lists are dropped independently, and nCount stays as it was even when a list is null.
    const bool bIds = input.Byte() < 240;
    const bool bAmounts = input.Byte() < 240;
    book.CheckItemCounts(nTaskId, nCount, bIds ? pnIds.get() : nullptr, bAmounts ? pnAmounts.get() : nullptr);
}

void GetTalkTexts(IQuestBook& book, CFuzzInput& input)
{
    const int32_t nMaxCount = input.Byte() % (MOST_RECORDS + 1);
    const auto pTexts = std::make_unique<stTalkText[]>(nMaxCount);
    const int32_t nCount = book.GetTalkTexts(input.Byte() < 240 ? pTexts.get() : nullptr, nMaxCount, input.Int());
    // The count that comes back is not trusted to fit the array: with room for 2 and an answer of
    // 5, only the first two texts are read.
    for (int32_t i = 0; i < nCount && i < nMaxCount; ++i)
        ReadText(pTexts[i].szText);
}

void GetKindObjectives(IQuestBook& book, CFuzzInput& input)
{
    // The list starts empty or with one blank entry, so QuestBook also meets a list that is
    // already in use. Whatever it holds after the call is read.
    std::vector<stKindObjective> vecObjectives(input.Byte() % 2);
    book.GetKindObjectives(vecObjectives, input.Int());
    for (const stKindObjective& objective : vecObjectives)
        ReadText(objective.pszTaskName);
}

void GetTaskNameAndLevel(IQuestBook& book, CFuzzInput& input)
{
    int32_t nLevel = 0;
    const int32_t nTaskId = input.Int();
    ReadText(book.GetTaskNameAndLevel(nTaskId, input.Flag() ? &nLevel : nullptr));
}

void QueryActivityList(IQuestBook& book, CFuzzInput& input)
{
    const auto pRow = std::make_unique<stActivityRow>();
    const int32_t nKey = input.Int();
    // Drawn ahead of the call, because C++ does not fix the order in which a call's arguments are
    // evaluated, and the same input must give the same question each time.
    const bool bRow = input.Flag();
    book.QueryActivityList(nKey, bRow ? pRow.get() : nullptr, input.Flag());
}

void UserValue(IQuestBook& book, CFuzzInput& input)
{
    const std::string strText = input.Text();
    const int32_t nValue = input.Int();
    book.SetUserValue(nValue, input.Byte() < 240 ? strText.c_str() : nullptr);
    // make_unique value-initialises the record, so the read below has a defined text even when
    // null was passed and nothing was filled in. Setting comes first, so the getter runs after a
    // value from this input was offered.
    const auto pValue = std::make_unique<stUserValue>();
    book.GetUserValue(input.Byte() < 240 ? pValue.get() : nullptr);
    ReadText(pValue->szText);
}

void Lists(IQuestBook& book, CFuzzInput& input)
{
    // Either empty or holding a single 7, so the list functions also see a caller's list with
    // something in it.
    std::vector<int32_t> vecIds(input.Byte() % 2, 7);
    switch (input.Byte() % 3) {
    case 0:
        book.GetFollowUps(input.Int(), vecIds);
        return;
    case 1:
        book.GetItemTasks(input.Int(), vecIds);
        return;
    default:
        book.GetUserIds(vecIds);
    }
}

void TaskQuestions(IQuestBook& book, CFuzzInput& input)
{
    const int32_t nTaskId = input.Int();
    const int32_t nOther = input.Int();
    // Asked whether or not the task exists, so unknown ids reach all of these. A braced list is
    // evaluated from left to right, which keeps the order of the calls fixed.
    Use({book.CanAcceptTask(nTaskId), book.IsTaskActive(nTaskId), book.GetTaskState(nTaskId), book.IsTaskDone(nTaskId),
         book.IsPracticeTask(nTaskId), book.GetObjectiveProgress(nTaskId, nOther),
         book.GetObjectivePrevious(nTaskId, nOther), book.CanAccept(nTaskId, input.Flag(), nOther)});
    if (const ITask* pTask = book.FindTask(nTaskId))
        AskTask(*pTask);
}

void NpcQuestions(IQuestBook& book, CFuzzInput& input)
{
    const int32_t nNpcId = input.Int();
    const int32_t nOther = input.Int();
    Use({book.IsNpcMarkNotReady(nNpcId), book.GetNpcMarkState(nNpcId), book.GetNpcMarkStateOr(nNpcId),
         book.NpcHasTasks(nNpcId), book.NpcListsTask(nNpcId, nOther), book.GetNpcOfferedTask(nNpcId),
         book.CountNpcTasksInState(nNpcId, nOther), book.HasActorEffects(nNpcId), book.IsTaskActorSpawned(nNpcId)});
    // Only an NPC that is found draws further input, so where the next question starts reading
    // depends on QuestBook's state.
    if (const ITaskNpc* pNpc = book.GetTaskNpc(nNpcId))
        AskTaskNpc(*pNpc, input);
}

void ItemQuestions(IQuestBook& book, CFuzzInput& input)
{
    const int32_t nItemId = input.Int();
    const std::string strName = input.Text();
    const int32_t nObjective = input.Int();
    Use({book.IsItemNeeded(nItemId), book.IsTaskItem(nItemId),
         book.UILogicCall(nItemId, input.Byte() < 240 ? strName.c_str() : nullptr, nObjective)});
}

void PlayerQuestions(IQuestBook& book, CFuzzInput& input)
{
    // The text is taken before the flag decides on null, so both choices use up the same input.
    const std::string strName = input.Text();
    Use({book.GetActiveTaskCount(), book.HasActiveTaskNamed(input.Flag() ? strName.c_str() : nullptr),
         book.GetPracticeRunsLeft(), book.HasActivePracticeTask(), book.HasActiveType4Task(), book.GetUILogicFlags(),
         book.GetLevelValue375(), book.GetLevelValue600(), book.GetLevelValue225(), book.GetMentorLevelValue()});
}

/// What other modules report to QuestBook, rather than ask.
void Reports(IQuestBook& book, CFuzzInput& input)
{
    // Both numbers are drawn before the choice, though the level tips need only the first, so each
    // report takes the same share of the input.
    const int32_t nFirst = input.Int();
    const int32_t nSecond = input.Int();
    switch (input.Byte() % 3) {
    case 0:
        return book.ShowLevelObjectiveTips(nFirst);
    case 1:
        return book.ShowGradeObjectiveTips(nFirst, nSecond);
    default:
        return book.ReportAreaReached(nFirst, nSecond);
    }
}

/// What the host asks of every module, and a frame after a long pause.
void AskModule(IModule& module, IUpdateAble& updated, CFuzzInput& input)
{
    ReadText(module.GetName());
    Use({module.GetId(), module.IsEnabled(), module.GetVersion(),
         module.Invoke(input.Int(), input.Int(), input.Int(), input.Int(), 0, 0)});
    // The mask clears the sign bit, so the time is never negative: -1 becomes 2147483647, and 100
    // stays 100.
    updated.Update(input.Int() & INT32_MAX);
}

// Gives AskModule the signature that the table below needs, and passes the book as both of the
// interfaces it takes.
void AskBookAsModule(IQuestBook& book, CFuzzInput& input)
{
    AskModule(book, book, input);
}

using Question = void (*)(IQuestBook&, CFuzzInput&);

// AskQuestBook picks from this table alone, so a new question is asked only once it is listed
// here, and it must match the signature of Question.
constexpr Question QUESTIONS[] = {
    TaskQuestions,     NpcQuestions,        ItemQuestions,     PlayerQuestions, CheckItemCounts, GetTalkTexts,    Lists,
    GetKindObjectives, GetTaskNameAndLevel, QueryActivityList, UserValue,       Reports,         AskBookAsModule,
};

} // namespace

// One byte value in eight goes to the lottery and the rest to QuestBook. If the chosen module is
// not found, nothing is asked, and the other is not tried instead.
void AskQuestBook(CFuzzSession& session)
{
    IModuleContainer* pModules = session.host.GetModuleMgr();
    // The lottery has nothing to be asked but what every module has.
    if (session.input.Byte() % 8 == 0) {
        if (auto* pLottery = FindModule<ITurnplateLottery>(pModules, "TurnplateLottery"))
            AskModule(*pLottery, *pLottery, session.input);
    } else if (auto* pBook = FindModule<IQuestBook>(pModules)) {
        session.input.OneOf(QUESTIONS)(*pBook, session.input);
    }
}
