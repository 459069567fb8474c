#pragma once

#include "playcore/hintcenter/TipText.h"

#include <deque>

/// The tips near the top of the screen. Each fades in and out in a slot of its own, and slides up when one above ends.
class CMainTips {
public:
    static constexpr uint32_t USUAL_SLOTS = 3;
    static constexpr uint32_t BURST_SLOTS = 5;

    void Add(RichSegments segments);
    void SetMaxShown(uint32_t dwCount) { m_dwMaxShowCountOfMainFloatTips = dwCount; }
    void Clear() { m_Tips.clear(); }
    void Update(int32_t nElapsedMs);
    void Render(IDisplay& display) const;

private:
    enum class EState { Waiting, Shown, Moving };

    struct stTip {
        RichSegments segments;
        EState eState = EState::Waiting;
        int64_t nElapsedMs = 0; ///< on show
        int64_t nTotalMs = 0;   ///< since it was queued; a countdown runs while it waits, too
        int64_t nLifeMs = 0;    ///< 0 until something sets it
        uint32_t dwAlpha = 0;
        int32_t nSlotY = 0;
        uint32_t dwMoveCount = 0; ///< slots to go up
        float fOffset = 0;        ///< pixels gone up

        void PutInSlot(size_t nSlot);
        /// False when its time is over.
        bool Advance(int32_t nFrameMs);
        void FollowCountdown();
        void Slide(int32_t nFrameMs);
        int64_t SecondsLeft(const stRichSegment& countdown) const;
        bool IsCountingDown() const;
        void Render(IDisplay& display) const;
    };

    void MakeRoom();
    void CloseGap(size_t nSlot);

    std::deque<stTip> m_Tips;
    uint32_t m_dwMaxShowCountOfMainFloatTips = USUAL_SLOTS;
};
