// The login modules, from any of the three stages on, with their settings and files. The peers' replies and the
// service files have fuzzers of their own; here the net-bar gateway only answers with a level.

#include "entrygate/login/LoginMessages.h"
#include "entrygate/net/SysServers.h"
#include "entrygate/roles/RoleMessages.h"
#include "fuzz/entrygate/FuzzPeer.h"
#include "fuzz/entrygate/LoginCalls.h"
#include "fuzz/entrygate/ServerScripts.h"
#include "fuzz/support/FuzzSession.h"
#include "host/IInputMgr.h"
#include "standin/peers/PrivilegeGateway.h"
#include "standin/world/LoginWorld.h"

#include <cstddef>

DECLARE_MODULE_FACTORY(CreateLoginMgr);
DECLARE_MODULE_FACTORY(CreateLoadingMgr);
DECLARE_MODULE_FACTORY(CreateArborLogin);
DECLARE_MODULE_FACTORY(CreateServerLogin);
DECLARE_MODULE_FACTORY(CreateAccountLogin);
DECLARE_MODULE_FACTORY(CreateActorLogin);

namespace {

const CBytes ROLES = LoginReply({{.name = "Ann", .items = {SAMPLE_SWORD, SAMPLE_WINGS, SAMPLE_COSTUME}},
                                 {.name = "Bo", .nIdLow = 2, .nZone = 3, .nLevel = 40}});
const CBytes ENTRY = EnterWorldReply();

const stSurface SURFACE{
    {{MSG_LOGIN, ROLES},
     {MSG_LOGOUT, CBytes().PadTo(sizeof(stLogoutReply))},
     {MSG_ENTER_WORLD, ENTRY},
     {MSG_BACK_TO_ROLES, CBytes().PadTo(sizeof(stLogoutReply))},
     {MSG_CREATE_ROLE, CBytes().I16(0).Raw(RoleEntry({.name = "Cy", .nIdLow = 3, .items = {SAMPLE_SWORD}}))},
     {MSG_DELETE_ROLE, CBytes().I16(0).Text("Ann", 32)},
     {MSG_CHECK_NAME, CBytes().I16(0)},
     {MSG_ENTER_SERVER, CBytes().At(74).U32(platform::LOOPBACK).U16(7001).PadTo(sizeof(stEnterServerReply))},
     {MSG_ZONE_JUMP, CBytes().I32(0).U8(1).U8(3).U16(0)},
     {MSG_ENTRY_QUEUE, CBytes().I32(0).U8(QUEUE_STATUS).U32(1).U32(7).PadTo(sizeof(stQueueReply))},
     {MSG_LOGIN_NOTICE, CBytes().I32(1)},
     {MSG_KEEP_ALIVE, CBytes().I32(1)}},
    {{EVC_LOGIN, EV_LOADING_BEGIN},
     {EVC_LOGIN, EV_LOADING_TOTALS},
     {EVC_LOGIN, EV_LOADING_STEP},
     {EVC_LOGIN, EV_LOADING_END},
     {EVC_LOGIN, EV_LOGIN_SERVERLIST},
     {EVC_LOGIN, EV_LOGIN_STATE},
     {EVC_LOGIN, EV_LOGIN_LOGOUT},
     {EVC_LOGIN, EV_LOGIN_EXIT},
     {EVC_NETMSG, EV_NET_CONNECTED},
     {EVC_NETMSG, EV_NET_CONNECTION_LOST},
     {EVC_WND, EV_WND_CLOSE},
     {EVC_INPUT, EV_INPUT_KEYDOWN},
     {EVC_GAME, EV_GAME_ANTIBOT_QUESTION},
     {EVC_LAUNCHER, EV_LAUNCHER_GAME_CLOSING}},
    {{SAMPLE_SWORD, SAMPLE_WINGS, SAMPLE_COSTUME, 101, 203, 82, 10001, 21230, 'M', KEY_CTRL},
     {"world",
      "zone",
      "name",
      "addresses",
      "127.0.0.1:7001",
      ":",
      ";",
      "-",
      "Ann",
      "10001",
      "url",
      "http://",
      "/<",
      "`<",
      "=",
      ">",
      "nMode",
      "nAnimate",
      "nLoad",
      "nSex",
      "nJob",
      "nLook",
      "szName",
      "UI.login.password"}},
    {{EVC_LOGIN, EV_LOGIN_ROLELIST, 0, BytesAt(ROLES.data() + offsetof(stLoginReply, roles), sizeof(stRoleListBlock))},
     {EVC_LOGIN, EV_LOGIN_NEWROLE, 0,
      BytesAt(RoleEntry({.name = "Di", .nIdLow = 4, .nJob = 2, .items = {SAMPLE_WINGS}}).data(),
              sizeof(stRoleEntry))}}};

const stSample IP_LOCATIONS(CBytes().U32(1).U32(0x0A010000).U32(0x0A01FFFF).Text("North", 7).Text("Town", 13));
const stSample CHANNEL(CBytes().Text("20000"));
const stSample SYSTEM_CONFIG(CBytes().Text("[SystemConfig]\r\nnIsSendRSInfo=0\r\n"));
const stSample MARKER(CBytes().U8(0));

// The keys are those of the stand-in gateway.
const stSample MODULE_SETTINGS(CBytes().Text("[Markers]\r\nDebug=#80917\r\nProbe=#PROBE#\r\n"
                                             "[NetBar]\r\nGateway=127.0.0.1\r\nKey=Wobe#Pin#Sauce##\r\n"
                                             "AnswerKey=Lark#Tin#Gravy##\r\n"
                                             "[Crash]\r\nLogArchivePassword=log\r\nCrashArchivePassword=qfz\r\n"
                                             "[ErrorReport]\r\nRecipientName=Team\r\nRecipientAddress=a@b\r\n"));
const stSample NET_BAR_CONFIG(CBytes().Text("[NetBarConfig]\r\nNetBarLevel=2\r\n"));

/// The gateway gives a level, perhaps one beyond the highest, to whichever account asks.
void ServeNetBarLevel(CFuzzSession& session)
{
    static CFuzzPeer s_Gateway;
    static const bool s_bListed = AddServer("127.0.0.1", s_Gateway.Endpoint().nPort, 0) == 0;
    static_cast<void>(s_bListed);
    const CBytes answer = CBytes().BigEndian32(1).BigEndian32(0x0100007F).BigEndian32(7).U8(session.input.Byte() % 5);
    const CBytes reply = GatewayMessage(GatewayReply(answer));
    s_Gateway.SetReply({reply.begin(), reply.end()});
}

void Install(CHost& host)
{
    InstallLoginWorld(host);
    host.Install(CreateLoginMgr, "LoginMgr");
    host.Install(CreateLoadingMgr, "LoadingMgr");
    host.Install(CreateArborLogin, "ArborLogin");
    host.Install(CreateServerLogin, "ServerLogin");
    host.Install(CreateAccountLogin, "AccountLogin");
    host.Install(CreateActorLogin, "ActorLogin");
}

void AdvanceStage(CFuzzSession& session)
{
    CHost& host = session.host;
    if (IsInState(&host, STATE_ACCOUNT_LOGIN))
        host.Deliver(MSG_LOGIN, ROLES);
    else
        host.Deliver(MSG_ENTER_WORLD, ENTRY);
    host.RunFor(2 * CHost::FRAME_MS);
}

void CallOwn(CFuzzSession& session)
{
    if (session.input.Byte() % 4 == 0)
        AdvanceStage(session);
    else
        CallLoginModules(session);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzSession session({pData, nSize}, SURFACE);
    // Every address, and this machine's name, resolves to this machine: nothing leaves it, and the gateway is found.
    const platform::TSubstitute resolve(platform::ResolveHost, [](std::string_view name) {
        const bool bKnown = name == "localhost" || platform::ParseAddress(name);
        return bKnown ? std::optional(platform::LOOPBACK) : std::nullopt;
    });
    Install(session.host);
    session.OfferFile("config\\iplocation.dat", IP_LOCATIONS);
    session.OfferFile("config\\channel.txt", CHANNEL);
    session.OfferFile("config\\systemconfig.ini", SYSTEM_CONFIG);
    session.OfferFile(".\\#80917", MARKER);
    session.OfferFile(".\\#PROBE#", MARKER);
    session.OfferFile("config\\modules.ini", MODULE_SETTINGS);
    session.OfferFile(".\\NetBarConfig.ini", NET_BAR_CONFIG);
    OfferServerScript(session, "config\\serverlist.lua");
    OfferServerScript(session, "config\\defaultservers.lua");
    ServeNetBarLevel(session);
    session.host.Start(STATE_ACCOUNT_LOGIN);
    for (int nStages = session.input.Byte() % 3; nStages > 0; --nStages)
        AdvanceStage(session);
    session.Play(CallOwn);
    return 0;
}
