#pragma once

#include "kernel/IModule.h"

struct stMapInfo {
    int32_t nVersion;
    int32_t nWidth;
    int32_t nHeight;
};

/// The map that the player is on.
struct ILogicMap : IModule {
    static const char* ModuleName() { return "LogicMap"; }

    virtual bool Load(const char* pszPath) = 0; // slot 4
    virtual stMapInfo GetInfo() = 0;            // slot 12
    virtual int32_t GetColumnCount() = 0;       // slot 31
    virtual int32_t GetRowCount() = 0;          // slot 32
    /// The gates and barriers that come and go on the loaded map.
    virtual bool LoadObstacles(int32_t nMapFile) = 0; // slot 37
    /// Whether the position lies in one of the named areas.
    virtual bool FindArea(int32_t x, int32_t y, int32_t* pnArea, int32_t* pnExtra) = 0; // slot 38
};
