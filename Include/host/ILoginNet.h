#pragma once

#include "kernel/IModule.h"
#include "kernel/Scramble.h"

/// Opens and keeps the connections to the login server and the game server.
struct ILoginNet : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("LoginNet")); }

    /// Event 2700:2701 tells when the connection stands.
    virtual void Connect(const char* pszTarget) = 0;   // slot 17
    virtual void CloseSession(int32_t nSessionId) = 0; // slot 18
    virtual void SendLogin(const void* pRequest, const void* pExtra, int32_t nNetBarLevel, int32_t nChannel,
                           int32_t nFlags, int32_t nOptions, int32_t nTimeoutMs) = 0;        // slot 19
    virtual void ConnectGameServer(const void* pTicket, const char* pszAddress) = 0;         // slot 48
    virtual int32_t EnterZone(int32_t nZone, uint32_t nRoleIdLow, uint32_t nRoleIdHigh) = 0; // slot 49
    /// The launcher's block for the next login, or null for a login without it.
    virtual void UseLauncherData(const void* pBlock) = 0; // slot 51
    /// Takes a block that the launcher handed over, and sets its first word. May be called on any thread.
    virtual bool AcceptLauncherData(void* pBlock) = 0; // slot 53
    virtual bool SupportsLauncher() = 0;               // slot 54
    virtual void SetNetBarLevel(int32_t nLevel) = 0;   // slot 55
    virtual void ResumeSession() = 0;                  // slot 57
    virtual int32_t GetEntryKey() = 0;                 // slot 58
    virtual void EnableReconnect(bool bEnable) = 0;    // slot 61
    virtual void SetPingMessage(int32_t nMsgId) = 0;   // slot 62
    virtual int32_t GetRoundTripMs() = 0;              // slot 63
    virtual int32_t SendWithSession(int32_t nSessionId, int32_t nMsgId, const void* pBody, int32_t nTimeoutMs,
                                    int32_t nSyncA, int32_t nSyncB) = 0;
};
