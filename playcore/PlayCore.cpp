#include "playcore/PlayCore.h"

#include "host/ICursor.h"
#include "kernel/ModuleFactory.h"
#include "platform/Time.h"
#include "playcore/Clamped.h"
#include "playcore/PlayCoreLua.h"
#include "playcore/hud/CreditRoll.h"
#include "playcore/hud/Hud.h"
#include "playcore/hud/Keys.h"
#include "playcore/hud/NetStatus.h"
#include "playcore/hud/WindowValues.h"
#include "playcore/settings/SystemConfig.h"
#include "playcore/world/AttributePoints.h"
#include "playcore/world/CheatingAuth.h"
#include "playcore/world/Disconnect.h"
#include "playcore/world/Gifts.h"
#include "playcore/world/Heartbeat.h"
#include "playcore/world/LinkReminder.h"
#include "playcore/world/MapFlow.h"
#include "playcore/world/PerformanceReport.h"

namespace {

constexpr int32_t LINE_NO_CURSOR = 396;

struct stScreenSize {
    int32_t nWidth = 0;
    int32_t nHeight = 0;

    int32_t* CopyTo(int32_t anSize[2]) const
    {
        anSize[0] = nWidth;
        anSize[1] = nHeight;
        return anSize;
    }
};

constexpr stScreenSize DEFAULT_SCREEN{1024, 768};

stScreenSize SizeOfMode(int32_t nMode)
{
    switch (nMode) {
    case DISPLAY_MODE_1024x768:
        return {1024, 768};
    case DISPLAY_MODE_1280x800:
        return {1280, 800};
    case DISPLAY_MODE_1024x576:
        return {1024, 576};
    default:
        return {};
    }
}

} // namespace

struct CPlayCore::stPieces {
    explicit stPieces(CPlayCore& module) : host(module) {}

    CGameHost host;
    CMapFlow maps{host};
    CLinkReminder linkReminder{host};
    CHeartbeat heartbeat{host};
    CPerformanceReport performance{host};
    CGifts gifts{host};
    CAttributePoints points{host};
    CCreditRoll credits{host};
    CSystemConfig settings{host};
    CCheatingAuth question{host};
    CHud hud{host, settings, question};
};

CPlayCore::CPlayCore() = default;
CPlayCore::~CPlayCore() = default;

CPlayCore::EventMap CPlayCore::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_NETMSG, MSG_ENTER_WORLD, &CPlayCore::To<&CMapFlow::OnEnterWorld>},
        {EVC_NETMSG, MSG_REENTER_MAP, &CPlayCore::To<&CMapFlow::OnReenterMap>},
        {EVC_SYS, EV_SYS_MODULES_READY, &CPlayCore::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CPlayCore::OnShutdown},
        {EVC_GAME, EV_GAME_PAUSE, &CPlayCore::Answer<EVENT_HANDLED>},
        {EVC_INPUT, EV_INPUT_MOUSE_DOWN, &CPlayCore::Answer<EVENT_CONTINUE>},
        {EVC_NETMSG, MSG_CHANGE_MAP, &CPlayCore::To<&CMapFlow::OnChangeMap>},
        {EVC_GAME, EV_GAME_RESUME, &CPlayCore::Answer<EVENT_HANDLED>},
        {EVC_GAME, EV_GAME_RESTART, &CPlayCore::Answer<EVENT_HANDLED>},
        {EVC_NETMSG, MSG_KEEP_ALIVE, &CPlayCore::To<&CHeartbeat::OnKeepAliveAnswer>},
        {EVC_INPUT, EV_INPUT_KEYDOWN, &CPlayCore::To<OnKeyDown>},
        {EVC_NETMSG, EV_NET_CONNECTION_LOST, &CPlayCore::To<OnConnectionLost>},
        {EVC_NETMSG, EV_NET_RECONNECTED, &CPlayCore::To<OnReconnected>},
        {EVC_SOUND, EV_SOUND_VOLUMES, &CPlayCore::To<&CSystemConfig::OnVolumes>},
        {EVC_NETMSG, MSG_TIME, &CPlayCore::To<&CHeartbeat::OnTimeAnswer>},
        {EVC_INPUT, EVENT_ANY, &CPlayCore::Answer<EVENT_CONTINUE>},
        {EVC_NETMSG, MSG_GIFTS, &CPlayCore::To<&CGifts::OnGiftList>},
        {EVC_ITEM, EV_ITEM_ATTRIBUTES_CHANGED, &CPlayCore::To<&CAttributePoints::OnAttributesChanged>},
        {EVC_NETMSG, MSG_QUESTION, &CPlayCore::To<&CCheatingAuth::OnMessage>},
        {EVC_NETMSG, MSG_PERFORMANCE, &CPlayCore::To<&CPerformanceReport::OnSettings>},
        {EVC_SCENE, EV_SCENE_READY, &CPlayCore::Answer<EVENT_CONTINUE>},
        {EVC_NETMSG, MSG_CLIENT_RECORD, &CPlayCore::To<&CLinkReminder::OnRecord>},
        {EVC_NETMSG, MSG_SERVER_SWITCH, &CPlayCore::To<&CSystemConfig::OnServerSwitch>},
        {EVC_NETMSG, MSG_ROLE_OPERATION, &CPlayCore::To<&CSystemConfig::OnServerOption>},
        {EVC_SYS, EV_SYS_DEVICE_RESET, &CPlayCore::To<&CSystemConfig::OnDeviceReset>},
    };
    return {ROWS};
}

// Life cycle

int32_t CPlayCore::OnModulesReady(const stEvent*)
{
    if (m_pPieces)
        return EVENT_CONTINUE;
    m_pPieces = std::make_unique<stPieces>(*this);
    PrepareHost();

    CGameHost& host = m_pPieces->host;
    m_pPieces->hud.RegisterHooks();
    m_pPieces->gifts.RegisterHook();
    RegisterWindowValueHooks(host);
    RegisterNetStatusHook(host);
    RegisterPlayCoreFunctions(host);
    m_pPieces->question.RegisterFunctions();
    m_pPieces->settings.Initialise();
    return EVENT_CONTINUE;
}

void CPlayCore::PrepareHost()
{
    if (ILoginNet* pLoginNet = m_pPieces->host.pLoginNet)
        pLoginNet->SetPingMessage(MSG_TIME);
    if (auto* pCursor = ExpectModule<ICursor>(LOG_SOURCE, LINE_NO_CURSOR))
        pCursor->SetShape(Unscramble(SCRAMBLED("normal")));
}

int32_t CPlayCore::OnShutdown(const stEvent*)
{
    if (!m_pPieces)
        return EVENT_CONTINUE;
    if (auto* pUI = FindModule<IGameUI>())
        pUI->UnregisterAll(GetId());
    m_pPieces->settings.SaveTaskLimit();
    m_pPieces.reset();
    return EVENT_CONTINUE;
}

int32_t CPlayCore::Update(int32_t nElapsedMs)
{
    if (!m_pPieces)
        return 0;
    nElapsedMs = std::max(nElapsedMs, 0);
    m_pPieces->maps.Update();
    m_pPieces->question.Update(nElapsedMs);
    m_pPieces->linkReminder.Update();
    m_pPieces->heartbeat.Update(nElapsedMs);
    m_pPieces->credits.Update();
    m_pPieces->performance.Update(nElapsedMs);
    return 0;
}

// IPlayCore

int32_t CPlayCore::GetMapId()
{
    return m_pPieces ? m_pPieces->maps.GetMapId() : 0;
}

int32_t CPlayCore::GetLoginNetValue()
{
    ILoginNet* pLoginNet = m_pPieces ? m_pPieces->host.pLoginNet : nullptr;
    return pLoginNet ? pLoginNet->GetRoundTripMs() : 0;
}

int32_t* CPlayCore::GetScreenPreset(int32_t anSize[2])
{
    if (!m_pPieces)
        return DEFAULT_SCREEN.CopyTo(anSize);
    IDevice* pDevice = m_pPieces->host.pDevice;
    return SizeOfMode(pDevice ? pDevice->GetDisplayMode() : 0).CopyTo(anSize);
}

int32_t* CPlayCore::GetWindowSize(int32_t anSize[2])
{
    if (!m_pPieces || !m_pPieces->host.pUI)
        return DEFAULT_SCREEN.CopyTo(anSize);
    const stRect screen = m_pPieces->host.pUI->GetScreenRect();
    return stScreenSize{screen.nWidth, screen.nHeight}.CopyTo(anSize);
}

// The time at which a message that is sent now arrives, rounded up.
int64_t CPlayCore::GetServerSeconds()
{
    IServerClock* pClock = m_pPieces ? m_pPieces->host.pClock : nullptr;
    if (!pClock)
        return platform::UnixSeconds();
    int32_t nSeconds = 0;
    int32_t nMicroseconds = 0;
    pClock->GetTime(&nSeconds, &nMicroseconds, 0);
    nMicroseconds = Clamped(nMicroseconds + int64_t{GetLoginNetValue() / 2} * 1000);
    pClock->Normalise(&nSeconds, &nMicroseconds);
    return int64_t{nSeconds} + (nMicroseconds > 0);
}

EXPORT_MODULE(CreatePlayCore, CPlayCore)
