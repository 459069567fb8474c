/*
 * Answers the host's draw hook for a fixed list of controls and fills each with a head, a figure,
 * a line of text or a volume bar. The hook passes the control's number and rectangle; two controls
 * that depend on the hero go one way, the preview another, and the rest through a switch to the
 * helper objects. The answer decides whether the control still draws itself. Settings and the
 * question are only read here.
 */
#include "playcore/hud/Hud.h"

#include "host/IControl.h"
#include "playcore/Clamped.h"
#include "playcore/Live.h"
#include "playcore/hud/Drawing.h"
#include "playcore/settings/SystemConfig.h"
#include "playcore/world/CheatingAuth.h"

namespace {

enum EHudControl : int32_t {
    HUD_HERO_HEAD = 2,
    HUD_HERO_PREVIEW = 3,
    HUD_FRAME_RATE = 8, ///< the network tooltip tells it now
    HUD_ITEM_MARK = 9,
    HUD_TARGET_HEAD = 13,
    HUD_HERO_PORTRAIT = 14,
    HUD_PLACE_LINE = 17,
    HUD_BACKDROP = 42, ///< has nothing of ours in it
    HUD_MUSIC_BAR = 55,
    HUD_EFFECTS_BAR = 56,
    HUD_QUESTION = 75,
    HUD_QUESTION_COUNTDOWN = 76,
    HUD_TARGET_OF_TARGET = 84,
};

// The hook is registered for each number in this list, so a new control needs an entry here as
// well as a case in the drawing code.
constexpr EHudControl HOOKED_CONTROLS[] = {
    HUD_FRAME_RATE,    HUD_ITEM_MARK,  HUD_HERO_HEAD,          HUD_TARGET_OF_TARGET, HUD_TARGET_HEAD,
    HUD_HERO_PORTRAIT, HUD_PLACE_LINE, HUD_HERO_PREVIEW,       HUD_BACKDROP,         HUD_MUSIC_BAR,
    HUD_EFFECTS_BAR,   HUD_QUESTION,   HUD_QUESTION_COUNTDOWN,
};

} // namespace

// The bar image is made once and shared by both volume bars.
CHud::CHud(CGameHost& host, const CSystemConfig& settings, const CCheatingAuth& question)
    : m_Host(host), m_Settings(settings), m_Question(question),
      m_pBarImage(MakeImage(host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\system\\volume_bar.png"))))
{
}

void CHud::RegisterHooks()
{
    for (const EHudControl eControl : HOOKED_CONTROLS)
        m_Host.RegisterHook(HOOK_DRAW_CONTROL, LIVE_HOOK<&CHud::OnDrawControl, stControlRecord>, eControl);
}

int32_t CHud::OnDrawControl(stControlRecord& record, IControl* pControl)
{
    if (!pControl)
        return 0;
    const stRect rect = pControl->GetRect();
    // The host sees both reads, though none of these controls is drawn by their answers.
    GetProperty(pControl, UIP_GREYED);
    GetProperty(pControl, UIP_VALUE);
    // These come before the display check because their answer without a hero must be 1 even when
    // there is no display.
    if (record.nControl == HUD_HERO_HEAD || record.nControl == HUD_PLACE_LINE)
        return DrawHeroControl(record.nControl, rect);
    if (!m_Host.pDisplay)
        return 0;
    // A figure that was drawn replaces the control's own drawing. With none, false becomes 0 and
    // the control draws itself.
    if (record.nControl == HUD_HERO_PREVIEW)
        return m_Preview.Draw(m_Host, rect);
    DrawPlainControl(record.nControl, *pControl, rect, *m_Host.pDisplay);
    return 0;
}

// These two vanish, frame and all, while there is no main actor to see.
int32_t CHud::DrawHeroControl(int32_t nControl, const stRect& rect)
{
    IActor* pHero = m_Host.Hero();
    if (!pHero || !pHero->GetAvatar())
        return 1;
    // Without a display nothing can be added, but the control itself is kept.
    if (!m_Host.pDisplay)
        return 0;
    if (nControl == HUD_HERO_HEAD)
        m_Icons.DrawHeroHead(*pHero, rect);
    else
        m_PlaceLine.Draw(*m_Host.pDisplay, *pHero, rect);
    return 0;
}

void CHud::DrawPlainControl(int32_t nControl, IControl& control, const stRect& rect, IDisplay& display)
{
    switch (nControl) {
    case HUD_FRAME_RATE:
        m_Host.FrameRate(); // polled, not shown
        return;
    case HUD_ITEM_MARK:
        return m_Icons.DrawItemMark(control, rect);
    case HUD_TARGET_HEAD:
        return m_Icons.DrawTargetHead(rect);
    case HUD_TARGET_OF_TARGET:
        return m_Icons.DrawTargetOfTarget(rect);
    case HUD_HERO_PORTRAIT:
        // The hero may be null here; DrawPortrait accepts that and draws nothing.
        return CHeadIcons::DrawPortrait(m_Host.Hero(), rect);
    case HUD_MUSIC_BAR:
        return DrawBar(display, rect, m_Settings.current.music.nVolume);
    case HUD_EFFECTS_BAR:
        return DrawBar(display, rect, m_Settings.current.effects.nVolume);
    case HUD_QUESTION:
        return m_Question.DrawContent(display, rect);
    case HUD_QUESTION_COUNTDOWN:
        return m_Question.DrawCountdown(display, rect);
    // The backdrop ends here: it is hooked, but gets nothing drawn.
    default:
        return;
    }
}

void CHud::DrawBar(IDisplay& display, stRect rect, int32_t nPercent)
{
    // The rectangle is a copy, so narrowing it does not reach the caller. The image is cut off and
    // not squeezed: 200 wide at 30 percent shows the left 60. Clamping the percentage keeps the
    // bar between empty and full, and the 64-bit product cannot overflow.
    rect.nWidth = Clamped(int64_t{rect.nWidth} * std::clamp(nPercent, 0, 100) / 100);
    if (m_pBarImage)
        DrawClipped(display, *m_pBarImage, rect);
}
