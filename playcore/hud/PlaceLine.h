#pragma once

#include "playcore/GameHost.h"

/// The line that says where the player is: the map or the territory, and the coordinates.
class CPlaceLine {
public:
    explicit CPlaceLine(CGameHost& host) : m_Host(host) {}

    void Draw(IDisplay& display, IActor& hero, const stRect& rect);
    /// Asked for once for each map.
    const char* GetMapName();

private:
    CGameHost& m_Host;
    int32_t m_nNamedMapId = 0;
    std::string m_strMapName;
};
