/*
 * Counts the time of one fade and draws its colour over the whole screen with an alpha that
 * follows the time. Advance moves the clock and Draw only reads it; once the duration has passed,
 * Draw paints nothing in either mode.
 */
#pragma once

#include "host/IDisplay.h"
#include "host/IImage.h"
#include "modules/ILoadingMgr.h"

/// A colour that covers the screen, or lifts from it, over some time.
class CScreenFade {
public:
    CScreenFade() = default;
    CScreenFade(int32_t nMode, uint32_t dwRgb, uint32_t dwDurationMs)
        : m_nFadeMode(nMode), m_nFadeColour(dwRgb), m_nFadeDuration(dwDurationMs)
    {
    }

    void Advance(int32_t nElapsedMs)
    {
        if (m_nFadeElapsed <= m_nFadeDuration)
            m_nFadeElapsed += static_cast<uint32_t>(nElapsedMs);
    }

    void Draw(IDisplay& display) const
    {
        if (m_nFadeElapsed >= m_nFadeDuration || (m_nFadeMode != FADE_TO_COLOUR && m_nFadeMode != FADE_FROM_COLOUR))
            return;
        // The check above keeps a duration of 0 from being divided by, and the result below 256.
        // At 250 of 1000 ms this is 64, which is the alpha when fading to the colour; fading from
        // it, the negation wraps to 192.
        const auto nPassed = static_cast<uint8_t>(m_nFadeElapsed * 256 / m_nFadeDuration);
        const uint8_t nAlpha = m_nFadeMode == FADE_TO_COLOUR ? nPassed : static_cast<uint8_t>(-nPassed);
        display.FillRect(0, 0, display.GetWidth(), display.GetHeight(), WithAlpha(m_nFadeColour, nAlpha));
    }

private:
    int32_t m_nFadeMode = FADE_TO_COLOUR;
    uint32_t m_nFadeColour = 0;
    uint64_t m_nFadeDuration = 0;
    uint64_t m_nFadeElapsed = 0;
};
