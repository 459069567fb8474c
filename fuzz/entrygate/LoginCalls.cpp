#include "fuzz/entrygate/LoginCalls.h"

#include "fuzz/entrygate/ServerScripts.h"
#include "fuzz/support/FuzzReads.h"
#include "fuzz/support/FuzzSession.h"
#include "host/IInputMgr.h"
#include "kernel/EventIds.h"
#include "kernel/HostAccess.h"
#include "modules/IArborLogin.h"
#include "modules/ILoadingMgr.h"
#include "modules/ILoginMgr.h"
#include "modules/LoginScreens.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr int32_t SENT_MESSAGES[] = {MSG_ENTER_WORLD, MSG_GM_COMMAND, MSG_ROLE_OPERATION, 0, -1, 32767};

/// A caller copies the whole record and uses the name as a text.
void ReadRole(const stRoleInfo* pRole)
{
    if (!pRole)
        return;
    stRoleInfo copy;
    std::memcpy(&copy, pRole, sizeof(copy));
    if (!std::memchr(copy.szName, '\0', sizeof(copy.szName))) {
        std::fprintf(stderr, "Fault: a role's name has no terminator\n");
        std::abort();
    }
}

std::array<int32_t, ROLE_EQUIP_SLOTS> Equipment(CFuzzInput& in)
{
    std::array<int32_t, ROLE_EQUIP_SLOTS> values{};
    for (int32_t& nValue : values)
        nValue = in.Int();
    return values;
}

/// The account block in a block of exactly its size, so that a sanitizer sees any read past it.
void SetAccountBlock(ILoginMgr& mgr, CFuzzInput& in)
{
    if (in.Byte() < 16)
        return mgr.SetAccountBlock(nullptr);
    const auto pBlock = std::make_unique<uint8_t[]>(ACCOUNT_BLOCK_SIZE);
    const std::string strText = in.Text();
    std::memcpy(pBlock.get(), strText.data(), std::min<size_t>(strText.size(), ACCOUNT_BLOCK_SIZE));
    mgr.SetAccountBlock(pBlock.get());
    ReadBytes(mgr.GetAccountBlock(), ACCOUNT_BLOCK_SIZE);
}

/// What a module writes into the send buffer before it sends.
void Send(ILoginMgr& mgr, CFuzzInput& in)
{
    uint8_t* pBuffer = mgr.GetSendBuffer();
    const std::string strBody = in.Text();
    std::memcpy(pBuffer, strBody.data(), std::min<size_t>(strBody.size(), SEND_BUFFER_SIZE));
    const int32_t nMsgId = in.Flag() ? in.OneOf(SENT_MESSAGES) : in.Int();
    mgr.SendMsg({nMsgId, in.Int(), in.Flag(), in.Flag()});
}

void AskForPreview(ILoginMgr& mgr, CFuzzInput& in)
{
    const int32_t nJob = in.Int();
    const int32_t nSex = in.Int();
    const int32_t nLook = in.Int();
    const int32_t nLook2 = in.Int();
    const auto equipment = Equipment(in);
    const auto values = Equipment(in);
    const bool bWearAll = in.Flag();
    mgr.GetRolePreview(nJob, nSex, nLook, nLook2, in.Flag() ? equipment.data() : nullptr, bWearAll,
                       in.Flag() ? values.data() : nullptr);
}

void ReadTables(ILoginMgr& mgr, CFuzzInput& in)
{
    const int32_t nJob = in.Int();
    if (const stClassRow* pRow = mgr.GetClassRow(nJob, in.Int())) {
        stClassRow row;
        std::memcpy(&row, pRow, sizeof(row));
    }
    mgr.GetItemRow(in.Int());
    const int32_t nType = in.Int();
    mgr.MapTypeCode(nType, in.Int());
    mgr.MapTypeCodeByValue(nType, static_cast<uint32_t>(in.Int()));
    const int32_t nKey = in.Int();
    const int32_t nKey2 = in.Int();
    mgr.GetRowValue(nKey, nKey2, in.Int());
    mgr.GetRowValueFiltered(nKey, nKey2, in.Int());
}

void ReadTexts(ILoginMgr& mgr, CFuzzInput& in)
{
    ReadText(mgr.GetTypeText(in.Int()));
    ReadText(mgr.GetZoneNameOf(in.Int()));
    ReadText(mgr.GetZoneName(in.Int()));
    ReadText(mgr.GetRoleZoneName());
    ReadText(mgr.GetServerTitle());
    ReadText(mgr.GetWorldLabel());
    ReadText(mgr.GetLauncherAddress());
    ReadText(mgr.GetLastLoginText().c_str());
    ReadRole(mgr.GetSelectedRole());
}

void CallOnRoles(ILoginMgr& mgr, CFuzzInput& in)
{
    const std::string strName = in.Text();
    switch (in.Byte() % 8) {
    case 0:
        return ReadRole(mgr.GetRole(in.Int()));
    case 1:
        return ReadRole(mgr.FindRole(in.Flag() ? strName.c_str() : nullptr));
    case 2:
        mgr.DeleteRole(in.Flag() ? strName.c_str() : nullptr);
        return;
    case 3:
        mgr.SelectRole(in.Int());
        return;
    case 4:
        mgr.SetRoleScroll(in.Int());
        return;
    case 5:
        mgr.SetSelectedLevel(in.Short());
        return;
    case 6:
        mgr.SetSelectedPower(in.Int());
        return;
    default:
        mgr.SetRoleSwitchLock(in.Flag());
        return;
    }
}

void SetState(ILoginMgr& mgr, CFuzzInput& in)
{
    const std::string strText = in.Text();
    switch (in.Byte() % 12) {
    case 0:
        return mgr.SetNote(in.Flag() ? strText.c_str() : nullptr);
    case 1:
        return mgr.SetNoteString(in.Flag() ? strText.c_str() : nullptr);
    case 2:
        return mgr.SetValue(in.Int());
    case 3:
        mgr.ForwardNet(in.Int(), in.Int());
        return;
    case 4:
        mgr.SetServerOption(in.Int(), in.Int(), in.Int());
        return;
    case 5:
        mgr.QueryServerOption(in.Int());
        return;
    case 6:
        mgr.SetPendingZone(in.Int());
        return;
    case 7:
        return mgr.SetMapByte(in.Byte());
    case 8:
        return mgr.SetEntering(in.Byte());
    case 9:
        return mgr.SetEnterCount(in.Int());
    case 10:
        mgr.GetDebugMode(in.Flag());
        return mgr.SetAccountFlag(in.Flag());
    default:
        return mgr.SetRelogin();
    }
}

void CallLoginMgr(ILoginMgr& mgr, CFuzzInput& in)
{
    switch (in.Byte() % 7) {
    case 0:
        return SetAccountBlock(mgr, in);
    case 1:
        return Send(mgr, in);
    case 2:
        return AskForPreview(mgr, in);
    case 3:
        return ReadTables(mgr, in);
    case 4:
        return ReadTexts(mgr, in);
    case 5:
        return CallOnRoles(mgr, in);
    default:
        return SetState(mgr, in);
    }
}

constexpr int32_t (IActorLogin::*ACTOR_HOOKS[])(int32_t) = {&IActorLogin::Hook0, &IActorLogin::Hook1,
                                                            &IActorLogin::Hook2, &IActorLogin::Hook3,
                                                            &IActorLogin::Hook4, &IActorLogin::Hook5};

void CallActorLogin(IActorLogin& actor, CFuzzInput& in)
{
    const int32_t nArg = in.Int();
    const size_t nCall = in.Byte() % (std::size(ACTOR_HOOKS) + 1);
    if (nCall == std::size(ACTOR_HOOKS))
        return actor.ShowRolePanel();
    (actor.*ACTOR_HOOKS[nCall])(nArg);
}

void CallScreens(CHost& host, CFuzzInput& in)
{
    switch (in.Byte() % 5) {
    case 0:
        if (auto* pLoading = FindModule<ILoadingMgr>(host.GetModuleMgr()))
            pLoading->SetScreenFade(in.Int(), static_cast<uint32_t>(in.Int()), static_cast<uint32_t>(in.Int()));
        return;
    case 1:
        if (auto* pArbor = FindModule<IArborLogin>(host.GetModuleMgr(), "ArborLogin"))
            pArbor->NotifyExit();
        return;
    case 2:
        if (auto* pAccount = FindModule<IAccountLogin>(host.GetModuleMgr(), "AccountLogin"))
            pAccount->ShowAccountScreen();
        return;
    case 3:
        if (auto* pServer = FindModule<IServerLogin>(host.GetModuleMgr(), "ServerLogin"))
            pServer->ShowServerScreen();
        return;
    default:
        if (auto* pActor = FindModule<IActorLogin>(host.GetModuleMgr(), "ActorLogin"))
            CallActorLogin(*pActor, in);
        return;
    }
}

} // namespace

void CallLoginModules(CFuzzSession& session)
{
    CHost& host = session.host;
    CFuzzInput& in = session.input;
    switch (in.Byte() % 5) {
    case 0:
        // A key pressed with Ctrl held, as the shortcuts are.
        host.input.keysDown.insert(KEY_CTRL);
        host.Raise(EVC_INPUT, EV_INPUT_KEYDOWN, in.Flag() ? 'M' : in.Int());
        if (in.Flag())
            host.input.keysDown.erase(KEY_CTRL);
        return;
    case 1:
        return CallScreens(host, in);
    case 2:
        // The list again, from a script that has changed since.
        OfferServerScript(session, "config\\serverlist.lua");
        host.Raise(EVC_LOGIN, EV_LOGIN_SERVERLIST);
        return;
    default:
        if (auto* pMgr = FindModule<ILoginMgr>(host.GetModuleMgr()))
            CallLoginMgr(*pMgr, in);
        return;
    }
}
