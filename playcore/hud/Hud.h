/*
 * Ties the drawing helpers to one host and routes the draw hook to them, with settings and the
 * question borrowed from outside.
 */
#pragma once

#include "host/IImage.h"
#include "playcore/hud/HeadIcons.h"
#include "playcore/hud/HeroPreview.h"
#include "playcore/hud/PlaceLine.h"

class CCheatingAuth;
class CSystemConfig;

/// Draws those controls of the interface that the scripts cannot.
class CHud : public CSingleton<CHud> {
public:
    CHud(CGameHost& host, const CSystemConfig& settings, const CCheatingAuth& question);

    void RegisterHooks();

private:
    /// 1 leaves out the control's own drawing.
    int32_t OnDrawControl(stControlRecord& record, IControl* pControl);
    int32_t DrawHeroControl(int32_t nControl, const stRect& rect);
    void DrawPlainControl(int32_t nControl, IControl& control, const stRect& rect, IDisplay& display);
    void DrawBar(IDisplay& display, stRect rect, int32_t nPercent);

    // Must stay above the icons and the place line: members are initialised in the order of
    // declaration, and both take this reference.
    CGameHost& m_Host;
    // Held by reference, as is the question, so both objects must outlive this one.
    const CSystemConfig& m_Settings;
    const CCheatingAuth& m_Question;
    CHeadIcons m_Icons{m_Host};
    CPlaceLine m_PlaceLine{m_Host};
    CHeroPreview m_Preview;
    ImagePtr m_pBarImage;
};
