/*
 * Builds the top lines of the trace list and the tips for their links. SetDestination turns a path
 * into a title and a body; BuildLines shows the title while the header is on, and TipOfLink hands
 * out the body when the mouse rests on it. Switch turns the header on or off and, when off, clears
 * both texts. The player's level picks the wording and decides whether the points line appears.
 */
#include "questbook/texts/TraceHeader.h"

#include "host/IAutoNavi.h"
#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/texts/Fill.h"

namespace {

/// Of a link's four numbers, the first tells which line it is when the second is HEADER_LINK.
constexpr const char* TRACE_LINK_KEY = SCRAMBLED("trace");
constexpr int32_t HEADER_LINK = -1;
constexpr int32_t LINK_DESTINATION = -1;
constexpr int32_t LINK_POINTS = 0;

// The first two numbers of each link repeat LINK_DESTINATION or LINK_POINTS and HEADER_LINK.
// TipOfLink compares them with those constants, so both places must change together.
constexpr const char* DESTINATION_LINE = SCRAMBLED("/C16/<trace=-1,-1,0,0>%s/<>/C00");
constexpr const char* POINTS_LINE = SCRAMBLED("/C44/<trace=0,-1,0,0>历练值：%d/<>/C00");
constexpr const char* POINTS_TIP = SCRAMBLED("百级之后，完成任务可以积累历练值。");

/// A player without a level yet is told more than the others.
struct stWording {
    const char* pszIdle;
    const char* pszUnderWay;
    // Filled with target, map, x, y and target again; pszHunt takes target, progress, count and
    // target. Both wordings get the same arguments, so their placeholders must agree in type and
    // order.
    const char* pszSeekNpc;
    const char* pszHunt;
};

constexpr stWording BEGINNER_WORDING{SCRAMBLED("点击绿色文字即可自动寻路"), SCRAMBLED("正在为你带路，点击可继续"),
                                     SCRAMBLED("正在寻找%s：%s（%d,%d）\n到达后请点击%s与其对话"),
                                     SCRAMBLED("正在寻找%s（%d/%d）\n到达后请点击%s发起攻击")};
constexpr stWording USUAL_WORDING{SCRAMBLED("当前任务"), SCRAMBLED("继续寻路"),
                                  SCRAMBLED("寻找%s：%s（%d,%d）\n与%s对话"), SCRAMBLED("寻找%s（%d/%d）\n击败%s")};
constexpr const char* SEEK_PLACE = SCRAMBLED("前往%s（%d,%d）");

enum EDestination : int32_t { DESTINATION_PLACE = 0, DESTINATION_NPC = 2, DESTINATION_MONSTER = 3 };

constexpr int32_t FIRST_LEVEL_WITH_POINTS = 100;
constexpr int32_t TRAINING_POINTS_ID = 0;

const stWording& WordingFor(const stTaskHost& host)
{
    // Without a player the usual wording is used.
    return host.Player() && host.PlayerLevel() < 1 ? BEGINNER_WORDING : USUAL_WORDING;
}

std::string_view MapName(const stTaskHost& host, int32_t nMapId)
{
    // Only the player's own map id is reduced by MAPS_PER_GROUP; an id passed in is looked up as
    // it is. No resources or no row gives an empty name.
    const stMapRow* pMap =
        host.pResources ? host.pResources->GetMapRow(nMapId != 0 ? nMapId : host.MapId() % MAPS_PER_GROUP) : nullptr;
    return pMap ? TextOf(pMap->szName) : "";
}

} // namespace

void CTraceHeader::SetDestination(const stNaviPath& path, int32_t nMapId)
{
    // Stored even while the header is off, so a destination set before Switch(true) shows up then.
    // The event is fired only when on, since BuildLines ignores the title otherwise.
    m_strTitle = Fill(DESTINATION_LINE, Unscramble(WordingFor(m_Book.Host()).pszUnderWay));
    m_strBody = Clipped(DescribeDestination(path, nMapId));
    if (m_bOn)
        m_Book.Host().FireUIEvent(UIE_UpdateTaskTraceContiNextList);
}

void CTraceHeader::Switch(bool bOn)
{
    m_bOn = bOn;
    if (!bOn) {
        m_strTitle.clear();
        m_strBody.clear();
    }
    // Fired after the texts are cleared, so whoever rebuilds the lines in response sees the new
    // state.
    m_Book.Host().FireUIEvent(UIE_UpdateTaskTraceContiNextList);
}

std::string CTraceHeader::DescribeDestination(const stNaviPath& path, int32_t nMapId) const
{
    const std::string_view map = MapName(m_Book.Host(), nMapId);
    const std::string_view target = TextOf(path.szTarget);
    // Integer division drops the remainder, so the position shown is a whole coordinate.
    const int32_t x = path.nX / UNITS_PER_COORDINATE;
    const int32_t y = path.nY / UNITS_PER_COORDINATE;
    switch (path.nKind) {
    case DESTINATION_PLACE:
        return Fill(SEEK_PLACE, map, x, y);
    case DESTINATION_NPC:
        return Fill(WordingFor(m_Book.Host()).pszSeekNpc, target, map, x, y, target);
    case DESTINATION_MONSTER:
        return DescribeHunt(target);
    default:
        return {};
    }
}

/// The path names its monster by text only, so the progress shown is that of the log's last hunt.
std::string CTraceHeader::DescribeHunt(std::string_view target) const
{
    std::string strText;
    for (const int32_t nTaskId : m_Book.TaskMgr().GetActiveIds()) {
        const auto* pRow = RowByKey<stTaskDescRow>(m_Book.Host().pResources, TABLE_TASKS, nTaskId);
        for (int32_t i = 0; pRow && i < MAX_OBJECTIVES; ++i) {
            const stObjectiveRecord& goal = pRow->aObjectives[i];
            // Goals whose target has no item row are passed over. There is no early exit, so each
            // later match overwrites the text, and with no match the tip stays empty.
            if (goal.nKind == OBJECTIVE_DEFEAT && m_Book.ResMgr().FindItemRow(goal.nTarget))
                strText = Fill(WordingFor(m_Book.Host()).pszHunt, target, m_Book.GetObjectiveProgress(nTaskId, i),
                               goal.nCount, target);
        }
    }
    return strText;
}

TextLines CTraceHeader::BuildLines() const
{
    const stTaskHost& host = m_Book.Host();
    TextLines lines{m_bOn ? m_strTitle : Unscramble(WordingFor(host).pszIdle)};
    // Level 99 gets no points line, level 100 does.
    if (host.pPoints && host.PlayerLevel() >= FIRST_LEVEL_WITH_POINTS)
        lines.push_back(Fill(POINTS_LINE, host.pPoints->GetCount(TRAINING_POINTS_ID)));
    return lines;
}

std::string CTraceHeader::TipOfLink(std::string_view key, std::string_view value) const
{
    const std::vector<std::string_view> numbers = Split(value, ',');
    // The size is checked before numbers[1] is read. The value -1,-1,0,0 passes and leads to the
    // destination's body, 0,-1,0,0 to the points tip, and a second number other than -1 gives no
    // tip.
    if (key != Unscramble(TRACE_LINK_KEY) || numbers.size() < 2 || LeadingInt(numbers[1]) != HEADER_LINK)
        return {};
    const int32_t nLine = LeadingInt(numbers[0]);
    if (nLine == LINK_DESTINATION)
        return m_strBody;
    return nLine == LINK_POINTS && m_Book.Host().Player() ? Unscramble(POINTS_TIP) : "";
}
