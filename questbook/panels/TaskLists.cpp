/*
 * Keeps the accepted tasks as a flat row of lines, in which a line's key is its index and its
 * parent's key forms the tree. RebuildAccepted sorts the tasks and has AddCategory and AddLine
 * append them. FillPath and FillChildren answer the list control from that row, and
 * DrawAcceptedLine paints one line of it. A rebuild numbers the lines anew, so keys and line
 * pointers from before it no longer hold.
 */
#include "questbook/panels/TaskLists.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/panels/Drawing.h"
#include "questbook/texts/Fill.h"
#include "questbook/texts/ListTexts.h"

namespace {

constexpr const char* TITLE_FORMAT = SCRAMBLED("/C43%s/C00");
constexpr const char* TITLE = SCRAMBLED("任务指引");
constexpr const char* HINT = SCRAMBLED("头顶有叹号的人可以领取任务");
constexpr const char* CATEGORY_FORMAT = SCRAMBLED("%s（%d）");

// Written in clear, so it goes to AddCategory without Unscramble, unlike the other labels.
constexpr const char* STORY_LABEL = "/P036";
constexpr const char* SIDE_LABEL = SCRAMBLED("支线任务");
constexpr const char* GUIDE_LABEL = SCRAMBLED("引导任务");
constexpr const char* OTHER_LABEL = SCRAMBLED("其他任务");

/// What the list control wants to know of a line: indent, gap, width and height.
constexpr int32_t LINE_LAYOUT[] = {-10, 0, 188, 20};
constexpr int32_t TEXT_INDENT = 27;
constexpr int32_t HEADER_TEXT_INDENT = TEXT_INDENT + 2;
constexpr int32_t SUFFIX_WIDTH = 50;
constexpr uint32_t TEXT_STYLE = 4;

/// Takes the tasks of one type out of the list, in their order.
std::vector<CTask*> TakeType(std::vector<CTask*>& vecTasks, int32_t nType)
{
    // One predicate serves both the copy and the erasure, so each task ends up in just one of the
    // two lists.
    const auto isOfType = [&](const CTask* pTask) { return pTask->GetType() == nType; };
    std::vector<CTask*> vecTaken;
    std::ranges::copy_if(vecTasks, std::back_inserter(vecTaken), isOfType);
    std::erase_if(vecTasks, isOfType);
    return vecTaken;
}

} // namespace

void CTaskLists::LoadImages()
{
    const auto load = [&](const char* pszPath) { return MakeImage(m_Book.Host().pDisplay, Unscramble(pszPath)); };
    // The order must follow the fields of m_Images.
    m_Images = {load(SCRAMBLED("res/uires/questbook/list/expanded.gsa")),
                load(SCRAMBLED("res/uires/questbook/list/collapsed.gsa")),
                load(SCRAMBLED("res/uires/questbook/list/selected.gsa")),
                load(SCRAMBLED("res/uires/questbook/list/complete.gsa"))};
}

void CTaskLists::RebuildAccepted()
{
    std::vector<CTask*> vecTasks = m_Book.TaskMgr().GetActiveTasks();
    // A stable sort keeps tasks of one level in the order of GetActiveTasks: levels 5, 3, 5 become
    // 3 and then the two 5s as they stood.
    std::ranges::stable_sort(vecTasks, {}, [](const CTask* pTask) { return int32_t{pTask->GetDesc()->nLevel}; });

    m_Lists[LIST_ACCEPTED].clear();
    // The inner call returns the header's key, which becomes the hint's parent.
    AddLine(AddLine(NO_LINE, LINE_HEADER, Fill(TITLE_FORMAT, Unscramble(TITLE))), LINE_TASK, Unscramble(HINT));
    AddCategory(STORY_LABEL, TakeType(vecTasks, TASK_TYPE_STORY));
    AddCategory(Unscramble(SIDE_LABEL), TakeType(vecTasks, TASK_TYPE_SIDE));
    AddCategory(Unscramble(GUIDE_LABEL), TakeType(vecTasks, TASK_TYPE_GUIDE));
    // Takes whatever the three calls above have left over, so it must come last.
    AddCategory(Unscramble(OTHER_LABEL), vecTasks);
}

void CTaskLists::AddCategory(const char* pszLabel, std::span<CTask* const> tasks)
{
    if (tasks.empty())
        return;
    const int32_t nHeader = AddLine(NO_LINE, LINE_HEADER, Fill(CATEGORY_FORMAT, pszLabel, int32_t(tasks.size())));
    for (const CTask* pTask : tasks)
        AddLine(nHeader, LINE_TASK, FormatTaskLineText(m_Book, *pTask), pTask->GetId(), pTask->GetDesc()->nLevel);
}

int32_t CTaskLists::AddLine(int32_t nParent, ELineKind eKind, std::string strText, int32_t nTaskId, int32_t nLevel)
{
    auto& vecLines = m_Lists[LIST_ACCEPTED];
    // The key is the index at which the line is about to land, and FindLine counts on that. Lines
    // may be appended, but not reordered or removed singly.
    const auto nKey = static_cast<int32_t>(vecLines.size());
    vecLines.push_back({nParent, nKey, eKind, std::move(strText), nTaskId, nLevel});
    return nKey;
}

std::span<const stTaskListLine> CTaskLists::Lines(int32_t nList) const
{
    return nList >= 0 && nList < LIST_COUNT ? m_Lists[nList] : std::span<const stTaskListLine>();
}

const stTaskListLine* CTaskLists::FindLine(int32_t nList, int32_t nKey) const
{
    const auto lines = Lines(nList);
    return nKey >= 0 && nKey < std::ssize(lines) ? &lines[nKey] : nullptr;
}

const CTask* CTaskLists::TaskOfLine(int32_t nList, int32_t nKey) const
{
    const stTaskListLine* pLine = FindLine(nList, nKey);
    return pLine && pLine->eKind == LINE_TASK ? m_Book.FindTask(pLine->nTaskId) : nullptr;
}

stLinePlace CTaskLists::FindSelected() const
{
    // A task id of 0 means that nothing is selected. The lists are searched in the order of their
    // numbers, and the first hit wins.
    for (int32_t nList = 0; m_nSelectedTaskId != 0 && nList < LIST_COUNT; ++nList) {
        const auto lines = Lines(nList);
        if (const auto found = std::ranges::find(lines, m_nSelectedTaskId, &stTaskListLine::nTaskId);
            found != lines.end())
            return {nList, found->nKey};
    }
    return {};
}

void CTaskLists::FillPath(int32_t nList, stLinePath& path) const
{
    path.nCount = 0;
    // One place is held back for the closing NO_LINE. A task with key 4 under header 2 gives 4, 2,
    // NO_LINE and a count of 3, while an unknown key gives NO_LINE alone.
    for (const auto* pLine = FindLine(nList, path.nKey); pLine && path.nCount < MAX_LINE_KEYS - 1;
         pLine = FindLine(nList, pLine->nParent))
        path.anKeys[path.nCount++] = pLine->nKey;
    path.anKeys[path.nCount++] = NO_LINE;
}

void CTaskLists::FillChildren(int32_t nList, stLineChildren& children) const
{
    std::ranges::copy(LINE_LAYOUT, children.anLayout);
    children.nCount = 0;
    // Asking with NO_LINE as the key yields the headers, as they have no parent. Children beyond
    // MAX_LINE_KEYS are left out.
    for (const stTaskListLine& line : Lines(nList)) {
        if (line.nParent == children.nKey && children.nCount < MAX_LINE_KEYS)
            children.anChildren[children.nCount++] = line.nKey;
    }
}

void CTaskLists::DrawAcceptedLine(const stDrawItem& place) const
{
    const stTaskListLine* pLine = FindLine(LIST_ACCEPTED, place.nIndex);
    if (!pLine)
        return;
    const bool bHeader = pLine->eKind == LINE_HEADER;
    if (bHeader)
        DrawAt(place.nState & ITEM_STATE_EXPANDED ? m_Images.pExpanded : m_Images.pCollapsed, PointIn(place, 10, -3));
    else if (place.nState & ITEM_STATE_SELECTED)
        DrawAt(m_Images.pSelected, PointIn(place, 37, 1));
    DrawLineText(place, bHeader ? HEADER_TEXT_INDENT : TEXT_INDENT, pLine->strText);
}

/// The word that marks a complete task stands apart, at the line's right end.
void CTaskLists::DrawLineText(const stDrawItem& place, int32_t nIndent, const std::string& strText) const
{
    const stTaskHost& host = m_Book.Host();
    const std::string_view suffix = Unscramble(COMPLETE_SUFFIX);
    // A text that is nothing but the suffix is not split, since no name would remain.
    if (m_Images.pComplete && strText.size() > suffix.size() && strText.ends_with(suffix)) {
        const auto draw = [&](stPoint at, int32_t nWidth, const char* pszText) {
            host.pDisplay->DrawString(at.nX, at.nY, nWidth, place.nHeight, pszText, PANEL_FONT_SIZE, 0, COLOUR_BLACK,
                                      TEXT_STYLE);
        };
        // The name is a slice of strText without a terminator of its own, and DrawString is given
        // a plain C string, so it needs this copy.
        char szName[MAX_PANEL_TEXT_BYTES + 1];
        CopyText(szName, std::string_view(strText).substr(0, strText.size() - suffix.size()));
        draw(PointIn(place, nIndent, 0), place.nWidth, szName);
        // In a place 188 wide the suffix starts 138 from the left edge.
        draw(PointIn(place, int64_t{place.nWidth} - SUFFIX_WIDTH, 0), SUFFIX_WIDTH, suffix.data());
    } else if (host.pGameUI) {
        // Centres the text in the line's height: 20 high with a font of 12 puts it (20 - 12) / 2 =
        // 4 below the top.
        const stPoint at = PointIn(place, nIndent, (int64_t{place.nHeight} - PANEL_FONT_SIZE) / 2);
        host.pGameUI->DrawMarkupText(at.nX, at.nY, strText.c_str(), PANEL_FONT_SIZE, COLOUR_BLACK);
    }
}
