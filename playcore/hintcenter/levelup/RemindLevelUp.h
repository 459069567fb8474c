#pragma once

#include "host/IActorMgr.h"
#include "host/IGameUI.h"
#include "kernel/ModuleHelper.h"
#include "modules/IRemindLevelUp.h"
#include "playcore/hintcenter/levelup/LevelPage.h"

#include <map>

/// Keeps a page for each reminder level that the hero has reached, and tells the scripts of a new one.
class CRemindLevelUp : public TModule<CRemindLevelUp, IRemindLevelUp> {
public:
    static EventMap GetClassEventMap();
    void Remind(int32_t) override {}

private:
    friend struct stLevelUpScripts;

    static constexpr int32_t NO_LEVEL = -1;

    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    int32_t OnLevelChanged(const stEvent* pEvent);
    int32_t OnHeroReady(const stEvent* pEvent);

    void RegisterScripts();
    void BuildLevelList(IActor& hero);
    /// The reminder level that a level belongs to, or NO_LEVEL.
    int32_t GetLevelBucket(int32_t nLevel) const;
    /// False when it exists already, or cannot be built.
    bool AddPage(int32_t nLevel);
    const stRulLevelRecord* GetCurrentPage() const;

    IGameUI* m_pGameUI = nullptr;
    IActorMgr* m_pActors = nullptr;
    IItemMgr* m_pItems = nullptr;
    IResourceMgr* m_pResources = nullptr;
    IScript* m_pScript = nullptr;

    int32_t m_nCurLevel = 0; ///< of the page that the scripts read
    std::map<int32_t, stRulLevelRecord> m_mapRecords;
    std::vector<int32_t> m_vecLevels; ///< ascending
};
