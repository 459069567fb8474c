/*
 * Shows what the royal cards pay, as items in grids and as a text. ShowCardItems gives each card
 * one slot of a shared grid, while ShowCardReward spreads a single card's items over a grid of
 * their own and returns the text for its grade. The items come from the reward row under the
 * card's key; experience, silver and fragments come from the grade and the table here.
 */
#include "questbook/activities/RoyalRewards.h"

#include "questbook/QuestBook.h"
#include "questbook/tasks/Numbers.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

struct stGradeReward {
    int32_t nGrade;
    int32_t nExperienceFactor;
    int32_t nSilver;
    int32_t nFragments;
};

// A grade that is not listed, such as 8, gets no text.
constexpr stGradeReward g_RoyalGradeRewards[] = {
    {12, 6750, 60000, 10}, {11, 2250, 20000, 3}, {10, 900, 8000, 1}, {9, 450, 4000, 0}, {7, 450, 4000, 0},
};

/// 万, the unit in which large amounts are shown.
constexpr int32_t MYRIAD = 10000;

constexpr int32_t TABLE_LEVEL_CURVES = 73;
constexpr int32_t EXPERIENCE_CURVE = 3241;
constexpr int32_t CURVE_LEVELS = 256;

#pragma pack(push, 1)
struct stLevelCurveRow {
    int32_t nKey;
    int32_t anValues[CURVE_LEVELS];
};
#pragma pack(pop)

int32_t ExperienceBase(const stTaskHost& host)
{
    const auto* pCurve = RowByKey<stLevelCurveRow>(host.pResources, TABLE_LEVEL_CURVES, EXPERIENCE_CURVE);
    const int32_t nLevel = host.PlayerLevel();
    // The level is the index into the curve. Without the curve, or with a level outside 0 to 255,
    // the base is 0 and the text shows no experience gain.
    return pCurve && nLevel >= 0 && nLevel < CURVE_LEVELS ? pCurve->anValues[nLevel] : 0;
}

std::string GradeText(const stTaskHost& host, int32_t nGrade)
{
    const auto* pReward = std::ranges::find(g_RoyalGradeRewards, nGrade, &stGradeReward::nGrade);
    if (pReward == std::end(g_RoyalGradeRewards))
        return {};
    // The division turns the amount into units of 万: a base of 8000 at grade 12 gives 8000 × 6750
    // / 10000 = 5400, shown as 5400万. The product is taken in 64 bits, since a base of 1000000
    // would already exceed 32.
    const int32_t nExperience = ClampedInt32(int64_t{ExperienceBase(host)} * pReward->nExperienceFactor / MYRIAD);
    // Silver of 60000 is shown as 6万, while 8000 is written out. The doubled backslash puts a
    // backslash and an n into the text, not a line break.
    std::string strText = pReward->nSilver > MYRIAD
                              ? Format("获得经验%d万\\n获得银两%d万", nExperience, pReward->nSilver / MYRIAD)
                              : Format("获得经验%d万\\n获得银两%d", nExperience, pReward->nSilver);
    if (pReward->nFragments != 0)
        strText += Format("\\n随机秘灵神丹碎片%d个", pReward->nFragments);
    return strText;
}

const stRewardRow* RewardsOf(CQuestBook& book, int32_t nKey)
{
    // Key 0 belongs to a card without a variant, so it has no rewards.
    return nKey > 0 ? book.ResMgr().FindRewardRow(0, nKey) : nullptr;
}

std::vector<stLevelReward> ItemsOf(const stRewardRow* pRow)
{
    std::vector<stLevelReward> vecItems;
    if (pRow)
        std::ranges::copy_if(pRow->aRewards, std::back_inserter(vecItems), [](const stLevelReward& reward) {
            // Other kinds of reward and empty entries are left out, so they take up no slot.
            return reward.nKind == REWARD_ITEM && reward.nAmount != 0;
        });
    return vecItems;
}

void Put(const stTaskHost& host, IItemContainer& grid, int32_t nSlot, const stLevelReward& reward)
{
    // Needs pItems, which the callers have already used to get the grid. An item that cannot be
    // created leaves its slot empty.
    if (IItem* pItem = host.pItems->CreateItem(reward.nId))
        grid.PutItem(nSlot, pItem, reward.nAmount);
}

} // namespace

void ShowCardItems(CQuestBook& book, std::span<const stRoyalCard> cards)
{
    IItemContainer* pGrid = book.Host().EmptiedGrid(CONTAINER_ROYAL_CARDS, cards.size());
    for (int32_t i = 0; pGrid && i < std::ssize(cards); ++i) {
        // The slot stays empty, so the grid does not give away what a face-down card holds, and
        // the later cards keep the slots of their own index.
        if (cards[i].nState == CARD_FACE_DOWN)
            continue;
        for (const stLevelReward& item : ItemsOf(RewardsOf(book, cards[i].nKey)))
            Put(book.Host(), *pGrid, i, item);
    }
}

std::string ShowCardReward(CQuestBook& book, int32_t nKey)
{
    const stRewardRow* pRewards = RewardsOf(book, nKey);
    // Returns before the grid is touched, so it keeps what it showed.
    if (!pRewards)
        return {};
    const std::vector<stLevelReward> vecItems = ItemsOf(pRewards);
    // Sized to the number of items, so there are no blank slots behind them.
    IItemContainer* pGrid = book.Host().EmptiedGrid(CONTAINER_ROYAL_REWARDS, vecItems.size());
    for (int32_t i = 0; pGrid && i < std::ssize(vecItems); ++i)
        Put(book.Host(), *pGrid, i, vecItems[i]);
    const stServerVariantRow* pVariant = book.ResMgr().FindServerVariantRow(nKey, ROYAL_TASK_ID);
    // The items are already in the grid at this point, so a missing variant costs only the text.
    return pVariant ? GradeText(book.Host(), pVariant->nGrade) : "";
}
