#pragma once

#include "host/IImage.h"

#include <cstddef>

struct IItem;
struct stDrawItem;
struct stItemAttributes;

#pragma pack(push, 1)
/// The start of an item's description.
struct stItemInfo {
    int32_t nItemId;
    uint8_t reserved[568];
    uint8_t nCategory;
    int16_t nUseKind;
    uint8_t reserved2;
    uint8_t nStackSize;
    uint8_t reserved3[10];
    uint8_t nUseMode;
    uint8_t reserved4[4];
    int32_t nTaskId;
};
#pragma pack(pop)
static_assert(offsetof(stItemInfo, nCategory) == 572 && offsetof(stItemInfo, nStackSize) == 576 &&
              offsetof(stItemInfo, nUseMode) == 587 && offsetof(stItemInfo, nTaskId) == 592);

enum EItemAttribute : int32_t {
    ITEM_ATTR_COUNT = 2,
    ITEM_ATTR_PLEDGED = 3, ///< how many of the stack lie in a dialog's slot
};

/// Where an item that was dropped on a slot really lies.
struct stItemSource {
    IItem* pItem = nullptr; ///< slot 11; null when it has none, or it is gone
    int32_t nContainer = 0; ///< slot 14
    int32_t nSlot = 0;      ///< slot 15
};

/// How an item shows itself.
struct IItemView {
    virtual void Draw(const stDrawItem& place) = 0;
    virtual const char* GetTip() = 0;
    virtual void SetTip(const char* pszText) = 0;
};

struct IItem {
    virtual int32_t GetItemId() = 0;         // slot 1
    virtual const stItemInfo* GetInfo() = 0; // slot 4; may be null
    virtual int32_t GetKind() = 0;           // slot 9
    virtual stItemSource GetSource() = 0;    // slot 10
    /// False for an icon that stands for an item nobody owns.
    virtual bool IsReal() = 0;                            // slot 10
    virtual int32_t GetAttribute(int32_t nAttribute) = 0; // slot 12
    virtual void SetAttribute(int32_t nAttribute, int32_t nValue) = 0;
    virtual void SetSource(int32_t nContainer, int32_t nSlot) = 0;
    virtual const char* GetDisplayName() = 0;
    virtual IItemView* GetView() = 0; // may be null
    /// Null unless the item is equipment.
    virtual const stItemAttributes* GetEquipAttributes() = 0;
    virtual int32_t GetEquipSlot() = 0;
    virtual int32_t GetGrade() = 0;
    /// Only for an item made by IItemMgr::CreateItem that no container has taken over.
    virtual void Release() = 0;
};

using ItemPtr = std::unique_ptr<IItem, stReleaser>;

struct IItemContainer {
    virtual int32_t GetSize() = 0;             // slot 3
    virtual int32_t GetFreeCount() = 0;        // slot 4
    virtual IItem* GetItem(int32_t nSlot) = 0; // slots 13 and 14; null for an empty slot, or outside the container
    virtual void Resize(int32_t nSize) = 0;
    virtual void Clear() = 0;
    virtual void ClearSlot(int32_t nSlot) = 0;
    /// Takes the item over, also when there is no such slot.
    virtual void PutItem(int32_t nSlot, IItem* pItem, int32_t nCount) = 0;
};

enum EItemContainer : int32_t {
    CONTAINER_BAG = 1,
    CONTAINER_TASK_BAG = 2,
    CONTAINER_WORN = 3,
    CONTAINER_SHORTCUTS = 8,
    CONTAINER_POTIONS = 9,
    CONTAINER_ACCEPT_REWARDS = 70,
    CONTAINER_HAND_IN = 71,
    CONTAINER_SUBMIT_REWARDS = 72,
    CONTAINER_ROYAL_REWARDS = 107,
    CONTAINER_ROYAL_CARDS = 108,
};

struct IContainerSet {
    virtual IItemContainer* GetContainer(int32_t nContainer, int32_t nPage = 0) = 0; // slot 23; may be null
};
