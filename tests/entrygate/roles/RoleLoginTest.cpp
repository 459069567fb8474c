/*
 * Plays the role screen from the login reply to the entry into the world, with creation, deletion,
 * refusals and the queue on the way. A test brings the client to a screen, calls the script
 * functions through Lua, delivers server messages by number, and then compares the bytes sent, the
 * events and the boxes. The role list, the selection and the pending zone live in Mgr() and carry
 * over from step to step, so the steps of a test can't be reordered.
 */
#include "tests/entrygate/login/GateTest.h"

namespace {

using RoleLogin = CGateTest;

TEST_F(RoleLogin, ListsOnlyRealRolesAndSelectsTheLatest)
{
    // The first six each fail one condition, and a last login of 0 is one of them. That leaves
    // four, and of Bo and Cy with the same login time the earlier is selected, at index 1.
    ReachRoleScreen({{""},
                     {.name = "no id", .nIdLow = 0, .nIdHigh = 0},
                     {.name = "all ones", .nIdLow = ~0u, .nIdHigh = ~0u},
                     {.name = "no level", .nLevel = 0},
                     {.name = "no sex", .nSex = 3},
                     {.name = "never", .nLastLogin = 0},
                     {.name = "Ann", .nLastLogin = 5},
                     {.name = "Bo", .nLastLogin = 9},
                     {.name = "Cy", .nLastLogin = 9},
                     {.name = "Di", .nLastLogin = 1}});
    EXPECT_EQ(Lua("lua_GetRoleCount(), lua_GetSelectedRole()"), "4, 1");
    EXPECT_EQ(Lua("lua_SetFirstShownRole(5) return lua_GetFirstShownRole()"), "1");
    Mgr().DeleteRole("Bo");
    // The selection passes to the latest login among those left: Cy with 9, before Ann with 5 and
    // Di with 1.
    EXPECT_STREQ(Mgr().GetSelectedRole()->szName, "Cy");
}

TEST_F(RoleLogin, LyingCountsAreClamped)
{
    ReachAccountScreen();
    CBytes reply = LoginReply(std::vector<stSampleRole>(12, {.name = std::string(32, 'x'), .items = Ids(19, 5)}));
    // Writes false counts over a well-formed reply: 32767 roles where 12 follow, and INT32_MAX
    // items for the first role. The 32 letters of a name are cut to 31, which leaves room for the
    // end mark.
    reply.At(2).I16(32767).At(4 + 55).I32(INT32_MAX).At(4 + 67 + 178).U8(1).At(4 + 67 + 319 + 178).U8(1).I32(1);
    host.Deliver(1, reply);
    EXPECT_EQ(Mgr().GetRoleCount(), 12);
    const stRoleInfo& role = *Mgr().GetRole(0);
    EXPECT_EQ(role.szName, std::string(31, 'x'));
    EXPECT_EQ((Ids{role.anEquip[0], role.anEquip[1], role.anEquip[18], role.anEquipValue[18]}), (Ids{0, 5, 5, 19}));

    // A negative count is taken as an empty list, so nothing stays selected.
    host.Deliver(1, reply.At(2).I16(-1));
    EXPECT_EQ(Mgr().GetSelectedIndex(), -1);
    EXPECT_EQ(host.TakeEvents(EVC_DOWNLOAD_LOGIC), Texts{"post DownloadLogic 6200:2(1, 25)"});
}

TEST_F(RoleLogin, DescribesRolesAndJobs)
{
    ReachRoleScreen({{.name = "Ann", .nHomeZone = 2, .nZone = 2, .nLevel = 3, .nJob = 2, .nLookValue = 103},
                     {.name = "Bo", .nZone = 3, .nMapId = 10001},
                     {.name = "Cy", .nMapId = 82},
                     {.name = "Di", .nMapId = 5}});
    Mgr().SetMapByte(2);
    Lua("r = lua_GetRoleDetails(0) j = lua_GetJobAttributes(3)");
    EXPECT_EQ(Lua("r.szName, r.szJob, r.szHomeZone, r.nLook, r.nLevel, r.nMaxHealth, r.nMana, r.nSpirit, r.gmpower"),
              "'Ann', '法师', '白虎', 3, 3, 302, 152, 32, 2");
    // The unknown job 9 still gives a table, with a load of 0, so a script can index it without a
    // check.
    EXPECT_EQ(Lua("j.DESC, j.nAgility, j.nLoad, lua_GetJobAttributes(9).nLoad, lua_GetLookCount(1, 3)"),
              "'道士', 43, 630, 0, 2");
    // Bo is in zone 3, away from the home zone, so the zone's name comes before the place. Map 5
    // has no name and gives the text for an unknown place.
    EXPECT_EQ(Lua("local t = {} for i = 0, 3 do t[i + 1] = lua_GetRoleDetails(i).szLastPlace end return t"),
              "{'桃源村', '望月-桃源村', '听涛王城', '未知地点'}");
    // Index 4 is past the four roles. The result must have every key of r, with 0 or an empty
    // text, and the loop returns the first key that differs, so a failure names it.
    EXPECT_EQ(Lua("local none = lua_GetRoleDetails(4) for key in pairs(r) do "
                  "if none[key] ~= 0 and none[key] ~= '' then return key end end return true"),
              "true");
}

TEST_F(RoleLogin, EntersTheWorld)
{
    ReachRoleScreen({{.name = "Ann", .nHomeZone = 2, .nJob = 2, .nSex = 2, .nMapId = 9, .items = {3, SAMPLE_SWORD}}});
    host.loginNet.nEntryKey = 0x0A0B0C0D;
    host.velmor.nGrade = 3;
    host.velmor.nBonus = 0x101;
    host.downloadLogic.bFetchingModels = true;
    // Only role 0 exists, so 1 and -1 send nothing, and the four calls lead to a single message.
    Lua("lua_EnterWorld(1) lua_EnterWorld(-1) lua_EnterWorld() lua_EnterWorld(0)");
    EXPECT_EQ(host.net.SentIds(), Ids{3});
    // Numbers go out low byte first: the two halves of the role's id, 1 and 7, and then the entry
    // key, 0x0A0B0C0D, as 0d0c0b0a.
    EXPECT_EQ(host.net.LastBody(3, 14), Hex("01000000 07000000 0d0c0b0a 00 07"));
    EXPECT_EQ(host.TakeEvents(), (Texts{"post DownloadLogic 6200:2(9, 25)", "post 3500:122"}));
    EXPECT_EQ(host.downloadLogic.models, (Ids{0, 504, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Mgr().GetServerId(), 2);

    // Message 30 is not forwarded before the world has answered; the same message comes again
    // below, after the answer.
    host.Deliver(30, CBytes().I32(0));
    EXPECT_EQ(host.ForwardedCount(), 0u);
    Mgr().SetEnterCount(4);
    host.Deliver(3, EnterWorldReply(1, 11, 22).At(6).U8(2));
    host.Deliver(30, CBytes().I32(0));
    host.Raise(EVC_NETMSG, EV_NET_CONNECTED, 5);
    EXPECT_EQ(host.ForwardedCount(), 2u);
    EXPECT_EQ(host.TakeEvents(EVC_LOGIN),
              (Texts{"send LoginMgr 2200:4(3)", "send owner 2200:7", "send owner 2200:8(1, 10)"}));
    EXPECT_EQ(host.stateRequests, Texts{"switch stateGame"});
    EXPECT_EQ(host.actors.calls, Texts{"SetEntryPosition 11 22"});
    EXPECT_EQ((Ids{Mgr().GetMapByte(), Mgr().GetAccountFlag(), Mgr().GetEnterCount()}), (Ids{2, 1, 0}));

    // A second answer must not change what the first one set.
    host.Deliver(3, EnterWorldReply());
    EXPECT_EQ((Ids{Mgr().GetMapByte(), Mgr().GetAccountFlag()}), (Ids{2, 1}));
}

TEST_F(RoleLogin, FollowsARoleToAnotherServer)
{
    ReachRoleScreen({{.name = "Ann", .nZone = 3}, {.name = "Bo", .nIdLow = 2}});
    EXPECT_EQ(Lua("lua_EnterWorld(0)"), "2");

    host.loginNet.nEnterZoneResult = 44;
    Mgr().SetPendingZone(3);
    // The pending zone 3 takes the place of Bo's own zone and is used up by this call, so
    // lua_EnterPendingZone then finds none and makes no call. The result is passed on from
    // EnterZone.
    EXPECT_EQ(Lua("lua_EnterWorld(1)"), "44");
    EXPECT_EQ(Lua("lua_EnterPendingZone()"), "false");
    Mgr().SetPendingZone(2);
    // True says that there was a zone to enter, not that it worked: EnterZone still returns 44
    // here.
    EXPECT_EQ(Lua("lua_EnterPendingZone()"), "true");
    EXPECT_EQ(host.loginNet.calls, (Texts{"EnterZone 3 1 7", "EnterZone 3 2 7", "EnterZone 2 2 7"}));
    EXPECT_EQ(host.net.SentIds(), (Ids{4, 4}));

    Mgr().SetRoleSwitchLock(true);
    // Ann's zone is still 3, but under the lock she enters by message 3 on this server and
    // EnterZone is left out.
    Lua("lua_EnterWorld(0)");
    EXPECT_EQ(host.net.LastBody(3, 4), Hex("01000000"));
}

TEST_F(RoleLogin, APendingZoneSkipsTheRolePanel)
{
    ReachWorld();
    Mgr().SetPendingZone(3);
    host.GotoState(STATE_ROLE_SELECTION);
    host.Frame();
    EXPECT_EQ(ui.panels, Texts{"loading"});
    EXPECT_FALSE(ui.bInputEnabled);
    EXPECT_EQ(host.loginNet.calls, Texts{"EnterZone 3 1 7"});
    EXPECT_EQ(host.roleScene.calls, (Texts{"SetCamera 1", "SetDisplay 1", "SetDepthRange 0 65536"}));
}

TEST_F(RoleLogin, CreatesARoleAfterTheNameCheck)
{
    ReachRoleScreen();
    const std::string strName(32, 'n');
    EXPECT_EQ(Lua("lua_SetNewRole{szName = '" + strName + "', nJob = 3, nSex = 2, nLook = 2, nCostume = 1}"), "true");
    // 32 characters are the limit. The refused table changes nothing, so the job below is still
    // that of the first one.
    EXPECT_EQ(Lua("lua_SetNewRole{szName = string.rep('x', 33), nJob = 1}"), "false");
    EXPECT_EQ(ui.boxes.Take().at(0).nKind, 4);
    EXPECT_EQ(Lua("#lua_GetNewRole().szName, lua_GetNewRole().szJob"), "32, '道士'");
    EXPECT_EQ(Lua("lua_SetHomeZone(-5) local low = lua_GetHomeZone() lua_SetHomeZone(7) return low, lua_GetHomeZone()"),
              "0, 3");

    Lua("lua_SetAutoCreate(true) lua_CheckRoleName('" + strName + "')");
    // The check sends 31 letters and an end mark, while the creation further down fills the same
    // 32 bytes with letters and no end mark.
    EXPECT_EQ(host.net.LastBody(38, 32), Hex("6e*31 00"));
    host.Deliver(38, CBytes().I16(1033));
    EXPECT_EQ(ui.Control("UI.createrole.nameHint").Text(UIP_RICH_TEXT), "该名字已被使用");
    EXPECT_EQ(host.net.LastBody(5, 41), Hex("02 03 00 03 cb000000 6e*32 01"));

    Lua("lua_CheckRoleName('Bo')");
    // No second check went out for Bo, because the creation is still unanswered, but an answer
    // that arrives is shown all the same.
    host.Deliver(38, CBytes().I16(0));
    EXPECT_EQ(ui.Control("UI.createrole.nameMark").Number(UIP_ENABLED), 1);
    EXPECT_EQ(host.net.SentIds(), (Ids{38, 5})) << "a creation is on its way";

    host.Deliver(5, CBytes().I16(0).Raw(RoleEntry({.name = "Bo", .items = {SAMPLE_SWORD}})));
    EXPECT_STREQ(Mgr().GetSelectedRole()->szName, "Bo");
    // The new role's items are not taken from the reply, even though it lists a sword.
    EXPECT_EQ(Mgr().GetSelectedRole()->anEquip[0], 0);
    Lua("lua_ClearNewRole() lua_CreateRole()");
    EXPECT_EQ(host.net.LastBody(5, 41), Hex("00 00 00 01 00*37"));
}

TEST_F(RoleLogin, DeletesARoleBehindTheSafeLock)
{
    ReachRoleScreen();
    Lua("lua_DeleteRole(1) lua_DeleteRole(0)");
    EXPECT_EQ(host.safeLock.calls, Texts{"SendUnlocked 3 6 1 -1 -1"});
    EXPECT_EQ(host.net.LastBody(6, 8), Hex("01000000 07000000"));
    // The second 0 finds no Ann, because the first one has removed her from the list.
    for (const int16_t nCode : {21237, 1, 0, 0})
        host.Deliver(6, CBytes().I16(nCode).Text("Ann", 32));
    EXPECT_EQ(TakeBoxes(),
              (Texts{"4 该角色是行会会长，不能删除", "4 删除角色失败", "4 角色Ann已删除", "4 找不到要删除的角色"}));
}

TEST_F(RoleLogin, ExplainsRefusals)
{
    ReachRoleScreen();
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit.
    host.Deliver(3, CBytes().I16(21219).I32(90061));
    // The server's text must appear as it is; used as a format, its %s would read an argument that
    // isn't there.
    host.Deliver(3, CBytes().I16(21221).I32(0).Text("%s", 255));
    host.Deliver(3, CBytes().I16(1035));
    host.Deliver(3, CBytes().I16(1));
    for (const int16_t nCode : {1021, 21232, 1})
        host.Deliver(5, CodeReply(nCode));
    // Seven answers give five boxes, so two of the codes pass without one, and no refusal leaves
    // the screen.
    EXPECT_EQ(TakeBoxes(), (Texts{"4 角色已被封停，距离解封还有1天1小时1分1秒", "25 角色已被锁定：%s",
                                  "25 该角色仍在游戏中，请重新登录", "4 本服务器人数已经爆满，请选择其它服务器创建角色",
                                  "4 该名字已被使用"}));
    EXPECT_EQ(host.stateRequests, Texts{});
}

TEST_F(RoleLogin, WaitsInTheQueue)
{
    ReachRoleScreen();
    const auto tell = [&](int32_t nResult, uint8_t nKind, int32_t nWait) {
        host.Deliver(115, CBytes().I32(nResult).U8(nKind).I32(1).I32(2).I32(nWait).I32(4).U16(6).U16(90));
        return ui.Control("UI.selectrole.queue.text").Text();
    };
    EXPECT_EQ(tell(1, 2, 60), "");
    // The place counts from 0 in the message, so 6 is shown as the 7th. Up to 60 seconds are shown
    // as such; 61 are rounded up to 2 minutes.
    EXPECT_EQ(tell(0, 2, 60), "当前排队90人，您排在第7位，预计等待60秒");
    EXPECT_EQ(tell(0, 2, 61), "当前排队90人，您排在第7位，预计等待2分钟");
    EXPECT_EQ(ui.Control("UI.selectrole.queue").Number(UIP_VISIBLE), 1);
    Lua("lua_CancelQueue()");
    EXPECT_EQ(host.net.LastBody(115, 13), Hex("03 01000000 02000000 04000000"));
    tell(0, 3, 9);
    Lua("lua_ConfirmQueue()");
    // Confirming sends back the 9 from the field that held the wait before, whereas cancelling
    // sent the 4 from the field after it.
    EXPECT_EQ(host.net.LastBody(115, 13), Hex("01 01000000 02000000 09000000"));
}

} // namespace
