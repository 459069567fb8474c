/*
 * Runs the outer side of the package download: start-up, shutdown, commands from other modules,
 * and messages to server and player. At start-up Configure decides whether anything is missing,
 * and m_bEnabled then steers the rest: while it is false, every map counts as ready and the worker
 * is not started from here. The worker, the current package and its progress are shared with the
 * frame steps, which pick the next package whenever m_nCurPkg is NO_PACKAGE. Stopping the worker
 * therefore also clears that state.
 */
#include "playcore/download/ClientDownload.h"

#include "host/IDevice.h"
#include "kernel/Lua.h"
#include "kernel/Wire.h"
#include "modules/Send.h"
#include "platform/Files.h"
#include "playcore/Utility.h"

namespace {

constexpr char MARKER_FILE[] = "./mapalready";
constexpr int32_t TIP_MAP_NOT_READY = 53108;

#pragma pack(push, 1)
/// Tells the server which maps the client can enter (message 159).
struct stReadyMaps {
    uint8_t bIncomplete; ///< 0: every map
    int32_t nCount;
    int16_t anMapIds[512];
};

// Packing puts nMapId at byte 39, directly behind the reserved bytes; with normal alignment it
// would be read from byte 40.
struct stLinkTargetRow {
    uint8_t reserved[39];
    uint16_t nMapId;
};
#pragma pack(pop)

/// The fallback when the key is absent.
int32_t ReadOption(const char* pszKey, int32_t nFallback)
{
    // ReadProfileInt leaves its output alone on failure, so the parameter itself serves as the
    // default.
    CUtility::ReadProfileInt("resdl.cfg", "ClientDown", pszKey, &nFallback);
    return nFallback;
}

int IsSafeMapId(lua_State* L)
{
    CClientDownload* pDownload = CClientDownload::GetInstance();
    // Without an instance or an argument the script gets no value. Passing false suppresses the
    // tip, but a map that is not ready still sends the milestone event.
    return pDownload && lua_gettop(L) > 0 ? LuaPush(L, pDownload->IsMapReady(LuaInt(L, 1), false) ? 1 : 0) : 0;
}

constexpr stLuaFunction FUNCTIONS[] = {{"lua_ClientDown_IsSafeMapID", IsSafeMapId}};

} // namespace

EXPORT_MODULE(CreateClientDownload, CClientDownload)

CClientDownload::EventMap CClientDownload::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CClientDownload::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CClientDownload::OnShutdown},
    };
    return {ROWS};
}

// Life cycle

int32_t CClientDownload::OnModulesReady(const stEvent* pEvent)
{
    // Clears what an earlier start left behind. This must precede the lookups, because mounted
    // items have to go back to the m_pVFile that created them.
    OnShutdown(pEvent);
    m_bStarted = true;
    m_pLoginMgr = FindModule<ILoginMgr>();
    m_pResourceMgr = FindModule<IResourceMgr>();
    m_pVFile = FindModule<IVFile>();
    m_pDevice = FindModule<IDevice>();
    m_pGameUI = FindModule<IGameUI>();

    // Configure sets m_bEnabled, so it has to run before the worker is considered.
    if (m_pResourceMgr)
        Configure();
    if (m_bEnabled)
        StartWorker();
    RegisterLuaFunctions<FUNCTIONS>(m_pGameUI, GetId());
    return EVENT_CONTINUE;
}

int32_t CClientDownload::OnShutdown(const stEvent*)
{
    StopWorker();
    // Items get into the list only when OnFinished had an m_pVFile, so a non-empty list implies
    // the pointer is set.
    for (stMountItem* pItem : std::exchange(m_lstMounted, {}))
        m_pVFile->ReleaseMountItem(pItem);
    if (m_pGameUI)
        m_pGameUI->UnregisterAll(GetId());
    m_bStarted = m_bEnabled = false;
    m_pGameUI = nullptr;
    m_pHintCenter = nullptr;
    m_pPlayCore = nullptr;
    return EVENT_CONTINUE;
}

void CClientDownload::Configure()
{
    if (IsRedVersion() && !platform::PathExists(MARKER_FILE)) {
        ReadOptions();
        const bool bListed = m_Packages.Load();
        m_bEnabled = !m_Packages.GetMissing().empty();
        if (!m_bEnabled) {
            SendReadyMaps(); // once for the lists that were read, and once more below for being done
            // The marker makes later starts skip the check altogether, so it is written only if
            // the lists were really loaded; otherwise the next start tries again.
            if (bListed)
                WriteMarker();
        }
    }
    SendReadyMaps();
}

void CClientDownload::ReadOptions()
{
    constexpr const char* PORT_KEYS[] = {"Port1", "Port2", "Port3"};

    int32_t nPort = 0; // an absent port repeats the one before
    for (size_t i = 0; i < m_Ports.size(); ++i) {
        // With only Port1=6000 in the file, all three ports become 6000. A Port2 of 0 turns into
        // DEFAULT_PORT, and so does an absent Port3 after it, since the raw 0 is what carries
        // over.
        nPort = ReadOption(PORT_KEYS[i], nPort);
        m_Ports[i] = nPort >= 1 ? nPort : DEFAULT_PORT;
    }
    if (const int32_t nSpeed = ReadOption("MinTipsNetSpeed", 0); nSpeed > 0)
        m_nMinTipsNetSpeed = nSpeed;
}

void CClientDownload::StartWorker()
{
    // A failed start is only logged, with a text saying that no further resources can be
    // downloaded. The module stays enabled, so missing maps remain closed.
    if (!m_Worker.Start(m_Ports))
        LogLine(LOG_LEVEL_ERROR, LOG_SOURCE, 1165, "%s", "精简版本客户端下载的网络初始化失败，将无法继续下载资源");
}

void CClientDownload::StopWorker()
{
    m_Worker.Stop();
    ClearProgress();
}

// What other modules ask

bool CClientDownload::IsRedVersion()
{
    return Guarded([] { return ReadOption("RedVersion", 0) == 1; });
}

bool CClientDownload::IsMapReady(int32_t nMapId, bool bRemind)
{
    if (!m_bEnabled || m_Packages.IsMapReady(nMapId))
        return true;
    if (bRemind && FindHintCenter())
        Guarded([&] {
            m_pHintCenter->ShowTip(0, TIP_MAP_NOT_READY, "%s %.2f", NameOfMap(nMapId).c_str(),
                                   m_Packages.PercentageForMap(nMapId));
        });
    SendMilestone(DOWNLOAD_MAP_MISSED, nMapId);
    return false;
}

bool CClientDownload::IsLinkTargetReady(int32_t nId)
{
    constexpr int32_t TABLE_LINK_TARGETS = 12;
    constexpr int32_t DEFAULT_TARGET_MAP = 98;

    // Id 0 has no row of its own to look up and stands for the default map. For other ids, a
    // missing row counts as ready.
    if (nId == 0)
        return IsMapReady(DEFAULT_TARGET_MAP, true);
    const auto* pRow =
        RowByKey<stLinkTargetRow>(m_bEnabled ? m_pResourceMgr->GetTable(TABLE_LINK_TARGETS) : nullptr, nId);
    return !pRow || IsMapReady(pRow->nMapId, true);
}

bool CClientDownload::Restart()
{
    StopWorker();
    // Before start-up there is nothing to run again. The ports are those already read, so a change
    // in the configuration file has no effect here.
    if (m_bStarted)
        Guarded([&] { StartWorker(); });
    return true;
}

void CClientDownload::ClearCurrent()
{
    // NO_PACKAGE is what makes RequestPackage choose again. The speed is left alone, since it
    // belongs to the connection and not to one package.
    m_nCurPkg = NO_PACKAGE;
    m_nState = EState::Requested;
    m_nProgress = 0;
    m_nUnansweredMs = 0;
}

int32_t CClientDownload::ClearProgress()
{
    ClearCurrent();
    m_nSpeed = 0;
    return 1;
}

bool CClientDownload::Command(uint32_t nCommand, int32_t nValue, int32_t, int32_t, int32_t)
{
    constexpr int32_t LONG_OVERDUE_MS = 10000;

    switch (m_bStarted ? nCommand : 0) {
    case DOWNLOAD_STOP:
        StopWorker();
        break;
    case DOWNLOAD_RESTART:
        Restart();
        break;
    case DOWNLOAD_CLEAR_PROGRESS:
        ClearProgress();
        break;
    case DOWNLOAD_REPORT_MAPS:
        SendReadyMaps();
        break;
    case DOWNLOAD_PAUSE:
        m_nState = EState::Paused;
        // While paused, m_nProgress counts down milliseconds: 15000 pauses for fifteen seconds,
        // and -1 keeps the number already there.
        m_nProgress = nValue == -1 ? m_nProgress : nValue;
        break;
    case DOWNLOAD_KEEP_ALIVE:
        m_nKeepAlive = nValue;
        // More than the keep-alive period, so the new value goes out at once if the worker is
        // running.
        KeepAlive(LONG_OVERDUE_MS);
        break;
    default:
        break;
    }
    return true;
}

// Telling the server, the player and the next start

void CClientDownload::SendReadyMaps()
{
    auto body = BufferedBody<stReadyMaps>(m_pLoginMgr);
    const std::vector<int32_t>& maps = m_Packages.GetReadyMaps();
    body.bIncomplete = m_bEnabled;
    // The array holds 512 ids, so 600 ready maps are reported as 512. When disabled, the flag
    // alone says that all maps are there and no ids are needed.
    body.nCount = m_bEnabled ? static_cast<int32_t>(std::min(maps.size(), std::extent_v<decltype(body.anMapIds)>)) : 0;
    for (int32_t i = 0; i < body.nCount; ++i)
        body.anMapIds[i] = static_cast<int16_t>(maps[i]);
    SendBody(m_pLoginMgr, MSG_READY_MAPS, body);
}

void CClientDownload::WriteMarker() const
{
    platform::WriteWholeFile(MARKER_FILE, std::to_string(m_Packages.GetReadyMaps().size()) + "\r\n");
}

IControl* CClientDownload::FindTipsLine() const
{
    return m_pGameUI ? m_pGameUI->FindControl("UI.gameui.ClientDowntips") : nullptr;
}

void CClientDownload::ShowTipsLine()
{
    const bool bSlow = m_nSpeed >= 0 && m_nSpeed < m_nMinTipsNetSpeed;
    // Only while downloading is m_nProgress a share of the package; in a pause it is a time. A
    // value of 2500 adds a quarter of the current package to the total.
    const bool bUnderWay = m_nCurPkg != NO_PACKAGE && m_nState == EState::Downloading;
    const double dPercent = m_Packages.PercentageWith(bUnderWay ? std::clamp(m_nProgress / 10000.0, 0.0, 1.0) : 0);
    const std::string strLine =
        Format("%s总资源下载进度：%.2f%%/C00  %s", bSlow ? "/C27" : "/C34", dPercent, m_strTipsText.c_str());
    SetTextProperty(FindTipsLine(), UIP_TEXT, strLine.c_str());
}

IHintCenter* CClientDownload::FindHintCenter()
{
    if (!m_pHintCenter)
        m_pHintCenter = FindModule<IHintCenter>();
    return m_pHintCenter;
}

std::string CClientDownload::NameOfMap(int32_t nMapId) const
{
    // m_pResourceMgr is used unchecked because downloads are enabled only in Configure, which
    // needs it.
    const auto* pRow = RowByKey<stMapRow>(m_pResourceMgr->GetTable(TABLE_MAPS), nMapId, sizeof(stMapRow::nMapId));
    return std::string(pRow ? TextOf(pRow->szName) : "");
}
