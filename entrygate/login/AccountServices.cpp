// What the account screen asks of other programs: the net-bar gateway, the updater and the launcher.

#include "entrygate/login/AccountLogin.h"

#include "entrygate/net/NetBar.h"
#include "entrygate/net/UpdateConfig.h"
#include "entrygate/net/Updater.h"
#include "host/ILoginNet.h"
#include "kernel/Text.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Profile.h"

namespace {

constexpr char SOURCE[] = ".\\CAccountLogin";
constexpr int32_t LINE_NET_BAR_FAILED = 1020;
constexpr int32_t LINE_NET_BAR_CLIENT = 1035;
constexpr int32_t LINE_NET_BAR_TIME = 1044;
constexpr int32_t LINE_NET_BAR_LEVEL = 1048;

constexpr int32_t TOP_NET_BAR_LEVEL = 3;
constexpr char NET_BAR_OVERRIDE[] = ".\\NetBarConfig.ini";

// Called only for an answer whose nResult is 0; a failed query is logged by QueryNetBar itself.
void LogAnswer(IKernel* pHost, const stNetBarAnswer& answer)
{
    LogLine(pHost, LOG_LEVEL_ERROR, SOURCE, LINE_NET_BAR_CLIENT, Unscramble(SCRAMBLED("Net bar: account %u at %u")),
            answer.nAccount, answer.nClientAddress);
    LogLine(pHost, LOG_LEVEL_ERROR, SOURCE, LINE_NET_BAR_TIME, Unscramble(SCRAMBLED("Net bar: time %u")), answer.nTime);
    LogLine(pHost, LOG_LEVEL_ERROR, SOURCE, LINE_NET_BAR_LEVEL, Unscramble(SCRAMBLED("Net bar: level %d")),
            answer.nLevel);
}

/// The version goes into a command line, so it must be nothing but a version.
std::string InstalledVersion()
{
    // Only digits and dots pass: "1.20.3" is returned as it is, while an empty string or "1.2 -x"
    // becomes "0". A space or a quote would otherwise split or end an argument in the command line
    // of RestartWithLauncher.
    stUpdateConfig config;
    LoadUpdateConfig(config);
    const std::string& strVersion = config.strVersion;
    return !strVersion.empty() && strVersion.find_first_not_of("0123456789.") == std::string::npos ? strVersion : "0";
}

} // namespace

int32_t CAccountLogin::QueryNetBar(const std::string& strAddress)
{
    // Only a level above 0 is kept for later calls. A stored 0 may also mean a failed query, so
    // the gateway is asked again.
    if (m_nNetBarLevel > 0)
        return m_nNetBarLevel;
    if (!FindModule<ILoginNet>())
        return 0;

    const stNetBarAnswer answer = AskNetBarGateway(LeadingInt(g_szAccount), strAddress);
    if (answer.nResult != 0) {
        LogLine(LOG_LEVEL_INFO, SOURCE, LINE_NET_BAR_FAILED, Unscramble(SCRAMBLED("Net bar: query failed, %d %s")),
                answer.nResult, answer.strError.c_str());
        return 0;
    }
    LogAnswer(GetHost(), answer);

    int32_t nLevel = answer.nLevel;
    ILoginMgr* pLoginMgr = GetLoginMgr();
    // In debug mode 1 or 2 an existing override file replaces the gateway's level. It is read only
    // after a successful query, so it cannot stand in for a gateway that fails.
    if (pLoginMgr && pLoginMgr->GetDebugMode(false) >= 1 && platform::PathExists(NET_BAR_OVERRIDE))
        nLevel = platform::ProfileInt(NET_BAR_OVERRIDE, "NetBarConfig", "NetBarLevel", 0);
    // A level out of range is dropped, not clamped: 4 becomes 0, not 3. This covers the override
    // as well as the gateway.
    m_nNetBarLevel = nLevel >= 0 && nLevel <= TOP_NET_BAR_LEVEL ? nLevel : 0;
    return m_nNetBarLevel;
}

void CAccountLogin::OnBoxAnswer(const stBoxAnswer& answer)
{
    // Answers to other boxes and other buttons end here, so anything but the update button leaves
    // the updater alone.
    if (!answer.nAnswer || answer.nBoxKind != BOX_QUESTION || answer.anValues[0] != BUTTON_UPDATE)
        return;
    // Only the two failures are told to the player; with another outcome the method shows nothing.
    const UpdaterOutcome eOutcome = HandOverToUpdater(g_hGameWnd);
    if (eOutcome == UpdaterOutcome::NotStarted)
        ShowStoredBox(GetGameUI(), BOX_PLAIN, SCRAMBLED("无法启动更新程序，请重新安装游戏"));
    else if (eOutcome == UpdaterOutcome::NoAnswer)
        ShowStoredBox(GetGameUI(), BOX_PLAIN, SCRAMBLED("更新程序没有响应，请退出游戏后手动更新"));
}

void CAccountLogin::RestartWithLauncher(ILoginMgr& loginMgr)
{
    // A developer's client has no launcher, and a web page is its own.
    if (loginMgr.GetDebugMode(false) != 1 && !platform::IsLiveWindow(g_hGameWnd)) {
        // The working directory must be the game's folder, since both the program path and the
        // start folder are built from it.
        const std::string strGame = platform::WorkingDirectory();
        platform::StartProgram(Format("\"%s/quay/client.exe\" -v %s", strGame.c_str(), InstalledVersion().c_str()),
                               Format("%s/quay/", strGame.c_str()));
    }
    // The game quits in either case, also when no launcher was started above.
    loginMgr.QuitGame();
}
