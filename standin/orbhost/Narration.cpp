#include "standin/orbhost/Playthrough.h"

void CPlaythrough::Narrate()
{
    for (const std::string& request : host.stateRequests)
        Note("stage", request);
    for (const std::string& panel : host.ui.panels)
        Note("panel", panel);
    for (const stFiredUIEvent& event : host.ui.events)
        Note("ui", event.ToString());
    for (const stShownBox& box : host.ui.boxes)
        Note("box", box.strText);
    for (const stMarkupDraw& draw : host.ui.markupDraws)
        Note("screen", draw.strText);
    for (const std::string& line : host.assertLog.lines)
        Note("log", line);

    const std::vector<std::string> errors = host.ui.errors.Take();
    CRecording::ClearAll();
    if (!errors.empty())
        Check("valid Lua in " + errors.front(), false);
}
