#pragma once

#include "playcore/hintcenter/RichText.h"
#include "playcore/hintcenter/TipHost.h"

#include <deque>

struct stNoticeItem {
    int32_t nIconKind = 0;
    int32_t nIconId = 0;
    std::string strLabel;
    RichSegments segments;
    int32_t nHoldMs = 1500;
    float fRevealSpeed = 20.0F; ///< bytes a second
    float fFadeSpeed = 2.0F;    ///< of the whole alpha, a second
};

/// The notice bar. For one notice after the other its window fades in, reveals the text, holds it and fades out.
class CScrollNotice {
public:
    explicit CScrollNotice(const stTipHost& host) : m_Host(host) {}

    void Add(stNoticeItem item) { m_Items.push_back(std::move(item)); }
    void Update(int32_t nElapsedMs);
    void DrawIcon(const stDrawItem& place) const;
    void DrawLine(const stDrawItem& place) const;

private:
    enum class EPhase { Opening, FadingIn, Revealing, Holding, FadingOut, Done };

    /// How far the front notice has come.
    struct stShowing {
        EPhase ePhase = EPhase::Opening;
        IImage* pIcon = nullptr;
        float fAlpha = 0;
        float fRevealed = 0; ///< bytes
        int64_t nHeldMs = 0;
    };

    void Open(const stNoticeItem& item);
    void Advance(const stNoticeItem& item, int32_t nElapsedMs);
    uint32_t GetAlpha() const;

    const stTipHost& m_Host;
    std::deque<stNoticeItem> m_Items;
    stShowing m_Showing;
};
