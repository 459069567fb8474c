#pragma once

#include "kernel/IModule.h"

enum EDownloadCommand : uint32_t {
    DOWNLOAD_STOP = 1,
    DOWNLOAD_RESTART = 2,
    DOWNLOAD_CLEAR_PROGRESS = 3,
    DOWNLOAD_REPORT_MAPS = 4,
    DOWNLOAD_PAUSE = 5,      ///< the value is the pause in milliseconds, or -1 to leave that as it is
    DOWNLOAD_KEEP_ALIVE = 6, ///< the value goes out with every keep-alive from now on
};

/// Completes a reduced client in the background.
struct IClientDownload : IModule, IUpdateAble, IEventListener {
    static const char* ModuleName() { return "ClientDownload"; }

    virtual bool IsDownloadEnabled() = 0; // slot 17
    virtual bool IsMapReady(int32_t nMapId, bool bRemind) = 0;
    virtual bool IsLinkTargetReady(int32_t nId) = 0;
    virtual bool Restart() = 0;
    virtual int32_t ClearProgress() = 0;
    virtual bool IsRedVersion() = 0;
    virtual bool Command(uint32_t nCommand, int32_t nValue, int32_t = 0, int32_t = 0, int32_t = 0) = 0;
};
