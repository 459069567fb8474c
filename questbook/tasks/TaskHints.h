#pragma once

#include "host/IImage.h"

#include <string_view>

struct IControl;
struct stTaskHintRow;
struct stTaskHost;

/// The hint panel that some tasks open when they are accepted or submitted, and the animation in it.
class CTaskHints {
public:
    static constexpr int32_t ANIMATION_CONTROL = 68;

    explicit CTaskHints(const stTaskHost& host) : m_Host(host) {}

    void ShowAcceptHint(int32_t nTaskId);
    void ShowSubmitHint(int32_t nTaskId);
    void ShowHint(std::string_view text, double dValue);

    void Update(int32_t nElapsedMs);
    /// For the draw hook of ANIMATION_CONTROL.
    void DrawAnimation(IControl* pControl);
    void HideAnimation() { m_nAnimFrame = HIDDEN; }
    void ReleaseAnimation() { m_pAnimImage.reset(); }

private:
    static constexpr int32_t HIDDEN = -1;

    const stTaskHintRow* FindHint(int32_t nTaskId) const;

    const stTaskHost& m_Host;
    ImagePtr m_pAnimImage;
    int32_t m_nAnimFrame = HIDDEN;
    int32_t m_nAnimFrameMs = 0; ///< until the next frame
};
