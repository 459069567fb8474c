#pragma once

// Drawing a line of segments. Widths come from byte counts: the font is 16 pixels high and a byte is 8 wide.

#include "host/IDisplay.h"
#include "host/IImage.h"
#include "host/Point.h"
#include "playcore/hintcenter/RichText.h"

#include <algorithm>
#include <numeric>
#include <utility>

constexpr int32_t TIP_FONT_SIZE = 16;
constexpr int32_t TIP_BYTE_WIDTH = 8;
constexpr uint32_t TIP_TEXT_STYLE = 0xF00000;
constexpr uint32_t OPAQUE_ALPHA = 255;

inline int32_t ByteCount(const RichSegments& segments)
{
    return std::accumulate(segments.begin(), segments.end(), 0, [](int32_t nSum, const stRichSegment& segment) {
        return nSum + static_cast<int32_t>(segment.strText.size());
    });
}

/// On one line, however long it is.
inline void DrawSegments(IDisplay& display, const RichSegments& segments, stPoint start, int32_t nHeight,
                         uint32_t dwAlpha)
{
    constexpr int32_t UNWRAPPED = 20000;
    for (const stRichSegment& segment : segments) {
        display.DrawString(start.nX, start.nY, UNWRAPPED, nHeight, segment.strText.c_str(), TIP_FONT_SIZE, 0,
                           WithAlpha(segment.dwColour, dwAlpha), TIP_TEXT_STYLE);
        start.nX += static_cast<int32_t>(segment.strText.size()) * TIP_BYTE_WIDTH;
    }
}

/// The display draws texts in a batch while this lives.
class CTextBatch {
public:
    explicit CTextBatch(IDisplay& display) : m_Display(display)
    {
        display.BeginText();
        display.SetTextBlend(true);
    }
    ~CTextBatch() { m_Display.EndText(); }
    CTextBatch(const CTextBatch&) = delete;
    CTextBatch& operator=(const CTextBatch&) = delete;

private:
    IDisplay& m_Display;
};

/// Rises over the first nFadeMs of the duration and falls over the last.
inline uint32_t FadeAlpha(int64_t nElapsedMs, int64_t nDurationMs, int64_t nFadeMs)
{
    const int64_t nFromEdge = nElapsedMs <= nFadeMs ? nElapsedMs : nDurationMs - nElapsedMs;
    return static_cast<uint32_t>(std::clamp<int64_t>(nFromEdge, 0, nFadeMs) * OPAQUE_ALPHA / nFadeMs);
}

/// How far a scrolling text has come, at 48 pixels a second.
constexpr int64_t ScrolledPixels(int64_t nElapsedMs)
{
    return nElapsedMs * 48 / 1000;
}
