/*
 * Declares the login manager, one object whose methods are spread over several sources and meet in
 * its members. Server replies arrive as events and fill the role list, the account data and the
 * server list, which other modules read through the ILoginMgr getters. Messages leave through one
 * shared buffer: the body is written there first, and SendMsg or the second-password module then
 * sends what it holds. A change of zone is remembered in m_nPendingZone until the selected role is
 * taken there. The start-up event must have run before the table and UI members are of use.
 */
#pragma once

#include "entrygate/launcher/ArborLogin.h"
#include "entrygate/login/LastLogin.h"
#include "entrygate/login/Screens.h"
#include "entrygate/login/ServerList.h"
#include "entrygate/login/SystemReport.h"
#include "entrygate/roles/RoleList.h"
#include "entrygate/roles/RolePreviews.h"
#include "entrygate/roles/RoleTables.h"
#include "host/IImage.h"
#include "host/ISafeLock.h"
#include "kernel/ModuleHelper.h"
#include "modules/Send.h"

struct IImageLib;
struct IResourceMgr;
struct ISync;

// Tells whether the game is left alone or together with the launcher; ConfirmQuit,
// StartQuitCountdown and Quit take it.
enum EQuitKind : int32_t {
    QUIT_GAME = 1,
    QUIT_WITH_LAUNCHER = 2,
};

/// What SelectRole answers.
enum ERoleChoice : int32_t {
    // Also the answer while there is no server list.
    ROLE_UNKNOWN = -1,
    // Also the answer while switching is locked, and when the role's zone has no row in the list
    // or shares the current row's address.
    ROLE_ON_THIS_SERVER = 0,
    ROLE_IN_PENDING_ZONE = 1, ///< the caller is to enter the zone
    ROLE_ZONE_ENTERED = 2,
};

/// Holds the login state through every stage, and carries all modules' messages to the game server.
class CLoginMgr : public TModule<CLoginMgr, ILoginMgr>, public ILauncherClient {
public:
    ~CLoginMgr() override;
    static EventMap GetClassEventMap();
    int32_t Update(int32_t nElapsedMs) override;

    // Sending (LoginSend.cpp)
    uint8_t* GetSendBuffer() override { return m_abSendBuf; }
    int32_t GetSessionId() override { return m_nSessionId; }
    // Expects the body in the send buffer already. Gives 0, or -1 when the engine is missing or
    // reports a negative result.
    int32_t SendMsg(stSendParam param) override;
    int32_t ForwardNet(int32_t nOption, int32_t nValue) override;
    int32_t SetServerOption(int32_t nKey, int32_t nValue, int32_t nLockMode) override;
    int32_t QueryServerOption(int32_t nKey) override;
    /// False when it did not go out.
    bool SendEnterWorld(const stRoleInfo& role);
    /// Leaves the sending to the player's second password.
    template <class TBody>
    bool SendBodyLocked(int32_t nLockMode, int32_t nMsgId, const TBody& body)
    {
        // Overwrites whatever the shared buffer held, even if the sending is then refused.
        WriteLE(m_abSendBuf, body);
        // Looked up at first use and then kept. While the module is missing, each call tries again
        // and answers false.
        if (!m_pSafeLock)
            m_pSafeLock = FindModule<ISafeLock>();
        return m_pSafeLock && m_pSafeLock->SendUnlocked(nLockMode, nMsgId, m_abSendBuf);
    }

    // The account (LoginAccountState.cpp)
    void SetAccountBlock(const uint8_t* pBlock) override;
    // Hands out the member itself, not a copy, so writes through the pointer change the manager's
    // state and must stay within ACCOUNT_BLOCK_SIZE.
    uint8_t* GetAccountBlock() override { return m_abAccountBlock; }
    int32_t GetAccountNumber() override;
    bool IsAddressChanged() override { return m_LastLogin.bAddressChanged; }
    std::string GetLastLoginText() override { return m_LastLogin.strText; }
    // The starting value of -1 reads as 0. SendEnterWorld relies on this, since -1 cast to a byte
    // would become 255.
    int32_t GetNetBarLevel() override { return std::max(m_nNetBarLevel, 0); }
    void SetAccountFlag(bool bFlag) override { m_bAccountFlag = bFlag; }
    bool GetAccountFlag() override { return m_bAccountFlag; }
    uint8_t GetMapByte() override { return m_bMapByte; }
    void SetMapByte(uint8_t nValue) override;
    int32_t GetDebugMode(bool bForce) override;
    void SetNote(const char* pszText) override;
    void SetNoteString(const char* pszText) override;
    void SetValue(int32_t nValue) override { m_nValue = nValue; }
    int32_t GetValue() override { return m_nValue; }
    void SetLauncherAddress(const char* pszAddress) override;
    // The pointer leads into the manager, so its text changes with the next SetLauncherAddress.
    const char* GetLauncherAddress() override { return m_szLauncherAddress; }
    // Reading clears the flag, so one question is reported to one caller only, and several
    // questions before a read count as one.
    bool TakeAntiBotAsked() { return std::exchange(m_bAntiBotAsked, false); }

    // Roles (LoginRoles.cpp)
    void SetRoleScroll(int32_t nFirstShown) override { m_Roles.SetScroll(nFirstShown); }
    int32_t GetRoleScroll() override { return m_Roles.GetScroll(); }
    int32_t GetRoleCount() override { return m_Roles.Count(); }
    int32_t GetSelectedIndex() override { return m_Roles.GetSelectedIndex(); }
    // Can be null, so callers test it before use.
    stRoleInfo* GetSelectedRole() override { return m_Roles.Selected(); }
    stRoleInfo* GetRole(int32_t nIndex) override { return m_Roles.At(nIndex); }
    stRoleInfo* FindRole(const char* pszName) override { return m_Roles.Find(OrEmpty(pszName)); }
    bool DeleteRole(const char* pszName) override { return m_Roles.Delete(OrEmpty(pszName)); }
    // Answers with an ERoleChoice. May change the server row and enter another zone besides
    // selecting the role.
    int32_t SelectRole(int32_t nIndex) override;
    void SetSelectedLevel(int16_t nLevel) override;
    void SetSelectedPower(int32_t nPower) override;
    // While locked, SelectRole leaves the selection and the zone alone.
    void SetRoleSwitchLock(bool bLocked) override { m_bRoleSwitchLock = bLocked; }
    const stClassRow* GetClassRow(int32_t nJob, int32_t nLevel) override { return m_Tables.GetClassRow(nJob, nLevel); }
    const void* GetItemRow(int32_t nItemId) override { return m_Tables.GetItemRow(nItemId); }
    int32_t GetRowValueFiltered(int32_t nKey, int32_t nKey2, int32_t nNumber) override;
    int32_t GetRowValue(int32_t nKey, int32_t nKey2, int32_t nNumber) override;
    int32_t MapTypeCode(int32_t nType, int32_t nBand) override;
    int32_t MapTypeCodeByValue(int32_t nType, uint32_t nValue) override;
    const char* GetTypeText(int32_t nJob) override;
    IAvatar* GetRolePreview(int32_t nJob, int32_t nSex, int32_t nLook, int32_t nLook2, const int32_t* pnEquip,
                            bool bWearAll, const int32_t* pnValues) override;
    /// The picture of a look, kept under the key until the stop. May be null.
    IImage* GetPreviewImage(int32_t nKey, int32_t nPicture);
    const CRoleTables& GetRoleTables() const { return m_Tables; }

    // Servers and zones (LoginZones.cpp)
    CServerList* GetServerList() override { return m_pServerList.get(); }
    /// Null without a list, and an empty row when the list is empty.
    const stServerEntry* GetCurrentRow() const { return m_pServerList ? m_pServerList->GetCurrentRow() : nullptr; }
    // The row needs no null test here, because an existing list gives at least an empty row.
    // Without a list the answer is -1.
    int32_t GetServerId() override { return m_pServerList ? GetCurrentRow()->nZone : -1; }
    int32_t GetZoneWord() override { return m_pServerList ? GetCurrentRow()->nZoneWord : -1; }
    const char* GetServerTitle() override { return m_pServerList ? m_pServerList->GetServerTitle() : nullptr; }
    const char* GetWorldLabel() override;
    const char* GetZoneName(int32_t nZone) override;
    const char* GetZoneNameOf(int32_t nZone) override { return GetZoneName(nZone); }
    const char* GetRoleZoneName() override;
    bool SetPendingZone(int32_t nZone) override;
    // Zero stands for no pending zone, so a zone numbered 0 cannot wait here.
    bool IsZonePending() const { return m_nPendingZone != 0; }
    /// Has the network take the selected role to the pending zone. Its result, or nothing without role or network.
    std::optional<int32_t> EnterPendingZone();
    /// The same from the role screen, with the loading screen's wait.
    bool ApplyPendingZone();
    // ConnectGameServer sets this just before it asks the network to connect.
    void SetEntering(uint8_t bEntering) override { m_bEntering = bEntering; }
    uint8_t IsEntering() override { return m_bEntering; }

    // Entering and leaving (LoginFlow.cpp)
    void SetEnterCount(int32_t nCount) override;
    int32_t GetEnterCount() override { return m_nEnterCount; }
    void SetRelogin() override { m_bRelogin = true; }
    void QuitGame() override;
    void QuitWithLauncher();
    // Takes an ELogoutKind; SetPendingZone, for one, passes LOGOUT_TO_ROLES.
    void Logout(int32_t nKind);
    void ConfirmQuit(EQuitKind eKind);
    /// Tells the player when the answer is no.
    bool MayLeave();
    void OnBoxAnswer(const stBoxAnswer& answer);
    // Virtual, so a derived manager can replace how a report is started.
    virtual void StartReport(EReportMode eMode);

    /// Null before start-up and after the stop.
    IGameUI* GetGameUI() const { return m_pGameUI; }

private:
    // LoginMgr.cpp
    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    int32_t OnStageEnter(const stEvent* pEvent);
    int32_t OnConnected(const stEvent* pEvent);
    int32_t OnKeyDown(const stEvent* pEvent);
    int32_t OnAntiBotQuestion(const stEvent* pEvent);

    // LoginLua.cpp
    void RegisterWithUI();

    // LoginAccountState.cpp
    void BuildLastLoginText(const stLoginHistory& history);

    // LoginRoles.cpp
    int32_t OnRoleList(const stEvent* pEvent);
    int32_t OnRoleCreated(const stEvent* pEvent);
    void NotifyDownloadLogic(int32_t nMapId);
    void PrefetchRole(const stRoleInfo& role);

    // LoginZones.cpp
    int32_t OnServerListRequest(const stEvent* pEvent);
    // A second handler for the modules-ready event, apart from OnModulesReady, that builds the
    // default list on the account screen.
    int32_t OnModulesReadyList(const stEvent* pEvent);
    int32_t OnZoneJumpReply(const stEvent* pEvent);
    int32_t OnEnterServerReply(const stEvent* pEvent);
    void BuildServerList(const char* pszScrambledFile);
    void SelectZoneRow(int32_t nZone);
    // Needs a server list, because it reads the current row without a test; SelectRole checks for
    // one first.
    ERoleChoice FollowToZone(stRoleInfo& role);
    // Needs the UI module, which OnZoneJumpReply tests before the call.
    void ShowZoneJump(const stZoneJumpReply& reply);
    int32_t ConnectGameServer(const stEnterServerReply& reply);
    int32_t EnterAgain();

    // LoginFlow.cpp
    int32_t OnLoginState(const stEvent* pEvent);
    int32_t OnLogoutRequest(const stEvent* pEvent);
    int32_t OnCloseRequest(const stEvent* pEvent);
    int32_t OnExitRequest(const stEvent* pEvent);
    int32_t OnLogoutReply(const stEvent* pEvent);
    int32_t OnBackToRolesReply(const stEvent* pEvent);
    int32_t OnNoticeReply(const stEvent* pEvent);
    void OpenLoadingScreen();
    void OnLoggedOut();
    bool StartQuitCountdown(EQuitKind eKind);
    void Quit(EQuitKind eKind);

    // The only send buffer, shared by all modules that use GetSendBuffer. Writing a body and
    // sending it must stay together, or another body can take its place.
    uint8_t m_abSendBuf[SEND_BUFFER_SIZE] = {};
    // Zero until the connected event brings one; SendMsg adds it to messages that are not marked
    // as going without a session.
    int32_t m_nSessionId = 0;

    // These modules belong to the host and are not deleted here. They are found at start-up, apart
    // from m_pSafeLock, which waits for its first use, and each may be null.
    ISync* m_pSync = nullptr;
    IGameUI* m_pGameUI = nullptr;
    ISafeLock* m_pSafeLock = nullptr;
    IResourceMgr* m_pResourceMgr = nullptr;
    IImageLib* m_pImageLib = nullptr;

    char m_szLauncherAddress[260] = {};
    uint8_t m_abAccountBlock[ACCOUNT_BLOCK_SIZE] = {};
    char m_szNote[256] = {};
    std::string m_strNote;
    int32_t m_nValue = 0;
    int32_t m_nAccountNumber = 0;
    // Negative means that no level has been set.
    int32_t m_nNetBarLevel = -1;
    bool m_bAccountFlag = false;
    // Comes with the role list, from the same field as m_bAccountFlag.
    uint8_t m_bMapByte = 0; ///< the account's rank as a game master
    int32_t m_nDebugMode = 0;
    int32_t m_nDebugModeCalls = 0;
    CIpTable m_IpTable;
    stLastLogin m_LastLogin;

    CRoleTables m_Tables;
    CRoleList m_Roles;
    CRolePreviews m_Previews;
    // Holds the images, so pointers from GetPreviewImage end when the stop clears the map.
    std::map<int32_t, ImagePtr> m_mapImages;
    bool m_bRoleSwitchLock = false;

    // Null until the first build. Each build replaces the whole object, so a pointer from
    // GetServerList ends with the next build or the stop.
    std::unique_ptr<CServerList> m_pServerList;
    int32_t m_nPendingZone = 0; ///< chosen by the player and not yet entered
    uint8_t m_bEntering = 0;

    int32_t m_nEnterCount = 0;
    bool m_bRelogin = false;
    bool m_bQuitting = false;
    bool m_bAntiBotAsked = false;
    // Runs through 0, 1 and 2 to time the rearming of the crash guard.
    int32_t m_nFrame = 0;
    CSystemReport m_Report;
};

/// Tells the launcher, if there is one, that the game is closing. True when the player came in through it.
inline bool NotifyLauncherOfExit()
{
    // False covers two cases: there is no launcher object, or NotifyExit itself answered no.
    CArborLogin* pLauncher = CArborLogin::GetInstance();
    return pLauncher && pLauncher->NotifyExit();
}

constexpr char LOGIN_MGR_SOURCE[] = ".\\LoginMgr";
