/*
 * Works out the list of rewards to show for one run of a task. The task's type picks the sources:
 * the description row, the reward row for the player's level, a value from the book, or kinds
 * whose amount only the server knows. Ring tasks may add more on certain runs. A small builder
 * collects the entries in the order of the calls, and the finished list is moved out to the
 * caller.
 */
#include "questbook/tasks/TaskRewards.h"

#include "questbook/QuestBook.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

/// The territory ring brings the row's rewards on every so many runs.
constexpr int32_t TERRITORY_REWARD_PERIOD = 10;

// Keeps references to the book and the task, so it must not outlive the call that makes it.
struct stRewardList {
    CQuestBook& book;
    const CTask& task;
    std::vector<stReward> vecRewards;

    void AddFromRow()
    {
        for (const stReward& reward : task.GetDesc()->aRewards) {
            // Only 0 marks an unused place. AMOUNT_UNKNOWN is negative and has to stay in the
            // list.
            if (reward.nAmount != 0)
                vecRewards.push_back(reward);
        }
    }

    void AddForLevel()
    {
        // Reward rows are keyed by the variant for royal tasks and by the task id for the others.
        const int32_t nKey = task.GetType() == TASK_TYPE_ROYAL ? task.GetInstanceId() : task.GetId();
        const stRewardRow* pRow = book.ResMgr().FindRewardRow(book.Host().PlayerLevel(), nKey);
        if (!pRow)
            return;
        for (const stLevelReward& reward : pRow->aRewards) {
            if (reward.nAmount != 0)
                vecRewards.push_back({reward.nKind, reward.nId, reward.nAmount, 0});
        }
    }

    void AddExperience(int32_t nAmount) { vecRewards.push_back({REWARD_EXPERIENCE, 0, nAmount, 0}); }

    void AddUnknown(std::initializer_list<ERewardKind> kinds)
    {
        for (const ERewardKind eKind : kinds)
            vecRewards.push_back({eKind, 0, AMOUNT_UNKNOWN, 0});
    }
};

} // namespace

std::vector<stReward> CollectTaskRewards(CQuestBook& book, const CTask& task)
{
    stRewardList list{book, task};
    // True on the last run of a ring, such as run 10 of 10.
    const bool bRingEnds = task.IsRing() && task.GetRingIndex() == task.GetRingMax();
    switch (task.GetType()) {
    case TASK_TYPE_FAMILY:
        if (bRingEnds) {
            list.AddFromRow();
            list.AddUnknown({REWARD_ITEM});
        }
        list.AddUnknown({REWARD_EXPERIENCE, REWARD_SILVER});
        break;
    case TASK_TYPE_BOUNTY:
        list.AddExperience(book.GetLevelValue375());
        break;
    case TASK_TYPE_PRACTICE:
        list.AddFromRow();
        list.AddUnknown({REWARD_EXPERIENCE, REWARD_PRACTICE_POINTS});
        if (bRingEnds)
            list.AddUnknown({REWARD_ITEM});
        break;
    case TASK_TYPE_PATROL:
    case TASK_TYPE_COUPLE:
        list.AddForLevel();
        if (bRingEnds)
            list.AddFromRow();
        break;
    case TASK_TYPE_MENTOR:
        list.AddExperience(book.GetMentorLevelValue());
        break;
    case TASK_TYPE_GUILD:
        list.AddForLevel();
        list.AddUnknown({REWARD_GUILD_POINTS});
        break;
    case TASK_TYPE_TERRITORY:
        // Runs 10, 20 and so on qualify. Index 0 has to be ruled out by itself, since 0 % 10 is 0
        // as well.
        if (task.GetRingIndex() > 0 && task.GetRingIndex() % TERRITORY_REWARD_PERIOD == 0)
            list.AddFromRow();
        list.AddUnknown({REWARD_ITEM, REWARD_EXPERIENCE, REWARD_SILVER});
        break;
    default:
        task.UsesServerDesc() ? list.AddForLevel() : list.AddFromRow();
    }
    // A member of a local object is not moved on return by itself; without std::move the list
    // would be copied.
    return std::move(list.vecRewards);
}
