#pragma once

#include "kernel/EventIds.h"
#include "kernel/ModuleFactory.h"
#include "platform/Files.h"
#include "standin/world/InGameMessages.h"
#include "tests/support/HostTest.h"

DECLARE_MODULE_FACTORY(CreatePlayCore);

/// The in-game module, started, with a main actor and nothing recorded yet.
class CInGameTest : public CHostTest {
protected:
    CInGameTest()
    {
        Restart();
        CRecording::ClearAll();
    }

    /// A new module in the same process, as after choosing another role.
    void Restart()
    {
        host.Stop();
        pCore = host.Create<IPlayCore>(CreatePlayCore, "PlayCore");
        host.Start();
    }

    /// Lets the credits be announced, so that frames are quiet.
    void Settle()
    {
        for (int i = 0; i < 11; ++i)
            host.Frame(0);
        CRecording::ClearAll();
    }

    void Press(int32_t nKey, std::set<int32_t> held = {})
    {
        host.input.keysDown = std::move(held);
        host.Raise(EVC_INPUT, EV_INPUT_KEYDOWN, nKey);
    }

    /// Draws a control that is 100 by 50 at (10, 20), and gives the hook's result.
    int32_t Draw(int32_t nControl)
    {
        host.display.draws.clear();
        control.rect = {10, 20, 100, 50};
        return ui.CallHook(HOOK_DRAW_CONTROL, nControl, stControlRecord{nControl}, &control);
    }

    /// "icon/7/3 at 28,29", "text 'a' at 8,21 ff71d117", "clip 10,20 40x50"
    Texts Drawn() const
    {
        Texts texts;
        for (const stDrawCall& d : host.display.draws) {
            if (d.kind == stDrawCall::Kind::Image)
                texts.push_back(Format("%s at %d,%d", d.text.c_str(), d.x, d.y) +
                                (d.fScale == 1 ? "" : Format(" x%g", d.fScale)));
            else if (d.kind == stDrawCall::Kind::Text)
                texts.push_back(Format("text '%s' at %d,%d %x", d.text.c_str(), d.x, d.y, d.dwColour));
            else if (d.kind == stDrawCall::Kind::ResetClip)
                texts.push_back("unclip");
            else
                texts.push_back(Format("%s %d,%d %dx%d", d.kind == stDrawCall::Kind::Clip ? "clip" : "fill", d.x, d.y,
                                       d.nWidth, d.nHeight));
        }
        return texts;
    }

    /// Expects that exactly one message was sent, and that it begins with these bytes.
    void ExpectSent(int32_t nMsgId, std::string_view hex)
    {
        const CBytes expected = Hex(hex);
        EXPECT_EQ(host.net.SentIds(), std::vector{nMsgId});
        EXPECT_EQ(host.net.LastBody(nMsgId, expected.size()), expected);
        host.net.sent.clear();
    }

    static std::string FileText(std::string_view path)
    {
        std::string strText = platform::ReadWholeFile(path).value_or("(missing)");
        std::erase(strText, '\r');
        return strText;
    }

    stActor& hero = host.actors.AddHero("Hero", 40);
    IPlayCore* pCore = nullptr;
    CControl control;
};
