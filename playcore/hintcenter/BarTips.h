#pragma once

// The two bars on which tips are shown one after the other.

#include "kernel/Rect.h"
#include "playcore/hintcenter/TipText.h"

#include <deque>

/// A bar's backdrop, which has a size even when its picture is missing.
class CBarPicture {
public:
    explicit CBarPicture(stPoint usualSize) : m_UsualSize(usualSize) {}

    void Load(IDisplay* pDisplay, const char* pszPath) { m_pImage = MakeImage(pDisplay, pszPath); }
    stPoint GetSize() const { return m_pImage ? stPoint{m_pImage->GetWidth(), m_pImage->GetHeight()} : m_UsualSize; }
    /// Draws it in the middle of the screen's width, and gives its place.
    stRect Draw(IDisplay& display, int32_t y) const;

private:
    ImagePtr m_pImage;
    stPoint m_UsualSize;
};

/// Which of the marquee's tips are left undrawn.
enum class EMarqueeFilter { ShowAll = 0, HideRising = 1, HideCrossing = 2 };

/// Near the top: a tip either rises into the bar, rests and rises out, or crosses it from right to left.
class CMarqueeTips {
public:
    void Add(RichSegments segments, bool bRises) { m_Tips.push_back({std::move(segments), bRises}); }
    /// The size says how far a tip has to go.
    void Update(int32_t nElapsedMs, stPoint barSize);
    void Render(IDisplay& display, const CBarPicture& picture, EMarqueeFilter eFilter) const;

private:
    struct stTip {
        RichSegments segments;
        bool bRises = false;
        int64_t nElapsedMs = 0;
        int64_t nOffset = 0;
        uint32_t dwAlpha = 0;
    };

    std::deque<stTip> m_Tips;
};

/// Near the bottom: a tip fades in, stays and fades out.
class CBottomTips {
public:
    /// 0 seconds is the usual time.
    void Add(RichSegments segments, int32_t nSeconds);
    void Update(int32_t nElapsedMs);
    void Render(IDisplay& display, const CBarPicture& picture, int32_t nScreenHeight) const;

private:
    struct stTip {
        RichSegments segments;
        int64_t nDurationMs = 0;
        bool bActive = false;
        int64_t nElapsedMs = 0;
        uint32_t dwAlpha = 0;
    };

    std::deque<stTip> m_Tips;
};
