#pragma once

#include "playcore/GameHost.h"

#include <optional>

/// How failures are logged. Entering and changing differ, so that a log tells which it was.
struct stMapLoadLog {
    int32_t nMapLine;
    const char* pszMapText;
    int32_t nObstacleLine;
    const char* pszObstacleText;
};

/// Loads a map file. Gives the id of the map that is loaded now,
/// which is the first map when the wanted one is broken; nothing when that is broken too.
std::optional<int32_t> LoadMap(CGameHost& host, int32_t nMapId, const stMapLoadLog& log);
/// After LoadMap has succeeded: loads the obstacles and tells the device.
void SetUpLoadedMap(CGameHost& host, int32_t nMapId, const stMapLoadLog& log);
void BoundViewToMap(CGameHost& host);
