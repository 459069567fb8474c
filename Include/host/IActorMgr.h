#pragma once

#include "host/IActor.h"
#include "kernel/IModule.h"

struct stAttributeValue;
struct stItemAttributes;

/// A map id is its group × MAPS_PER_GROUP + its number; the groups above 0 are instances.
constexpr int32_t MAPS_PER_GROUP = 10000;

/// The number in the names of a map's files. The four copies of the starting village share those of the first map.
constexpr int32_t MapFileNumber(int32_t nMapId)
{
    return nMapId >= 901 && nMapId <= 904 ? 1 : nMapId;
}

struct IActorMgr : IModule {
    static const char* ModuleName() { return "ActorSystem.ActorMgr"; }

    virtual void SetEntryPosition(int32_t x, int32_t y) = 0; // slot 6
    virtual IActor* GetMainActor() = 0;                      // slot 11
    virtual void SetMoveSequence(int32_t nSequence) = 0;     // slot 13
    virtual int32_t GetMoveSequence() = 0;                   // slot 14
    virtual bool IsOtherPlayer(IActor* pActor) = 0;          // slot 29
    /// Gathers the scene's actors for GetCollectedActor and gives their number.
    virtual int32_t CollectActors(int32_t nKind = -1, int32_t nMost = 260, bool bVisibleOnly = true) = 0; // slot 38
    virtual IActor* GetCollectedActor(int32_t nIndex) = 0;                                                // slot 40
    virtual IActor* FindActor(int32_t nId) = 0;                                                           // slot 42
    virtual IActor* FindActorByGid(uint32_t nGidLow, uint32_t nGidHigh) = 0;                              // slot 44
    virtual void SelectTarget(int32_t nId, bool bNotify, bool bAttack) = 0;                               // slot 52
    virtual void HoverActor(int32_t nId) = 0;                                                             // slot 53
    virtual int32_t GetTargetId() = 0;                                                                    // slot 54
    virtual void Follow(int32_t nId, bool bStart, bool bNotify) = 0;                                      // slot 56
    virtual int32_t GetMapId() = 0;                                                                       // slot 73
    virtual int32_t GetPreviousMapId() = 0;                                                               // slot 74
    /// 0 while every other player is drawn.
    virtual int32_t GetHidePlayersMode() = 0;                               // slot 81
    virtual bool NeedsQuitCountdown() = 0;                                  // slot 117
    virtual void FormatGid(int64_t llGid, char* pszOut, int32_t nSize) = 0; // slot 120

    /// An attribute of an item's block, or of the main actor when the block is null; for IAttributeMgr.
    virtual const stAttributeValue* GetAttributeValue(const stItemAttributes* pItem, int32_t nAttribute) = 0; // slot 11

    // For actors that only this client sees.
    virtual int32_t AllotClientActorId() = 0;
    /// The module that takes the server's actor messages; may be null.
    virtual IModule* GetMessageTarget() = 0;
    virtual void PlayDeathEffect(IActor* pActor, int32_t nEffect) = 0;
};

/// Null without the module, and outside the world.
inline IActor* MainActorOf(IActorMgr* pActors)
{
    return pActors ? pActors->GetMainActor() : nullptr;
}
