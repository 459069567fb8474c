#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

class CQuestBook;
class CTask;
struct IItem;
struct IItemMarks;
struct stTaskObjective;

/// The items that serve one of the task's objectives.
std::vector<int32_t> GetObjectiveItemIds(const CTask& task, int32_t nIndex);

/// Whether the item serves an objective that is not yet done.
bool ObjectiveNeedsItem(const CTask& task, int32_t nItemId);

/// Where tasks and items meet: the items' task marks, and the items that start a task.
class CTaskItems {
public:
    explicit CTaskItems(CQuestBook& book) : m_Book(book) {}

    void IndexCollectedItems();
    /// From now on the items' marks follow the tasks.
    void RegisterItemMarks();
    /// The tasks that collect the item, or null.
    const std::vector<int32_t>* FindItemTasks(int32_t nItemId) const;
    /// False when the item starts no task.
    bool UseTaskItem(IItem& item, int32_t nContainer, int32_t nSlot);

private:
    void MarkAllItems(const CTask& task);
    void OnObjectiveChanged(const CTask& task, const stTaskObjective& objective, int32_t nPrevious);
    void Mark(int32_t nItemId);

    CQuestBook& m_Book;
    IItemMarks* m_pItemMarkModule = nullptr;
    std::unordered_map<int32_t, std::vector<int32_t>> m_mapItemTasks;
};
