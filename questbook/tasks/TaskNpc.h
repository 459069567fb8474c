/*
 * Offers one NPC's tasks and its mark through ITaskNpc, with the mark stored and updated on state
 * changes instead of worked out on request.
 */
#pragma once

#include "modules/ITask.h"

#include <vector>

class CQuestBook;
class CTask;

/// The tasks of one NPC, and the mark that their states put over its head.
class CTaskNpc2 final : public ITaskNpc {
public:
    CTaskNpc2(CQuestBook& book, int32_t nNpcId);
    // No copies, because the receivers given to the tasks hold this object's address.
    CTaskNpc2(const CTaskNpc2&) = delete;
    CTaskNpc2& operator=(const CTaskNpc2&) = delete;

    int32_t GetCount() const override { return static_cast<int32_t>(m_vecEntries.size()); }
    int32_t GetTaskId(int32_t nIndex) const override;
    int32_t GetMarkState() const override { return m_nMark; }

    std::vector<const CTask*> GetTasks() const;

private:
    struct stEntry {
        // Not owned; CTaskMgr keeps the task.
        const CTask* pTask;
        bool bSubmittedHere = false;
        bool bAcceptedHere = false;

        ENpcMark Mark() const;
    };

    // pRole picks which of the two flags to set.
    void AddNpcTask(int32_t nTaskId, bool stEntry::*pRole);
    void UpdateMark(bool bQuiet);

    CQuestBook& m_Book;
    int32_t m_nNpcId;
    int32_t m_nMark = NPC_MARK_UNKNOWN;
    std::vector<stEntry> m_vecEntries;
};
