/*
 * Ties the game's event map and frame update to the parts that live behind m_pPieces. Events reach
 * those parts through To, which forwards to CallLive, while Answer covers events that need just a
 * fixed result. Role settings sit directly in the module, so GetRoleConfig and SetRoleConfig do
 * not depend on the pieces.
 */
#pragma once

#include "kernel/ModuleHelper.h"
#include "modules/IPlayCore.h"
#include "playcore/Live.h"
#include "playcore/Utility.h"
#include "playcore/settings/RoleConfig.h"

#include <memory>

/// The in-game module. It owns the pieces in world/, hud/ and settings/, and routes events and frames to them.
class CPlayCore : public TModule<CPlayCore, IPlayCore>, public CUtility {
public:
    CPlayCore();
    // stPieces is incomplete here, and unique_ptr needs the full type to delete it, so the
    // destructor has to be defined where the struct is.
    ~CPlayCore() override;
    static EventMap GetClassEventMap();

    int32_t Update(int32_t nElapsedMs) override;

    int32_t GetRoleConfig(const char* pszKey) override { return m_RoleConfig.Get(pszKey); }
    bool SetRoleConfig(const char* pszKey, int32_t nValue) override { return m_RoleConfig.Set(pszKey, nValue); }
    int32_t GetMapId() override;
    int32_t GetLoginNetValue() override;
    int32_t* GetScreenPreset(int32_t anSize[2]) override;
    int32_t* GetWindowSize(int32_t anSize[2]) override;
    int64_t GetServerSeconds() override;

private:
    struct stPieces;

    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    void PrepareHost();

    template <auto HANDLER>
    int32_t To(const stEvent* pEvent)
    {
        return CallLive<HANDLER>(pEvent);
    }
    template <int32_t RESULT>
    int32_t Answer(const stEvent*)
    {
        return RESULT;
    }

    CRoleConfig m_RoleConfig;
    std::unique_ptr<stPieces> m_pPieces; ///< from start-up to stop
};
