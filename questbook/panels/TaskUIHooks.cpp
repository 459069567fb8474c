// The UI's hooks, each led to the panel whose control it concerns. A hook answers 1 when the control was ours.

#include "questbook/panels/Binding.h"
#include "questbook/panels/Drawing.h"
#include "questbook/panels/TaskUILogic.h"
#include "questbook/panels/TraceLinks.h"
#include "questbook/tasks/TaskHints.h"

namespace {

// A row without a control of its own is registered under this value. ListOf also uses it as the id
// of a missing control.
constexpr int32_t EVERY_CONTROL = 0;
constexpr int32_t CONFIRMED_TASK_TEXT = 11;

int32_t Ignore(void*, IControl*)
{
    return 0;
}

int32_t OnItemDrop(CTaskUILogic& ui, stItemDrop& drop, IControl*)
{
    return ui.handInSlots.OnDrop(drop);
}

// Answers 0 even when a tip was opened, so a click is never claimed here. A hover, by contrast, is
// claimed when the link has a tip.
int32_t OnLinkClick(CTaskUILogic& ui, stLinkRecord& link, IControl*)
{
    OnLinkClicked(ui.book, link);
    return 0;
}

int32_t OnLinkHover(CTaskUILogic& ui, stLinkRecord& link, IControl*)
{
    return OnLinkHovered(ui.book, ui.traceHeader, link);
}

// More controls are registered for drawing than have a case here. The finished and offered lists,
// the activity list, its rewards and its detail reach the default and answer 0.
int32_t OnDrawItem(CTaskUILogic& ui, stDrawItem& place, IControl* pControl)
{
    switch (place.nControl) {
    case CONTROL_ACCEPTED_LIST:
        ui.lists.DrawAcceptedLine(place);
        return 1;
    case CONTROL_CHOICE_ICONS:
    case CONTROL_FIXED_ICONS:
        ui.goalIcons.Draw(place);
        return 1;
    case CONTROL_ACCEPT_REWARDS:
    case CONTROL_SUBMIT_REWARDS:
    case CONTROL_HAND_IN:
        ui.rewardSlots.DrawSlot(place);
        return 1;
    case CONTROL_WIDE_PROGRESS:
    case CONTROL_NARROW_PROGRESS:
        ui.activityList.DrawActivityProgress(place, pControl);
        return 1;
    case CONTROL_ROYAL_CARDS:
        ui.royalCards.DrawRoyalCard(place);
        return 1;
    default:
        return 0;
    }
}

int32_t OnDrawControl(CTaskUILogic& ui, stControlRecord& record, IControl* pControl)
{
    if (record.nControl == CONTROL_CHAPTER_SCREEN)
        ui.chapters.Draw();
    else if (record.nControl == CTaskHints::ANIMATION_CONTROL)
        ui.book.Hints().DrawAnimation(pControl);
    else
        return 0;
    return 1;
}

// A right click empties the hand-in slot it falls on. The same click on another control's slot is
// left alone and answers 0.
int32_t OnSlotRightClick(CTaskUILogic& ui, stSlotClick& click, IControl*)
{
    if (click.nControl != CONTROL_HAND_IN)
        return 0;
    ui.handInSlots.ClearSlot(click.nSlot);
    return 1;
}

// Choosing a reward does not end the handling. The click still goes on to the royal cards, and the
// answer is theirs even for a slot of the submit rewards.
int32_t OnSlotClick(CTaskUILogic& ui, stSlotClick& click, IControl*)
{
    if (click.nControl == CONTROL_SUBMIT_REWARDS)
        ui.rewardSlots.Choose(click.nSlot);
    return ui.royalCards.OnRoyalCardClick(click);
}

// The list is the control's distance from CONTROL_ACCEPTED_LIST, so the ids of the three list
// controls must follow each other in the order of ETaskList. The control two above the accepted
// list gives 2, which is LIST_OFFERED. An id outside that range gives no list.
std::optional<int32_t> ListOf(IControl* pControl)
{
    const int32_t nControl = pControl ? pControl->GetControlId() : EVERY_CONTROL;
    if (nControl < CONTROL_ACCEPTED_LIST || nControl > CONTROL_OFFERED_LIST)
        return std::nullopt;
    return nControl - CONTROL_ACCEPTED_LIST;
}

int32_t OnLinePath(CTaskUILogic& ui, stLinePath& path, IControl* pControl)
{
    const auto list = ListOf(pControl);
    if (list)
        ui.lists.FillPath(*list, path);
    // List 0 is a valid list, so the answer tests whether there is a list and not its number.
    return list.has_value();
}

int32_t OnLineChildren(CTaskUILogic& ui, stLineChildren& children, IControl* pControl)
{
    const auto list = ListOf(pControl);
    if (list)
        ui.lists.FillChildren(*list, children);
    return list.has_value();
}

// The control is tested first, so the goal icons are asked for a tip only when the control is one
// of theirs. The answer is 1 only if they filled it.
int32_t OnTooltip(CTaskUILogic& ui, stTooltip& tip, IControl*)
{
    return IsAnyOf(tip.nControl, {CONTROL_CHOICE_ICONS, CONTROL_FIXED_ICONS}) && ui.goalIcons.FillTip(tip);
}

// Controls of the first group may not be used, while those of the second keep the bCanUse that
// came with the query. Both groups get a tooltip, and only the hand-in slots can be dragged from.
// Other controls leave the query untouched.
int32_t OnStateQuery(CTaskUILogic&, stStateQuery& query, IControl*)
{
    if (IsAnyOf(query.nControl, {CONTROL_CHOICE_ICONS, CONTROL_FIXED_ICONS, CONTROL_ACTIVITY_REWARDS,
                                 CONTROL_ROYAL_REWARDS, CONTROL_ROYAL_CARD_ITEMS}))
        query.bCanUse = false;
    else if (!IsAnyOf(query.nControl, {CONTROL_ACCEPT_REWARDS, CONTROL_SUBMIT_REWARDS, CONTROL_HAND_IN}))
        return 0;
    query.bHasTooltip = true;
    query.bCanDrag = query.nControl == CONTROL_HAND_IN;
    return 1;
}

/// Other modules wait for their boxes' answers too, so this claims only a submission that failed.
int32_t OnBoxAnswer(CTaskUILogic& ui, stBoxAnswer& answer, IControl*)
{
    // This runs before the reward slots see the answer and does not end the handling. The event
    // needs a box that was answered with something other than 0 and a positive second value, which
    // it carries along.
    if (answer.nBoxKind == BOX_AFTER_ACCEPT && answer.nAnswer && answer.anValues[1] > 0)
        ui.book.SendEvent(EVC_NPC, EV_NPC_CONFIRMED, CONFIRMED_TASK_TEXT, answer.anValues[1]);
    // A false result ends the handling with 1, so the royal cards do not get to see that answer.
    if (!ui.rewardSlots.OnBoxAnswer(answer))
        return 1;
    ui.royalCards.OnRoyalBoxAnswer(answer);
    return 0;
}

struct stHookRow {
    EHookKind eKind;
    HookCallback pfnCallback;
    int32_t nControl = EVERY_CONTROL;
};

constexpr stHookRow Drawn(ETaskControl eControl)
{
    return {HOOK_DRAW_ITEM, PART_HOOK<OnDrawItem>, eControl};
}

// Rows are registered from top to bottom. Item drawing takes one row per control, so a new control
// drawn by item needs a row here as well as a case in OnDrawItem. The other hooks are registered
// once, and their callbacks sort out the control themselves.
constexpr stHookRow HOOKS[] = {
    {HOOK_ITEM_DROP, PART_HOOK<OnItemDrop>},
    {HOOK_LINK_DRAW, Ignore},
    {HOOK_LINK_PARSE, Ignore},
    {HOOK_LINK_MEASURE, Ignore},
    {HOOK_LINK_CLICK, PART_HOOK<OnLinkClick>},
    {HOOK_LINK_LEAVE, Ignore},
    Drawn(CONTROL_ACCEPTED_LIST),
    Drawn(CONTROL_FINISHED_LIST),
    Drawn(CONTROL_OFFERED_LIST),
    Drawn(CONTROL_CHOICE_ICONS),
    Drawn(CONTROL_FIXED_ICONS),
    Drawn(CONTROL_ACCEPT_REWARDS),
    Drawn(CONTROL_SUBMIT_REWARDS),
    Drawn(CONTROL_HAND_IN),
    Drawn(CONTROL_ACTIVITY_LIST),
    Drawn(CONTROL_ACTIVITY_REWARDS),
    Drawn(CONTROL_ACTIVITY_DETAIL),
    Drawn(CONTROL_WIDE_PROGRESS),
    Drawn(CONTROL_NARROW_PROGRESS),
    Drawn(CONTROL_ROYAL_CARDS),
    {HOOK_SLOT_RCLICK, PART_HOOK<OnSlotRightClick>},
    {HOOK_SLOT_CLICK, PART_HOOK<OnSlotClick>},
    {HOOK_LINK_HOVER, PART_HOOK<OnLinkHover>},
    {HOOK_DRAW_CONTROL, PART_HOOK<OnDrawControl>},
    {HOOK_LINE_PATH, PART_HOOK<OnLinePath>},
    {HOOK_LINE_CHILDREN, PART_HOOK<OnLineChildren>},
    {HOOK_TOOLTIP, PART_HOOK<OnTooltip>},
    {HOOK_STATE_QUERY, PART_HOOK<OnStateQuery>},
    {HOOK_BOX_ANSWER, PART_HOOK<OnBoxAnswer>},
};

} // namespace

void CTaskUILogic::RegisterHooks(int32_t nModuleId) const
{
    if (IGameUI* pGameUI = book.Host().pGameUI) {
        for (const stHookRow& row : HOOKS)
            pGameUI->RegisterHook(row.eKind, row.pfnCallback, nModuleId, row.nControl);
    }
}
