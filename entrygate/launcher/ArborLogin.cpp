#include "entrygate/launcher/ArborLogin.h"

#include "host/IGameUI.h"
#include "host/ILoginNet.h"
#include "kernel/EventIds.h"

namespace {

/// The login manager answers this box by starting the launcher again.
constexpr int32_t BOX_KIND_RESTART = 25;

} // namespace

EXPORT_MODULE(CreateArborLogin, CArborLogin)

CArborLogin::EventMap CArborLogin::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CArborLogin::OnModulesReady},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CArborLogin::OnShutdown},
        {EVC_LAUNCHER, EV_LAUNCHER_GAME_CLOSING, &CArborLogin::OnGameClosing},
    };
    return {ROWS};
}

CArborLogin::~CArborLogin()
{
    JoinWorker();
    m_Sdk.Release();
}

int32_t CArborLogin::OnModulesReady(const stEvent*)
{
    m_bStopped = false;
    return EVENT_CONTINUE;
}

int32_t CArborLogin::OnShutdown(const stEvent*)
{
    JoinWorker();
    m_Sdk.Release();
    m_bStopped = true;
    m_bStartWanted = false;
    m_bQuitWanted = false;
    return EVENT_CONTINUE;
}

int32_t CArborLogin::OnGameClosing(const stEvent*)
{
    m_Sdk.NotifyExit();
    return EVENT_HANDLED;
}

bool CArborLogin::NotifyExit()
{
    m_Sdk.NotifyExitAndFinish();
    return m_stLogin.nState != 0;
}

bool CArborLogin::StartWorker()
{
    if (m_bStopped)
        return false;
    if (m_hWorker.joinable()) {
        m_bStartWanted = true;
        return true;
    }
    m_stIncoming = m_stLogin; // the SDK overwrites the block; it does not clear it
    return Guarded([this] {
        m_hWorker = std::thread(&CArborLogin::RunWorker, this);
        return true;
    });
}

void CArborLogin::RunWorker()
{
    m_nReadCode = Guarded([this] { return m_Sdk.ReloadAndRead(m_stIncoming); });
    m_bWorkerDone = true;
}

void CArborLogin::JoinWorker()
{
    if (m_hWorker.joinable())
        m_hWorker.join();
    m_bWorkerDone = false;
}

void CArborLogin::Poll(ILauncherClient& client)
{
    if (m_bWorkerDone) {
        JoinWorker();
        m_Result = CompleteHandOver(client);
    }
    if (m_bStartWanted && !m_hWorker.joinable()) {
        m_bStartWanted = false;
        StartWorker();
    }
    if (m_bQuitWanted) {
        m_bQuitWanted = false;
        client.QuitGame();
    }
}

stLauncherResult CArborLogin::CompleteHandOver(ILauncherClient& client)
{
    if (m_nReadCode != LAUNCHER_READ)
        return {false, m_nReadCode.value_or(LAUNCHER_READ)};
    m_stLogin = m_stIncoming;
    const bool bAccepted = PassToHost(client);
    if (!bAccepted) {
        m_Sdk.Release();
        ShowRefusal();
    }
    return {bAccepted, LAUNCHER_READ};
}

bool CArborLogin::PassToHost(ILauncherClient& client)
{
    auto* pLoginNet = FindModule<ILoginNet>();
    if (!pLoginNet || !pLoginNet->SupportsLauncher())
        return false;
    const auto servers = m_stLogin.Servers();
    if (const int32_t nChosen = m_stLogin.nChosenServer; nChosen > 0 && nChosen <= std::ssize(servers))
        client.SetLauncherAddress(ChooseAddress(servers[nChosen - 1]).strHost.c_str());
    return pLoginNet->AcceptLauncherData(&m_stLogin);
}

void CArborLogin::ShowRefusal()
{
    if (auto* pGameUI = FindModule<IGameUI>())
        pGameUI->ShowMessageBox(Unscramble(SCRAMBLED("登录信息校验失败，请通过登录器重新启动游戏")),
                                Unscramble(SCRAMBLED("Message")), BOX_KIND_RESTART);
}
