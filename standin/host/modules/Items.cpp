/*
 * Keeps item types, the containers with their items, and the icons and specimens made on demand. A
 * type must be added before items of it can be given, created or looked up. Containers own their
 * items through unique_ptr, while CreateItem hands out a raw pointer that PutItem later takes
 * over. Each item counts itself in nLiveItems while it exists, and LooseItemCount uses that to
 * show items that no container or specimen accounts for.
 */
#include "standin/host/modules/Items.h"

#include "host/IDisplay.h"
#include "host/UiHooks.h"

stItem::stItem(stItemMgr& itemMgr, const stItemType& itemType) : mgr(itemMgr), type(itemType), tip(itemType.name)
{
    ++mgr.nLiveItems;
}

stItem::~stItem()
{
    --mgr.nLiveItems;
}

stItemSource stItem::GetSource()
{
    if (!source)
        return {};
    // The place is looked up afresh at each call, so the item returned is whatever lies there now,
    // or null, while container and slot stay as they were set.
    return {mgr.GetItemAt(source->first, source->second), source->first, source->second};
}

void stItem::Draw(const stDrawItem& place)
{
    mgr.Note("Draw %d x%d at %d,%d", GetItemId(), GetAttribute(ITEM_ATTR_COUNT), place.nX, place.nY);
}

std::string stItemContainer::Describe() const
{
    std::string text;
    for (const auto& pItem : slots) {
        text += text.empty() ? "" : " ";
        // Five of item 12 followed by an empty slot gives "12x5 -".
        text += pItem ? Format("%dx%d", pItem->GetItemId(), pItem->GetAttribute(ITEM_ATTR_COUNT)) : "-";
    }
    return text;
}

void stItemContainer::Clear()
{
    for (auto& pItem : slots)
        pItem.reset();
}

void stItemContainer::PutItem(int32_t nSlot, IItem* pItem, int32_t nCount)
{
    // Takes ownership at once, so an item meant for a slot that does not exist is deleted on
    // return. A null item empties the slot.
    std::unique_ptr<stItem> pOwned(static_cast<stItem*>(pItem));
    if (pOwned)
        pOwned->SetAttribute(ITEM_ATTR_COUNT, nCount);
    if (HasSlot(nSlot))
        slots[nSlot] = std::move(pOwned);
}

stItemMgr::stItemMgr()
{
    for (int32_t nOwn : {CONTAINER_BAG, CONTAINER_TASK_BAG, CONTAINER_WORN, CONTAINER_SHORTCUTS, CONTAINER_POTIONS})
        containers[nOwn].Resize(30);
    // These containers exist but have no slots, so Give throws for them until they are resized.
    for (int32_t nShown : {CONTAINER_ACCEPT_REWARDS, CONTAINER_HAND_IN, CONTAINER_SUBMIT_REWARDS,
                           CONTAINER_ROYAL_REWARDS, CONTAINER_ROYAL_CARDS})
        containers[nShown].Resize(0);
}

stItemType& stItemMgr::AddType(int32_t nItemId, std::string_view name)
{
    stItemType& type = types[nItemId];
    type.info.nItemId = nItemId;
    type.name = name;
    return type;
}

stItem& stItemMgr::Give(int32_t nContainer, int32_t nSlot, int32_t nItemId, int32_t nCount)
{
    // An unknown container, slot or item type throws std::out_of_range before the slot is changed.
    // An item already in the slot is replaced and destroyed.
    auto& pItem = containers.at(nContainer).slots.at(nSlot);
    pItem = std::make_unique<stItem>(*this, types.at(nItemId));
    pItem->bReal = true;
    pItem->SetAttribute(ITEM_ATTR_COUNT, nCount);
    return *pItem;
}

int32_t stItemMgr::LooseItemCount() const
{
    size_t nKept = m_Specimens.size();
    for (const auto& [nContainer, container] : containers)
        nKept += container.slots.size() - std::count(container.slots.begin(), container.slots.end(), nullptr);
    // With five live items, one specimen and three filled slots, one is loose: created, but
    // neither put into a container nor deleted.
    return nLiveItems - static_cast<int32_t>(nKept);
}

IItem* stItemMgr::GetItemAt(int32_t nContainer, int32_t nSlot)
{
    stItemContainer* pContainer = GetContainer(nContainer);
    return pContainer ? pContainer->GetItem(nSlot) : nullptr;
}

const stItemInfo* stItemMgr::GetItemInfo(int32_t nItemId)
{
    const stItemType* pType = Lookup(types, nItemId);
    return pType ? &pType->info : nullptr;
}

IItem* stItemMgr::GetHoveredItem(int32_t* pnContainer, int32_t* pnSlot)
{
    std::tie(*pnContainer, *pnSlot) = hovered;
    // Both outputs are written even when no item lies there and the result is null.
    return GetItemAt(hovered.first, hovered.second);
}

const char* stItemMgr::GetItemName(int32_t nItemId)
{
    const stItemType* pType = Lookup(types, nItemId);
    return pType ? pType->name.c_str() : nullptr;
}

int32_t stItemMgr::TypeField(int32_t nItemId, int32_t stItemType::*pField) const
{
    const stItemType* pType = Lookup(types, nItemId);
    return pType ? pType->*pField : -1;
}

uint32_t stItemMgr::CountOwned(int32_t nItemId)
{
    uint32_t nCount = 0;
    for (const auto& [nContainer, container] : containers) {
        for (const auto& pItem : container.slots) {
            // Give sets bReal; an item without it is left out of the count wherever it lies.
            if (pItem && pItem->bReal && pItem->GetItemId() == nItemId)
                nCount += pItem->GetAttribute(ITEM_ATTR_COUNT);
        }
    }
    return nCount;
}

std::span<const stSetAttribute> stItemMgr::GetSetAttributes(int32_t nSet)
{
    const auto* pAttributes = Lookup(sets, nSet);
    return pAttributes ? *pAttributes : std::span<const stSetAttribute>();
}

IImage* stItemMgr::Icon(bool bByNumber, int32_t nKind, int32_t nId, bool bMarked)
{
    // The entry names only kind and id, so it hides the icon in all its forms, by number or not,
    // marked or not.
    if (missingIcons.contains({nKind, nId}))
        return nullptr;
    // Each form is made once and then kept, so repeated calls return the same pointer. A marked
    // icon by number of kind 2 and id 15 gets the path "icon#/2/15*".
    ImagePtr& pIcon = m_Icons[{bByNumber, nKind, nId, bMarked}];
    if (!pIcon) {
        const std::string path = Format("icon%s/%d/%d%s", bByNumber ? "#" : "", nKind, nId, bMarked ? "*" : "");
        pIcon = MakeImage(FindModule<IDisplay>(), path.c_str());
    }
    return pIcon.get();
}

IItem* stItemMgr::FindSpecimen(int32_t nItemId)
{
    const stItemType* pType = Lookup(types, nItemId);
    // try_emplace builds the specimen on the first request only; later ones return the same item,
    // which the manager keeps.
    return pType ? &m_Specimens.try_emplace(nItemId, *this, *pType).first->second : nullptr;
}

stItem* stItemMgr::CreateItem(int32_t nItemId)
{
    const stItemType* pType = Lookup(types, nItemId);
    // The caller owns the new item until it passes it to PutItem.
    return pType ? new stItem(*this, *pType) : nullptr;
}

int32_t stItemMgr::FindInContainer(int32_t nContainer, int32_t nItemId, const char* pszName, int32_t nGroup)
{
    stItemContainer* pContainer = GetContainer(nContainer);
    for (int32_t nSlot = 0; pContainer && nSlot < pContainer->GetSize(); ++nSlot) {
        stItem* pItem = pContainer->GetItem(nSlot);
        // An id or group of -1 and a null name each match everything. The lowest matching slot is
        // returned, or -1 if there is none or the container is unknown.
        if (pItem && (nItemId == -1 || nItemId == pItem->GetItemId()) && (!pszName || pItem->type.name == pszName) &&
            (nGroup == -1 || nGroup == pItem->type.nGroup))
            return nSlot;
    }
    return -1;
}
