/*
 * Keeps and draws three independent full-screen layers, using the services in the shared host. The
 * banner is a picture with a countdown that Update runs and DrawBanner reads. The help pictures
 * are loaded once and chosen by display mode at each draw. The mask is an effect that runs by
 * itself: ShowMask starts it, EndMaskIfFinished has to be called repeatedly to notice its end, and
 * the UI is told of both.
 */
#include "playcore/hintcenter/ScreenOverlays.h"

#include "kernel/Text.h"

namespace {

constexpr int32_t BANNER_SHOWN_MS = 5000;
constexpr int32_t INSTANCE_BANNER_MS = 8000; // the loading screen covers the first three seconds
constexpr int32_t BANNER_RISE = 150;
constexpr uint32_t COLOUR_DIMMED = 0xCC000000;

constexpr const char* MASK_EFFECTS[] = {SCRAMBLED("TX60_11001.eff"), SCRAMBLED("TX60_11002.eff"),
                                        SCRAMBLED("TX60_11001.eff")};

} // namespace

void CScreenOverlays::LoadPictures()
{
    m_pImages[DISPLAY_MODE_1024x768] =
        MakeImage(m_Host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\help\\1024x768.gsa")));
    m_pImages[DISPLAY_MODE_1280x800] =
        MakeImage(m_Host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\help\\1280x800.gsa")));
    m_pImages[DISPLAY_MODE_1024x576] =
        MakeImage(m_Host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\help\\1024x576.gsa")));
}

void CScreenOverlays::ReleaseAll()
{
    HideBanner();
    m_pImages = {};
    DestroyMask();
}

// The banner

bool CScreenOverlays::ShowBanner(int32_t nMapId)
{
    m_nBannerMs = nMapId < MAPS_PER_GROUP ? BANNER_SHOWN_MS : INSTANCE_BANNER_MS;
    HideBanner();
    m_pBanner = MakeImage(m_Host.pDisplay,
                          Format(Unscramble(SCRAMBLED("res\\uires\\mapname\\%d.gsa")), MapFileNumber(nMapId)).c_str());
    return m_pBanner != nullptr;
}

void CScreenOverlays::Update(int32_t nElapsedMs)
{
    // A step longer than the time left makes the counter negative, and the next call hides the
    // banner: 40 ms left and a step of 50 give -10.
    if (m_nBannerMs <= 0 || m_nBannerMs == nElapsedMs)
        HideBanner();
    else
        m_nBannerMs -= nElapsedMs;
}

void CScreenOverlays::DrawBanner() const
{
    IDevice* pDevice = m_Host.pDevice;
    // A banner that starts at 8000 stays hidden until its counter falls below 5000. One that
    // starts at 5000 appears after the first Update with time in it.
    if (m_pBanner && pDevice && m_nBannerMs < BANNER_SHOWN_MS)
        m_pBanner->Draw((pDevice->GetWidth() - m_pBanner->GetWidth()) / 2,
                        (pDevice->GetHeight() - m_pBanner->GetHeight()) / 2 - BANNER_RISE, 0);
}

// The help picture

void CScreenOverlays::DrawHelpPicture() const
{
    IDevice* pDevice = m_Host.pDevice;
    // A negative mode becomes a huge unsigned number, which the range test rejects.
    const auto nMode = static_cast<size_t>(pDevice ? pDevice->GetDisplayMode() : 0);
    if (!pDevice || nMode >= m_pImages.size() || !m_pImages[nMode])
        return;
    m_Host.pDisplay->FillRect(0, 0, pDevice->GetWidth(), pDevice->GetHeight(), COLOUR_DIMMED);
    m_pImages[nMode]->DrawFrame(0, 0, 0, 0, COLOUR_WHITE);
}

// The mask

void CScreenOverlays::ShowMask(int32_t nVariant)
{
    constexpr float SCALE_AT_1024x768 = 4;

    // All three services are required up front because the steps below, and later DestroyMask and
    // AnnounceMask, use them without a test.
    if (!m_Host.pEffects || !m_Host.pGameUI || !m_Host.pPlayCore || m_pMaskEffect || nVariant < 0 ||
        nVariant >= std::ssize(MASK_EFFECTS))
        return;
    m_pMaskEffect = m_Host.pEffects->CreateEffect(Unscramble(MASK_EFFECTS[nVariant]), nullptr, -1, 0, 0, 100);
    if (!m_pMaskEffect)
        return;

    int32_t anSize[2] = {};
    m_Host.pPlayCore->GetWindowSize(anSize);
    // Each axis is scaled by itself so that the effect covers any window: 1280 by 800 gives 5 and
    // about 4.17.
    m_pMaskEffect->SetScale(SCALE_AT_1024x768 * static_cast<float>(anSize[0]) / 1024,
                            SCALE_AT_1024x768 * static_cast<float>(anSize[1]) / 768);
    m_nMaskEffectId = m_Host.pEffects->Place(m_pMaskEffect, anSize[0] / 2, anSize[1] / 2, true);
    AnnounceMask(true);
}

void CScreenOverlays::EndMaskIfFinished()
{
    if (!m_pMaskEffect || !m_pMaskEffect->IsFinished())
        return;
    // The mask is destroyed before the event, so a handler that asks for a new mask is not refused
    // by ShowMask.
    DestroyMask();
    AnnounceMask(false);
}

void CScreenOverlays::DestroyMask()
{
    // A mask exists only if the effect manager did when it was made. Clearing both fields makes a
    // second call do nothing.
    if (m_pMaskEffect)
        m_Host.pEffects->Destroy(m_nMaskEffectId);
    m_pMaskEffect = nullptr;
    m_nMaskEffectId = 0;
}

void CScreenOverlays::AnnounceMask(bool bRuns) const
{
    m_Host.pGameUI->FireUIEvent(UIE_OnScreenMaskEffect, Unscramble(SCRAMBLED("%d")), bRuns);
}
