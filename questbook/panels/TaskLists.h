#pragma once

#include "host/IImage.h"
#include "host/UiHooks.h"

#include <array>
#include <span>
#include <string>
#include <vector>

class CQuestBook;
class CTask;

constexpr int32_t NO_LINE = -1;

enum ETaskList : int32_t { LIST_ACCEPTED, LIST_FINISHED, LIST_OFFERED, LIST_COUNT };
enum ELineKind : int32_t { LINE_HEADER = 1, LINE_TASK = 2 };

struct stTaskListLine {
    int32_t nParent;
    int32_t nKey; ///< its position in the list
    ELineKind eKind;
    std::string strText;
    int32_t nTaskId = 0;
    int32_t nLevel = 0;
};

struct stLinePlace {
    int32_t nList = LIST_ACCEPTED;
    int32_t nKey = NO_LINE;
};

/// The trees of lines that the task panel shows, and the task that is selected in them. Only the list of accepted
/// tasks is ever filled; the others answer as empty ones.
class CTaskLists {
public:
    explicit CTaskLists(CQuestBook& book) : m_Book(book) {}

    void LoadImages();
    void ReleaseImages() { m_Images = {}; }

    void RebuildAccepted();
    /// Empty for what is no ETaskList.
    std::span<const stTaskListLine> Lines(int32_t nList) const;
    /// Null when there is none.
    const stTaskListLine* FindLine(int32_t nList, int32_t nKey) const;
    /// Null unless it is the line of a task.
    const CTask* TaskOfLine(int32_t nList, int32_t nKey) const;

    /// The player's own choice.
    void SelectLine(const stTaskListLine& line) { m_nSelectedTaskId = m_nLastClickedTaskId = line.nTaskId; }
    int32_t GetLastClickedTask() const { return m_nLastClickedTaskId; }
    /// The selection follows the task that the server spoke of last; 0 selects none.
    void SelectTask(int32_t nTaskId) { m_nSelectedTaskId = nTaskId; }
    stLinePlace FindSelected() const;

    void FillPath(int32_t nList, stLinePath& path) const;
    void FillChildren(int32_t nList, stLineChildren& children) const;
    void DrawAcceptedLine(const stDrawItem& place) const;

private:
    struct stImages {
        ImagePtr pExpanded;
        ImagePtr pCollapsed;
        ImagePtr pSelected;
        ImagePtr pComplete;
    };

    int32_t AddLine(int32_t nParent, ELineKind eKind, std::string strText, int32_t nTaskId = 0, int32_t nLevel = 0);
    void AddCategory(const char* pszLabel, std::span<CTask* const> tasks);
    void DrawLineText(const stDrawItem& place, int32_t nIndent, const std::string& strText) const;

    CQuestBook& m_Book;
    std::array<std::vector<stTaskListLine>, LIST_COUNT> m_Lists;
    stImages m_Images;
    int32_t m_nSelectedTaskId = 0;
    int32_t m_nLastClickedTaskId = 0;
};
