#pragma once

#include "entrygate/login/Screens.h"
#include "entrygate/roles/RoleMessages.h"
#include "entrygate/roles/RolePainter.h"
#include "kernel/ModuleHelper.h"
#include "modules/LoginScreens.h"

class CLoginMgr;
struct IActorMgr;
struct IDataTable;

// The creation panel's choices outlive the module, which the host releases with its stage.
inline stRoleInfo g_stNewRole; ///< its name may fill the field
inline bool g_bAutoCreate = false;
inline int32_t g_nHomeZone = 0;

/// The role stage: choosing, creating and deleting a role, the entry queue, and the step into the world.
/// The roles themselves are the login manager's.
class CActorLogin : public TModule<CActorLogin, IActorLogin> {
public:
    static EventMap GetClassEventMap();
    int32_t Update(int32_t nElapsedMs) override;

    void ShowRolePanel() override;
    IScript* GetScript() override { return ScriptOf(GetHost()); }
    ILoginMgr* GetLoginMgr() override { return FindModule<ILoginMgr>(); }
    IGameUI* GetGameUI() const { return FindModule<IGameUI>(); }
    CRolePainter& GetPainter() { return m_Painter; }

    int32_t Hook0(int32_t) override;
    int32_t Hook1(int32_t) override { return 0; }
    int32_t Hook2(int32_t) override { return 0; }
    int32_t Hook3(int32_t) override { return 0; }
    int32_t Hook4(int32_t) override { return 0; }
    int32_t Hook5(int32_t) override { return 0; }

    /// Nothing when the request went to this server; otherwise what came of the way to the role's zone.
    std::optional<int32_t> EnterWorld(CLoginMgr& loginMgr, int32_t nRole);
    void CheckName(std::string_view name);
    void SendCreation();
    void AnswerQueue(EQueueMessage eAnswer);
    void RequestLogout(ELogoutKind eKind);
    /// Where the role was when it last left the world.
    std::string LastPlaceOf(const stRoleInfo& role, ILoginMgr& loginMgr) const;

private:
    // ActorLogin.cpp
    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    void SetUpScene(IDisplay* pDisplay);

    // RoleReplies.cpp
    int32_t OnServerMessage(const stEvent* pEvent);
    void OnEnterReply(const stEvent* pEvent);
    void OnEntered(const stEvent* pEvent);
    void OnCreateReply(const stEvent* pEvent);
    void OnDeleteReply(const stEvent* pEvent);
    void OnNameReply(const stEvent* pEvent);
    void OnQueueReply(const stEvent* pEvent);
    void TellLoginMgr(ELoginEvent eCode, intptr_t nParam);
    IControl* FindControl(const char* pszScrambledPath) const;
    void ShowQueue(const std::string& strText);

    IActorMgr* m_pActorMgr = nullptr;
    IDataTable* m_pZoneNames = nullptr;
    bool m_bEntered = false; ///< from then on the server's messages are meant for the next stage
    bool m_bCreateSent = false;
    stQueueTicket m_QueueTicket{};
    CRolePainter m_Painter;
};

void RegisterRoleFunctions(IGameUI& gameUI, int32_t nModuleId);
void RegisterRoleHooks(IGameUI& gameUI, int32_t nModuleId);
