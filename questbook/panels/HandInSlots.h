#pragma once

#include "host/IItem.h"
#include "host/UiHooks.h"
#include "questbook/texts/GoalLines.h"

/// The slots of the submit dialog on which the player drops what the task asks for. An item stays in the bag, marked
/// as pledged, while a likeness of it lies in a slot.
class CHandInSlots {
public:
    explicit CHandInSlots(CQuestBook& book);

    /// Remembers what the task needs, and gives a text for each slot.
    TextLines AskFor(const CTask& task);
    void ForgetNeeds() { m_Needs = {}; }
    bool IsNeeded(int32_t nItemId, std::string_view name, int32_t nGroup) const;
    /// The first slot of the bag that holds anything needed, or 1000.
    int32_t FirstNeededInBag() const;

    /// An empty slot for each of the task's needs.
    void LayOut(int32_t nTaskId);
    /// False for a drop that is not the slots' business, or that they cannot take.
    bool OnDrop(const stItemDrop& drop);
    void ClearSlot(int32_t nSlot);
    void ClearAll();

private:
    struct stNeeds {
        std::vector<int32_t> vecItemIds;
        std::vector<std::string> vecNames;
        std::vector<int32_t> vecGroups;
    };

    IItemContainer* Slots() const;
    std::string AskFor(const CTask& task, const stNeededItem& needed);
    bool TakeFromBag(const stItemDrop& drop);

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
    stNeeds m_Needs;
};
