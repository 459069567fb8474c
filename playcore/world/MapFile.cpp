/*
 * Loads a map's file, falling back to map 1, then its obstacles, and fits the camera's bounds to
 * its size. LoadMap must succeed first, because SetUpLoadedMap uses host.pMap unchecked.
 */
#include "playcore/world/MapFile.h"

#include "kernel/Text.h"

namespace {

constexpr int32_t FALLBACK_MAP = 1;

/// The maps 901 to 904 are copies of the first.
int32_t FileNumberOf(int32_t nMapId)
{
    // Both ends count: 901 and 904 give file 1, while 905 keeps its own number.
    return nMapId >= 901 && nMapId <= 904 ? 1 : nMapId;
}

std::string PathOf(int32_t nMapId)
{
    return Format(Unscramble(SCRAMBLED("res\\map\\%d.map")), FileNumberOf(nMapId));
}

} // namespace

std::optional<int32_t> LoadMap(CGameHost& host, int32_t nMapId, const stMapLoadLog& log)
{
    if (!host.pMap)
        return std::nullopt;
    if (!host.pMap->Load(PathOf(nMapId).c_str())) {
        host.LogError(log.nMapLine, "%s%s", log.pszMapText, PathOf(nMapId).c_str());
        nMapId = FALLBACK_MAP;
        if (!host.pMap->Load(PathOf(nMapId).c_str()))
            return std::nullopt;
    }
    // The id, not the file's number: for map 902 it is 902, though file 1 was read.
    return nMapId;
}

void SetUpLoadedMap(CGameHost& host, int32_t nMapId, const stMapLoadLog& log)
{
    if (!host.pMap->LoadObstacles(FileNumberOf(nMapId)))
        host.LogError(log.nObstacleLine, "%s%s", log.pszObstacleText, PathOf(nMapId).c_str());
    if (host.pDevice)
        host.module.SendToHost(host.pDevice->GetId(), EVC_DEVICE, EV_DEVICE_MAP_LOADED, FileNumberOf(nMapId));
}

void BoundViewToMap(CGameHost& host)
{
    if (!host.pMap || !host.pCamera)
        return;
    const stMapInfo info = host.pMap->GetInfo();
    host.pCamera->SetBounds(0, 0, info.nWidth, info.nHeight);
}
