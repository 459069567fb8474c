/*
 * Gives the tip centre tests a started host with one tip centre and an empty tip table, and
 * helpers to raise tips and read what was drawn. Tests fill the table with AddTip or Show, let
 * time pass with OnScreenAfter or the host, then read the last frame through OnScreen or Clip.
 * TearDown stops the host first and then checks that no image or open text is left.
 */
#pragma once

#include "modules/IHintCenter.h"
#include "standin/world/Tips.h"
#include "tests/support/FakeDesktop.h"
#include "tests/support/HostTest.h"

DECLARE_MODULE_FACTORY(CreateHintCenter);

/// A started tip centre with an empty tip table.
class CHintTest : public CHostTest {
protected:
    CHintTest()
    {
        // Indexing creates the empty table, which has to be there before the start.
        host.records.tables["SystemTips"];
        // The pictures get their sizes before the start too, since positions of drawn text may
        // depend on them.
        host.display.shapes["res\\uires\\tips\\bottombar.gsa"] = {627, 30};
        host.display.shapes["res\\uires\\tips\\marquee.gsa"] = {657, 33};
        host.Start();
        CRecording::ClearAll();
    }

    void TearDown() override
    {
        // The modules must let go of their images before the live ones are counted, so the stop
        // comes first.
        host.Stop();
        host.items.DropIcons();
        EXPECT_TRUE(host.display.LiveImages().empty());
        EXPECT_EQ(host.display.nOpenTexts, 0);
        CHostTest::TearDown();
    }

    /// Raises a new tip with that route and text.
    int32_t Show(int8_t nRoute, const std::string& strText, const char* pszExtra = "")
    {
        // A new id for each call, beginning at 101, keeps the repeat limit of one tip from
        // affecting the next.
        AddTip(host, {++nLastTipId, nRoute, strText});
        return tips.ShowTip(0, nLastTipId, "%s", pszExtra);
    }

    /// The texts of the last frame without their outlines: "text x,y alpha".
    Texts OnScreen() const
    {
        Texts lines;
        for (const stDrawCall& draw : host.display.DrawsOf(stDrawCall::Kind::Text)) {
            // Outlines are drawn as black copies of the text, so black is skipped; a tip that is
            // itself black would be missed here. The top byte of the colour is the alpha.
            if ((draw.dwColour & 0xFFFFFF) != 0)
                lines.push_back(Format("%s %d,%d %u", draw.text.c_str(), draw.x, draw.y, draw.dwColour >> 24));
        }
        return lines;
    }

    Texts OnScreenAfter(int32_t nMs)
    {
        host.RunFor(nMs);
        return OnScreen();
    }

    /// "x,y wxh" of the last frame's first clip.
    std::string Clip() const
    {
        const auto clips = host.display.DrawsOf(stDrawCall::Kind::Clip);
        return clips.empty() ? "" : Format("%d,%d %dx%d", clips[0].x, clips[0].y, clips[0].nWidth, clips[0].nHeight);
    }

    int32_t DrawItem(int32_t nControl)
    {
        // The item's rectangle begins at 100,50 and is 400 by 20, which is where the expected
        // positions in the bar tests come from.
        return ui.CallHook(HOOK_DRAW_ITEM, nControl, stDrawItem{100, 50, 400, 20, nControl}, &ui.Control("any"));
    }
    void DrawControl(int32_t nControl) { ui.CallHook(HOOK_DRAW_CONTROL, nControl, stControlRecord{nControl}); }

    CFakeDesktop desktop;
    // Member initialisers run before the constructor body, so the module exists by the time the
    // host is started there.
    IHintCenter& tips = *host.Create<IHintCenter>(CreateHintCenter, "HintCenter");
    int32_t nLastTipId = 100;
};
