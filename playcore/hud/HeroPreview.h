#pragma once

#include "playcore/GameHost.h"

#include <optional>

/// Shows the main actor's own figure inside a control, turned as the player likes.
class CHeroPreview {
public:
    /// False when there is nothing to draw.
    bool Draw(CGameHost& host, const stRect& rect);
    static int LuaTurn(lua_State* L);

private:
    int32_t CurrentFrame(IFrameList* pFrames);

    std::optional<uint32_t> m_StartTick; ///< of the animation
};
