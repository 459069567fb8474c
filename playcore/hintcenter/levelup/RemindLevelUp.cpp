/*
 * Follows the hero's level and keeps the pages that the reminder panel shows. OnModulesReady finds
 * the modules and registers the scripts, OnHeroReady builds the level list and the pages already
 * earned, and OnLevelChanged adds new ones and fires the interface events. The level list has to
 * come first, because GetLevelBucket searches it to place a level. m_nCurLevel picks the page that
 * the scripts read.
 */
#include "playcore/hintcenter/levelup/RemindLevelUp.h"

#include "host/IDevice.h"
#include "host/ILinkMgr.h"
#include "modules/IHintCenter.h"
#include "modules/ILoginMgr.h"
#include "modules/IPlayCore.h"

#include <algorithm>

EXPORT_MODULE(CreateRemindLevelUp, CRemindLevelUp)

CRemindLevelUp::EventMap CRemindLevelUp::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CRemindLevelUp::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CRemindLevelUp::OnShutdown},
        {EVC_ACTOR, EV_ACTOR_LEVEL_CHANGED, &CRemindLevelUp::OnLevelChanged},
        {EVC_ACTOR, EV_ACTOR_HERO_READY, &CRemindLevelUp::OnHeroReady},
    };
    return {ROWS};
}

int32_t CRemindLevelUp::OnModulesReady(const stEvent* pEvent)
{
    // Clears what an earlier start left, while the old interface pointer is still there to
    // unregister from.
    OnShutdown(pEvent);
    m_pGameUI = FindModule<IGameUI>();
    m_pActors = FindModule<IActorMgr>();
    m_pItems = FindModule<IItemMgr>();
    m_pResources = FindModule<IResourceMgr>();
    m_pScript = FindModule<IScript>();

    // The panel's scripts count on these being there, although the module itself never calls them.
    const bool bHasNeighbours = FindModule<IHintCenter>() && FindModule<IDevice>() && FindModule<ILinkMgr>() &&
                                FindModule<ILoginMgr>() && FindModule<IPlayCore>();
    // A missing module is only logged; the handlers below test the pointers they need.
    if (!m_pGameUI || !m_pActors || !m_pItems || !m_pResources || !bHasNeighbours)
        LogAssert("playcore\\hintcenter\\remindlevelup", 96);
    RegisterScripts();
    return EVENT_CONTINUE;
}

int32_t CRemindLevelUp::OnShutdown(const stEvent*)
{
    if (m_pGameUI)
        m_pGameUI->UnregisterAll(GetId());
    // Null also marks the module as stopped: the level handlers check it before doing anything.
    m_pGameUI = nullptr;
    m_pScript = nullptr;
    // The pages point at rows and items of other modules, so they are not kept past the shutdown.
    m_mapRecords.clear();
    m_vecLevels.clear();
    return EVENT_CONTINUE;
}

int32_t CRemindLevelUp::OnHeroReady(const stEvent*)
{
    IActor* pHero = m_pGameUI && m_pResources ? MainActorOf(m_pActors) : nullptr;
    if (!pHero)
        return EVENT_HANDLED;
    BuildLevelList(*pHero);
    if (m_mapRecords.empty()) {
        // Walks down from the hero's bucket. With levels 10, 20, 30 and a hero at 25 it adds 20,
        // then 10 (from 19), and ends at 9, which has no bucket.
        for (int32_t n = GetLevelBucket(pHero->GetAttribute(ATTR_LEVEL)); n != NO_LEVEL; n = GetLevelBucket(n - 1))
            AddPage(n);
    }
    return EVENT_CONTINUE;
}

int32_t CRemindLevelUp::OnLevelChanged(const stEvent* pEvent)
{
    const int32_t nLevel = IntParam(pEvent, 0);
    const int32_t nLevelBefore = IntParam(pEvent, 2);
    if (!m_pGameUI)
        return EVENT_CONTINUE;

    // Starts from the bucket of the level after the old one. With levels 10, 20, 30 and a rise
    // from 12 to 30 that is 10, whose page AddPage refuses if it exists, so 20 and 30 are new. A
    // fall gives INT32_MAX, which no level passes.
    const int32_t nLowest = nLevel > nLevelBefore ? std::max(GetLevelBucket(nLevelBefore + 1), 1) : INT32_MAX;
    for (size_t i = 0; i < m_vecLevels.size(); ++i) { // by index: a stop during a script empties the list
        const int32_t nReached = m_vecLevels[i];
        if (nReached >= nLowest && nReached <= nLevel && AddPage(nReached)) {
            m_nCurLevel = nReached;
            m_pGameUI->FireUIEvent(UIE_OnUpdateRemindLevelUp, "%d, %d", 0, 0);
        }
    }

    const int32_t nBucket = GetLevelBucket(nLevel);
    const int32_t nBucketBefore = GetLevelBucket(nLevelBefore);
    // Moving within a bucket, say from 12 to 15, opens nothing. If a script stopped the module in
    // the loop, the list is empty, both buckets are NO_LEVEL and this returns before the null
    // interface is used.
    if (nBucket == NO_LEVEL || nBucket == nBucketBefore)
        return EVENT_CONTINUE;
    const bool bFirstPage = nBucketBefore == NO_LEVEL;
    if (!bFirstPage)
        m_pGameUI->FireUIEvent(UIE_OnUpdateRemindLevelUp, "%d, %d", 1, 0);
    // The event just fired can run a script that stops the module, hence the second check.
    if (m_pGameUI)
        m_pGameUI->FireUIEvent(UIE_OnOpenRemindLevelUp, "%d,%d", bFirstPage, 1);
    return EVENT_CONTINUE;
}

void CRemindLevelUp::BuildLevelList(IActor& hero)
{
    const CLevelTables tables(m_pResources, m_pItems, hero.GetJob());
    // The list is built once and kept until the shutdown. If a table is missing it stays empty,
    // and the next OnHeroReady tries again.
    if (!m_vecLevels.empty() || !tables.AreAllPresent())
        return;
    m_vecLevels = tables.ListLevels();
    if (const int32_t nBucket = GetLevelBucket(hero.GetAttribute(ATTR_LEVEL)); nBucket != NO_LEVEL)
        m_nCurLevel = nBucket;
}

int32_t CRemindLevelUp::GetLevelBucket(int32_t nLevel) const
{
    // Takes the element before the first greater one, which needs an ascending list. With 10 and
    // 20, level 9 gives NO_LEVEL, 10 gives 10 and 25 gives 20. A listed level of 0 or less counts
    // as none.
    const auto above = std::ranges::upper_bound(m_vecLevels, nLevel);
    return above == m_vecLevels.begin() || *std::prev(above) <= 0 ? NO_LEVEL : *std::prev(above);
}

bool CRemindLevelUp::AddPage(int32_t nLevel)
{
    IActor* pHero = MainActorOf(m_pActors);
    if (!pHero || m_mapRecords.contains(nLevel))
        return false;
    m_mapRecords.emplace(nLevel, CLevelTables(m_pResources, m_pItems, pHero->GetJob()).BuildPage(nLevel));
    return true;
}

// Map entries do not move when others are added, so the pointer holds until the map is cleared.
const stRulLevelRecord* CRemindLevelUp::GetCurrentPage() const
{
    const auto found = m_mapRecords.find(m_nCurLevel);
    return found == m_mapRecords.end() ? nullptr : &found->second;
}
