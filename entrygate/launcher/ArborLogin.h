#pragma once

#include "entrygate/launcher/QuaySdk.h"
#include "kernel/ModuleHelper.h"
#include "modules/IArborLogin.h"

#include <atomic>
#include <optional>
#include <thread>

/// What the bridge needs of the login manager.
struct ILauncherClient {
    virtual void SetLauncherAddress(const char* pszAddress) = 0;
    virtual void QuitGame() = 0;
};

struct stLauncherResult {
    bool bOk;
    int32_t nCode; ///< a LauncherCode; a failure with 0 means that there is no SDK, or that the host refused
    bool operator==(const stLauncherResult&) const = default;
};

/// Takes over the login of a player who comes from the launcher. A worker thread talks to the SDK; everything that
/// touches the host or the block waits for Poll. All public calls are for the host's thread.
class CArborLogin : public TModule<CArborLogin, IArborLogin>, private Arbor::IQuayProxyEvent {
public:
    ~CArborLogin() override;
    static EventMap GetClassEventMap();

    bool NotifyExit() override;

    /// Begins a hand-over, or has one follow the one under way. False when no worker can be started.
    bool StartWorker();
    /// For every frame, in any stage: completes a hand-over that the worker has read, and acts on the SDK's events.
    void Poll(ILauncherClient& client);
    /// The result of the latest hand-over, once.
    std::optional<stLauncherResult> TakeResult() { return std::exchange(m_Result, std::nullopt); }

    /// Zeros until a hand-over has been read. It keeps its address, which the login network module relies on.
    stArborLoginData& GetLoginData() { return m_stLogin; }

private:
    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    int32_t OnGameClosing(const stEvent* pEvent);

    void OnConnected() override {}
    void OnDisconnected() override {}
    void OnDataReady() override { m_bStartWanted = true; }
    void OnQuitRequested() override { m_bQuitWanted = true; }

    void RunWorker();
    void JoinWorker();
    stLauncherResult CompleteHandOver(ILauncherClient& client);
    bool PassToHost(ILauncherClient& client);
    void ShowRefusal();

    CQuaySdk m_Sdk{*this};
    stArborLoginData m_stLogin{};
    std::optional<stLauncherResult> m_Result;
    bool m_bStopped = false;
    std::atomic<bool> m_bStartWanted = false;
    std::atomic<bool> m_bQuitWanted = false;

    std::thread m_hWorker;
    std::atomic<bool> m_bWorkerDone = false;
    // The worker's alone until it is joined.
    stArborLoginData m_stIncoming{};
    std::optional<LauncherCode> m_nReadCode;
};
