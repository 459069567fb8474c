// A task's text as a chain of dialog pages.

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/texts/DialogEntries.h"
#include "questbook/texts/GoalLines.h"
#include "questbook/texts/TaskResMgr.h"
#include "questbook/texts/TextSections.h"

namespace {

constexpr const char* CLOSE_LABEL = SCRAMBLED("我再想想");
constexpr const char* GOAL_HEADING = SCRAMBLED("\n/C16任务目标：/C00\n");

struct stPageLook {
    EPageKind eKind;
    EDialogGroup eGroup;
    EDialogGroup eCloseGroup;
    EDialogIcon eIcon;
    const char* pszPrefix;
    const char* pszFamilyPrefix = pszPrefix;
};

/// The last row serves any other kind too.
constexpr stPageLook PAGE_LOOKS[] = {
    {EPageKind::Progress, DIALOG_GROUP_SUBMIT, DIALOG_GROUP_SUBMIT, DIALOG_ICON_COMPLETE, SCRAMBLED("[进行中]"),
     SCRAMBLED("[本环进行中]")},
    {EPageKind::Accept, DIALOG_GROUP_ACCEPT, DIALOG_GROUP_ACCEPT, DIALOG_ICON_AVAILABLE, SCRAMBLED("[可接]")},
    {EPageKind::Failed, DIALOG_GROUP_FAILED, DIALOG_GROUP_FAILED, DIALOG_ICON_FAILED, SCRAMBLED("[失败]"),
     SCRAMBLED("[本环失败]")},
    {EPageKind::Restart, DIALOG_GROUP_FAILED, DIALOG_GROUP_SUBMIT, DIALOG_ICON_FAILED, SCRAMBLED("")},
    {EPageKind::Submit, DIALOG_GROUP_SUBMIT, DIALOG_GROUP_SUBMIT, DIALOG_ICON_COMPLETE, SCRAMBLED("[完成]")},
};

const stPageLook& LookOf(EPageKind eKind)
{
    return *std::ranges::find(PAGE_LOOKS, std::end(PAGE_LOOKS) - 1, eKind, &stPageLook::eKind);
}

/// Adds entries, each under the page that was added before it.
struct stPageChain {
    stNpcDialog& dialog;
    int32_t& nNextEntryId;
    const stPageLook& look;
    std::string strPrefix;
    int32_t nPageId = DIALOG_ROOT_ID;

    stNpcDialogEntry* AddOption(int32_t nParentId, std::string_view label)
    {
        stNpcDialogEntry* pEntry = AddEntry(dialog, nParentId, nNextEntryId++);
        if (pEntry) {
            pEntry->nGroup = look.eGroup;
            pEntry->nIcon = look.eIcon;
            CopyText(pEntry->szLabel, label);
            CopyText(pEntry->szPage, "");
        }
        return pEntry;
    }

    void AddPage(std::string_view label, std::string_view page)
    {
        stNpcDialogEntry* pEntry = AddOption(nPageId, std::string(strPrefix).append(label));
        if (!pEntry)
            return;
        CopyText(pEntry->szPage, page);
        pEntry->nHandler = DIALOG_HANDLER_TASK;
        pEntry->nLinkParam = DIALOG_TURN_PAGE;
        pEntry->nLink = nPageId = pEntry->nId;
    }

    void AddClose(int32_t nParentId)
    {
        stNpcDialogEntry* pEntry = AddOption(nParentId, Unscramble(CLOSE_LABEL));
        if (!pEntry)
            return;
        pEntry->nGroup = look.eCloseGroup;
        pEntry->nHandler = DIALOG_HANDLER_TASK;
        pEntry->nLinkParam = DIALOG_CLOSE;
        pEntry->nLink = 0;
    }

    /// A section's label leads to the next section's page. What the last one does is for the caller to say.
    void AddSections(std::span<const stTextSection> sections)
    {
        for (size_t i = 0; i < sections.size(); ++i) {
            const int32_t nParentId = nPageId;
            const std::string_view label = TrimText(sections[i].label.value_or(""));
            if (i + 1 < sections.size())
                AddPage(label, sections[i + 1].page);
            else
                AddOption(nParentId, label);
            if (nParentId != DIALOG_ROOT_ID)
                AddClose(nParentId);
        }
    }
};

} // namespace

bool CTaskResMgr::AddTextPages(const stTaskDescRow& row, stNpcDialog& dialog, std::string_view text, EPageKind eKind,
                               bool bForce)
{
    const auto [firstPage, vecSections] = SplitTextSections(text);
    if (vecSections.empty() && firstPage.empty())
        return false;
    const stPageLook& look = LookOf(eKind);
    stPageChain chain{dialog, m_nNextEntryId, look,
                      Unscramble(row.nType == TASK_TYPE_FAMILY ? look.pszFamilyPrefix : look.pszPrefix)};

    stNpcDialogEntry& root = dialog.aEntries[0];
    if (!bForce && TextOf(root.szPage).empty()) {
        CopyText(root.szPage, firstPage);
        root.nHandler = DIALOG_HANDLER_TASK;
    } else if (bForce || root.nHandler == DIALOG_HANDLER_NONE) {
        chain.AddPage(GetTaskName(row.nId), firstPage);
        bForce = true;
    }
    chain.AddSections(vecSections);
    return vecSections.size() >= (bForce ? 1 : 2) && dialog.nCount >= 2;
}

void CTaskResMgr::AppendGoalText(const stTaskDescRow& row, stNpcDialogEntry& entry) const
{
    const CTask* pTask = m_Book.FindTask(row.nId);
    if (pTask && !BuildObjectiveLines(m_Book, *pTask, EGoalStyle::Dialog).empty())
        AppendRewardText(entry,
                         Unscramble(GOAL_HEADING) + ExpandTaskText(OrEmpty(GetTaskTextRow(row.nId).pszGoal), row.nId));
}
