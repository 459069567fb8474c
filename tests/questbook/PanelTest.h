#pragma once

#include "tests/questbook/QuestBookTest.h"

/// Drives the task module as the user interface does. Controls lie at (100, 200) and are 80 by 40.
class CPanelTest : public CQuestBookTest {
protected:
    /// Each image that the hook draws: "name.gsa 10,20".
    Texts Draw(int32_t nControl, int32_t nIndex, uint8_t nState = 0, int32_t nFlags = -1)
    {
        host.display.draws.clear();
        ui.CallHook(HOOK_DRAW_ITEM, nControl, stDrawItem{100, 200, 80, 40, nControl, nIndex, nState, {}, nFlags},
                    &control);
        return Images();
    }

    Texts Images() const
    {
        Texts images;
        for (const stDrawCall& draw : host.display.DrawsOf(stDrawCall::Kind::Image))
            images.push_back(Format("%s %d,%d", draw.text.substr(draw.text.rfind('/') + 1).c_str(), draw.x, draw.y));
        return images;
    }

    int32_t Click(int32_t nControl, int32_t nSlot)
    {
        return ui.CallHook(HOOK_SLOT_CLICK, nControl, stSlotClick{nControl, nSlot});
    }

    std::string Grid(int32_t nContainer) { return host.items.containers[nContainer].Describe(); }

    CControl control;
};
