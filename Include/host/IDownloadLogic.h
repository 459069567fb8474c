#pragma once

#include "kernel/IModule.h"

/// Fetches, for a reduced client, what the player is about to see.
struct IDownloadLogic : IModule {
    static const char* ModuleName() { return "DownloadLogic"; }

    virtual bool IsFetchingModels() = 0;                                      // slot 25
    virtual void OnEnterRequested() = 0;                                      // slot 29
    virtual void PrefetchModels(const int32_t* pnModels, int32_t nCount) = 0; // slot 30
};
