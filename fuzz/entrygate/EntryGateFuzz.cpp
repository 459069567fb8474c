// The login modules, from any of the three stages on. The peers and their files have fuzzers of their own.

#include "entrygate/roles/RoleMessages.h"
#include "fuzz/support/FuzzSession.h"
#include "kernel/Lua.h"
#include "standin/world/LoginWorld.h"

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
    {{SAMPLE_SWORD, SAMPLE_WINGS, SAMPLE_COSTUME, 101, 203, 82, 10001, 21230},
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
      "UI.login.password"}}};

const stSample IP_LOCATIONS(CBytes().U32(1).U32(0x0A010000).U32(0x0A01FFFF).Text("North", 7).Text("Town", 13));
const stSample CHANNEL(CBytes().Text("20000"));
const stSample SYSTEM_CONFIG(CBytes().Text("[SystemConfig]\r\nnIsSendRSInfo=0\r\n"));
const stSample MARKER(CBytes().U8(0));

/// The script's values come from the input, but not its code, which could run for ever.
void OfferServerList(CFuzzSession& session)
{
    constexpr const char* FIELDS[] = {"world", "zone", "name", "addresses"};

    lua_State* L = session.host.script.GetLuaState();
    session.input.PushLuaValue(L);
    lua_setglobal(L, "Damage");
    std::string& strScript = session.host.script.files["config\\serverlist.lua"];
    if (session.input.Flag())
        strScript += std::string("ServerList[2].") + session.input.OneOf(FIELDS) + " = Damage\n";
    else
        strScript += "ServerList = Damage\n";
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

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzSession session({pData, nSize}, SURFACE);
    Install(session.host);
    session.OfferFile("config\\iplocation.dat", IP_LOCATIONS);
    session.OfferFile("config\\channel.txt", CHANNEL);
    session.OfferFile("config\\systemconfig.ini", SYSTEM_CONFIG);
    session.OfferFile(".\\#80917", MARKER);
    if (session.input.Flag())
        OfferServerList(session);
    session.host.Start(STATE_ACCOUNT_LOGIN);
    for (int nStages = session.input.Byte() % 3; nStages > 0; --nStages)
        AdvanceStage(session);
    session.Play(AdvanceStage);
    return 0;
}
