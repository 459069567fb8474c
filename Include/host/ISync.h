#pragma once

#include "kernel/IModule.h"

/// Stamps the messages that go to the server.
struct ISync : IModule {
    static const char* ModuleName() { return "Sync"; }

    virtual void PrepareEnterWorld() = 0;
    virtual void GetSendStamp(int32_t* pnFirst, int32_t* pnSecond, bool bAdvance) = 0;
    virtual void OnSent(uint32_t dwTick) = 0;
};
