/*
 * Answers PlayCore's questions about the player and the surroundings from plain fields that a test
 * fills in. Several modules have no separate flag for being active and derive it from whether an
 * optional or a name is filled, so state and value cannot contradict each other. AddTo registers
 * the whole set with a host in one call.
 */
#pragma once

// The stand-ins that only PlayCore meets.

#include "host/IAttributeMgr.h"
#include "host/IAvatarMgr.h"
#include "host/ICursor.h"
#include "host/IDisguiseMgr.h"
#include "host/IFamily.h"
#include "host/IFightPower.h"
#include "host/IInspection.h"
#include "host/INamePlates.h"
#include "host/IPurse.h"
#include "host/ITerritory.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/Actors.h"

struct stAttributeMgr final : THostModule<IAttributeMgr> {
    std::map<int32_t, int32_t> derivedChanges; ///< by attribute, for putting any item on

    int32_t GetBase(const stAttributeValue* pValue) override { return pValue->nBase; }
    // Each getter reads one field of the value and calculates nothing, so a test has to fill in
    // base, current and total itself.
    int32_t GetUnboosted(const stAttributeValue* pValue) override { return pValue->nCurrent; }
    int32_t GetTotal(const stAttributeValue* pValue) override { return pValue->nTotal; }
    int32_t GetDerivedChange(int32_t nAttribute, int32_t, const stItemAttributes*, int32_t nSign) override
    {
        // The item is ignored. With 12 stored for an attribute, a sign of 1 gives 12 and a sign of
        // -1 gives -12.
        return LookupOr(derivedChanges, nAttribute) * nSign;
    }
    int32_t ToNumber(const stAttributeValue* pValue) override { return pValue->nTotal; }
};

struct stAvatarMgr final : THostModule<IAvatarMgr>, stCallLog {
    // Not owned; null while there is no companion.
    IActor* pCompanion = nullptr;

    IActor* GetPreviewCompanion() override { return pCompanion; }
    void ToggleAvatars() override { Note("ToggleAvatars"); }
    void ToggleEquipment() override { Note("ToggleEquipment"); }
    // Only logs the call and adds nothing to the caller's dump.
    void DumpImages(stImageDump&) override { Note("DumpImages"); }
};

struct stCursor final : THostModule<ICursor> {
    std::string shape;

    // Copies the text, so the caller's string may go afterwards. It must not be null.
    void SetShape(const char* pszShape) override { shape = pszShape; }
};

struct stDisguiseMgr final : THostModule<IDisguiseMgr> {
    std::optional<int32_t> mask; ///< the one that everybody wears

    bool IsActive() override { return mask.has_value(); }
    // Throws std::bad_optional_access while no mask is set, so ask IsActive first. The actor makes
    // no difference.
    int32_t GetMaskOf(IActor*) override { return mask.value(); }
};

struct stFamily final : THostModule<IFamily>, IFamilyMember {
    std::string name; ///< empty while the player has none
    int32_t nJob = 0;

    // Null, not an empty string, stands for having no family; GetOwnMember follows the same rule.
    const char* GetFamilyName() override { return name.empty() ? nullptr : name.c_str(); }
    // The module is its own member record, so the pointer lives as long as the module and is not
    // the caller's to delete.
    IFamilyMember* GetOwnMember() override { return name.empty() ? nullptr : this; }
    int32_t GetJob() override { return nJob; }
};

struct stFightPower final : THostModule<IFightPower> {
    int32_t nPower = 0;

    int32_t GetFightPower(bool) override { return nPower; }
};

struct stInspection final : THostModule<IInspection> {
    // The items belong to someone else, so take an entry out before its item is destroyed.
    std::map<int32_t, IItem*> shown; ///< by slot

    IItem* GetShownItem(int32_t nSlot) override { return LookupOr(shown, nSlot); }
};

struct stNamePlates final : THostModule<INamePlates> {
    bool bVisible = true;

    void SetVisible(bool bShown) override { bVisible = bShown; }
};

struct stPurse final : THostModule<IPurse> {
    int32_t nMoney = 0;
    int32_t nBoundMoney = 0;
    int32_t nIngots = 0;

    int32_t GetIngots() override { return nIngots; }
    int32_t GetBoundMoney() override { return nBoundMoney; }
    int32_t GetMoney() override { return nMoney; }
};

struct stTerritoryWar final : THostModule<ITerritoryWar> {
    std::optional<int32_t> phase; ///< while the player is on the battlefield

    bool IsOnBattlefield() override { return phase.has_value(); }
    // Gives 0 away from the battlefield as well as in a phase numbered 0; only IsOnBattlefield
    // tells the two apart.
    int32_t GetPhase() override { return phase.value_or(0); }
};

struct stMyTerritory final : THostModule<IMyTerritory> {
    std::string owner; ///< empty outside a territory
    bool bFriendly = false;

    bool IsFriendly() override { return bFriendly; }
    bool IsInTerritory() override { return !owner.empty(); }
    // Outside a territory this is an empty string and not null, unlike GetFamilyName without a
    // family.
    const char* GetOwnerName() override { return owner.c_str(); }
};

struct stPlayCoreModules {
    stAttributeMgr attributeMgr;
    stAvatarMgr avatars;
    stCursor cursor;
    stDisguiseMgr disguises;
    stFamily family;
    stFightPower fightPower;
    stInspection inspection;
    stNamePlates namePlates;
    stPurse purse;
    stTerritoryWar territoryWar;
    stMyTerritory territory;

    template <class THost>
    void AddTo(THost& host)
    {
        // Calls Add once for each argument, from left to right. A new member must be named in this
        // list too, or the host is never given it.
        [&](auto&... modules) { (host.Add(modules), ...); }(attributeMgr, avatars, cursor, disguises, family,
                                                            fightPower, inspection, namePlates, purse, territoryWar,
                                                            territory);
    }
};
