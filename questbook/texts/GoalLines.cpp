#include "questbook/texts/GoalLines.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/texts/Fill.h"

namespace {

constexpr const char* DIALOG_LINE = SCRAMBLED("  %s：%d/%d%s");
constexpr const char* DONE_MARK = SCRAMBLED("/C16（已完成）/C00");
constexpr const char* OPEN_TRACE_LINE = SCRAMBLED("◇%s %d/%d");
constexpr const char* DONE_TRACE_LINE = SCRAMBLED("◆%s %d/%d");

constexpr const char* UNKNOWN_GROUP = "未知之类";
constexpr const char* UNKNOWN_ITEM = SCRAMBLED("未知物品");
constexpr const char* UNKNOWN_ENEMY = SCRAMBLED("未知敌人");
constexpr const char* UNKNOWN_GOODS = SCRAMBLED("未知材料");
constexpr const char* ESCORT_GOAL = SCRAMBLED("护送到目的地");
constexpr const char* PROTECT_GOAL = SCRAMBLED("保护目标");

constexpr size_t MAX_LINE_BYTES = 511;
constexpr int32_t ZONES_PER_BORDER_TASK = 10;

/// An OBJECTIVE_ACTIVITY names the activity with its first target and the deed with its second.
struct stActivityGoal {
    int32_t nActivity;
    std::optional<int32_t> deed; ///< nothing: any other
    const char* pszText;
};

constexpr stActivityGoal ACTIVITY_GOALS[] = {
    {0, {}, SCRAMBLED("参加任意活动")},  {10, 20, SCRAMBLED("赢得一场比武")}, {10, 21, SCRAMBLED("连胜三场比武")},
    {10, 22, SCRAMBLED("夺得比武头名")}, {10, {}, SCRAMBLED("参加比武大会")}, {20, 10, SCRAMBLED("在战场上击败敌人")},
    {20, 11, SCRAMBLED("夺取战场旗帜")}, {20, 12, SCRAMBLED("赢得一场战役")}, {20, {}, SCRAMBLED("参加战场")},
    {2, 30, SCRAMBLED("完成一次答题")},  {2, 31, SCRAMBLED("答对全部题目")},
};

using Name = std::optional<std::string>;

Name ActivityName(const stTaskObjective& goal)
{
    for (const stActivityGoal& row : ACTIVITY_GOALS) {
        if (row.nActivity == goal.nTarget && (!row.deed || *row.deed == int32_t{goal.nSecondTarget}))
            return Unscramble(row.pszText);
    }
    return std::nullopt;
}

std::string ItemName(const stTaskHost& host, const stTaskObjective& goal)
{
    if (goal.nTarget == ANY_ITEM_OF_GROUP) {
        const std::string_view name = host.ItemName(goal.nSecondTarget);
        return std::string(name.empty() ? UNKNOWN_GROUP : name);
    }
    return goal.nTarget < FIRST_ITEM_ID ? goal.strName : TextOr(host.ItemName(goal.nTarget), UNKNOWN_ITEM);
}

std::string EnemyName(CQuestBook& book, int32_t nId)
{
    const stTaskItemRow* pRow = book.ResMgr().FindItemRow(nId);
    if (!pRow)
        return Unscramble(UNKNOWN_ENEMY);
    const bool bLink = book.Host().IsReachable(LINK_OBJECT, nId);
    return book.ResMgr().StyledName(LINK_OBJECT, nId, TextOf(pRow->szName),
                                    bLink ? ETextStyle::Link : ETextStyle::Plain);
}

Name GoodsName(const stTaskHost& host, int32_t nId)
{
    const stNamedRecord* pRecord = host.pPoints ? host.pPoints->FindRecord(nId) : nullptr;
    return pRecord ? Name(TextOr(TextOf(pRecord->szName), UNKNOWN_GOODS)) : std::nullopt;
}

Name NameByKind(CQuestBook& book, const CTask& task, const stTaskObjective& goal)
{
    switch (goal.nKind) {
    case OBJECTIVE_COLLECT:
    case OBJECTIVE_DELIVER:
        return book.ResMgr().StyledName(LINK_OBJECT, goal.nTarget, ItemName(book.Host(), goal), ETextStyle::Link);
    case OBJECTIVE_DEFEAT:
        return EnemyName(book, goal.nTarget);
    case OBJECTIVE_GATHER:
        return GoodsName(book.Host(), goal.nTarget);
    case OBJECTIVE_ESCORT:
        return Unscramble(ESCORT_GOAL);
    case OBJECTIVE_PROTECT:
        return Unscramble(PROTECT_GOAL);
    case OBJECTIVE_SCRIPTED:
    case OBJECTIVE_SERVER_EVENT:
        return std::string(TextOf(task.GetDesc()->szGoalText));
    case OBJECTIVE_ACTIVITY:
        return ActivityName(goal);
    default:
        return std::nullopt;
    }
}

/// The designer's own wording comes before the one that the kind gives.
Name GoalName(CQuestBook& book, const CTask& task, int32_t nIndex)
{
    const stServerVariantRow* pVariant = task.UsesServerDesc() ? task.GetVariant() : nullptr;
    const std::string_view custom = TextOf((pVariant ? pVariant->aszGoalTexts : task.GetDesc()->aszGoalTexts)[nIndex]);
    if (!custom.empty())
        return book.ResMgr().ExpandTaskText(custom, task.GetId(), ETextStyle::Link);
    return NameByKind(book, task, *task.GetObjective(nIndex));
}

std::string GoalLine(const std::string& strName, const stTaskObjective& goal, EGoalStyle eStyle)
{
    if (eStyle == EGoalStyle::Trace)
        return Fill(goal.IsDone() ? DONE_TRACE_LINE : OPEN_TRACE_LINE, strName, goal.nCurrent, goal.nCount);
    return Fill(DIALOG_LINE, strName, goal.nCurrent, goal.nCount, goal.IsDone() ? Unscramble(DONE_MARK) : "");
}

} // namespace

TextLines BuildObjectiveLines(CQuestBook& book, const CTask& task, EGoalStyle eStyle)
{
    TextLines lines;
    if (task.UsesServerDesc() && !task.IsActive())
        return lines;
    const auto goals = task.GetObjectives();
    for (int32_t i = 0; i < std::ssize(goals); ++i) {
        if (const Name name = GoalName(book, task, i))
            lines.push_back(Clipped(GoalLine(*name, goals[i], eStyle), MAX_LINE_BYTES));
    }
    return lines;
}

std::string ServerTextOf(CQuestBook& book, const CTask& task, ETextColumn eColumn)
{
    return book.ResMgr().BuildNpcDialogText(task.GetId(), task.GetInstanceId(), task.GetServerValue(), eColumn);
}

std::string_view BorderZoneOf(CQuestBook& book, const CTask& task)
{
    ILoginMgr* pLoginMgr = book.Host().pLoginMgr;
    return OrEmpty(pLoginMgr ? pLoginMgr->GetZoneName(task.GetId() % ZONES_PER_BORDER_TASK) : nullptr);
}
