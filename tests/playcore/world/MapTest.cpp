/*
 * Checks entering a map, changing it, resetting the position and the flashing link button. Tests
 * deliver a server message and compare the calls and events it causes in the fake modules, where
 * the sequence is part of the expectation. Map ids are sent in two parts, so 10005 travels as 1
 * and 5. Most cases bring the hero onto a map first, because a change is judged by the map being
 * left. The button tests feed in stored records and read the flash property after a frame.
 */
#include "tests/playcore/InGameTest.h"

namespace {

class Maps : public CInGameTest {
protected:
    /// The modules' events without their parameters' addresses.
    Texts Events()
    {
        // Addresses differ from run to run. The erase removes the first parameter with its comma
        // and space, turning '(address, 902)' into '(902)'; without a comma the rest of the event
        // goes.
        Texts events = host.TakeEvents();
        for (std::string& event : events) {
            if (event.find("3500:10") != std::string::npos && event.find('(') != std::string::npos)
                event.erase(event.find('(') + 1, event.find(',') - event.find('(') + 1);
        }
        return events;
    }

    void StartOnMap(int32_t nMapId)
    {
        host.Deliver(3, ingame::EnterWorld(nMapId / 10000, nMapId % 10000));
        host.actors.nMapId = nMapId;
        Settle();
    }
};

TEST_F(Maps, TheFirstEntryLoadsTheMapBehindTheLoadingScreen)
{
    CBytes record;
    host.dispatcher.Watch(EVC_GAME, EV_GAME_MAP_ENTERED,
                          [&](const stEvent& event) { record = BytesAt(PointerParam<void>(&event, 0), 5); });
    host.Deliver(3, ingame::EnterWorld(0, 902).At(2).I32(0x04030201).U8(7).At(111180).U8(1));

    EXPECT_EQ(pCore->GetMapId(), 902);
    EXPECT_EQ(record, Hex("01 02 03 04 07"));
    EXPECT_EQ(Events(), (Texts{"send 2200:7(902)", "send owner 2200:9(1, 1)", "send Device 2400:6(1)",
                               "send 3500:101(902)", "send 3500:5(1)", "post 2200:10"}));
    // Map 902 loads the file of map 1 but keeps its own id.
    EXPECT_EQ(host.logicMap.calls.Take(), Texts{"Load res\\map\\1.map"});
    EXPECT_EQ(host.camera.calls.Take(), (Texts{"SetViewport 0 0 1024 768", "SetBounds 0 0 8192 4096"}));
    EXPECT_EQ(ui.panels.Take(), (Texts{"loading", "gameui"}));
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnEnterWorld()", "OnOpenCredit(1)"}));
    EXPECT_EQ(host.actors.calls.Take(), (Texts{"HoverActor 0", "SelectTarget 0 1 0"}));
    EXPECT_EQ(host.loginMgr.calls.Take(), Texts{"QueryServerOption 1"});
    EXPECT_EQ(host.loginMgr.nMapByte, 7);
    EXPECT_TRUE(ui.bInputEnabled);
    ExpectSent(44, "05 01 01000000");
}

TEST_F(Maps, TheDeviceHearsOfAnEntryUnderTheNewIdAndOfAChangeUnderTheOld)
{
    std::vector<int32_t> mapIds;
    host.dispatcher.Watch(EVC_DEVICE, EV_DEVICE_MAP_LOADED,
                          [&](const stEvent&) { mapIds.push_back(pCore->GetMapId()); });
    StartOnMap(5);
    host.Deliver(19, ingame::ChangeMap(0, 6, 700, 800));
    // The first 5 is the entry, with the new id already set. The second comes from the change to
    // 6, when the old id still holds.
    EXPECT_EQ(mapIds, (std::vector{5, 5}));
}

TEST_F(Maps, ReconnectingIsAllowedOnceFiveSecondsAfterTheEntry)
{
    // The tick counter wraps 100 ms into the wait, which must not shorten or lengthen the five
    // seconds.
    clock.SetTicks(UINT32_MAX - 100);
    host.Deliver(3, ingame::EnterWorld(0, 5));
    host.RunFor(4999);
    EXPECT_EQ(host.loginNet.calls.Take(), Texts{"EnableReconnect 0"});
    host.RunFor(1000);
    EXPECT_EQ(host.loginNet.calls.Take(), Texts{"EnableReconnect 1"});
}

TEST_F(Maps, AReentryReplaysTheEntryAndResumesTheSession)
{
    StartOnMap(5);
    host.loginMgr.nMapByte = 9;
    ui.openWindows = {WINDOW_LOADING_OVERLAY};
    // The byte at offset 6 would set nMapByte to 7 on a first entry; here the session's 9 has to
    // survive, and no message 44 goes out.
    host.Deliver(110, ingame::EnterWorld(1, 6).At(6).U8(7));

    const Texts events = Events();
    ASSERT_EQ(events.size(), 10u);
    EXPECT_TRUE(events[0].starts_with("send 3500:104(") && events[1].starts_with("send 2700:3("));
    EXPECT_EQ(events[2] + events[3] + events[9], "send 2200:17(1)send 2200:7(6, 1, 1)send 3500:105");
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnGotoLoading(1)", "OnEnterWorld()"}));
    EXPECT_EQ(host.loginNet.calls.Take(), (Texts{"ResumeSession", "EnableReconnect 0"}));
    EXPECT_EQ(host.loginMgr.nMapByte, 9);
    EXPECT_TRUE(host.net.sent.empty());
}

TEST_F(Maps, AnEntryOutsideTheGameStageIsIgnored)
{
    host.SetStateName(STATE_ROLE_SELECTION);
    host.Deliver(3, ingame::EnterWorld(0, 5));
    EXPECT_EQ(host.loginMgr.nEnterCount + pCore->GetMapId(), 0);
}

TEST_F(Maps, ABrokenMapGivesWayToTheFirstAndThenToNone)
{
    host.loginMgr.nEnterCount = 1;
    // Map 5 cannot be loaded, so map 1 takes its place. Broken obstacles are merely logged and do
    // not reject a map.
    host.logicMap.brokenMaps = {"res\\map\\5.map"};
    host.logicMap.brokenObstacles = {1};
    host.Deliver(3, ingame::EnterWorld(0, 5));
    EXPECT_EQ(pCore->GetMapId(), 1);
    EXPECT_EQ(host.log.lines.Take(), (Texts{"4 .\\PlayCore(639): 地图加载失败：res\\map\\5.map",
                                            "4 .\\PlayCore(673): 区域动态阻挡加载失败：res\\map\\1.map"}));

    host.Deliver(19, ingame::ChangeMap(0, 6, 0, 0));
    host.logicMap.brokenMaps.insert("res\\map\\1.map");
    // With the fallback broken too, change and entry both return -1 and the current map, 6, stays.
    EXPECT_EQ(host.Deliver(19, ingame::ChangeMap(0, 5, 0, 0)), -1);
    EXPECT_EQ(host.Deliver(3, ingame::EnterWorld(0, 5)), -1);
    EXPECT_EQ(pCore->GetMapId(), 6);
}

TEST_F(Maps, AMoveOnTheSameMapLoadsNothingUnlessItIsForced)
{
    StartOnMap(5);
    hero.states = {24};
    host.Deliver(19, ingame::ChangeMap(0, 5, 700, 800));
    // The camera centres 60 above the hero: 800 becomes 740.
    EXPECT_EQ(hero.position, (stPoint{700, 800}));
    EXPECT_TRUE(hero.states.empty() && host.logicMap.calls.empty());
    EXPECT_EQ(host.camera.calls.Take(), Texts{"CentreOn 700 740"});
    EXPECT_EQ(ui.TakeEvents(), Texts{"OnChangeMap(5, 5)"});

    // The extra 3 forces a reload of the map the hero is already on.
    host.Deliver(19, ingame::ChangeMap(0, 5, 700, 800, 3));
    EXPECT_EQ(host.logicMap.calls.Take(), Texts{"Load res\\map\\5.map"});
    EXPECT_TRUE(host.loadingMgr.calls.empty()) << "the screen fades for another map only";
}

TEST_F(Maps, AChangeEndsTravelAndFadesIn)
{
    StartOnMap(5);
    hero.states = {24, 29, 35};
    host.device.nFrameTime = 123;
    host.Deliver(19, ingame::ChangeMap(1, 5, 700, 800));

    // Event 2200:7 carries the id without its instance part, 5, while the others get the full
    // 10005.
    EXPECT_EQ(Events(), (Texts{"send 2200:7(5, 1, 1)", "send Device 2400:6(10005)", "send 3500:103(10005)"}));
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnChangeMap(5, 10005)", "OnEnterMap(5, 10005)", "OnResetNearTargetDlg()"}));
    EXPECT_EQ(hero.calls.Take(), (Texts{"EndFlight 123", "Reset", "SetPose 1 0"}));
    // States 24 and 29 end with the change, but 35 must outlast it.
    EXPECT_EQ(hero.states, std::set{35});
    EXPECT_EQ(host.loadingMgr.calls.Take(), Texts{"SetScreenFade 1 0 3000"});
    EXPECT_EQ(host.camera.calls.Take(), (Texts{"SetBounds 0 0 8192 4096", "CentreOn 700 740"}));
    EXPECT_TRUE(ui.panels.empty());
}

TEST_F(Maps, OnlyTheBorderOfTheInstancesHasALoadingScreen)
{
    // The border lies above 10000: leaving 10000 for 5 shows no loading screen, while 10005 to 5
    // does. Moving between two instances, 10005 and 10006, shows none either.
    ui.strTopUIName = "other";
    for (const auto& [nFrom, nTo, bLoading] :
         {std::tuple{5, 10005, true}, {10005, 5, true}, {10005, 10006, false}, {10000, 5, false}, {5, 6, false}}) {
        StartOnMap(nFrom);
        host.Deliver(19, ingame::ChangeMap(nTo / 10000, nTo % 10000, 0, 0));
        EXPECT_EQ(host.TakeEvents(EVC_LOGIN).size(), bLoading ? 1u : 0u) << nFrom << " to " << nTo;
        EXPECT_EQ(ui.panels.Take(), Texts{bLoading ? "loading" : "gameui"});
        EXPECT_EQ(ui.bInputEnabled, !bLoading);
    }
}

TEST_F(Maps, APositionResetIsRefusedWhileCarried)
{
    host.loginMgr.sendBuffer.fill(0xEE);
    // The highest sequence number is sent as it is and then wraps to INT32_MIN. Map 20007 is
    // written as 7.
    host.actors.nMoveSequence = INT32_MAX;
    host.actors.nMapId = 20007;
    hero.position = {0x101, 0x202};
    Lua("lua_Sys_RolePosReset()");
    ExpectSent(12, "ffffff7f 03 07000000 01010000 02020000 00*200");
    EXPECT_EQ(host.actors.nMoveSequence, INT32_MIN);

    hero.states = {29};
    Lua("lua_Sys_RolePosReset()");
    EXPECT_EQ(host.hintCenter.tips.Take(), Texts{"54115"});
    EXPECT_TRUE(host.net.sent.empty());
}

class LinkButton : public CInGameTest {
protected:
    static constexpr char PATH[] = "UI.gameui.mapbar.sketchmap.buttonLink";
    static constexpr int64_t WEEK = 604800;
    const int64_t llNow = host.serverClock.nSeconds;

    // The flash is set during the frame after the record. Reading it also resets it to 0, so a
    // call does not see the result of the one before.
    bool Flashes(const CBytes& record)
    {
        host.Raise(EVC_NETMSG, 44, AsParam(record.data()));
        host.Frame();
        return std::exchange(ui.Control(PATH).Number(UIP_FLASH), 0) == 1;
    }
};

TEST_F(LinkButton, FlashesAfterAWeekFromLevelForty)
{
    // The last click must be more than a week old: one second beyond flashes, exactly a week does
    // not. A time far in the future must not overflow into an old one.
    EXPECT_TRUE(Flashes(ingame::ClientRecord(llNow - WEEK - 1)));
    EXPECT_FALSE(Flashes(ingame::ClientRecord(llNow - WEEK)));
    EXPECT_FALSE(Flashes(ingame::ClientRecord(INT64_MAX)));
    EXPECT_FALSE(Flashes(ingame::ClientRecord(0).At(18).I32(1))) << "a failure";
    EXPECT_FALSE(Flashes(ingame::ClientRecord(0).At(23).U8(2))) << "the answer to a store";

    ui.missingControls = {PATH};
    EXPECT_FALSE(Flashes(ingame::ClientRecord(0)));
    // The record that arrived while the control was missing was judged at level 40, so its flash
    // still appears at level 39. The next record is judged at 39 and gives none.
    ui.missingControls.clear();
    hero.attributes[ATTR_LEVEL] = 39;
    EXPECT_TRUE(Flashes(ingame::ClientRecord(0))) << "it has waited for the button";
    EXPECT_FALSE(Flashes(ingame::ClientRecord(0)));
}

TEST_F(LinkButton, ReadsNoFurtherThanTheRecordReaches)
{
    // A record has 25 bytes ahead of entries of 276, and a signed count byte reaches 127 at most,
    // so index 126 is the last. An entry is 20 bytes of header and 256 of data; the time written
    // here fills the final 4 data bytes.
    constexpr size_t LAST_ENTRY = 25 + 126 * 276;
    const auto last = [&](int32_t nOffset, int32_t nLength) {
        CBytes record = ingame::ClientRecord(0).At(24).I8(127).I32(2);
        return record.At(LAST_ENTRY)
            .I32(1)
            .Fill(8)
            .I32(nOffset)
            .I32(nLength)
            .Fill(252)
            .I32(static_cast<int32_t>(llNow));
    };
    // The length is cut to the 4 bytes that remain, which hold the present time, so nothing
    // flashes. The three ranges below yield no data, which reads as a click at time 0 and flashes.
    EXPECT_FALSE(Flashes(last(252, INT32_MAX)));
    EXPECT_TRUE(Flashes(last(256, 8)));
    EXPECT_TRUE(Flashes(last(INT32_MIN, 8)));
    EXPECT_TRUE(Flashes(last(252, -1)));
    // A negative count means no entries, so the recent time in the record is not found.
    EXPECT_TRUE(Flashes(ingame::ClientRecord(llNow).At(24).I8(-1)));
}

TEST_F(LinkButton, AClickIsStoredOnTheServer)
{
    host.serverClock.nSeconds = 0x11223344;
    host.loginMgr.sendBuffer.fill(0xEE);
    Lua("HaveClickedLink()");
    // Laid out like an entry: id 1, 8 bytes left unwritten, offset 0, length 8, then the time as 8
    // bytes, lowest first.
    ExpectSent(44, "02 01 01000000 ee*8 00000000 08000000 4433221100000000 ee");
}

} // namespace
