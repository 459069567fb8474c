/*
 * Shows queued notices one at a time as a small state machine. Update moves the front notice
 * through its phases and hands the fade to the window, while DrawIcon and DrawLine only read the
 * progress in m_Showing. That progress belongs to the front item, so the two are reset and removed
 * together.
 */
#include "playcore/hintcenter/ScrollNotice.h"

#include "playcore/hintcenter/TipText.h"

namespace {

constexpr int32_t DEFAULT_ICON_KIND = 1;
constexpr int32_t DEFAULT_ICON_ID = 49000101;
constexpr float ICON_SCALE = 1.3F;

/// Moves the value towards the goal; true when it is there.
bool Approach(float& fValue, float fGoal, float fStep)
{
    // Clamping lands the value exactly on the goal, which makes the comparison below reliable:
    // 0.95 plus 0.1 gives 1.
    fValue = fValue < fGoal ? std::min(fValue + fStep, fGoal) : std::max(fValue - fStep, fGoal);
    return fValue == fGoal;
}

} // namespace

void CScrollNotice::Update(int32_t nElapsedMs)
{
    if (m_Items.empty() || !m_Host.pGameUI || !m_Host.pDisplay)
        return;

    IControl* pWindow = m_Host.pGameUI->FindControl(Unscramble(SCRAMBLED("UI.gameui.NoticeBar")));
    // The alpha is written before the phase is examined, so a finished notice hands its final 0 to
    // the window before its progress is reset.
    SetProperty(pWindow, UIP_ALPHA, m_Showing.fAlpha);
    if (m_Showing.ePhase == EPhase::Done) {
        m_Showing = {};
        m_Items.pop_front();
    } else if (m_Showing.ePhase != EPhase::Opening) {
        Advance(m_Items.front(), nElapsedMs);
    } else if (pWindow) {
        // While the window is not there the notice waits in the queue, and the next update tries
        // again.
        Open(m_Items.front());
    }
}

void CScrollNotice::Open(const stNoticeItem& item)
{
    IControl* pLabel = m_Host.pGameUI->FindControl(Unscramble(SCRAMBLED("UI.gameui.NoticeBar.Label")));
    // The phase is still Opening here, so a missing label also means another try.
    if (!pLabel)
        return;
    SetTextProperty(pLabel, UIP_TEXT, item.strLabel.c_str());
    m_Showing.ePhase = EPhase::FadingIn;
    if (IItemMgr* pItems = m_Host.pItems) {
        IImage* pIcon = pItems->GetIconByNumber(item.nIconKind, item.nIconId, false);
        m_Showing.pIcon = pIcon ? pIcon : pItems->GetIcon(DEFAULT_ICON_KIND, DEFAULT_ICON_ID, false);
    }
}

void CScrollNotice::Advance(const stNoticeItem& item, int32_t nElapsedMs)
{
    const auto stepAt = [&](float fPerSecond) { return static_cast<float>(nElapsedMs) * fPerSecond / 1000; };
    // These names are references, so assigning to them changes m_Showing.
    auto& [ePhase, pIcon, fAlpha, fRevealed, nHeldMs] = m_Showing;

    // A call advances one phase at most, and time left over is not carried on. With the default
    // speeds, 40 bytes take about 0.5 s to fade in, 2 s to reveal, 1.5 s to hold and 0.5 s to fade
    // out.
    if (ePhase == EPhase::FadingIn) {
        if (Approach(fAlpha, 1, stepAt(item.fFadeSpeed)))
            ePhase = EPhase::Revealing;
    } else if (ePhase == EPhase::Revealing) {
        if (Approach(fRevealed, static_cast<float>(ByteCount(item.segments)), stepAt(item.fRevealSpeed)))
            ePhase = EPhase::Holding;
    } else if (ePhase == EPhase::Holding) {
        nHeldMs += nElapsedMs;
        if (nHeldMs >= item.nHoldMs)
            ePhase = EPhase::FadingOut;
    } else if (Approach(fAlpha, 0, stepAt(item.fFadeSpeed))) {
        ePhase = EPhase::Done;
    }
}

uint32_t CScrollNotice::GetAlpha() const
{
    return static_cast<uint32_t>(m_Showing.fAlpha * OPAQUE_ALPHA);
}

void CScrollNotice::DrawIcon(const stDrawItem& place) const
{
    IImage* pIcon = m_Showing.pIcon;
    if (!pIcon)
        return;
    pIcon->SetScale(ICON_SCALE);
    pIcon->DrawTinted(place.nX, place.nY, WithAlpha(COLOUR_WHITE, GetAlpha()), 0);
    // The icon comes from the item manager, so its scale is put back for its next use.
    pIcon->SetScale(1);
}

void CScrollNotice::DrawLine(const stDrawItem& place) const
{
    // The comparison relies on the order of the phases. From Revealing on, the queue has a front
    // item.
    if (m_Showing.ePhase < EPhase::Revealing || !m_Host.pDisplay)
        return;
    IDisplay& display = *m_Host.pDisplay;
    const CTextBatch batch(display);
    // The whole line is drawn each time, and the growing clip reveals it: ten bytes open ten times
    // TIP_FONT_SIZE pixels.
    display.SetClip(place.nX, place.nY, static_cast<int32_t>(m_Showing.fRevealed * TIP_FONT_SIZE), place.nHeight);
    DrawSegments(display, m_Items.front().segments, {place.nX, place.nY}, place.nHeight, GetAlpha());
    display.ResetClip();
}
