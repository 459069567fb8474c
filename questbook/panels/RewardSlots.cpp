/*
 * Handles rewards in two places. CRewardSlots fills the dialogs' grids: Show presets a sole
 * choice, Choose replaces it, and Submit checks it against the task and then sends it, or asks the
 * player first and leaves the sending to OnBoxAnswer. CGoalIcons serves the task panel and makes
 * its icons as they are drawn, so FillTip finds only those that Draw has already made.
 */
#include "questbook/panels/RewardSlots.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/Drawing.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/tasks/TaskTips.h"

namespace {

constexpr const char* CONFIRM_CAPTION = SCRAMBLED("交付任务");
constexpr int32_t BOX_CONFIRM = 2;
// OnBoxAnswer knows its own box by finding this value in anValues[2].
constexpr int32_t CONFIRM_SUBMIT_CODE = 99887767;
constexpr int32_t TALK_AFTER_SUBMIT = 2;

constexpr size_t MAX_NAME_BYTES = 299;
// Must not exceed ICONS_PER_ROW, as FillTip has no other upper bound for its index.
constexpr int32_t ICONS_WITH_TIPS = 4;

/// An item that nobody owns, with its name for a tip.
ItemPtr MakeRewardIcon(IItemMgr& items, int32_t nItemId)
{
    ItemPtr pIcon(items.CreateItem(nItemId));
    if (IItemView* pView = pIcon ? pIcon->GetView() : nullptr)
        pView->SetTip(std::string(ClipText(OrEmpty(pIcon->GetDisplayName()), MAX_NAME_BYTES)).c_str());
    return pIcon;
}

void DrawItem(IItem* pItem, const stDrawItem& place)
{
    if (IItemView* pView = pItem ? pItem->GetView() : nullptr)
        pView->Draw(place);
}

/// 0 unless there is just one to choose from.
int32_t OnlyChoice(const RewardItems& items)
{
    // None and several both give 0, so with two or more choices the player has to pick.
    if (std::ranges::count(items, true, &stRewardItem::bChoice) != 1)
        return 0;
    return std::ranges::find(items, true, &stRewardItem::bChoice)->nItemId;
}

} // namespace

CRewardSlots::CRewardSlots(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

void CRewardSlots::LoadImages()
{
    m_pSlotHighlight = MakeImage(m_Host.pDisplay, Unscramble(SCRAMBLED("res/uires/questbook/slot/highlight.gsa")));
    m_pChosenHighlight = MakeImage(m_Host.pDisplay, Unscramble(SCRAMBLED("res/uires/questbook/slot/chosen.gsa")));
}

void CRewardSlots::ReleaseImages()
{
    m_pSlotHighlight.reset();
    m_pChosenHighlight.reset();
}

void CRewardSlots::Show(int32_t nView, int32_t nTaskId)
{
    m_nRewardTaskId = nTaskId;
    const RewardItems items = BuildRewardText(m_Book, nTaskId).items;
    if (nView == REWARD_VIEW_ACCEPT) {
        FillGrid(CONTAINER_ACCEPT_REWARDS, items);
    } else if (nView == REWARD_VIEW_SUBMIT) {
        FillGrid(CONTAINER_SUBMIT_REWARDS, items);
        m_nChosenItemId = OnlyChoice(items);
    }
}

void CRewardSlots::FillGrid(int32_t nContainer, const RewardItems& items) const
{
    IItemContainer* pGrid = m_Host.EmptiedGrid(nContainer, items.size());
    for (int32_t i = 0; pGrid && i < std::ssize(items); ++i) {
        // The release hands the icon over to the grid. An icon that cannot be made leaves its slot
        // empty, and the others keep their positions.
        if (ItemPtr pIcon = MakeRewardIcon(*m_Host.pItems, items[i].nItemId))
            pGrid->PutItem(i, pIcon.release(), items[i].nCount);
    }
}

void CRewardSlots::Choose(int32_t nSlot)
{
    IItemContainer* pGrid = ContainerOf(m_Host.pItems, CONTAINER_SUBMIT_REWARDS);
    IItem* pItem = pGrid ? pGrid->GetItem(nSlot) : nullptr;
    // A click on an empty slot or on a fixed reward keeps the earlier choice.
    if (pItem && FindRewardItem(m_Book, m_nRewardTaskId, pItem->GetItemId()).bChoice)
        m_nChosenItemId = pItem->GetItemId();
}

void CRewardSlots::DrawSlot(const stDrawItem& place) const
{
    IItemContainer* pGrid = ContainerOf(m_Host.pItems, place.nControl);
    IItem* pItem = pGrid ? pGrid->GetItem(place.nIndex) : nullptr;
    const bool bLit = place.nFlags >= 0;
    // A hand-in slot lights up even when it is empty, a reward slot only when it holds an item.
    if (place.nControl == CONTROL_HAND_IN) {
        if (bLit)
            DrawCentred(m_pSlotHighlight, CentreOf(place));
        DrawItem(pItem, place);
    } else if (pItem) {
        if (bLit)
            DrawCentred(m_pSlotHighlight, Moved(CentreOf(place), 1, 1));
        DrawItem(pItem, place);
        // The mark needs more than one occupied slot: 6 slots with 5 free leave 1, so a sole
        // reward goes unmarked.
        if (pItem->GetItemId() == m_nChosenItemId && pGrid->GetSize() - pGrid->GetFreeCount() > 1)
            DrawCentred(m_pChosenHighlight, CentreOf(place));
    }
}

void CRewardSlots::Submit(int32_t nTaskId)
{
    const CTask* pTask = m_Book.FindTask(nTaskId);
    if (!pTask)
        return;
    // The parentheses matter: they give a count and a value, so there is no element for 0 and one
    // otherwise. Braces would make both numbers elements.
    const std::vector<int32_t> vecChoices(m_nChosenItemId != 0 ? 1 : 0, m_nChosenItemId);
    if (pTask->GetDesc()->nChoiceCount != std::ssize(vecChoices))
        return m_Host.ShowTipCode(TIP_CHOOSE_A_REWARD);

    stUserValue question{};
    m_Book.GetUserValue(&question);
    // A question stored for this task holds the submission back: the choices wait in
    // m_vecChoicesToConfirm and the dialog is not closed here. Without a UI to ask in, the
    // submission is sent straight away.
    if (question.nValue == nTaskId && m_Host.pGameUI) {
        m_vecChoicesToConfirm = vecChoices;
        m_Host.pGameUI->ShowMessageBox(question.szText, Unscramble(CONFIRM_CAPTION), BOX_CONFIRM, 0, 0,
                                       CONFIRM_SUBMIT_CODE);
    } else if (m_Book.NetLogic().SendSubmit(nTaskId, vecChoices)) {
        m_Host.CloseSubmitDialog(nTaskId);
    }
}

bool CRewardSlots::OnBoxAnswer(const stBoxAnswer& answer)
{
    // Other boxes and a refusal count as handled, so false is left for a sending that failed.
    if (answer.nBoxKind != BOX_CONFIRM || answer.anValues[2] != CONFIRM_SUBMIT_CODE || !answer.nAnswer)
        return true;
    stUserValue question{};
    m_Book.GetUserValue(&question);
    // The task id is read afresh from the user value, while the choices come from the copy that
    // Submit kept. The exchange empties that copy even when the sending fails.
    if (!m_Book.NetLogic().SendSubmit(question.nValue, std::exchange(m_vecChoicesToConfirm, {})))
        return false;
    m_Host.FireUIEvent(UIE_OnReTalkToLastNpc, Unscramble(SCRAMBLED("%d,%d")), question.nValue, TALK_AFTER_SUBMIT);
    return true;
}

// The task panel's icons

void CGoalIcons::SetTask(int32_t nTaskId)
{
    m_nTaskId = nTaskId;
    Drop();
}

// The task id stays, so the next Draw builds the icons again.
void CGoalIcons::Drop()
{
    m_Rewards.reset();
    m_ChoiceIcons = {};
    m_FixedIcons = {};
}

CGoalIcons::Icons& CGoalIcons::RowOf(int32_t nControl)
{
    // Any control other than the choice icons falls to the fixed row.
    return nControl == CONTROL_CHOICE_ICONS ? m_ChoiceIcons : m_FixedIcons;
}

void CGoalIcons::Draw(const stDrawItem& place)
{
    if (place.nIndex < 0 || place.nIndex >= ICONS_PER_ROW)
        return;
    ItemPtr& pIcon = RowOf(place.nControl)[place.nIndex];
    // An icon that could not be made, for want of a specimen for instance, is tried again at the
    // next draw.
    if (!pIcon)
        pIcon = MakeIcon(place.nControl, place.nIndex);
    DrawItem(pIcon.get(), place);
}

ItemPtr CGoalIcons::MakeIcon(int32_t nControl, int32_t nIndex)
{
    if (!m_Rewards)
        m_Rewards = SplitRewardItems(m_Book, m_nTaskId);
    const RewardItems& items = nControl == CONTROL_CHOICE_ICONS ? m_Rewards->choiceItems : m_Rewards->fixedItems;
    IItemMgr* pItems = m_Book.Host().pItems;
    if (!pItems || nIndex >= std::ssize(items) || !pItems->FindSpecimen(items[nIndex].nItemId))
        return nullptr;
    ItemPtr pIcon = MakeRewardIcon(*pItems, items[nIndex].nItemId);
    if (pIcon)
        pIcon->SetAttribute(ITEM_ATTR_COUNT, items[nIndex].nCount);
    return pIcon;
}

bool CGoalIcons::FillTip(stTooltip& tip)
{
    IItem* pIcon = tip.nIndex >= 0 && tip.nIndex < ICONS_WITH_TIPS ? RowOf(tip.nControl)[tip.nIndex].get() : nullptr;
    IItemView* pView = pIcon ? pIcon->GetView() : nullptr;
    if (pView)
        CopyText(tip.szText, OrEmpty(pView->GetTip()));
    return pView != nullptr;
}
