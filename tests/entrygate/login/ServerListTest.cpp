#include "tests/entrygate/login/GateTest.h"

#include "platform/Time.h"

namespace {

class ServerList : public CGateTest {
protected:
    void Load(const std::string& strScript)
    {
        host.script.files["config\\serverlist.lua"] = strScript;
        host.Raise(EVC_LOGIN, EV_LOGIN_SERVERLIST);
    }
};

TEST_F(ServerList, TheServerScreenAsksForIt)
{
    host.script.files["config\\defaultservers.lua"] = "ServerList = {}";
    host.Start(STATE_ACCOUNT_LOGIN);
    EXPECT_EQ(ui.panels, (Texts{"selectserver", "login"}));
    EXPECT_EQ(Lua("lua_GetServerCount(), lua_GetServerKey(2), lua_GetServerKey(3)"), "3, '青龙大陆-3', ''");
    EXPECT_EQ(Lua("lua_GetServerGroup(1, 0)"), "'推荐服务器', 0");
    Lua("lua_SelectServer(1) lua_SelectServer(3) lua_SelectServer(-1)");
    EXPECT_STREQ(Mgr().GetServerTitle(), "青龙大陆;听涛");
    Lua("lua_GotoRoleStage()");
    EXPECT_EQ(host.stateRequests, Texts{"goto stateRole"});
}

TEST_F(ServerList, LeavesOutWhatIsNoRow)
{
    ReachAccountScreen();
    Load(R"(ServerList = {7, {}, {1, 2},
        {world = 'w', name = 'n', zone = 1, addresses = {}},
        {world = 'w', name = 'n', zone = 1, addresses = {{}}},
        {world = 'w', name = {}, zone = 1, addresses = {'a'}},
        {world = 'w', name = 'n', addresses = {'a'}},
        {world = 'net:' .. string.rep('w', 99), name = 'n', zone = 1e99, addresses = {string.rep('a', 999)}}})");
    EXPECT_EQ(Lua("lua_GetServerCount()"), "1");
    EXPECT_EQ(Mgr().GetWorldLabel(), std::string(27, 'w'));

    for (const char* pszScript : {"error()", "ServerList = 5", "ServerList = {} ServerList[1] = ServerList", "(("}) {
        Load(pszScript);
        EXPECT_EQ(Lua("lua_GetServerCount()"), "0") << pszScript;
    }
    Lua("lua_Login('1')");
    EXPECT_EQ(TakeBoxes().back(), "0 没有可用的服务器，请检查服务器列表");
}

TEST_F(ServerList, OnlyAZoneThatOughtToExistIsMissed)
{
    ReachWorld();
    Mgr().SetPendingZone(80);
    Mgr().SetPendingZone(0);
    EXPECT_TRUE(ui.boxes.empty());
    Mgr().SetPendingZone(4);
    EXPECT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(Mgr().GetServerId(), 1);
    EXPECT_EQ(Mgr().GetZoneName(4), nullptr);
}

class LastLogin : public CGateTest {
protected:
    static uint32_t Noon(int nDayOfJune, int nYear = 2024)
    {
        return static_cast<uint32_t>(platform::ToUnixSeconds({nYear, 6, nDayOfJune, 12}).value());
    }

    std::string Describe(const char* pszLast, const char* pszThis, uint32_t nLast = 0, uint32_t nThis = Noon(10))
    {
        const CBytes block = CBytes().At(73755).U32(nLast).Raw(Hex(pszLast)).At(73787).Raw(Hex(pszThis)).U32(nThis);
        host.Raise(EVC_LOGIN, EV_LOGIN_ROLELIST, AsParam(block.data()));
        return Mgr().GetLastLoginText();
    }
};

TEST_F(LastLogin, NamesTimeAndPlaces)
{
    ReachAccountScreen();
    EXPECT_EQ(Describe("0a010000", "0a03ffff", Noon(8)), "上次登录时间：前天 2024-06-08 12:00\n"
                                                         "上次登录地点：广东省深圳市（10.1.0.0）\n"
                                                         "本次登录地点：北京市（10.3.255.255）\n");
    EXPECT_EQ(Describe("0a010000", "0a020000"), "本次登录地点：未知地点（10.2.0.0）\n");
    EXPECT_EQ(Describe("0a010000", "0a020000", Noon(8), 0), "");

    for (const auto& [nLast, pszStart] : {std::pair(Noon(10), "今天 2"),
                                          {Noon(9), "昨天 2"},
                                          {Noon(7), "一个月内 2"},
                                          {Noon(-19), "一个月内 2"},
                                          {Noon(-20), "2024"},
                                          {Noon(-21), "一个月前 2"},
                                          {Noon(11), "2024"},
                                          {Noon(10, 2023), "今年以前 2"},
                                          {Noon(10, 2025), "2025"},
                                          {Noon(10, 1970), "上次登录地点"}}) {
        const std::string strText = Describe("01010101", "01010101", nLast);
        EXPECT_TRUE(strText.starts_with(std::string("上次登录时间：") + pszStart)) << strText;
    }
}

TEST_F(LastLogin, NoticesAnotherPlaceOrNetwork)
{
    ReachAccountScreen();
    for (const auto& [pszLast, pszThis, bChanged] : {std::tuple("0a010101", "0a01ff02", false),
                                                     {"0a010101", "0a030101", true},
                                                     {"0a010101", "0b010101", true},
                                                     {"0b010101", "0b01ff02", false},
                                                     {"0b010101", "0b020101", true}}) {
        Describe(pszLast, pszThis);
        EXPECT_EQ(Mgr().IsAddressChanged(), bChanged) << pszLast << ' ' << pszThis;
    }
}

TEST_F(LastLogin, ALyingPlaceFileGivesWhatItHolds)
{
    CBytes file = CBytes().U32(0xFFFFFFFF).U32(0).U32(0x01FFFFFF).Text("NULL", 7).Text("abcdefghijklm", 13);
    file.U32(0x02000000).U32(0xFFFFFFFF).Text("cut");
    platform::WriteWholeFile("config\\iplocation.dat", std::string(file.begin(), file.end()));
    ReachAccountScreen();
    EXPECT_EQ(Describe("00000000", "01020304"), "本次登录地点：abcdefghijklm市（1.2.3.4）\n");
    EXPECT_EQ(Describe("00000000", "02020304"), "本次登录地点：未知地点（2.2.3.4）\n");
}

} // namespace
