#include "tests/kernel/SampleModule.h"

namespace {

using Host = CSampleTest;

TEST_F(Host, SwitchesStageBetweenFramesAndCarriesForwardedMessagesOver)
{
    host.Install(CreateModule<CSampleA>, "ActorLogin");
    host.Install(CreateModule<CSampleB>, "PlayCore");
    host.Start(STATE_ROLE_SELECTION);
    CSampleA::GetInstance()->onEvent = [&](const stEvent& event) {
        if (event.nClass == EVC_NETMSG)
            host.ForwardEvent(&event, 0);
    };
    host.Deliver(3, Hex("01 02 03"));
    // The switch is only noted here. A is still alive in the journal below, and is released and
    // followed by B during the next frame.
    host.SwitchState(STATE_GAME);
    EXPECT_EQ(TakeJournal(), (Texts{"A create", "A 2:1", "A 2700:3"}));

    CBytes forwarded;
    host.dispatcher.Watch(EVC_NETMSG, 3, [&](const stEvent& event) {
        // The body is copied together with its message number, so the last two bytes, 03 00, are
        // the 3 given to Deliver. By now A, which forwarded the message, is gone.
        forwarded = BytesAt(BodyOf<uint8_t>(&event), 3).I16(static_cast<int16_t>(MessageIdOf(&event)));
    });
    host.Frame();
    EXPECT_EQ(TakeJournal(),
              (Texts{"A update", "A render", "A 2:4", "A release", "B create", "B 2:1", "B 2:2", "B 2700:3"}));
    EXPECT_EQ(forwarded, Hex("01 02 03 0300"));
    EXPECT_EQ(host.GetModule("ActorLogin"), nullptr);
}

TEST_F(Host, SurvivesHandlersThatPostForEverOrUnloadAModule)
{
    auto* pA = host.Create<CSampleA>(CreateModule<CSampleA>, "A");
    host.Create(CreateModule<CSampleB>, "B");
    // Each event makes A post the same event again, and the first one also shuts B down in the
    // middle of the dispatch. B must be skipped, and the frame must still reach A's render.
    pA->onEvent = [=](const stEvent& event) {
        if (CSampleB* pB = CSampleB::GetInstance())
            pB->Shutdown();
        pA->PostEvent(event.nClass, event.nCode);
    };
    TakeJournal();
    host.Raise(EVC_SAMPLE, 1);
    EXPECT_EQ(TakeJournal(), (Texts{"A 7000:1", "B release"}));
    host.Frame();
    EXPECT_EQ(TakeJournal().back(), "A render");
}

TEST_F(Host, FindsModulesInSystemsUnlessLeftOut)
{
    // Static because the host keeps its address and, as part of the fixture, outlives the
    // variables of the test body.
    static THostModule<IModule> inner;
    host.Add("Outer.Inner", inner);
    EXPECT_EQ(FindModule<IModule>(FindSystem(&host, "Outer"), "Inner"), &inner);
    host.LeaveOut("Outer.Inner");
    EXPECT_EQ(FindModule<IModule>(FindSystem(&host, "Outer"), "Inner"), nullptr);
    host.LeaveOut("Outer");
    EXPECT_EQ(FindSystem(&host, "Outer"), nullptr);
}

TEST_F(Host, EvaluatesUIEventsAndReportsBrokenOnes)
{
    Lua("function OnTaskAccept(nId, text) seen = text .. nId end");
    ui.FireUIEvent(UIE_OnTaskAccept, "%d, '%s', {x = 1}", 12, "it\\'s ");
    // The bare apostrophe ends the Lua string early, whereas the call before escapes it. The event
    // is listed as an error and its message is kept.
    ui.FireUIEvent(UIE_OnOpenCredit, "'%s'", "it's");
    EXPECT_EQ(ui.TakeEvents(), (Texts{"OnTaskAccept(12, 'it's ', {x=1})", "OnOpenCredit(error)"}));
    EXPECT_EQ(Lua("seen"), "'it's 12'");
    // Taking the error also removes it, which the fixture's final check for leftover errors needs.
    EXPECT_EQ(ui.errors.Take().size(), 1u);
}

TEST_F(Host, CallsHooksOnceByKeyUntilTheirModuleUnregisters)
{
    const HookCallback pfnCount = [](void* pRecord, IControl*) { return ++*static_cast<int32_t*>(pRecord); };
    ui.RegisterHook(HOOK_TOOLTIP, pfnCount, 1, 0);
    ui.RegisterHook(HOOK_TOOLTIP, pfnCount, 1, 50);
    ui.RegisterHook(HOOK_TOOLTIP, pfnCount, 2, 50);
    ui.RegisterLuaFunction(
        "Second", [](lua_State*) { return 0; }, 2);
    // The callback counts its calls in the record. The hook with key 0 runs for every control and
    // the one with key 50 adds a second call. Module 2's registration has replaced module 1's for
    // key 50, so the result is 2 and not 3.
    EXPECT_EQ(ui.CallHook(HOOK_TOOLTIP, 50, 0), 2);
    EXPECT_EQ(ui.CallHook(HOOK_TOOLTIP, 51, 0), 1);
    EXPECT_EQ(ui.CallHook(HOOK_DRAW_ITEM, 50, 0), 0);
    EXPECT_EQ(Lua("Second"), "function");

    ui.UnregisterAll(2);
    // Removing module 2 does not bring back module 1's hook for key 50, so only the one with key 0
    // is left.
    EXPECT_EQ(ui.CallHook(HOOK_TOOLTIP, 50, 0), 1);
    EXPECT_EQ(Lua("Second"), "nil");
}

TEST(Bytes, BuilderAndHexAgree)
{
    // The -2 gives fe ff and the text fills bytes 2 to 6. At(10) pads with zeros up to the
    // big-endian 1, and At(1) then goes back to overwrite ff with 07 without cutting off the rest.
    const CBytes built = CBytes().I16(-2).Text("abc", 5).At(10).BigEndian32(1).At(1).U8(7).PadTo(16);
    EXPECT_EQ(ToHex(built), "fe 07 61 62 63 00 00 00 00 00 00 00 00 01 00 00");
    EXPECT_EQ(built, Hex("fe07 'abc' 00*8 01 0000"));
    // Half a byte, a letter that is no digit, an open quote, a repeat of nothing and a repeat
    // without a count.
    for (const char* pszBad : {"0", "0g", "'a", "*2", "00*"})
        EXPECT_THROW(Hex(pszBad), std::invalid_argument) << pszBad;
}

} // namespace
