#include "questbook/texts/FollowUpOffer.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/texts/DialogEntries.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/TaskResMgr.h"
#include "questbook/texts/TextSections.h"

namespace {

constexpr const char* RING_PAGE =
    "[%dD]%s\n    您今天已经领取了/C16%d/C00次任务.[/%dD]                       [%dA]我要领取任务[/%dA]";
constexpr const char* DIALOG_NAME = SCRAMBLED("FollowUpTask");
constexpr const char* TITLE_ON_EMPTY_PAGE = SCRAMBLED("/C16【%s】/C00");
constexpr const char* TITLE_BELOW_TEXT = SCRAMBLED("\n\n/C16【%s】/C00");

/// A family ring's first page also tells how many runs the player has had today.
std::string OpeningText(const CTaskResMgr& resMgr, const CTask& task)
{
    std::string strText(OrEmpty(resMgr.GetTaskTextRow(task.GetId()).pszOpening));
    if (task.GetType() == TASK_TYPE_FAMILY) {
        const std::string strFirstPage(GetTextSection(1, strText, ESectionKind::Page).value_or(""));
        const std::string strHead = Format(RING_PAGE, 1, strFirstPage.c_str(), task.GetCounterValue(), 1, 1, 1);
        strText = PrependSections(strHead, DropFirstSection(strText));
    }
    return resMgr.ExpandTaskText(strText, task.GetId());
}

void DescribeTask(const CTaskResMgr& resMgr, const stTaskDescRow& row, stNpcDialogEntry& page)
{
    const char* pszTitle = TrimText(TextOf(page.szPage)).empty() ? TITLE_ON_EMPTY_PAGE : TITLE_BELOW_TEXT;
    AppendRewardText(page, Fill(pszTitle, resMgr.GetTaskName(row.nId)));
    resMgr.AppendGoalText(row, page);
    AppendRewardSummary(row, page);
}

} // namespace

void OfferFollowUp(CQuestBook& book, const CTask& submitted)
{
    const int32_t nNextId = submitted.GetDesc()->nFollowUpId;
    if (nNextId == 0 || !book.Host().pNpcDialog || !book.CanAcceptTask(nNextId))
        return;
    CTaskResMgr& resMgr = book.ResMgr();
    const CTask& next = *book.FindTask(nNextId);
    const stTaskDescRow& row = *next.GetDesc();

    const auto pDialog = std::make_unique<stNpcDialog>();
    AddEntry(*pDialog, DIALOG_NO_PARENT, DIALOG_ROOT_ID);
    const bool bEndsInClose =
        resMgr.AddTextPages(row, *pDialog, OpeningText(resMgr, next), EPageKind::Accept, row.nType == TASK_TYPE_FAMILY);

    stNpcDialogEntry& accept = pDialog->aEntries[pDialog->nCount - (bEndsInClose ? 2 : 1)];
    LinkToTask(accept, TASK_COMMAND_ACCEPT, row);
    stNpcDialogEntry* pPage = FindEntryById(*pDialog, accept.nParentId);
    accept.nIcon = !pPage && submitted.IsRepeatable() ? DIALOG_ICON_AVAILABLE_AGAIN : DIALOG_ICON_AVAILABLE;
    if (pPage)
        DescribeTask(resMgr, row, *pPage);
    book.Host().pNpcDialog->OpenDialog(pDialog.get(), Unscramble(DIALOG_NAME), row.nAcceptNpcId, 0);
}
