#pragma once

#include "kernel/IModule.h"

struct IPlayCore : IModule, IUpdateAble, IEventListener {
    static const char* ModuleName() { return "PlayCore"; }

    virtual int32_t GetRoleConfig(const char* pszKey) = 0; // slot 17
    virtual bool SetRoleConfig(const char* pszKey, int32_t nValue) = 0;
    virtual int32_t GetMapId() = 0;
    /// The round trip to the server, in milliseconds.
    virtual int32_t GetLoginNetValue() = 0;
    // Both fill in width and height and return their argument.
    virtual int32_t* GetScreenPreset(int32_t anSize[2]) = 0;
    virtual int32_t* GetWindowSize(int32_t anSize[2]) = 0;
    virtual int64_t GetServerSeconds() = 0;
};
