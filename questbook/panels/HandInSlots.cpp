/*
 * Holds what a task wants handed in and the likenesses that the player drops into the hand-in
 * container. AskFor fills m_Needs, which IsNeeded and FirstNeededInBag read, so it comes before
 * them. Drops enter at OnDrop and end in TakeFromBag or ClearSlot, which keep slot and bag in
 * step: ITEM_ATTR_PLEDGED on the bag's item holds the dropped count while its likeness lies in a
 * slot, and 0 once that slot is cleared.
 */
#include "questbook/panels/HandInSlots.h"

#include "questbook/QuestBook.h"
#include "questbook/texts/Fill.h"

namespace {

constexpr const char* NEEDED_KIND = SCRAMBLED("任意%s");
constexpr const char* ITEM_EXPIRED = "物品已过期，无法使用";
constexpr std::string_view BOUND_SUFFIX = "(绑定)";

constexpr int32_t ANY = -1;
constexpr int32_t NOT_FOUND = -1;
// FirstNeededInBag works down from this with std::min, so it must stay above the slot numbers of
// the bag.
constexpr int32_t NONE_IN_BAG = 1000;

bool Contains(const auto& list, const auto& value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

CHandInSlots::CHandInSlots(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

IItemContainer* CHandInSlots::Slots() const
{
    return ContainerOf(m_Host.pItems, CONTAINER_HAND_IN);
}

TextLines CHandInSlots::AskFor(const CTask& task)
{
    ForgetNeeds();
    TextLines texts;
    // Each need gives a text, if only an empty one, which keeps the texts in step with the slots
    // that LayOut makes from the same list.
    for (const stNeededItem& needed : m_Book.ResMgr().CollectRewardItems(task.GetId()).vecGiven)
        texts.push_back(AskFor(task, needed));
    return texts;
}

std::string CHandInSlots::AskFor(const CTask& task, const stNeededItem& needed)
{
    if (needed.nItemId >= FIRST_ITEM_ID) {
        m_Needs.vecItemIds.push_back(needed.nItemId);
        return std::string(m_Host.ItemName(needed.nItemId));
    }
    // Smaller ids stand for a kind of item, whose name comes from the objective with the same
    // target and second target.
    const auto goals = task.GetObjectives();
    const auto goal = std::ranges::find_if(goals, [&](const stTaskObjective& objective) {
        return objective.nTarget == needed.nItemId && objective.nSecondTarget == needed.nGroup;
    });
    if (goal == goals.end())
        return {};
    if (needed.nItemId == ANY_ITEM_OF_GROUP)
        m_Needs.vecGroups.push_back(needed.nGroup);
    else
        m_Needs.vecNames.push_back(goal->strName);
    return Fill(NEEDED_KIND, goal->strName);
}

bool CHandInSlots::IsNeeded(int32_t nItemId, std::string_view name, int32_t nGroup) const
{
    // A bound item also meets the need for its plain name: 铁剑(绑定) matches 铁剑.
    const bool bBound = name.ends_with(BOUND_SUFFIX);
    return Contains(m_Needs.vecItemIds, nItemId) || Contains(m_Needs.vecGroups, nGroup) ||
           Contains(m_Needs.vecNames, name) ||
           (bBound && Contains(m_Needs.vecNames, name.substr(0, name.size() - BOUND_SUFFIX.size())));
}

int32_t CHandInSlots::FirstNeededInBag() const
{
    int32_t nFirst = NONE_IN_BAG;
    const auto search = [&](int32_t nItemId, const char* pszName, int32_t nGroup) {
        const int32_t nSlot =
            m_Host.pItems ? m_Host.pItems->FindInContainer(CONTAINER_BAG, nItemId, pszName, nGroup) : NOT_FOUND;
        if (nSlot != NOT_FOUND)
            nFirst = std::min(nFirst, nSlot);
    };
    for (const int32_t nItemId : m_Needs.vecItemIds)
        search(nItemId, nullptr, ANY);
    for (const std::string& strName : m_Needs.vecNames)
        search(ANY, strName.c_str(), ANY);
    for (const int32_t nGroup : m_Needs.vecGroups)
        search(ANY, nullptr, nGroup);
    return nFirst;
}

void CHandInSlots::LayOut(int32_t nTaskId)
{
    // Clearing comes before resizing, while the likenesses are still there to lead to the items
    // whose pledges must end.
    ClearAll();
    if (IItemContainer* pSlots = Slots())
        pSlots->Resize(static_cast<int32_t>(m_Book.ResMgr().CollectRewardItems(nTaskId).vecGiven.size()));
}

bool CHandInSlots::OnDrop(const stItemDrop& drop)
{
    if (drop.nFromContainer == CONTAINER_BAG && drop.nToContainer == CONTAINER_HAND_IN)
        return TakeFromBag(drop);
    if (drop.nFromContainer != CONTAINER_HAND_IN || drop.nToContainer == CONTAINER_HAND_IN)
        return false;
    // The item itself stayed in the bag, so emptying the slot is all that a drop elsewhere takes.
    ClearSlot(drop.nFromSlot);
    return true;
}

bool CHandInSlots::TakeFromBag(const stItemDrop& drop)
{
    IItemContainer* pSlots = Slots();
    IItem* pItem = pSlots ? m_Host.pItems->GetItemAt(drop.nFromContainer, drop.nFromSlot) : nullptr;
    // An item that was found implies that the slots exist too. One already pledged is refused, so
    // it cannot lie in two slots.
    if (!pItem || drop.nCount <= 0 || drop.nToSlot < 0 || drop.nToSlot >= pSlots->GetSize() ||
        pItem->GetAttribute(ITEM_ATTR_PLEDGED) != 0)
        return false;
    // Nothing is placed, yet the answer is true, because the tip has dealt with the drop.
    if (m_Host.pItems->IsExpired(pItem, false)) {
        m_Host.ShowFreeTip(ITEM_EXPIRED);
        return true;
    }
    // Ends the pledge of the slot's former item, which would otherwise be refused from then on.
    ClearSlot(drop.nToSlot);
    if (IItem* pLikeness = m_Host.pItems->CreateItem(pItem->GetItemId())) {
        // ClearSlot finds its way back to the bag's item through this source.
        pLikeness->SetSource(drop.nFromContainer, drop.nFromSlot);
        pItem->SetAttribute(ITEM_ATTR_PLEDGED, drop.nCount);
        pSlots->PutItem(drop.nToSlot, pLikeness, drop.nCount);
    }
    return true;
}

void CHandInSlots::ClearSlot(int32_t nSlot)
{
    IItemContainer* pSlots = Slots();
    IItem* pLikeness = pSlots ? pSlots->GetItem(nSlot) : nullptr;
    if (!pLikeness)
        return;
    // The source has to be read before the slot is cleared, while the likeness is still in it.
    if (IItem* pItem = pLikeness->GetSource().pItem)
        pItem->SetAttribute(ITEM_ATTR_PLEDGED, 0);
    pSlots->ClearSlot(nSlot);
}

void CHandInSlots::ClearAll()
{
    IItemContainer* pSlots = Slots();
    for (int32_t nSlot = 0; pSlots && nSlot < pSlots->GetSize(); ++nSlot)
        ClearSlot(nSlot);
}
