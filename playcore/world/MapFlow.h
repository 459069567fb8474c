#pragma once

#include "playcore/GameHost.h"

#include <optional>

struct stEnterWorldBody;
struct stChangeMapBody;

/// Takes the player into the world and from map to map, when the server says so.
class CMapFlow : public CSingleton<CMapFlow> {
public:
    explicit CMapFlow(CGameHost& host) : m_Host(host) {}

    /// 0 before the first map.
    int32_t GetMapId() const { return m_nMapId; }
    void Update();

    int32_t OnEnterWorld(const stEvent* pEvent);
    int32_t OnReenterMap(const stEvent* pEvent);
    int32_t OnChangeMap(const stEvent* pEvent);

private:
    void CountEntry();
    void OpenSession(ILoginNet& net, const stEnterWorldBody& body);
    void BeginLoading(const stEnterWorldBody& body);
    void ShowWorld(const stEnterWorldBody& body);
    void EndLoading(ILoginNet& net);

    int32_t SwitchMap(const stChangeMapBody& body, int32_t nWantedMapId);
    int32_t MapBeingLeft();
    void EndTravel();
    void MoveHeroInPlace(stPoint position);
    void PlaceHero(stPoint position);

    void ShowLoadingPanel();
    void ShowGamePanel();

    CGameHost& m_Host;
    int32_t m_nMapId = 0;
    std::optional<uint32_t> m_EntryTick; ///< until reconnecting is allowed again
};
