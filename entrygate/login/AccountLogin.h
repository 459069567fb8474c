#pragma once

#include "entrygate/login/LoginMessages.h"
#include "entrygate/login/Screens.h"
#include "kernel/ModuleHelper.h"
#include "modules/LoginScreens.h"

struct IDataTable;
struct stLauncherResult;

constexpr int32_t NOT_WAITING = -1;

// These outlive the account screen, which the host releases with its stage.
inline char g_szAccount[32];     ///< of the login under way
inline std::string g_strAccount; ///< as the scripts or the launcher gave it
inline bool g_bRetryLogin = false;
inline int64_t g_nRetryMs = 0;
inline bool g_bBanned = false;
inline int64_t g_nLoginTimeoutMs = NOT_WAITING; ///< the role screen ends the wait
inline void* g_hGameWnd = nullptr;              ///< only when the game runs inside a web page

/// The account screen: connects to the login server, asks for the account's roles, and explains a refusal.
class CAccountLogin : public TModule<CAccountLogin, IAccountLogin> {
public:
    static EventMap GetClassEventMap();
    int32_t Update(int32_t nElapsedMs) override;

    void ShowAccountScreen() override;
    IScript* GetScriptHost() override { return ScriptOf(GetHost()); }
    ILoginMgr* GetLoginMgr() override { return FindModule<ILoginMgr>(); }
    IGameUI* GetGameUI() const { return FindModule<IGameUI>(); }
    CServerList* GetServerList();

    /// Opens the connection to the current server. The request follows when that stands.
    void StartLogin(std::string_view account);
    void RetryLogin();
    void ShowWaitingBox();
    /// 0 to 3. Blocks while it asks; an empty address stands for this machine's.
    int32_t QueryNetBar(const std::string& strAddress);
    /// Starts the launcher and quits; for any stage.
    static void RestartWithLauncher(ILoginMgr& loginMgr);
    void OnBoxAnswer(const stBoxAnswer& answer);

private:
    // AccountLogin.cpp
    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnModulesReadyTables(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    int32_t OnStageEnter(const stEvent* pEvent);
    int32_t OnConnected(const stEvent* pEvent);
    void RunTimers(int32_t nElapsedMs);
    void HandleLauncherResult(const stLauncherResult& result);

    // AccountLua.cpp
    void RegisterWithUI(IGameUI& gameUI);

    // AccountReplies.cpp
    int32_t OnLoginReply(const stEvent* pEvent);
    void OnAccepted(IGameUI& gameUI, const stRoleListBlock& roles);
    void OnBanned(IGameUI& gameUI, const stBanReply& ban);
    std::string BanText(const stBanReply& ban) const;

    bool m_bLauncherLogin = false;
    int32_t m_nNetBarLevel = -1; ///< only a privilege is final; -1 and 0 are asked again
    IDataTable* m_pBanTable = nullptr;
};
