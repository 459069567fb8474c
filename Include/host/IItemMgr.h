#pragma once

#include "host/IItem.h"
#include "kernel/IModule.h"

#include <span>

/// One bonus of an equipment set.
struct stSetAttribute {
    int16_t nAttribute;
    uint8_t nKind;
    int16_t nValue;
};

/// The player's items, and what is known of every item. Whatever is not found is null.
struct IItemMgr : IModule {
    static const char* ModuleName() { return "ItemLogic"; }

    virtual IContainerSet* GetContainers() = 0;                               // slot 17
    virtual IItem* GetItemAt(int32_t nContainer, int32_t nSlot) = 0;          // slot 27
    virtual const stItemInfo* GetItemInfo(int32_t nItemId) = 0;               // slot 28
    virtual IItem* GetHoveredItem(int32_t* pnContainer, int32_t* pnSlot) = 0; // slot 29
    /// The id that an item shares with those that may stand in for it.
    virtual int32_t GetItemGroup(int32_t nItemId) = 0;    // slot 34
    virtual const char* GetItemName(int32_t nItemId) = 0; // slot 45
    virtual int32_t GetItemQuality(int32_t nItemId) = 0;  // slot 47
    /// The number by which the server knows a container.
    virtual uint8_t GetContainerCode(int32_t nContainer) = 0;                       // slot 56
    virtual void UseItem(int32_t nContainer, int32_t nSlot, int32_t nTargetId) = 0; // slot 58
    virtual uint32_t CountOwned(int32_t nItemId) = 0;                               // slot 94
    virtual std::span<const stSetAttribute> GetSetAttributes(int32_t nSet) = 0;     // slot 107
    // Icons are borrowed. The first is by an id of its kind, the second by the picture's own number.
    virtual IImage* GetIcon(int32_t nKind, int32_t nId, bool bMarked) = 0;             // slot 108
    virtual IImage* GetIconByNumber(int32_t nKind, int32_t nNumber, bool bMarked) = 0; // slot 109

    virtual int32_t GetItemClass(int32_t nItemId) = 0;
    /// A borrowed specimen, for showing.
    virtual IItem* FindSpecimen(int32_t nItemId) = 0;
    /// The caller owns the item until a container takes it over.
    virtual IItem* CreateItem(int32_t nItemId) = 0;
    /// The first slot with that id (-1: any), that name (null: any) and that group (-1: any), or -1.
    virtual int32_t FindInContainer(int32_t nContainer, int32_t nItemId, const char* pszName, int32_t nGroup) = 0;
    virtual bool MeetsUseCondition(int32_t nCondition) = 0;
    virtual bool IsExpired(IItem* pItem, bool bShowTip) = 0;
    virtual void ShowContainerSlot(int32_t nContainer, int32_t nSlot, int32_t nPage) = 0;
};

/// Null without the module, its containers or that container.
inline IItemContainer* ContainerOf(IItemMgr* pItems, int32_t nContainer)
{
    IContainerSet* pSet = pItems ? pItems->GetContainers() : nullptr;
    return pSet ? pSet->GetContainer(nContainer) : nullptr;
}
