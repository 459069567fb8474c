#pragma once

#include "playcore/hintcenter/TipHost.h"

#include <array>

/// What the tip centre lays over the whole screen: the banner of a new map, the help picture, and the mask effect.
class CScreenOverlays {
public:
    explicit CScreenOverlays(const stTipHost& host) : m_Host(host) {}

    void LoadPictures();
    void ReleaseAll();
    void Update(int32_t nElapsedMs);

    /// False when the map has no picture.
    bool ShowBanner(int32_t nMapId);
    void HideBanner() { m_pBanner.reset(); }
    void DrawBanner() const;

    /// The picture for the display mode, over a dimmed screen.
    void DrawHelpPicture() const;

    /// Does nothing while a mask runs.
    void ShowMask(int32_t nVariant);
    void EndMaskIfFinished();

private:
    void DestroyMask();
    void AnnounceMask(bool bRuns) const;

    const stTipHost& m_Host;
    ImagePtr m_pBanner;
    int32_t m_nBannerMs = 0;
    std::array<ImagePtr, 4> m_pImages; ///< by display mode, which begins at 1
    IEffect* m_pMaskEffect = nullptr;
    int32_t m_nMaskEffectId = 0;
};
