#pragma once

#include <cstdint>

class CQuestBook;
struct stTaskHost;

/// The tutorial's tasks, which are its steps too.
enum ETutorialTask : int32_t {
    TUTORIAL_EQUIP = 2,
    TUTORIAL_SHORTCUT = 3,
    TUTORIAL_SKILL = 4,
    TUTORIAL_POTION = 5,
    TUTORIAL_MAP = 6,
    TUTORIAL_FIRST_TALK = 10,
    TUTORIAL_OPEN_BAG = 11,
    TUTORIAL_WEAPON = 13, ///< the first of three, one for each job
    TUTORIAL_ARMOUR = 16, ///< likewise
};

constexpr int32_t TUTORIAL_JOB_COUNT = 3;

/// The tutorial's pointers, and the objectives that only the client can see being met.
class CTaskGuide {
public:
    explicit CTaskGuide(CQuestBook& book);

    void GuideStep(int32_t nStep);
    void ShowFirstPointer();
    void OnItemPlaced(int32_t nContainer, int32_t nSlot);
    void OnItemEquipped(int32_t nItemId);
    void ReportTutorialObjectives(int32_t nStep, bool bSkipGuideStep);
    /// Reports TUTORIAL_SHORTCUT, TUTORIAL_SKILL or TUTORIAL_POTION when the player's bars show that it is done.
    void CheckTutorialBag(int32_t nKind);

private:
    int32_t TaskForJob(int32_t nFirstTaskId) const;
    bool IsAnyJobTaskActive(int32_t nFirstTaskId) const;

    CQuestBook& m_Book;
    const stTaskHost& m_Host;
};
