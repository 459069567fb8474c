/*
 * Finds the game's modules through the kernel and wraps the calls that the task system makes on
 * them. LookUp has to run first, because the pointers are null until then. After that a helper
 * checks the module it needs and does nothing without it, so a caller can show a tip or fire an
 * event unconditionally.
 */
#include "questbook/TaskHost.h"

#include "kernel/HostAccess.h"
#include "questbook/tasks/TaskTips.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

constexpr const char* LOG_SOURCE = ".\\QuestBook";
constexpr int32_t LINE_NO_DEVICE = 558;
constexpr int32_t LINE_MODULE_MISSING = 565;

/// The tip centre splits a tip's arguments at spaces, so those within a name become wide ones.
std::string AsOneWord(std::string_view name)
{
    return ReplaceAll(name, " ", "　");
}

} // namespace

void stTaskHost::LookUp(IKernel* pKernel)
{
    // The result is not looked at, so the task system starts without these two and nothing is
    // reported.
    FindAll(pKernel, pImageLib, pInput);
    if (!FindAll(pKernel, pDevice))
        LogAssert(pKernel, LOG_SOURCE, LINE_NO_DEVICE);
    if (!FindAll(pKernel, pLoginMgr, pGameUI, pChat, pNpcDialog, pScript, pItems, pRecords, pActors, pScene, pEffects,
                 pDisplay, pResources, pHintCenter, pLinks, pGuide, pMap, pFiles, pClock, pTeams, pPoints,
                 pNamedRecords))
        LogAssert(pKernel, LOG_SOURCE, LINE_MODULE_MISSING);
}

bool stTaskHost::PlayerLeadsTeam() const
{
    IActor* pPlayer = Player();
    ITeam* pTeam = Team();
    // Membership is looked up by actor id first, so a player who is not in the team's list never
    // counts as its leader, whatever the names say.
    return pPlayer && pTeam && pTeam->FindMember(pPlayer->GetActorId()) &&
           OrEmpty(pPlayer->GetName()).starts_with(OrEmpty(pTeam->GetLeaderName()));
}

IItemContainer* stTaskHost::EmptiedGrid(int32_t nContainer, size_t nSize) const
{
    IItemContainer* pGrid = ContainerOf(pItems, nContainer);
    if (pGrid) {
        // Cleared before the resize, so that nothing from the last display stays when the new size
        // is the same.
        pGrid->Clear();
        pGrid->Resize(static_cast<int32_t>(nSize));
    }
    return pGrid;
}

void stTaskHost::ShowNameTip(int32_t nTipId, std::string_view name) const
{
    // The temporary string lives until the end of the whole call, so its c_str() stays valid while
    // the tip is formatted.
    ShowTaskTip(nTipId, Unscramble(SCRAMBLED("%s")), AsOneWord(name).c_str());
}

void stTaskHost::ShowProgressTip(std::string_view name, std::string_view reached, std::string_view goal) const
{
    ShowTaskTip(TIP_TASK_PROGRESS, Unscramble(SCRAMBLED("%s %s %s")), AsOneWord(name).c_str(),
                AsOneWord(reached).c_str(), AsOneWord(goal).c_str());
}

void stTaskHost::ShowFreeTip(const char* pszText) const
{
    // The text goes in as an argument and not as the format, so a percent sign within it is shown
    // as it is.
    if (pHintCenter)
        pHintCenter->ShowTip(0, TIP_FREE_TEXT, "%s", pszText);
}

void stTaskHost::CloseSubmitDialog(int32_t nTaskId) const
{
    constexpr int32_t CLOSE = 0;
    constexpr int32_t SUBMIT_PAGE = 3;
    // For task 120 the dialog receives "0,3,120".
    FireUIEvent(UIE_OnOpenNpcDlg, Unscramble(SCRAMBLED("%d,%d,%d")), CLOSE, SUBMIT_PAGE, nTaskId);
}
