/*
 * Carries out the server's orders to enter the world or change the map, and keeps the id of the
 * map that was loaded. OnEnterWorld counts the entry, opens the session, loads the map and shows
 * the game, and EndLoading then holds reconnecting back until Update allows it. OnChangeMap either
 * moves the hero on the map he is on or goes through SwitchMap, which ends travel, loads, informs
 * the listeners and places the hero. Both store an id in m_nMapId only after LoadMap has
 * succeeded, so a failed load leaves the old one.
 */
#include "playcore/world/MapFlow.h"

#include "kernel/Text.h"
#include "platform/Time.h"
#include "playcore/Clamped.h"
#include "playcore/settings/SystemConfig.h"
#include "playcore/world/ActorStates.h"
#include "playcore/world/LinkReminder.h"
#include "playcore/world/MapFile.h"
#include "playcore/world/MapMessages.h"

namespace {

constexpr int32_t NO_MAP_LOADED = -1; ///< a handler's result
constexpr uint32_t RECONNECT_DELAY_MS = 5000;
constexpr uint32_t FADE_MS = 3000;
constexpr int32_t LOADING_STAGE_MODULES = 1;
constexpr int32_t POSE_STANDING = 1;

constexpr int32_t LINE_FIRST_ENTRY = 539;
constexpr int32_t LINE_BAD_ENTRY_MAP = 616;
constexpr int32_t LINE_BAD_CHANGE_MAP = 747;
constexpr int32_t LINE_NO_ACTORS = 797;
constexpr stMapLoadLog ENTRY_LOG{639, "地图加载失败：", 673, "区域动态阻挡加载失败："};
constexpr stMapLoadLog CHANGE_LOG{863, "地图加载失败: ", 889, "区域动态阻挡加载失败: "};

// Joins group and number into one id: group 2, number 15 gives 2 * MAPS_PER_GROUP + 15. An address
// out of range is logged, but its id is still computed, and it is left to LoadMap to fall back if
// that map does not load.
int32_t MapIdOf(const CGameHost& host, stMapAddress map, int32_t nLineIfBad)
{
    if (map.nGroup >= MAPS_PER_GROUP || map.nNumber >= MAPS_PER_GROUP)
        host.module.LogAssert(LOG_SOURCE, nLineIfBad);
    return map.nGroup * MAPS_PER_GROUP + map.nNumber;
}

/// Into an instance or out of one. Leaving map 10000 itself is neither.
bool CrossesInstanceBorder(int32_t nFromMapId, stMapAddress to)
{
    // From a map of group 0 to group 2 is a crossing; from one instance to another is not.
    return to.nGroup > 0 ? nFromMapId < MAPS_PER_GROUP : nFromMapId > MAPS_PER_GROUP;
}

void EndTeleport(IActor& hero)
{
    if (hero.GetAvatar() && HasState(hero, HERO_TELEPORTING))
        hero.GetStates()->LeaveState(HERO_TELEPORTING);
}

// A position is where the feet stand, so the view is shifted by half the avatar's height: 180
// gives an offset of -90.
void CentreView(ICamera& camera, IActor& hero, stPoint feet)
{
    IAvatar* pAvatar = hero.GetAvatar();
    camera.CentreOn(Moved(feet, 0, pAvatar ? pAvatar->GetHeight() / -2 : 0));
}

} // namespace

// Entering the world

int32_t CMapFlow::OnEnterWorld(const stEvent* pEvent)
{
    if (!m_Host.module.IsInState(STATE_GAME) || !m_Host.pLoginMgr)
        return EVENT_CONTINUE;
    // Counted before the message is checked, so OpenSession sees a count that already includes
    // this entry.
    CountEntry();
    auto* pNet = m_Host.module.FindModule<ILoginNet>();
    const auto* pBody = BodyOf<stEnterWorldBody>(pEvent);
    if (!pNet || !PointerParam<stMsgHeader>(pEvent, 0) || !pBody)
        return EVENT_CONTINUE;

    OpenSession(*pNet, *pBody);
    BeginLoading(*pBody);
    const auto mapId = LoadMap(m_Host, MapIdOf(m_Host, pBody->map, LINE_BAD_ENTRY_MAP), ENTRY_LOG);
    if (!mapId)
        return NO_MAP_LOADED;
    // This is the map that was really loaded, which may be the fallback; ShowWorld sends it to the
    // listeners, so it must be set before.
    m_nMapId = *mapId;
    SetUpLoadedMap(m_Host, m_nMapId, ENTRY_LOG);
    ShowWorld(*pBody);
    EndLoading(*pNet);
    m_Host.pLoginMgr->QueryServerOption(SERVER_OPTION_HIDE_DETAILS);
    return EVENT_CONTINUE;
}

void CMapFlow::CountEntry()
{
    const int32_t nEarlierEntries = m_Host.pLoginMgr->GetEnterCount();
    if (nEarlierEntries > 0)
        m_Host.module.SendEvent(EVC_LOGIN, EV_LOGIN_REENTERED, nEarlierEntries);
    // The sum is made in 64 bits, so that it cannot overflow.
    m_Host.pLoginMgr->SetEnterCount(Clamped(int64_t{nEarlierEntries} + 1));
}

void CMapFlow::OpenSession(ILoginNet& net, const stEnterWorldBody& body)
{
    ILoginMgr& loginMgr = *m_Host.pLoginMgr;
    // The count includes the present entry: 1 is the first one, and from 2 on the session is
    // resumed instead.
    if (loginMgr.GetEnterCount() > 1)
        net.ResumeSession();
    else
        m_Host.LogError(LINE_FIRST_ENTRY, "%s", Unscramble(SCRAMBLED("登录后首次进入游戏世界")));
    // The larger byte wins, so an entry cannot lower it: 3 held and 2 received stay 3.
    loginMgr.SetMapByte(std::max(loginMgr.GetMapByte(), body.nMapByte));
    if (loginMgr.GetEnterCount() == 1)
        CLinkReminder::AskForLastClick(loginMgr);
}

void CMapFlow::BeginLoading(const stEnterWorldBody& body)
{
    // Without a hero no loading panel is shown here, but the owner is told of the step either way.
    if (m_Host.Hero()) {
        ShowLoadingPanel();
        m_Host.module.SendEvent(EVC_LOGIN, EV_LOADING_BEGIN, body.map.nNumber,
                                m_Host.IsWindowOpen(WINDOW_LOADING_OVERLAY), body.map.nGroup);
    }
    m_Host.module.SendToOwner(EVC_LOGIN, EV_LOADING_STEP, LOADING_STAGE_MODULES, 1);
}

void CMapFlow::ShowWorld(const stEnterWorldBody& body)
{
    if (m_Host.pCamera && m_Host.pDevice)
        m_Host.pCamera->SetViewport(0, 0, m_Host.pDevice->GetWidth(), m_Host.pDevice->GetHeight());
    BoundViewToMap(m_Host);
    m_Host.module.SendEvent(EVC_GAME, EV_GAME_MAP_ENTERED, AsParam(body.entryRecord), m_nMapId);
    if (IGameUI* pUI = m_Host.pUI) {
        pUI->ShowPanel(PANEL_GAME);
        pUI->FireUIEvent(UIE_OnEnterWorld, "");
        pUI->EnableInput(true);
    }
    if (body.bShowCredits)
        m_Host.FireUIEvent(UIE_OnOpenCredit, Unscramble(SCRAMBLED("%d")), 1);
    m_Host.module.SendEvent(EVC_GAME, EV_GAME_WORLD_SHOWN, 1);
    if (IActorMgr* pActors = m_Host.Actors()) {
        pActors->HoverActor(0);
        pActors->SelectTarget(0, true, false);
    }
}

// Loading has kept the client from answering, which must not pass for a lost connection.
void CMapFlow::EndLoading(ILoginNet& net)
{
    m_Host.module.PostEvent(EVC_LOGIN, EV_LOADING_END);
    net.EnableReconnect(false);
    m_EntryTick = platform::Ticks();
}

void CMapFlow::Update()
{
    if (!m_EntryTick || platform::Ticks() - *m_EntryTick < RECONNECT_DELAY_MS)
        return;
    // Cleared at once, so the delay runs out just once for each entry.
    m_EntryTick.reset();
    if (auto* pNet = m_Host.module.FindModule<ILoginNet>())
        pNet->EnableReconnect(true);
}

// Every listener of the entry message hears it again, this module included.
int32_t CMapFlow::OnReenterMap(const stEvent* pEvent)
{
    const auto [p1, p2, p3, p4] = pEvent->nParam;
    m_Host.module.SendEvent(EVC_GAME, EV_GAME_REENTRY_BEGIN, p1, p2, p3, p4);
    m_Host.module.SendEvent(EVC_NETMSG, MSG_ENTER_WORLD, p1, p2, p3, p4);
    m_Host.module.SendEvent(EVC_GAME, EV_GAME_REENTRY_END);
    return EVENT_CONTINUE;
}

// Changing the map

int32_t CMapFlow::OnChangeMap(const stEvent* pEvent)
{
    const auto* pBody = BodyOf<stChangeMapBody>(pEvent);
    if (!pBody)
        return EVENT_CONTINUE;
    const int32_t nMapId = MapIdOf(m_Host, pBody->map, LINE_BAD_CHANGE_MAP);
    if (IActorMgr* pActors = m_Host.Actors())
        m_Host.FireUIEvent(UIE_OnChangeMap, "%d,%d", pActors->GetMapId(), nMapId);
    // m_nMapId is the map that was loaded, so after a fallback a second order for the broken map
    // tries to load it again.
    if (nMapId != m_nMapId || pBody->nKind == MAP_CHANGE_RELOAD)
        return SwitchMap(*pBody, nMapId);
    MoveHeroInPlace({pBody->nX, pBody->nY});
    return EVENT_CONTINUE;
}

int32_t CMapFlow::SwitchMap(const stChangeMapBody& body, int32_t nWantedMapId)
{
    // Asked for before loading, as the border check, the event to the interface and the fade all
    // need the map that was left.
    const int32_t nOldMapId = MapBeingLeft();
    const bool bWithLoadingScreen = CrossesInstanceBorder(nOldMapId, body.map);
    if (bWithLoadingScreen)
        m_Host.module.SendEvent(EVC_LOGIN, EV_LOADING_BEGIN, body.map.nNumber, true, body.map.nGroup);
    EndTravel();
    const auto mapId = LoadMap(m_Host, nWantedMapId, CHANGE_LOG);
    if (!mapId)
        return NO_MAP_LOADED;

    SetUpLoadedMap(m_Host, *mapId, CHANGE_LOG);
    BoundViewToMap(m_Host);
    m_Host.module.SendEvent(EVC_GAME, EV_GAME_MAP_CHANGED, AsParam(&body), *mapId);
    if (m_Host.pUI && OrEmpty(m_Host.pUI->GetTopUIName()) != PANEL_GAME)
        bWithLoadingScreen ? ShowLoadingPanel() : ShowGamePanel();
    // Set after the change event has gone out, so until here GetMapId still gives the old map.
    m_nMapId = *mapId;
    m_Host.FireUIEvent(UIE_OnEnterMap, Unscramble(SCRAMBLED("%d, %d")), nOldMapId, *mapId);
    // A reload of the same map gets no fade.
    if (nOldMapId != nWantedMapId && m_Host.pLoadingMgr)
        m_Host.pLoadingMgr->SetScreenFade(FADE_FROM_COLOUR, 0, FADE_MS);
    PlaceHero({body.nX, body.nY});
    m_Host.FireUIEvent(UIE_OnResetNearTargetDlg);
    return EVENT_CONTINUE;
}

// The actor manager's map is preferred; m_nMapId stands in, with an assertion logged, when there
// is no manager.
int32_t CMapFlow::MapBeingLeft()
{
    if (IActorMgr* pActors = m_Host.Actors())
        return pActors->GetMapId();
    m_Host.module.LogAssert(LOG_SOURCE, LINE_NO_ACTORS);
    return m_nMapId;
}

// A flight or a ride follows a path of the old map.
void CMapFlow::EndTravel()
{
    IActor* pHero = m_Host.Hero();
    if (!pHero)
        return;
    if (HasState(*pHero, HERO_FLYING))
        pHero->EndFlight(m_Host.pDevice ? m_Host.pDevice->GetFrameTime() : 0);
    if (HasState(*pHero, HERO_CARRIED)) {
        pHero->GetStates()->LeaveState(HERO_CARRIED);
        pHero->GetStates()->Reset();
        pHero->SetPose(POSE_STANDING, 0);
    }
}

void CMapFlow::MoveHeroInPlace(stPoint position)
{
    IActor* pHero = m_Host.Hero();
    if (!pHero)
        return;
    EndTeleport(*pHero);
    pHero->SetPosition(position);
    if (m_Host.pCamera)
        CentreView(*m_Host.pCamera, *pHero, position);
}

// On a new map the teleport ends only once the hero stands on it.
void CMapFlow::PlaceHero(stPoint position)
{
    IActor* pHero = m_Host.Hero();
    if (!pHero)
        return;
    pHero->SetPosition(position);
    if (m_Host.pCamera) {
        EndTeleport(*pHero);
        CentreView(*m_Host.pCamera, *pHero, position);
    }
}

// Panels

void CMapFlow::ShowLoadingPanel()
{
    if (!m_Host.pUI)
        return;
    if (m_Host.IsWindowOpen(WINDOW_LOADING_OVERLAY))
        m_Host.FireUIEvent(UIE_OnGotoLoading, Unscramble(SCRAMBLED("%d")), 1);
    else
        m_Host.pUI->ShowPanel(PANEL_LOADING);
    // In this class only ShowWorld and ShowGamePanel turn the input on again.
    m_Host.pUI->EnableInput(false);
}

// The caller must have checked m_Host.pUI, as SwitchMap does.
void CMapFlow::ShowGamePanel()
{
    m_Host.pUI->ShowPanel(PANEL_GAME);
    m_Host.pUI->EnableInput(true);
}
