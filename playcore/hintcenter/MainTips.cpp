/*
 * Keeps tips in a queue whose front part is on screen and whose rest waits. Shown and moving tips
 * stand before waiting ones, so an index is also a slot, and loops may stop at the first waiting
 * tip. Update ages the tips, puts waiting ones into free slots, calls CloseGap for one that has
 * ended and MakeRoom when one waits without a slot. Render only draws what Update has left.
 */
#include "playcore/hintcenter/MainTips.h"

#include "kernel/Log.h"

#include <algorithm>

namespace {

constexpr int32_t TOP = 187;
constexpr int32_t SLOT_HEIGHT = 25;
constexpr int32_t BOX_WIDTH = 640;
constexpr int64_t FADE_MS = 500;
constexpr int64_t USUAL_LIFE_MS = 5000;
constexpr int32_t LONGEST_COUNTDOWN_SECONDS = 600;
constexpr float SLIDE_PIXELS_PER_SECOND = 50;
constexpr float SLIDE_PIXELS_WITHOUT_TIME = 10;

/// Its id is the seconds to count down from.
bool IsCountdown(const stRichSegment& segment)
{
    return segment.dwFlags == RICH_TAGGED;
}

void DrawOutlined(IDisplay& display, stPoint at, const char* pszText, uint32_t dwColour, uint32_t dwAlpha)
{
    // The outline is drawn first so that the text lies on top. At half of OPAQUE_ALPHA each of its
    // layers gets an eighth.
    constexpr stPoint OUTLINE[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const auto draw = [&](stPoint shift, uint32_t dwDrawn) {
        display.DrawString(at.nX + shift.nX, at.nY + shift.nY, BOX_WIDTH, TIP_FONT_SIZE, pszText, TIP_FONT_SIZE, 0,
                           dwDrawn, TIP_TEXT_STYLE);
    };

    // Four layers add up, so the outline must fade faster than the text.
    const uint32_t dwOutlineAlpha = dwAlpha * dwAlpha * dwAlpha / (OPAQUE_ALPHA * OPAQUE_ALPHA);
    for (const stPoint shift : OUTLINE)
        draw(shift, WithAlpha(COLOUR_BLACK, dwOutlineAlpha));
    draw({}, WithAlpha(dwColour, dwAlpha));
}

} // namespace

void CMainTips::Add(RichSegments segments)
{
    m_Tips.push_back({std::move(segments)});
    // A tip that finds the queue empty gets its slot at once; others wait for Update. Its alpha is
    // 0 until the first Advance.
    if (m_Tips.size() == 1)
        m_Tips.front().PutInSlot(0);
}

void CMainTips::Update(int32_t nElapsedMs)
{
    for (stTip& tip : m_Tips)
        tip.nTotalMs += nElapsedMs;

    // The index moves on only when a tip stays. After CloseGap the next tip has the same index and
    // must still get its turn in this frame.
    for (size_t nSlot = 0; nSlot < m_Tips.size();) {
        stTip& tip = m_Tips[nSlot];
        if (tip.eState == EState::Waiting && nSlot >= m_dwMaxShowCountOfMainFloatTips)
            return MakeRoom();
        if (tip.eState == EState::Waiting)
            tip.PutInSlot(nSlot++);
        else if (tip.Advance(nElapsedMs))
            ++nSlot;
        else
            CloseGap(nSlot);
    }
}

/// Ends the oldest tip that is neither counting down nor about to end anyway.
void CMainTips::MakeRoom()
{
    // Update calls this only when a tip waits at or behind the last slot, so each index below the
    // limit exists.
    for (size_t i = 0; i < m_dwMaxShowCountOfMainFloatTips; ++i) {
        stTip& tip = m_Tips[i];
        const int64_t nLeftMs = tip.nLifeMs - tip.nElapsedMs;
        if (nLeftMs != 0 && nLeftMs != 1 && !tip.IsCountingDown()) {
            // The next Advance finds the time over: cut at 1200 ms, the tip ends at 1216. Below
            // FADE_MS the cut has no effect yet, since Advance then takes USUAL_LIFE_MS; it is
            // repeated each frame until the tip has been up for 500 ms.
            tip.nLifeMs = tip.nElapsedMs;
            return;
        }
    }
}

/// Removes a tip. Those below slide up, or jump when another is waiting for the room.
void CMainTips::CloseGap(size_t nSlot)
{
    m_Tips.erase(m_Tips.begin() + static_cast<ptrdiff_t>(nSlot));
    // There are enough tips for every slot. With four tips and three slots, the end of the first
    // puts the others at 0, 25 and 50, and the one that waited comes on show.
    if (m_Tips.size() >= m_dwMaxShowCountOfMainFloatTips) {
        for (; nSlot < m_dwMaxShowCountOfMainFloatTips; ++nSlot)
            m_Tips[nSlot].PutInSlot(nSlot);
        return;
    }
    for (; nSlot < m_Tips.size() && m_Tips[nSlot].eState != EState::Waiting; ++nSlot) {
        stTip& nodeBelow = m_Tips[nSlot];
        // nSlotY keeps the old slot while fOffset grows, and dwMoveCount says how far it may grow.
        // A second gap during a slide just adds another slot to the way.
        nodeBelow.eState = EState::Moving;
        ++nodeBelow.dwMoveCount;
        Verify(nodeBelow.dwMoveCount < m_dwMaxShowCountOfMainFloatTips,
               "nodeBelow.dwMoveCount < m_dwMaxShowCountOfMainFloatTips", "playcore\\hintcenter\\tipsreminder", 310);
    }
}

void CMainTips::Render(IDisplay& display) const
{
    for (const stTip& tip : m_Tips) {
        if (tip.eState == EState::Waiting)
            break;
        tip.Render(display);
    }
}

void CMainTips::stTip::PutInSlot(size_t nSlot)
{
    // nElapsedMs is left alone, so a tip that jumps to another slot does not start its time again.
    eState = EState::Shown;
    nSlotY = static_cast<int32_t>(nSlot) * SLOT_HEIGHT;
    dwMoveCount = 0;
    fOffset = 0;
}

bool CMainTips::stTip::Advance(int32_t nFrameMs)
{
    nElapsedMs += nFrameMs;
    // Must come before the duration is worked out, because it may set nLifeMs in this very frame.
    FollowCountdown();
    const int64_t nDurationMs = nLifeMs >= FADE_MS ? nLifeMs : USUAL_LIFE_MS;
    dwAlpha = FadeAlpha(nElapsedMs, nDurationMs, FADE_MS);
    if (eState == EState::Moving)
        Slide(nFrameMs);
    return nElapsedMs <= nDurationMs;
}

/// The tip lives as long as its countdown, but never shorter than any other tip.
void CMainTips::stTip::FollowCountdown()
{
    const auto countdown = std::ranges::find_if(segments, IsCountdown);
    if (countdown == segments.end())
        return;
    // A countdown of 600 seconds or more sets no life here, so the tip gets the usual one.
    if (nLifeMs == 0 && countdown->nId < LONGEST_COUNTDOWN_SECONDS)
        nLifeMs = int64_t{countdown->nId} * 1000;
    if (SecondsLeft(*countdown) > 0)
        return;
    // A countdown also runs while its tip waits. One of 10 seconds that waited 4 reaches 0 after
    // about 5001 ms on show; its life of 10000 is then cut to 5501, just enough to fade out.
    if (nElapsedMs < USUAL_LIFE_MS)
        nLifeMs = USUAL_LIFE_MS;
    else if (nLifeMs > nElapsedMs + 1000)
        nLifeMs = nElapsedMs + FADE_MS;
}

void CMainTips::stTip::Slide(int32_t nFrameMs)
{
    const float fStep =
        nFrameMs > 0 ? static_cast<float>(nFrameMs) * SLIDE_PIXELS_PER_SECOND / 1000 : SLIDE_PIXELS_WITHOUT_TIME;
    // A frame of 16 ms moves the tip 0.8 pixels, so one slot of 25 takes half a second. The limit
    // keeps it from sliding past its new slot.
    fOffset = std::min(fOffset + fStep, static_cast<float>(dwMoveCount * SLOT_HEIGHT));
    if (fOffset >= static_cast<float>(nSlotY)) {
        eState = EState::Shown;
        fOffset = static_cast<float>(nSlotY);
    }
}

int64_t CMainTips::stTip::SecondsLeft(const stRichSegment& countdown) const
{
    // Rounds down: a countdown from 10 shows 9 after the first 16 ms and 0 from 9001 ms on.
    return std::max<int64_t>((int64_t{countdown.nId} * 1000 - nTotalMs) / 1000, 0);
}

bool CMainTips::stTip::IsCountingDown() const
{
    return std::ranges::any_of(
        segments, [&](const stRichSegment& segment) { return IsCountdown(segment) && SecondsLeft(segment) > 0; });
}

void CMainTips::stTip::Render(IDisplay& display) const
{
    // Shared by all countdowns of the tip, so a view from textOf holds only until the next call;
    // each is used up before that.
    char szSeconds[12];
    const auto textOf = [&](const stRichSegment& segment) -> std::string_view {
        if (!IsCountdown(segment))
            return segment.strText;
        SafeSprintf(szSeconds, sizeof(szSeconds), "%d", static_cast<int32_t>(SecondsLeft(segment)));
        return szSeconds;
    };

    int32_t nBytes = 0;
    for (const stRichSegment& segment : segments)
        nBytes += static_cast<int32_t>(textOf(segment).size());

    // The line is centred by its bytes, two of them counting as one TIP_FONT_SIZE, so all segments
    // are measured before the first is drawn.
    stPoint at{(display.GetWidth() - nBytes / 2 * TIP_FONT_SIZE) / 2,
               static_cast<int32_t>(static_cast<float>(TOP + nSlotY) - fOffset)};
    for (const stRichSegment& segment : segments) {
        const std::string_view text = textOf(segment);
        DrawOutlined(display, at, text.data(), segment.dwColour, dwAlpha);
        at.nX += static_cast<int32_t>(text.size()) * TIP_BYTE_WIDTH;
    }
}
