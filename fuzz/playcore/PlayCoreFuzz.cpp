// The in-game module, with its settings, credits, markers and profile files written from the input, and what the other
// modules ask of it. The download has a fuzzer of its own.

#include "fuzz/support/FuzzSession.h"
#include "kernel/Lua.h"
#include "modules/IPlayCore.h"
#include "platform/Files.h"
#include "standin/world/InGameMessages.h"

DECLARE_MODULE_FACTORY(CreatePlayCore);

namespace {

// The names that the marker settings may give, and the files that are offered under them.
constexpr const char* MARKER_FILES[] = {".\\#80917", ".\\#PROBE#", ".\\#op80917", ".\\tester.flag"};

/// The entry record of message 3 runs from its third byte to the body's end.
CBytes EntryRecord()
{
    const CBytes body = ingame::EnterWorld(0, 1);
    return CBytes(std::span(body).subspan(2));
}

const stSurface SURFACE{
    {{MSG_ENTER_WORLD, ingame::EnterWorld(0, 1)},
     {MSG_REENTER_MAP, ingame::EnterWorld(0, 2)},
     {MSG_CHANGE_MAP, ingame::ChangeMap(0, 3, 10, 10)},
     {MSG_KEEP_ALIVE, CBytes().I32(1'400'000'000)},
     {MSG_TIME, CBytes().U8(0)},
     {MSG_GIFTS, ingame::GiftList(1, {{1, 1, "Sword", 2, 3}, {2, 2, "Gold"}})},
     {MSG_QUESTION, ingame::TextQuestion(30, "Which?", {"a", "b"})},
     {MSG_QUESTION, ingame::PictureQuestion(30, "picture")},
     {MSG_QUESTION, ingame::NewPicture(1, "picture")},
     {MSG_PERFORMANCE, CBytes().I32(5).I32(200)},
     {MSG_CLIENT_RECORD, ingame::ClientRecord(1'400'000'000)},
     {MSG_SERVER_SWITCH, CBytes().At(164).U8(1)},
     {MSG_ROLE_OPERATION, CBytes().PadTo(4)}},
    {{EVC_INPUT, EV_INPUT_KEYDOWN},
     {EVC_NETMSG, EV_NET_CONNECTION_LOST},
     {EVC_NETMSG, EV_NET_RECONNECTED},
     {EVC_SOUND, EV_SOUND_VOLUMES},
     {EVC_ITEM, EV_ITEM_ATTRIBUTES_CHANGED},
     {EVC_SYS, EV_SYS_DEVICE_RESET}},
    {{'A', 'W', 0x1B, 0x70, 0x71, 0x72, 0x78, 0x79, 0x7A, 0x7B, 100, 901, 1024, 768},
     {"SystemConfig",
      "IsShowCover",
      "nSelfNameMode",
      "nLoginF11Mode",
      "nLoginF11CustomOne",
      "nUserValue",
      "bUserFlag",
      "nSkill_1",
      "Ctrl+",
      "Alt+",
      "Shift+",
      "=",
      "[",
      "]",
      "\r\n",
      "Hero",
      "Speed",
      "LineHeight",
      "FontSize",
      ".\\profile.ini",
      "profile.ini",
      "Scores",
      "nBest",
      "..\\profile.ini"}},
    // The addresses of what the other modules send beside PlayCore: the entry record, and the answers they expect.
    {{EVC_GAME, EV_GAME_MAP_ENTERED, 0, EntryRecord()},
     {EVC_RIDE, EV_RIDE_MOUNT_QUERY, 2, CBytes().U8(1)},
     {EVC_LOGIN, EV_LOGIN_STATE, 0, CBytes().U8(1)}}};

const stSample OPTIONS(CBytes().Text("[SystemConfig]\r\nIsShowCover=1\r\nnSelfNameMode=1\r\nnLoginF11Mode=2\r\n"));
const stSample ROLE_CONFIG(CBytes().Text("Hero=1\r\nnUserValue=22\r\n"));
const stSample
    CREDITS(CBytes().Text("Speed=30\r\nLineHeight=20\r\nFontSize=14\r\nWidth=400\r\nHeight=300\r\nAnn\r\nBo\r\n"));
const stSample
    MODULE_SETTINGS(CBytes().Text("[Markers]\r\nDebug=#80917\r\nProbe=#PROBE#\r\nDisplayToggles=tester.flag\r\n"
                                  "RingStatistics=#trc#80917\r\n[ErrorReport]\r\nRecipientName=Team\r\n"));
const stSample PROFILE(CBytes().Text("[Scores]\r\nnBest=12\r\n"));
const stSample MARKER(CBytes().U8(0));

/// Some of the hero's fields that the scripts read through the actor table, which answers any other name too.
constexpr const char* ACTOR_FIELDS[] = {"name",     "gid",        "jobName",     "zoneName",   "money",   "exp",
                                        "levelExp", "expPercent", "freePoints",  "hp",         "x",       "morality",
                                        "alive",    "fightPower", "myFamilyJob", "familyName", "big_BLD", "STUNRESIST"};

/// The actor table answers through its metatable, which a plain call of the function that makes it never reaches.
void UseActorTable(CFuzzSession& session)
{
    CFuzzInput& input = session.input;
    const auto found = session.host.ui.functions.find("lua_GetActorTable");
    if (found == session.host.ui.functions.end())
        return;
    lua_State* L = session.host.script.GetLuaState();
    const CLuaStackGuard guard(L);
    if (luaL_loadstring(L, "local make, k, v = ...; local t = make(); local r = t[k]; t[k] = v; return r") != 0)
        return;
    lua_pushcfunction(L, found->second.pfnCall);
    const std::string strKey = input.Flag() ? input.OneOf(ACTOR_FIELDS) : input.Text();
    lua_pushlstring(L, strKey.data(), strKey.size());
    input.PushLuaValue(L);
    lua_pcall(L, 3, LUA_MULTRET, 0);
}

void AskPlayCore(CFuzzSession& session)
{
    CFuzzInput& input = session.input;
    IPlayCore* pPlayCore = FindModule<IPlayCore>(session.host.GetModuleMgr());
    if (!pPlayCore)
        return;
    const std::string strKey = input.Flag() ? input.OneOf(SURFACE.vocabulary.words) : input.Text();
    int32_t anSize[2] = {input.Int(), input.Int()};
    switch (input.Byte() % 8) {
    case 0:
        pPlayCore->GetRoleConfig(input.Flag() ? strKey.c_str() : nullptr);
        return;
    case 1: {
        const char* pszKey = input.Flag() ? strKey.c_str() : nullptr;
        pPlayCore->SetRoleConfig(pszKey, input.Int());
        return;
    }
    case 2:
        pPlayCore->GetScreenPreset(anSize);
        return;
    case 3:
        pPlayCore->GetWindowSize(anSize);
        return;
    case 4:
        pPlayCore->GetMapId();
        pPlayCore->GetLoginNetValue();
        pPlayCore->GetServerSeconds();
        return;
    case 5:
        return UseActorTable(session);
    default:
        session.host.input.keysDown = {input.Byte(), input.Byte()};
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    // Profile files are found beside the executable, which must be the scratch directory of each input.
    static const platform::TSubstitute s_Program(platform::ProgramPath,
                                                 [] { return platform::WorkingDirectory() + "\\orbgame.exe"; });

    CFuzzSession session({pData, nSize}, SURFACE);
    CHost& host = session.host;
    host.team.Join(host.actors.AddHero("Hero", 40));
    host.team.Join(host.actors.AddActor(2, ACTOR_PLAYER, "Ann"));
    host.actors.AddNpc(3, 3001);
    host.loginMgr.nDebugMode = session.input.Byte() % 3;
    session.OfferFile("config\\systemconfig.ini", OPTIONS);
    session.OfferFile(".\\systemconfig.ini", OPTIONS);
    session.OfferFile(".\\RoleConfig.txt", ROLE_CONFIG);
    session.OfferFile("res\\uires\\uifile\\credit.txt", CREDITS);
    session.OfferFile("config\\modules.ini", MODULE_SETTINGS);
    session.OfferFile(".\\profile.ini", PROFILE);
    for (const char* pszMarker : MARKER_FILES)
        session.OfferFile(pszMarker, MARKER);
    if (session.input.Flag())
        platform::MakeDirectory("DumpLog"); // where Shift+F9 lists the images in use
    host.Create(CreatePlayCore, "PlayCore");
    host.Start();
    session.Play(AskPlayCore);
    return 0;
}
