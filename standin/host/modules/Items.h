/*
 * Keeps a small item world in memory that a test fills by hand and a library reads through the
 * host's item interfaces. Types are registered by id, containers own their items slot by slot, and
 * the manager hands out plain pointers to both. An item holds references to its manager and its
 * type instead of copies, so both have to outlive it. Register a type before giving out an item of
 * it.
 */
#pragma once

#include "host/IItemMgr.h"
#include "standin/host/modules/Actors.h"

#include <optional>
#include <tuple>

struct stItemMgr;

/// What the game knows of one item id.
struct stItemType {
    stItemInfo info{};
    std::string name;
    int32_t nKind = 1;
    int32_t nClass = 0;
    int32_t nGroup = 0;
    int32_t nQuality = 0;
    int32_t nGrade = 0;
    int32_t nEquipSlot = -1;
    // GetEquipAttributes turns an empty optional into a null pointer, so a type without equipment
    // values needs no dummy block.
    std::optional<stItemAttributes> attributes; ///< for equipment
};

struct stItem final : IItem, IItemView {
    stItem(stItemMgr& itemMgr, const stItemType& itemType);
    ~stItem();
    stItem(const stItem&) = delete;
    stItem& operator=(const stItem&) = delete;

    stItemMgr& mgr;
    const stItemType& type;
    // Values of this one item, apart from the type's own attributes, which GetEquipAttributes
    // returns.
    std::map<int32_t, int32_t> attributes;
    std::string tip;
    std::optional<std::pair<int32_t, int32_t>> source; ///< container and slot
    bool bReal = false;
    bool bExpired = false;

    int32_t GetItemId() override { return type.info.nItemId; }
    const stItemInfo* GetInfo() override { return &type.info; }
    int32_t GetKind() override { return type.nKind; }
    stItemSource GetSource() override;
    bool IsReal() override { return bReal; }
    int32_t GetAttribute(int32_t nAttribute) override { return LookupOr(attributes, nAttribute); }
    // Replaces an earlier value and does not add to it: setting 5 and then 3 leaves 3.
    void SetAttribute(int32_t nAttribute, int32_t nValue) override { attributes[nAttribute] = nValue; }
    void SetSource(int32_t nContainer, int32_t nSlot) override { source = {nContainer, nSlot}; }
    const char* GetDisplayName() override { return type.name.c_str(); }
    IItemView* GetView() override { return this; }
    const stItemAttributes* GetEquipAttributes() override { return type.attributes ? &*type.attributes : nullptr; }
    int32_t GetEquipSlot() override { return type.nEquipSlot; }
    int32_t GetGrade() override { return type.nGrade; }
    // Fits only an item made with new that nothing else owns. One that sits in a container slot or
    // in m_Specimens would be destroyed a second time by its owner.
    void Release() override { delete this; }

    void Draw(const stDrawItem& place) override;
    // The pointer leads into the tip string, so a later SetTip can make it stale.
    const char* GetTip() override { return tip.c_str(); }
    void SetTip(const char* pszText) override { tip = pszText; }
};

struct stItemContainer final : IItemContainer {
    // A null entry is an empty slot, which is what GetFreeCount counts: 30 slots with 2 items give
    // 28.
    std::vector<std::unique_ptr<stItem>> slots;

    /// "1001x2 - 1002x1": id and count of each slot.
    std::string Describe() const;

    int32_t GetSize() override { return static_cast<int32_t>(slots.size()); }
    int32_t GetFreeCount() override { return static_cast<int32_t>(std::count(slots.begin(), slots.end(), nullptr)); }
    // An empty slot and a slot out of range both give null. With 30 slots, 29 is the last valid
    // one, and -1 and 30 are refused. The container remains the owner.
    stItem* GetItem(int32_t nSlot) override { return HasSlot(nSlot) ? slots[nSlot].get() : nullptr; }
    // Shrinking destroys the items in the slots cut off, so pointers to them end here, while
    // growing adds empty slots. The size must not be negative.
    void Resize(int32_t nSize) override { slots.resize(nSize); }
    void Clear() override;
    // Goes through PutItem, so that emptying and filling a slot share one path.
    void ClearSlot(int32_t nSlot) override { PutItem(nSlot, nullptr, 0); }
    void PutItem(int32_t nSlot, IItem* pItem, int32_t nCount) override;

private:
    bool HasSlot(int32_t nSlot) { return nSlot >= 0 && nSlot < GetSize(); }
};

struct stItemMgr final : THostModule<IItemMgr>, IContainerSet, stCallLog {
    /// With every EItemContainer, the player's own having 30 slots.
    stItemMgr();

    int32_t nLiveItems = 0; ///< first, so that it outlasts the items
    // Has to be declared before containers and m_Specimens. Members are destroyed in reverse
    // order, so the items end before the types they refer to.
    std::map<int32_t, stItemType> types;
    std::map<int32_t, stItemContainer> containers;
    std::map<int32_t, std::vector<stSetAttribute>> sets;
    std::set<int32_t> unmetConditions;
    std::pair<int32_t, int32_t> hovered{0, -1}; ///< container and slot
    /// Every icon exists, as the picture "icon/<kind>/<id>[*]" or "icon#/...", but for these kinds and ids.
    std::set<std::pair<int32_t, int32_t>> missingIcons;

    stItemType& AddType(int32_t nItemId, std::string_view name);
    /// Gives the player an item of a type that was added before.
    stItem& Give(int32_t nContainer, int32_t nSlot, int32_t nItemId, int32_t nCount = 1);
    /// How many items a library made and still owns.
    int32_t LooseItemCount() const;
    /// The icons are images too: drop them before counting the libraries' own.
    void DropIcons() { m_Icons.clear(); }

    IContainerSet* GetContainers() override { return this; }
    stItemContainer* GetContainer(int32_t nContainer, int32_t = 0) override { return Lookup(containers, nContainer); }
    IItem* GetItemAt(int32_t nContainer, int32_t nSlot) override;
    const stItemInfo* GetItemInfo(int32_t nItemId) override;
    IItem* GetHoveredItem(int32_t* pnContainer, int32_t* pnSlot) override;
    int32_t GetItemGroup(int32_t nItemId) override { return TypeField(nItemId, &stItemType::nGroup); }
    const char* GetItemName(int32_t nItemId) override;
    int32_t GetItemQuality(int32_t nItemId) override { return TypeField(nItemId, &stItemType::nQuality); }
    // Container 3 gives 103. The cast keeps only the low byte, so from container 156 on the codes
    // start again at 0.
    uint8_t GetContainerCode(int32_t nContainer) override { return static_cast<uint8_t>(100 + nContainer); }
    // Only writes to the log; the item stays in its slot with its count unchanged.
    void UseItem(int32_t nContainer, int32_t nSlot, int32_t nTargetId) override
    {
        Note("UseItem %d %d %d", nContainer, nSlot, nTargetId);
    }
    uint32_t CountOwned(int32_t nItemId) override;
    std::span<const stSetAttribute> GetSetAttributes(int32_t nSet) override;
    IImage* GetIcon(int32_t nKind, int32_t nId, bool bMarked) override { return Icon(false, nKind, nId, bMarked); }
    IImage* GetIconByNumber(int32_t nKind, int32_t nNumber, bool bMarked) override
    {
        return Icon(true, nKind, nNumber, bMarked);
    }
    int32_t GetItemClass(int32_t nItemId) override { return TypeField(nItemId, &stItemType::nClass); }
    IItem* FindSpecimen(int32_t nItemId) override;
    stItem* CreateItem(int32_t nItemId) override;
    int32_t FindInContainer(int32_t nContainer, int32_t nItemId, const char* pszName, int32_t nGroup) override;
    // A condition counts as met unless it is listed, so an empty set lets everything through.
    bool MeetsUseCondition(int32_t nCondition) override { return !unmetConditions.contains(nCondition); }
    // The cast is unchecked: pItem must be a non-null stItem, not some other IItem.
    bool IsExpired(IItem* pItem, bool) override { return static_cast<stItem*>(pItem)->bExpired; }
    void ShowContainerSlot(int32_t nContainer, int32_t nSlot, int32_t nPage) override
    {
        Note("ShowContainerSlot %d %d %d", nContainer, nSlot, nPage);
    }

private:
    // pField selects the number to read, so group, quality and class share one lookup by item id.
    int32_t TypeField(int32_t nItemId, int32_t stItemType::*pField) const;
    IImage* Icon(bool bByNumber, int32_t nKind, int32_t nId, bool bMarked);

    // stItem cannot be copied or moved, so an entry has to be constructed in place.
    std::map<int32_t, stItem> m_Specimens;
    // The first flag keeps lookups by number apart from those by id, so that the same kind and
    // value can stand for two icons.
    std::map<std::tuple<bool, int32_t, int32_t, bool>, ImagePtr> m_Icons;
};
