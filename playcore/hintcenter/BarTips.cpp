#include "playcore/hintcenter/BarTips.h"

#include <algorithm>

namespace {

constexpr uint32_t BAR_TINT = 0x99999999;

constexpr int32_t MARQUEE_TOP = 104;
constexpr int32_t MARQUEE_BORDER = 3;
constexpr int64_t MARQUEE_REST_MS = 5000;

constexpr int32_t BOTTOM_BAR_HEIGHT_ABOVE_EDGE = 200;
constexpr int64_t BOTTOM_BAR_USUAL_SECONDS = 3;
constexpr int64_t BOTTOM_BAR_GRACE_MS = 500;
constexpr int64_t BOTTOM_BAR_FADE_MS = 1000;

/// Where a line starts that is centred in the bar.
stPoint Centred(const RichSegments& segments, const stRect& bar)
{
    return {bar.nX + (bar.nWidth - ByteCount(segments) * TIP_BYTE_WIDTH) / 2,
            bar.nY + (bar.nHeight - TIP_FONT_SIZE) / 2};
}

} // namespace

stRect CBarPicture::Draw(IDisplay& display, int32_t y) const
{
    const stPoint size = GetSize();
    const int32_t x = (display.GetWidth() - size.nX) / 2;
    if (m_pImage)
        m_pImage->DrawTinted(x, y, BAR_TINT, 0);
    return {x, y, size.nX, size.nY};
}

void CMarqueeTips::Update(int32_t nElapsedMs, stPoint barSize)
{
    if (m_Tips.empty())
        return;
    stTip& tip = m_Tips.front();
    tip.nElapsedMs += nElapsedMs;
    tip.dwAlpha = OPAQUE_ALPHA;

    const int32_t nRestLine = barSize.nY - (barSize.nY - TIP_FONT_SIZE) / 2;
    if (tip.bRises && tip.nOffset >= nRestLine)
        tip.nOffset = std::max(tip.nOffset, ScrolledPixels(tip.nElapsedMs - MARQUEE_REST_MS));
    else
        tip.nOffset = ScrolledPixels(tip.nElapsedMs);

    const int32_t nWay =
        tip.bRises ? barSize.nY + TIP_FONT_SIZE : barSize.nX + ByteCount(tip.segments) * TIP_BYTE_WIDTH;
    if (tip.nOffset > nWay)
        m_Tips.pop_front();
}

void CMarqueeTips::Render(IDisplay& display, const CBarPicture& picture, EMarqueeFilter eFilter) const
{
    if (m_Tips.empty())
        return;
    const stRect bar = picture.Draw(display, MARQUEE_TOP);
    const stTip& tip = m_Tips.front();
    if (eFilter == (tip.bRises ? EMarqueeFilter::HideRising : EMarqueeFilter::HideCrossing))
        return;

    stPoint start = Centred(tip.segments, bar);
    if (tip.bRises)
        start.nY = bar.nY + bar.nHeight - static_cast<int32_t>(tip.nOffset);
    else
        start.nX = bar.nX + bar.nWidth - static_cast<int32_t>(tip.nOffset);
    display.SetClip(bar.nX, bar.nY + MARQUEE_BORDER, bar.nWidth, bar.nHeight - 2 * MARQUEE_BORDER);
    DrawSegments(display, tip.segments, start, bar.nHeight, tip.dwAlpha);
    display.ResetClip();
}

void CBottomTips::Add(RichSegments segments, int32_t nSeconds)
{
    const int64_t nDurationMs = (nSeconds > 0 ? nSeconds : BOTTOM_BAR_USUAL_SECONDS) * 1000 + BOTTOM_BAR_GRACE_MS;
    m_Tips.push_back({std::move(segments), nDurationMs, m_Tips.empty()});
}

void CBottomTips::Update(int32_t nElapsedMs)
{
    if (m_Tips.empty() || !std::exchange(m_Tips.front().bActive, true))
        return;
    stTip& tip = m_Tips.front();
    tip.dwAlpha = FadeAlpha(tip.nElapsedMs, tip.nDurationMs, BOTTOM_BAR_FADE_MS);
    tip.nElapsedMs += nElapsedMs;
    if (tip.nElapsedMs > tip.nDurationMs)
        m_Tips.pop_front();
}

void CBottomTips::Render(IDisplay& display, const CBarPicture& picture, int32_t nScreenHeight) const
{
    if (m_Tips.empty())
        return;
    const stRect bar = picture.Draw(display, nScreenHeight - BOTTOM_BAR_HEIGHT_ABOVE_EDGE);
    const stTip& tip = m_Tips.front();
    DrawSegments(display, tip.segments, Centred(tip.segments, bar), bar.nHeight, tip.dwAlpha);
}
