/*
 * Tells the player about progress and completion by way of two listeners on the task manager. A
 * change of an objective becomes a tip with the target's name and the counts, unless its kind is
 * not told. A completed task brings a tip, an effect on the player, a sound event and, for a few
 * tasks, a pointer to the gift in the bag. Nothing is remembered between notices, and missing host
 * services just drop their part.
 */
#include "questbook/tasks/TaskNotices.h"

#include "kernel/Wire.h"
#include "questbook/QuestBook.h"
#include "questbook/tasks/TaskTips.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

constexpr const char* COMPLETED_EFFECT = SCRAMBLED("task_completed.eff");
constexpr const char* BAG_WINDOW = SCRAMBLED("UI.gameui.bagdlg");
constexpr const char* TEXT_USE_GIFT = SCRAMBLED("右键点击，穿上这件装备");

struct stTaskGift {
    int32_t nTaskId;
    int32_t nItemId;
};

/// The gifts that the player is shown in the bag when their task is complete.
constexpr stTaskGift POINTED_GIFTS[] = {{743, 14210001}, {744, 14220001}, {745, 14230001}};

constexpr int32_t BAG_COLUMNS = 6;
constexpr stPoint FIRST_BAG_SLOT{53, 45};
constexpr stPoint BAG_SLOT_PITCH{41, 40};

// An objective for any item of a group is named after its second target, or not at all if it has
// none. Otherwise targets from FIRST_ITEM_ID up are items, and lower ones use the objective's own
// name.
std::string_view CollectedName(const stTaskHost& host, const stTaskObjective& objective)
{
    if (objective.nTarget == ANY_ITEM_OF_GROUP)
        return objective.nSecondTarget > 0 ? host.ItemName(objective.nSecondTarget) : "";
    return objective.nTarget >= FIRST_ITEM_ID ? host.ItemName(objective.nTarget) : objective.strName;
}

/// Nothing for the kinds of objective whose progress is not told.
std::optional<std::string_view> TargetName(const CQuestBook& book, const stTaskObjective& objective)
{
    if (objective.CollectsItems())
        return CollectedName(book.Host(), objective);
    if (objective.nKind == OBJECTIVE_DEFEAT) {
        const stTaskItemRow* pRow = book.ResMgr().FindItemRow(objective.nTarget);
        return pRow ? TextOf(pRow->szName) : "";
    }
    if (objective.nKind == OBJECTIVE_GATHER) {
        const auto* pRow = RowByKey<stNamedRecord>(book.Host().pResources, TABLE_GATHERED_GOODS, objective.nTarget);
        return pRow ? TextOf(pRow->szName) : "";
    }
    // Differs from an empty name: no value suppresses the tip, while an empty name still shows it
    // with the counts.
    return std::nullopt;
}

void OnTaskProgressNotice(const CQuestBook& book, int32_t nTaskId, const stTaskObjective& objective)
{
    // A fall back to zero is not announced as progress.
    if (objective.nCurrent < 1)
        return;
    book.ResMgr().GetTaskTextRow(nTaskId); // reports a missing row
    if (const auto name = TargetName(book, objective))
        book.Host().ShowProgressTip(*name, std::to_string(objective.nCurrent), std::to_string(objective.nCount));
}

void PlayCompletedEffect(const stTaskHost& host)
{
    constexpr int32_t PLAY_ONCE = -1;
    constexpr int32_t PRIORITY = 100;

    IActor* pPlayer = host.Player();
    IAvatar* pAvatar = pPlayer ? pPlayer->GetAvatar() : nullptr;
    if (!pAvatar || !host.pEffects || !host.pScene)
        return;
    IEffect* pEffect = host.pEffects->CreateEffect(Unscramble(COMPLETED_EFFECT), nullptr, PLAY_ONCE, 0, 0, PRIORITY);
    // When Attach gives no handle the scene has not taken the effect, so it is released here.
    if (pEffect && host.pScene->Attach(pEffect, pAvatar->GetNode(AVATAR_NODE_BODY)) == NO_EFFECT_HANDLE)
        pEffect->Release();
}

void PointAtGift(const stTaskHost& host, int32_t nTaskId)
{
    const auto* pGift = std::ranges::find(POINTED_GIFTS, nTaskId, &stTaskGift::nTaskId);
    if (pGift == std::end(POINTED_GIFTS) || !host.pItems)
        return;
    const int32_t nSlot = host.pItems->FindInContainer(CONTAINER_BAG, pGift->nItemId, nullptr, -1);
    if (nSlot < 0)
        return;
    // The window is opened before the pointer is placed on it, and opens even if there is no
    // guide.
    SetProperty(host.FindControl(Unscramble(BAG_WINDOW)), UIP_VISIBLE, 1.0);
    // Slots count from 0, row by row. Slot 8 is column 2 of row 1, so the pointer goes to x = 53 +
    // 2 * 41 = 135 and y = 45 + 1 * 40 = 85.
    if (host.pGuide)
        host.pGuide->ShowPointerAt(Unscramble(BAG_WINDOW), Unscramble(TEXT_USE_GIFT),
                                   FIRST_BAG_SLOT.nX + nSlot % BAG_COLUMNS * BAG_SLOT_PITCH.nX,
                                   FIRST_BAG_SLOT.nY + nSlot / BAG_COLUMNS * BAG_SLOT_PITCH.nY, POINTER_FROM_RIGHT);
}

void OnTaskCompletedNotice(CQuestBook& book, const CTask& task)
{
    const stTaskHost& host = book.Host();
    // A royal task takes its title from its current variant, and the tip has an empty name while
    // there is none.
    if (task.GetType() == TASK_TYPE_ROYAL)
        host.ShowNameTip(TIP_TASK_COMPLETED, task.GetVariant() ? TextOf(task.GetVariant()->szTitle) : "");
    else
        host.ShowNameTip(TIP_TASK_COMPLETED, book.ResMgr().GetTaskName(task.GetId()));
    PlayCompletedEffect(host);
    book.PostEvent(EVC_SOUND, EV_SOUND_TASK_COMPLETED);
    PointAtGift(host, task.GetId());
}

} // namespace

// To be called once per book, since a second call would double every notice. The listeners keep a
// reference to the book, which must outlive them.
void RegisterTaskNotices(CQuestBook& book)
{
    stTaskListeners& listeners = book.TaskMgr().Listeners();
    listeners.objective.Add([&book](int32_t nTaskId, int32_t, const stTaskObjective& objective, int32_t) {
        OnTaskProgressNotice(book, nTaskId, objective);
    });
    listeners.completed.Add(
        [&book](int32_t nTaskId, int32_t) { OnTaskCompletedNotice(book, *book.FindTask(nTaskId)); });
}
