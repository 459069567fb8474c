// The in-game module, with its settings and credits written from the input. The download has a fuzzer of its own.

#include "fuzz/support/FuzzSession.h"
#include "standin/world/InGameMessages.h"

DECLARE_MODULE_FACTORY(CreatePlayCore);

namespace {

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
    {{'A', 'W', 0x1B, 0x70, 0x7A, 100, 901, 1024, 768},
     {"SystemConfig", "IsShowCover", "nSelfNameMode", "nLoginF11Mode", "nLoginF11CustomOne", "nUserValue", "bUserFlag",
      "nSkill_1", "Ctrl+", "Alt+", "Shift+", "=", "[", "]", "\r\n", "Hero", "Speed", "LineHeight", "FontSize"}}};

const stSample OPTIONS(CBytes().Text("[SystemConfig]\r\nIsShowCover=1\r\nnSelfNameMode=1\r\nnLoginF11Mode=2\r\n"));
const stSample ROLE_CONFIG(CBytes().Text("Hero=1\r\nnUserValue=22\r\n"));
const stSample
    CREDITS(CBytes().Text("Speed=30\r\nLineHeight=20\r\nFontSize=14\r\nWidth=400\r\nHeight=300\r\nAnn\r\nBo\r\n"));
const stSample MARKER(CBytes().U8(0));

void HoldKeys(CFuzzSession& session)
{
    session.host.input.keysDown = {session.input.Byte(), session.input.Byte()};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    CFuzzSession session({pData, nSize}, SURFACE);
    CHost& host = session.host;
    host.team.Join(host.actors.AddHero("Hero", 40));
    host.team.Join(host.actors.AddActor(2, ACTOR_PLAYER, "Ann"));
    host.actors.AddNpc(3, 3001);
    session.OfferFile("config\\systemconfig.ini", OPTIONS);
    session.OfferFile(".\\systemconfig.ini", OPTIONS);
    session.OfferFile(".\\RoleConfig.txt", ROLE_CONFIG);
    session.OfferFile("res\\uires\\uifile\\credit.txt", CREDITS);
    session.OfferFile(".\\#op80917", MARKER);
    host.Create(CreatePlayCore, "PlayCore");
    host.Start();
    session.Play(HoldKeys);
    return 0;
}
