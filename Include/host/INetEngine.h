#pragma once

#include "kernel/IModule.h"

/// The connection to the game server. It knows each message's length by its id; a negative result is a failure.
struct INetEngine : IModule {
    static const char* ModuleName() { return "NetEngine"; }

    virtual int32_t SendWithSession(int32_t nSessionId, int32_t nMsgId, const void* pBody, int32_t nTimeoutMs,
                                    int32_t nSyncA, int32_t nSyncB) = 0;
    virtual int32_t Send(int32_t nMsgId, const void* pBody, int32_t nTimeoutMs, int32_t nSyncA, int32_t nSyncB) = 0;
    virtual int32_t SendAlt(int32_t nMsgId, const void* pBody, int32_t nTimeoutMs, int32_t nSyncA, int32_t nSyncB) = 0;
    virtual int32_t SendAltWithSession(int32_t nSessionId, int32_t nMsgId, const void* pBody, int32_t nTimeoutMs,
                                       int32_t nSyncA, int32_t nSyncB) = 0;
    virtual void SetOption(int32_t nOption, int32_t nValue) = 0; // slot 60
    /// The number of the account that is logged in.
    virtual uint32_t GetNetValue() = 0;
};
