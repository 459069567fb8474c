/*
 * Draws the hero's avatar inside a control by lending it a new position and angle for one draw
 * call and then restoring both. The frame follows from the time since a start tick kept in the
 * preview object, while the angle is one value for the whole file, which Lua changes and the next
 * draw picks up.
 */
#include "playcore/hud/HeroPreview.h"

#include "host/IImage.h"
#include "kernel/Lua.h"
#include "platform/Time.h"
#include "playcore/Clamped.h"

namespace {

constexpr int32_t PART_WEAPON = 7;
constexpr int32_t ACTION_STAND = 0;
constexpr int32_t COMPANION_OFFSET = -27;
constexpr int32_t FULL_TURN = 360;

int32_t g_nPreviewAngle = 90;

} // namespace

// The figure is the one that stands in the world, so it is put back afterwards.
bool CHeroPreview::Draw(CGameHost& host, const stRect& rect)
{
    IActor* pHero = host.Hero();
    IAvatar* pAvatar = pHero ? pHero->GetAvatar() : nullptr;
    if (!pAvatar || !host.module.IsInState(STATE_GAME))
        return false;
    // Both are read before anything is moved, since the avatar is the only place that holds them.
    const stPoint worldPosition = pAvatar->GetPosition();
    const float fWorldAngle = pAvatar->GetAngle();

    // The middle of the bottom edge: a control at 10,20 that is 100 wide and 200 high puts the
    // feet at 60,220.
    const stPoint feet = Moved({rect.nX, rect.nY}, rect.nWidth / 2, rect.nHeight);
    const auto fAngle = static_cast<float>(g_nPreviewAngle);
    pAvatar->ShowExtra(false);
    pAvatar->SetPosition(feet);
    pAvatar->SetAngle(fAngle);
    if (IActor* pCompanion = host.pAvatars ? host.pAvatars->GetPreviewCompanion() : nullptr)
        pCompanion->SetPosition(Moved(feet, COMPANION_OFFSET, COMPANION_OFFSET));
    // The action also selects the frame list below, so the frame number always belongs to the
    // action being drawn.
    const int32_t nAction = pAvatar->HasPart(PART_WEAPON) ? pAvatar->GetArmedAction() : ACTION_STAND;
    pAvatar->Draw(0, COLOUR_WHITE, nAction, CurrentFrame(pAvatar->GetFrames(nAction, 0)), fAngle);

    pAvatar->SetPosition(worldPosition);
    pAvatar->SetAngle(fWorldAngle);
    pAvatar->ShowExtra(true);
    return true;
}

int32_t CHeroPreview::CurrentFrame(IFrameList* pFrames)
{
    const uint32_t dwNow = platform::Ticks();
    m_StartTick = m_StartTick.value_or(dwNow);
    int64_t nFrameEndMs = 0;
    for (int32_t nFrame = 0; pFrames && nFrame < pFrames->GetCount(); ++nFrame) {
        nFrameEndMs += pFrames->GetDuration(nFrame);
        // The unsigned difference stays right when the tick counter wraps. With three frames of
        // 100 ms, 250 ms passes the ends at 100 and 200 and stops at 300, which is frame 2; at
        // exactly 100 ms frame 1 has begun.
        if (nFrameEndMs > dwNow - *m_StartTick)
            return nFrame;
    }
    // Past the last frame the animation starts again from now. A null or empty list also ends
    // here, with frame 0.
    m_StartTick = dwNow;
    return 0;
}

int CHeroPreview::LuaTurn(lua_State* L)
{
    const bool bRelative = LuaInt(L, 1) != 0;
    const int64_t nDegrees = LuaInt(L, 2);
    // Adding a full turn keeps small backward turns from going negative: 10 degrees turned by -30
    // gives 340. An absolute angle is taken as given, apart from the clamping.
    g_nPreviewAngle = Clamped(bRelative ? (g_nPreviewAngle + nDegrees + FULL_TURN) % FULL_TURN : nDegrees);
    return 0;
}
