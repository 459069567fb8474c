/*
 * Builds one line of text from the map or territory name and the hero's coordinates, and draws it
 * in a colour that tells the kind of area. A battlefield comes before a territory and a territory
 * before the plain map. The map name is kept until the map id changes.
 */
#include "playcore/hud/PlaceLine.h"

#include "host/ITerritory.h"
#include "playcore/hud/Drawing.h"

namespace {

constexpr uint32_t COLOUR_SAFE = 0xff71d117;
constexpr uint32_t COLOUR_ARENA = 0xff3db2ff;
constexpr uint32_t COLOUR_HOSTILE = 0xffd11717;

constexpr int32_t STATUS_AREA_KIND = 2;
constexpr int32_t AREA_SAFE = 3;
constexpr int32_t AREA_ARENA = 19;
constexpr int32_t UNITS_PER_COORDINATE = 100;

uint32_t AreaColour(IActor& hero)
{
    const int32_t nKind = hero.GetStatus(STATUS_AREA_KIND);
    return nKind == AREA_SAFE ? COLOUR_SAFE : nKind == AREA_ARENA ? COLOUR_ARENA : COLOUR_WHITE;
}

} // namespace

const char* CPlaceLine::GetMapName()
{
    const int32_t nMapId = m_Host.module.GetMapId();
    // Without the name table the old name stays and the id is not recorded, so the next call tries
    // again. The stored id starts at 0, so map 0 gives an empty name at first.
    if (nMapId != m_nNamedMapId && m_Host.pMapNames) {
        m_strMapName = OrEmpty(m_Host.pMapNames->GetMapName(nMapId));
        m_nNamedMapId = nMapId;
    }
    return m_strMapName.c_str();
}

void CPlaceLine::Draw(IDisplay& display, IActor& hero, const stRect& rect)
{
    auto* pWar = FindModule<ITerritoryWar>(m_Host.pActorSystem);
    auto* pTerritory = m_Host.module.FindModule<IMyTerritory>();
    // Both modules are needed to choose the wording, so without either the line stays empty.
    if (!pWar || !pTerritory)
        return;

    char szText[256];
    uint32_t dwColour = AreaColour(hero);
    // Whole division drops the rest: 12345 becomes 123.
    const int32_t x = hero.GetPosition().nX / UNITS_PER_COORDINATE;
    const int32_t y = hero.GetPosition().nY / UNITS_PER_COORDINATE;
    // A battlefield shows the map name without coordinates. During the muster phase the choice
    // goes on to the branches below.
    if (pWar->IsOnBattlefield() && pWar->GetPhase() != WAR_PHASE_MUSTER) {
        SafeSprintf(szText, sizeof(szText), Unscramble(SCRAMBLED("%s")), GetMapName());
    } else if (pTerritory->IsInTerritory()) {
        SafeSprintf(szText, sizeof(szText), Unscramble(SCRAMBLED("%s领地 (%d,%d)")), pTerritory->GetOwnerName(), x, y);
        // Inside a territory, friend or foe replaces the colour of the area.
        dwColour = pTerritory->IsFriendly() ? COLOUR_SAFE : COLOUR_HOSTILE;
    } else {
        SafeSprintf(szText, sizeof(szText), Unscramble(SCRAMBLED("%s (%d,%d)")), GetMapName(), x, y);
    }
    DrawLabel(display, rect, {-2, 1}, szText, dwColour);
}
