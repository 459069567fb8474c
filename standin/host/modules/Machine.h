/*
 * Holds screen, input and file state that a test sets directly and a library reads through the
 * host interfaces. Requests such as a device reset or an image reload only leave a line in the
 * call log. A mode change takes two steps: the setters store the wish, and ApplyMode then works
 * out the new width and height from it.
 */
#pragma once

// The stand-ins for the player's machine: window, keyboard and files.

#include "host/IDevice.h"
#include "host/IImageLib.h"
#include "host/IInputMgr.h"
#include "host/IVFile.h"
#include "host/ImageDump.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/CallLog.h"

#include <list>
#include <map>
#include <set>

struct stDevice final : THostModule<IDevice>, stCallLog {
    int32_t nWidth = 1024;
    int32_t nHeight = 768;
    int32_t nMode = DISPLAY_MODE_1024x768;
    int32_t nFrameRate = 50;
    int32_t nFrameTime = 0;
    bool bFullScreen = false;
    bool bVerticalSync = false;
    void* pMainWindow = nullptr;
    void* pWebHostWindow = nullptr;

    int32_t GetFrameTime() override { return nFrameTime; }
    int32_t GetWidth() override { return nWidth; }
    int32_t GetHeight() override { return nHeight; }
    void* GetMainWindow() override { return pMainWindow; }
    void* GetWebHostWindow() override { return pWebHostWindow; }
    int32_t GetFrameRate() override { return nFrameRate; }
    int32_t GetDisplayMode() override { return nMode; }
    void ResetDevice(bool bResize) override { Note("ResetDevice %d", bResize); }
    bool IsFullScreen() override { return bFullScreen; }
    bool IsVerticalSync() override { return bVerticalSync; }
    // Width and height keep their old values until ApplyMode runs.
    void SetDisplayMode(int32_t nNewMode) override { nMode = nNewMode; }
    void SetFullScreen(bool bOn) override { bFullScreen = bOn; }
    void SetVerticalSync(bool bOn) override { bVerticalSync = bOn; }
    void ApplyMode() override;
};

struct stInputMgr final : THostModule<IInputMgr> {
    // A key is down for as long as its code is in the set; nothing here removes it by itself.
    std::set<int32_t> keysDown;
    stPoint mouse;

    bool IsKeyDown(int32_t nVirtualKey) override { return keysDown.contains(nVirtualKey); }
    stPoint GetMousePosition() override { return mouse; }
};

struct stImageLib final : THostModule<IImageLib>, stCallLog {
    // DumpImages appends these entries to the caller's dump.
    stImageDump listed;

    void FlushPending() override { Note("FlushPending"); }
    void ReloadImages() override { Note("ReloadImages"); }
    void DumpImages(stImageDump& dump) override;
};

/// Files are those of the working directory; `packaged` names more that only exist.
struct stVFile final : THostModule<IVFile>, stCallLog {
    // The transparent comparison lets Exists search with a plain C string without building a
    // std::string first.
    std::set<std::string, std::less<>> packaged;
    // A list, because its nodes stay where they are: pointers already handed out remain good while
    // other packages are mounted or released.
    std::list<stMountItem> mountItems; ///< handed out and not yet released
    // Makes MountPackage return null; the attempt is logged all the same.
    bool bRefusesMounts = false;
    bool bPackagesReady = true;

    IFile* OpenForReading(const char* pszPath) override;
    bool Exists(const char* pszPath, int32_t) override;
    // One flag answers for all packages, whichever item is asked about.
    bool IsPackageReady(stMountItem*) override { return bPackagesReady; }
    stMountItem* MountPackage(const char* pszPath) override;
    void ReleaseMountItem(stMountItem* pItem) override;
};
