/*
 * Leads a new player through the tutorial by setting and removing pointers at controls, and
 * reports tutorial objectives to the server. GuideStep is the centre: the item events and the
 * objective report call it, and it decides from the state of the step's task whether a pointer
 * goes or appears. Steps and task ids share the same numbers, except that weapon and armour have
 * one task per job, which TaskForJob picks. Control paths and texts are kept scrambled and must
 * pass through Unscramble where they are used.
 */
#include "questbook/tasks/TaskGuide.h"

#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/tasks/TaskNetworkLogic.h"

namespace {

// The controls that pointers stand at.
constexpr const char* TRACE_LIST = SCRAMBLED("UI.gameui.tasktracedlg");
constexpr const char* BAG_BUTTON = SCRAMBLED("UI.gameui.mainbar.btnBag");
constexpr const char* BAG_WINDOW = SCRAMBLED("UI.gameui.bagdlg");
constexpr const char* BAG_SLOTS = SCRAMBLED("UI.gameui.bagdlg.slots");
constexpr const char* WORN_SLOTS = SCRAMBLED("UI.gameui.roledlg.slots");
constexpr const char* SHORTCUT_BAR = SCRAMBLED("UI.gameui.mainbar.shortcuts");
constexpr const char* MAP_BUTTON = SCRAMBLED("UI.gameui.minimap.btnMap");
constexpr const char* ROLE_BUTTON = SCRAMBLED("UI.gameui.mainbar.btnRole");

constexpr const char* TEXT_WELCOME = SCRAMBLED("欢迎来到江湖！点击这里的名字，即可自动寻路");
constexpr const char* TEXT_FIND_TASK = SCRAMBLED("点击这里，去领取新的任务");
constexpr const char* TEXT_OPEN_BAG = SCRAMBLED("点击这里，打开背包");

// A step may have several rows, one for each control, and one control may serve several steps.
struct stStepPointer {
    ETutorialTask eStep;
    const char* pszPath;
};

/// The pointers that have done their work once the step's task runs.
constexpr stStepPointer SPENT_POINTERS[] = {
    {TUTORIAL_EQUIP, BAG_WINDOW},      {TUTORIAL_EQUIP, BAG_SLOTS},     {TUTORIAL_EQUIP, WORN_SLOTS},
    {TUTORIAL_SHORTCUT, BAG_BUTTON},   {TUTORIAL_OPEN_BAG, BAG_BUTTON}, {TUTORIAL_WEAPON, BAG_BUTTON},
    {TUTORIAL_SKILL, SHORTCUT_BAR},    {TUTORIAL_POTION, SHORTCUT_BAR}, {TUTORIAL_MAP, MAP_BUTTON},
    {TUTORIAL_FIRST_TALK, TRACE_LIST}, {TUTORIAL_ARMOUR, ROLE_BUTTON},
};

constexpr int32_t BEGINNER_GIFT_FAMILY = 371002;
constexpr int32_t ITEM_KIND_SKILL = 2;

/// An item's id without its last digits, which give its grade.
int32_t FamilyOf(int32_t nItemId)
{
    // Dividing by 100000 leaves the first three digits of an eight-digit id. So 34912345 loses
    // three digits and becomes 34912, while 31100203 loses two and becomes 311002, which
    // IsBeginnerArmour accepts.
    const bool bThreeGradeDigits = IsAnyOf(nItemId / 100000, {349, 388, 389});
    return nItemId / (bThreeGradeDigits ? 1000 : 100);
}

bool IsBeginnerArmour(int32_t nItemId)
{
    return IsAnyOf(FamilyOf(nItemId), {311002, 321002, 331002});
}

bool HoldsItem(IItemContainer* pContainer, bool bSkillOnly)
{
    // A null container counts as one of size 0 and so holds nothing. Empty slots are passed over.
    for (int32_t i = 0, nSize = pContainer ? pContainer->GetSize() : 0; i < nSize; ++i) {
        IItem* pItem = pContainer->GetItem(i);
        if (pItem && (!bSkillOnly || pItem->GetKind() == ITEM_KIND_SKILL))
            return true;
    }
    return false;
}

} // namespace

CTaskGuide::CTaskGuide(CQuestBook& book) : m_Book(book), m_Host(book.Host()) {}

/// The three tasks of a step are in the order of the jobs 2, 1 and 3.
int32_t CTaskGuide::TaskForJob(int32_t nFirstTaskId) const
{
    IActor* pPlayer = m_Host.Player();
    // With no player the job is 0, which, like job 2, gives the first task. For TUTORIAL_WEAPON,
    // job 2 gives 13, job 1 gives 14 and job 3 gives 15.
    const int32_t nJob = pPlayer ? pPlayer->GetJob() : 0;
    return nFirstTaskId + (nJob == 1 ? 1 : nJob == 3 ? 2 : 0);
}

bool CTaskGuide::IsAnyJobTaskActive(int32_t nFirstTaskId) const
{
    // Looks at all three ids, for TUTORIAL_ARMOUR 16 to 18, and so needs no player.
    for (int32_t i = 0; i < TUTORIAL_JOB_COUNT; ++i) {
        if (m_Book.IsTaskActive(nFirstTaskId + i))
            return true;
    }
    return false;
}

void CTaskGuide::GuideStep(int32_t nStep)
{
    if (!m_Host.pGuide)
        return;
    // A running task means the player has got past the pointers, so they are removed; otherwise
    // two of the steps show one. The task id may be that of a job, but the table is searched by
    // nStep, because its rows name the step.
    if (m_Book.IsTaskActive(IsAnyOf(nStep, {TUTORIAL_WEAPON, TUTORIAL_ARMOUR}) ? TaskForJob(nStep) : nStep)) {
        for (const stStepPointer& pointer : SPENT_POINTERS) {
            if (pointer.eStep == nStep)
                m_Host.pGuide->RemovePointer(Unscramble(pointer.pszPath));
        }
    } else if (nStep == TUTORIAL_FIRST_TALK) {
        m_Host.pGuide->ShowPointer(Unscramble(TRACE_LIST), Unscramble(TEXT_FIND_TASK));
    } else if (nStep == TUTORIAL_OPEN_BAG) {
        m_Host.pGuide->ShowPointer(Unscramble(BAG_BUTTON), Unscramble(TEXT_OPEN_BAG));
    }
}

void CTaskGuide::ShowFirstPointer()
{
    constexpr stPoint FIRST_LINE{22, 45};
    // Stands at the same control as the pointer of TUTORIAL_FIRST_TALK, whose row in
    // SPENT_POINTERS removes by that path once the task runs.
    if (m_Host.pGuide)
        m_Host.pGuide->ShowPointerAt(Unscramble(TRACE_LIST), Unscramble(TEXT_WELCOME), FIRST_LINE.nX, FIRST_LINE.nY,
                                     POINTER_FROM_RIGHT);
}

void CTaskGuide::OnItemPlaced(int32_t nContainer, int32_t nSlot)
{
    IItem* pItem = m_Host.pItems ? m_Host.pItems->GetItemAt(nContainer, nSlot) : nullptr;
    if (pItem && pItem->GetItemId() == BEGINNER_GIFT_FAMILY)
        GuideStep(TUTORIAL_EQUIP);
    // A task of another job passes this test too, but GuideStep then looks at the player's own job
    // and does nothing if that task is not running.
    if (IsAnyJobTaskActive(TUTORIAL_WEAPON))
        GuideStep(TUTORIAL_WEAPON);
    if (m_Book.IsTaskDone(TUTORIAL_OPEN_BAG))
        GuideStep(TUTORIAL_OPEN_BAG);
}

void CTaskGuide::OnItemEquipped(int32_t nItemId)
{
    if (!m_Host.pGuide || !IsBeginnerArmour(nItemId) || !IsAnyJobTaskActive(TUTORIAL_ARMOUR))
        return;
    // Putting on the armour ends the pointers at the slots. The one at the role button belongs to
    // GuideStep, which removes it when the armour task runs.
    m_Host.pGuide->RemovePointer(Unscramble(BAG_SLOTS));
    m_Host.pGuide->RemovePointer(Unscramble(WORN_SLOTS));
}

void CTaskGuide::ReportTutorialObjectives(int32_t nStep, bool bSkipGuideStep)
{
    const int32_t nTaskId = nStep == TUTORIAL_WEAPON ? TaskForJob(nStep) : nStep;
    if (!m_Book.IsTaskActive(nTaskId))
        return;
    // Comes before the row is looked up, so the pointers are brought up to date even when the task
    // has no row.
    if (!bSkipGuideStep)
        GuideStep(nStep);
    const auto* pRow = RowByKey<stTaskDescRow>(m_Host.pResources, TABLE_TASKS, nTaskId);
    if (!pRow)
        return;
    for (const stObjectiveRecord& objective : pRow->aObjectives) {
        // Each tutorial objective is reported by itself with its own count, so a task with two of
        // them sends two reports.
        if (objective.nKind == OBJECTIVE_TUTORIAL)
            m_Book.NetLogic().SendTutorialReport(nTaskId, objective.nCount);
    }
}

void CTaskGuide::CheckTutorialBag(int32_t nKind)
{
    if (!IsAnyOf(nKind, {TUTORIAL_SHORTCUT, TUTORIAL_SKILL, TUTORIAL_POTION}))
        return;
    const int32_t nContainer = nKind == TUTORIAL_POTION ? CONTAINER_POTIONS : CONTAINER_SHORTCUTS;
    // A skill step needs an item of the skill kind among the shortcuts; for the shortcut and
    // potion steps any item in their container will do.
    if (HoldsItem(ContainerOf(m_Host.pItems, nContainer), nKind == TUTORIAL_SKILL))
        m_Book.SendToHost(m_Book.GetId(), EVC_TASK, EV_TASK_TUTORIAL_REPORT, nKind, true);
}
