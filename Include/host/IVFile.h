#pragma once

#include "kernel/IModule.h"

/// IVFile::Exists looks on the disk and in the packages.
constexpr int32_t VFILE_ANYWHERE = 3;

struct IFile {
    /// Gives the number of bytes read.
    virtual int32_t Read(void* pOut, int32_t nSize) = 0;
    /// Closes the file.
    virtual void Release() = 0;
};

struct stMountItem {
    int32_t nPackage; ///< for the caller to use
};

/// The game's files, loose or in packages.
struct IVFile : IModule {
    static const char* ModuleName() { return "VFile"; }

    virtual IFile* OpenForReading(const char* pszPath) = 0;       // null when it is missing
    virtual bool Exists(const char* pszPath, int32_t nWhere) = 0; // slot 18
    virtual bool IsPackageReady(stMountItem* pItem) = 0;          // slot 19
    virtual stMountItem* MountPackage(const char* pszPath) = 0;   // slot 20; null on failure
    virtual void ReleaseMountItem(stMountItem* pItem) = 0;        // slot 21
};
