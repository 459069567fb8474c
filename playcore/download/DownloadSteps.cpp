/*
 * Moves one package at a time from request to mounted, a little in each frame. Packets from the
 * download process change the state, a finished file is queued for mounting, and once it is ready
 * its maps are opened and the next missing package is requested. The order in Update lets a
 * package that becomes ready be followed by the next request in the same frame. m_nCurPkg,
 * m_nState and m_nProgress carry the state between steps, and an empty list of missing packages
 * ends the whole process.
 */
#include "playcore/download/ClientDownload.h"

#include "host/IAutoNavi.h"
#include "kernel/Wire.h"
#include "modules/ILoadingMgr.h"
#include "platform/Time.h"
#include "playcore/Utility.h"

namespace {

constexpr int32_t TIP_MAP_DOWNLOADED = 53109;
constexpr int32_t TIP_ALL_DOWNLOADED = 53112;
constexpr int32_t TIP_SLOW_DOWNLOAD = 53114;

constexpr int32_t KEEP_ALIVE_PERIOD_MS = 5000;
constexpr int32_t ASK_AGAIN_MS = 30000;
constexpr int32_t PROCESS_PAUSE_MS = 50000;
constexpr uint32_t SLOW_TIP_PERIOD_MS = 120000;
constexpr uint32_t SPEED_EVENT_PERIOD_MS = 1800000;
constexpr size_t MAX_PACKAGE_PATH = 258;

/// A process that talks faster than the frame listens must not hold the frame up.
constexpr int32_t MOST_PACKETS_A_FRAME = 8;

/// True, and the time is noted, the first time and then once in each period.
bool IsDue(std::optional<uint32_t>& last, uint32_t dwPeriodMs)
{
    // Unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFF00 to 0x100 is
    // 512 ms.
    const uint32_t dwNow = platform::Ticks();
    if (last && dwNow - *last < dwPeriodMs)
        return false;
    last = dwNow;
    return true;
}

} // namespace

int32_t CClientDownload::Update(int32_t nElapsedMs)
{
    // Static, so the begin event is sent once per program run, even if the module is started
    // again.
    static bool s_bAnnounced = false;

    IModuleMgr* pMgr = m_bEnabled ? GetModuleMgr() : nullptr;
    if (!pMgr || !StartsWithNoCase(OrEmpty(pMgr->GetStateName()), STATE_GAME))
        return 0;
    if (!s_bAnnounced && m_pGameUI && StartsWithNoCase(OrEmpty(m_pGameUI->GetTopUIName()), PANEL_GAME)) {
        s_bAnnounced = true;
        ShowTipsLine();
        SendMilestone(DOWNLOAD_BEGUN, std::ssize(m_Packages.GetReadyMaps()));
    }
    // A negative step would run the timers backwards.
    nElapsedMs = std::max(nElapsedMs, 0);
    ReceivePackets();
    KeepAlive(nElapsedMs);
    CompleteMount();
    RequestPackage(nElapsedMs);
    return 0;
}

// What comes from the process

void CClientDownload::ReceivePackets()
{
    stResDl2ClientPkg packet;
    // The count is tested before Receive, so a ninth packet stays with the worker instead of being
    // taken and dropped.
    for (int32_t i = 0; i < MOST_PACKETS_A_FRAME && m_Worker.Receive(packet); ++i) {
        if (packet.head.nId == PACKET_PACKAGE)
            OnReport(ReadLE<stPackageReport>(packet.abPayload));
        else if (packet.head.nId == PACKET_CONNECTION)
            OnConnection(ReadLE<stConnectionReport>(packet.abPayload));
    }
}

void CClientDownload::OnConnection(const stConnectionReport& report)
{
    // A request made before the connection changed may never be answered. Forgetting it lets
    // RequestPackage ask again.
    ClearProgress();
    // A zero tick reports a failed reconnection, so there is nobody to send the list to.
    if (report.dwTick == 0)
        return LogLine(LOG_LEVEL_ERROR, LOG_SOURCE, 635, "重连失败");

    stPackageListPacket list{};
    list.nCount = static_cast<int32_t>(std::min<size_t>(m_Packages.GetAll().size(), MAX_LISTED_PACKAGES));
    std::copy_n(m_Packages.GetAll().begin(), list.nCount, list.anPackages);
    m_Worker.Send(PACKET_PACKAGE_LIST, list);
    LogLine(LOG_LEVEL_ERROR, LOG_SOURCE, 632, "重连成功");
}

void CClientDownload::OnReport(const stPackageReport& report)
{
    switch (report.nKind) {
    case REPORT_PROGRESS:
        OnProgress(report);
        break;
    case REPORT_FINISHED:
        OnFinished(report.nPackage);
        break;
    case REPORT_TEXT:
        m_strTipsText = TextOf(report.szText);
        ShowTipsLine();
        break;
    case REPORT_PAUSE:
        m_nState = EState::Paused;
        // From here on the field is a countdown, here of fifty seconds, which RequestPackage runs
        // down.
        m_nProgress = PROCESS_PAUSE_MS;
        m_nSpeed = 0;
        break;
    default:
        break;
    }
}

void CClientDownload::OnProgress(const stPackageReport& report)
{
    m_nState = EState::Downloading;
    if (report.nPackage >= 1)
        m_nCurPkg = report.nPackage;
    // Progress and speed can each be marked UNCHANGED, and the last known value then stands.
    if (report.nProgress != stPackageReport::UNCHANGED)
        m_nProgress = report.nProgress;
    if (report.nSpeed != stPackageReport::UNCHANGED)
        m_nSpeed = report.nSpeed;

    const bool bSlow = report.nSpeed > 0 && report.nSpeed < m_nMinTipsNetSpeed && m_nCurPkg != NO_PACKAGE;
    // IsDue has to come last, because it notes the time when it says yes; asked earlier, it could
    // use up the two minutes without a tip being shown.
    if (bSlow && FindHintCenter() && IsDue(m_LastSlowTip, SLOW_TIP_PERIOD_MS))
        m_pHintCenter->ShowTip(0, TIP_SLOW_DOWNLOAD, "%d", report.nSpeed);
    if (report.nSpeed >= 0 && IsDue(m_LastSpeedEvent, SPEED_EVENT_PERIOD_MS))
        SendMilestone(DOWNLOAD_SPEED, report.nSpeed);
    if (FindHintCenter())
        ShowTipsLine();
}

// Mounting

void CClientDownload::OnFinished(int32_t nPackage)
{
    // A second report for a package already present must not mount it again; clearing frees the
    // way for the next request.
    if (m_Packages.IsPresent(nPackage))
        return ClearCurrent();
    m_nState = EState::Mounting;
    m_nUnansweredMs = 0;
    // The item may still be waiting from an earlier report. Without m_pVFile nothing is queued,
    // and the state stays at Mounting until the timeout in RequestPackage.
    if (!m_pVFile || std::ranges::find(m_lstMounted, nPackage, &stMountItem::nPackage) != m_lstMounted.end())
        return;

    const std::string strFolder = m_pDevice ? std::string(CUtility::GetExeDirectory()) + "/" + "ResPackage" : "";
    // Package 12 becomes ResPackage/12.pkg under the program's folder. A path over 258 characters
    // is treated like a failed mount.
    const std::string strPath = Format("%s%s%d%s", strFolder.c_str(), "/", nPackage, ".pkg");
    if (stMountItem* pItem = strPath.size() <= MAX_PACKAGE_PATH ? m_pVFile->MountPackage(strPath.c_str()) : nullptr) {
        pItem->nPackage = nPackage;
        m_lstMounted.push_back(pItem);
    }
}

void CClientDownload::CompleteMount()
{
    // Only the oldest item is examined, so a later one waits its turn even if it is ready first.
    if (m_lstMounted.empty() || !m_pVFile->IsPackageReady(m_lstMounted.front()))
        return;
    stMountItem* pItem = m_lstMounted.front();
    // Taken off the list before any tip is shown: a tip's script can lead to OnShutdown, which
    // releases everything still listed, and this item would then be released twice.
    m_lstMounted.pop_front();
    // Clearing would also end a pause, so a paused download keeps its state and its remaining
    // time.
    if (m_nState != EState::Paused)
        ClearCurrent();

    if (m_Packages.MarkPresent(pItem->nPackage))
        OnPackageAdded(pItem->nPackage);
    if (m_bEnabled) // the tip's script may have had the module stopped
        AnnounceProgress();
    m_pVFile->ReleaseMountItem(pItem);
}

void CClientDownload::AnnounceProgress()
{
    // Finish turns m_bEnabled off, so the message sent afterwards tells the server that every map
    // is available.
    if (m_Packages.GetMissing().empty())
        Finish();
    else
        ShowTipsLine();
    SendReadyMaps();
}

void CClientDownload::OnPackageAdded(int32_t nPackage)
{
    const std::span<const int32_t> maps = m_Packages.MapsOf(nPackage);
    // The tip names just the first map of the package, while the navigation receives all of them.
    if (!maps.empty() && FindHintCenter())
        m_pHintCenter->ShowTip(0, TIP_MAP_DOWNLOADED, "%s", NameOfMap(maps.front()).c_str());
    if (auto* pNavi = FindModule<IAutoNavi>()) {
        for (const int32_t nMapId : maps)
            pNavi->AddMap(nMapId);
    }
}

void CClientDownload::Finish()
{
    m_bEnabled = false;
    // With the marker in place, the next start skips the package check.
    WriteMarker();
    StopWorker();
    if (FindHintCenter()) {
        m_pHintCenter->ShowTipCode(TIP_ALL_DOWNLOADED);
        SetProperty(FindTipsLine(), UIP_VISIBLE, 0);
    }
    SendMilestone(DOWNLOAD_FINISHED, std::ssize(m_Packages.GetReadyMaps()));
}

// What goes to the process

void CClientDownload::KeepAlive(int32_t nElapsedMs)
{
    m_nSinceKeepAliveMs += nElapsedMs;
    if (m_nSinceKeepAliveMs < KEEP_ALIVE_PERIOD_MS)
        return;
    if (!m_pPlayCore)
        m_pPlayCore = FindModule<IPlayCore>();
    // The elapsed time is not reset, so the packet goes out in the first frame in which the worker
    // runs again.
    if (m_pPlayCore && !m_Worker.IsRunning())
        return; // it stays due
    if (m_pPlayCore)
        m_Worker.Send(
            PACKET_KEEP_ALIVE,
            stKeepAlivePacket{platform::Ticks(), m_nKeepAlive > 0 ? m_nKeepAlive : m_pPlayCore->GetLoginNetValue()});
    m_nSinceKeepAliveMs = 0;
}

void CClientDownload::RequestPackage(int32_t nElapsedMs)
{
    // CompleteMount may have finished everything earlier in this same frame, so m_bEnabled is
    // tested again.
    if (!m_bEnabled || m_Packages.GetMissing().empty() || !m_Worker.IsRunning())
        return;

    if (m_nState == EState::Paused) {
        // A pause of 50000 is 49984 after a 16 ms frame. When it runs out the package is cleared,
        // and the next frame makes the request.
        if (m_nProgress > nElapsedMs)
            m_nProgress -= nElapsedMs;
        else
            ClearCurrent();
    } else if (m_nCurPkg == NO_PACKAGE) {
        ClearCurrent();
        // m_nCurPkg is set inside the initializer and must follow ClearCurrent, which would reset
        // it and cause a new request in every frame.
        stPackageRequest request{m_nCurPkg = m_Packages.GetMissing().front(), {}};
        CopyText(request.szGameDirectory, CUtility::GetExeDirectory());
        m_Worker.Send(PACKET_PACKAGE, request);
    } else {
        // A mount that failed has left nothing to wait for, like a request that was lost.
        const bool bStuck = m_nState == EState::Requested || (m_nState == EState::Mounting && m_lstMounted.empty());
        // Time adds up only while no answer comes; a running download or a mount still in the
        // queue sets it back to 0. After thirty seconds the package is dropped and requested anew
        // in the next frame.
        m_nUnansweredMs = bStuck ? m_nUnansweredMs + nElapsedMs : 0;
        if (m_nUnansweredMs >= ASK_AGAIN_MS)
            ClearCurrent();
    }
}
