/*
 * Runs the tip centre and the level reminders through bad conditions: a host module that is
 * missing, a script that stops everything in the middle of a call, and a frame that runs inside a
 * script. Play is the common load and touches routes, notices, popups, banners, level events and
 * drawing in one go. During hooks an action into a script event so that it runs while the library
 * is still in its own call. Most of the checking lies in getting through without a crash; a few
 * expectations look at what is left behind.
 */
#include "kernel/Lua.h"
#include "tests/hintcenter/HintTest.h"

DECLARE_MODULE_FACTORY(CreateRemindLevelUp);

namespace {

class Robustness : public CHintTest {
protected:
    Robustness()
    {
        AddSampleTips(host);
        AddLevelReminders(host);
        host.Create(CreateRemindLevelUp, "RemindLevelUp");
        // The base class has already started the host, so this call is for the module just created
        // and the tables just filled.
        host.Start();
    }

    /// Has the script of a UI event do that.
    void During(const char* pszEvent, std::function<void()> action)
    {
        // A Lua function is a plain pointer and cannot capture, so the action sits in a static.
        // There is one for all events, and a later call replaces it.
        static std::function<void()> s_Action;
        s_Action = std::move(action);
        const lua_CFunction pfnScript = [](lua_State*) {
            s_Action();
            return 0;
        };
        lua_register(host.script.GetLuaState(), pszEvent, pfnScript);
    }

    /// A little of everything that the library does.
    void Play()
    {
        const stPoint at;
        // The text mixes lookups, a picture and an unclosed tag, and its single word 7001 has to
        // serve each placeholder.
        for (int8_t nRoute = 1; nRoute <= 27; ++nRoute)
            Show(nRoute, "[s=6][s=21][s=74][s=75][s=76]/[WPM=1][b]", "7001");
        for (const int32_t nTipId : {21033, 21242, 21243, 21576, 22767, 22803, 22814, 30001, 30006, 31585, 46180})
            host.Deliver(32, NoticeBody(nTipId, "1 2 3"));
        host.Deliver(19, CBytes().U16(0).U16(1));
        tips.AddAttackReminder(13, 0, 5, &at, &hero, 0);
        tips.ShowTipEx(0, 51521, stActorMgr::HERO_ID, 0, nullptr);
        tips.AddShowOff(7, "first", 0);
        tips.AddShowOff(7, "second", 0);
        host.Raise(2600, 1158);
        // A rise from 9 to 30 passes several reminder levels, so the page events fire more than
        // once.
        host.Raise(2600, 1132, 30, 0, 9);
        host.RunFor(1500, 250);
        for (const int32_t nControl : {1229, 1504, 1600, 1601, 1900})
            DrawItem(nControl);
        for (const int32_t nControl : {8, 54, 85})
            DrawControl(nControl);
    }

    stActor& hero = host.actors.AddHero("Ann", 9);
};

TEST_F(Robustness, AnyHostModuleMayBeMissing)
{
    for (const std::string& name : host.StandInNames()) {
        SCOPED_TRACE(name);
        // The module is taken out between a stop and a start, since the others look for it when
        // they start.
        host.Stop();
        host.LeaveOut(name);
        host.Start();
        Play();
        host.BringBack(name);
    }
}

TEST_F(Robustness, AScriptMayStopTheModulesInTheMiddleOfAnything)
{
    for (const char* pszEvent : {"OnRemind", "OnSysNotice", "OnShowCouplet", "OnScreenMaskEffect", "OnOpenShowOffBar",
                                 "OnUpdateRemindLevelUp"}) {
        for (int nStopAt = 1; nStopAt <= 3; ++nStopAt) {
            SCOPED_TRACE(Format("%s %d", pszEvent, nStopAt));
            // The counter belongs to the copied action and drops with each call, so the stop
            // happens once, at call nStopAt. Later calls go below zero and do nothing.
            During(pszEvent, [this, nLeft = nStopAt]() mutable { --nLeft == 0 ? host.Stop() : void(); });
            Play();
            // The script may have stopped the host already, so a second stop must do no harm.
            host.Stop();
            // The notices in Play carry "1 2 3", and their first word names the effect 1.eff;
            // popups and other effects must be gone by now.
            for (const std::string& strHeld : host.effects.Held())
                EXPECT_EQ(strHeld, "1.eff") << "only a notice's effect is left to the host";
            host.Start();
        }
        // Removing the function matters because the next event replaces the shared action, which
        // this one would otherwise run as well.
        Lua(Format("%s = nil", pszEvent));
    }
}

TEST_F(Robustness, AFrameInsideTheBannersScriptDoesNotEndItTwice)
{
    // The nested frame is long enough to matter while the banner is still opening or closing. Each
    // banner must still open once and close once, in order.
    During("OnOpenShowOffBar", [this] { tips.Update(1000); });
    tips.AddShowOff(0, "first", 0);
    tips.AddShowOff(0, "second", 0);
    host.RunFor(20000);
    EXPECT_EQ(ui.ArgumentsOf(UIE_OnOpenShowOffBar), (Texts{"1, 0, 'first'", "0", "1, 0, 'second'", "0"}));
}

TEST_F(Robustness, ThePartyIsFoundInsideItsSystem)
{
    const stPoint at;
    host.Stop();
    host.LeaveOut("TeamSystem");
    host.Start();
    tips.AddAttackReminder(0, 0, 5, &at, &hero, 0);
    // Even the hero's own hit makes no popup while the team system is missing.
    EXPECT_TRUE(host.effects.made.empty());
}

} // namespace
