/*
 * Picks, loads and draws the pictures of the loading screen. The two path functions turn a map or
 * zone number into the name of a background file, and LoadPictures takes such a name and fills the
 * four images. Draw needs all four; it centres them across the screen and sets all but the
 * background at fixed heights above the bottom edge.
 */
#include "entrygate/loading/LoadingPictures.h"

#include "host/IActorMgr.h"
#include "host/IDevice.h"
#include "host/IDisplay.h"
#include "host/IVFile.h"
#include "kernel/Scramble.h"
#include "kernel/Text.h"

namespace {

// The beginners' villages are copies of map 1, and the arenas share a picture.
constexpr int64_t FIRST_VILLAGE = 901;
constexpr int64_t LAST_VILLAGE = 904;
constexpr int64_t VILLAGE_PICTURE = 1;
constexpr int64_t ARENAS[] = {9909988, 9919989, 9929990, 9939991, 9989996};
constexpr int64_t ARENA_PICTURE = 9999997;

// From the bottom of the screen.
constexpr int32_t FRAME_RISE = 170;
constexpr int32_t BAR_RISE = 145;
constexpr int32_t FILL_RISE = 127;
constexpr int32_t FILL_INSET = 22;
constexpr int32_t FILL_HEIGHT = 44;

constexpr int32_t TIP_FONT_SIZE = 12;
constexpr uint32_t TIP_STYLE = 0x200005;

const char* DefaultBackground(int32_t nDisplayMode)
{
    if (nDisplayMode == DISPLAY_MODE_1280x800)
        return Unscramble(SCRAMBLED("res\\loading\\default_1280x800.jpg"));
    if (nDisplayMode == DISPLAY_MODE_1024x576)
        return Unscramble(SCRAMBLED("res\\loading\\default_1024x576.jpg"));
    return Unscramble(SCRAMBLED("res\\loading\\default_1024x768.jpg"));
}

} // namespace

std::string MapBackgroundPath(int32_t nMapNumber, int32_t nMapGroup)
{
    // The group is widened before the multiplication, so a large group cannot overflow 32 bits.
    // The sum then picks the picture: 902 lies within 901 to 904 and gives map1.jpg, 9919989 is
    // one of the arenas and gives map9999997.jpg, and any other number names its own file.
    int64_t nPicture = nMapNumber + int64_t{nMapGroup} * MAPS_PER_GROUP;
    if (nPicture >= FIRST_VILLAGE && nPicture <= LAST_VILLAGE)
        nPicture = VILLAGE_PICTURE;
    else if (std::ranges::count(ARENAS, nPicture) != 0)
        nPicture = ARENA_PICTURE;
    return Format(Unscramble(SCRAMBLED("res\\loading\\map%s.jpg")), std::to_string(nPicture).c_str());
}

std::string ZoneBackgroundPath(int32_t nZone)
{
    return Format(Unscramble(SCRAMBLED("res\\loading\\zone%d.jpg")), nZone);
}

void CLoadingPictures::LoadPictures(IDisplay* pDisplay, IDevice* pDevice, IVFile* pFiles,
                                    const std::string& strBackground)
{
    // Empties all four first, so a picture that is not set below stays missing instead of being
    // left over from the previous load. With neither pFiles nor pDevice there is no background,
    // and Draw then shows nothing.
    Release();
    m_pImgFill = MakeImage(pDisplay, Unscramble(SCRAMBLED("res\\loading\\fill.tga")), true);
    m_pImgBar = MakeImage(pDisplay, Unscramble(SCRAMBLED("res\\loading\\bar.tga")), true);
    m_pImgFrame = MakeImage(pDisplay, Unscramble(SCRAMBLED("res\\loading\\frame.tga")), true);
    if (pFiles && pFiles->Exists(strBackground.c_str(), VFILE_ANYWHERE))
        m_pImgBackground = MakeImage(pDisplay, strBackground.c_str());
    else if (pDevice)
        m_pImgBackground = MakeImage(pDisplay, DefaultBackground(pDevice->GetDisplayMode()), true);
}

void CLoadingPictures::Draw(IDisplay& display, IDevice& device, stBarFill fill, const std::string& strTip) const
{
    if (!m_pImgFill || !m_pImgBar || !m_pImgFrame || !m_pImgBackground)
        return;
    const int32_t nWidth = device.GetWidth();
    const int32_t nHeight = device.GetHeight();
    const auto centred = [&](const ImagePtr& pImage) { return (nWidth - pImage->GetWidth()) / 2; };

    display.BeginScene();
    display.FillRect(0, 0, nWidth, nHeight, COLOUR_BLACK);
    m_pImgBackground->Draw(centred(m_pImgBackground), (nHeight - m_pImgBackground->GetHeight()) / 2, 0);
    m_pImgFrame->Draw(centred(m_pImgFrame), nHeight - FRAME_RISE, 0);
    display.DrawString(centred(m_pImgFrame), nHeight - FRAME_RISE, m_pImgFrame->GetWidth(), m_pImgFrame->GetHeight(),
                       strTip.c_str(), TIP_FONT_SIZE, 0, COLOUR_WHITE, TIP_STYLE);
    m_pImgBar->Draw(centred(m_pImgBar), nHeight - BAR_RISE, 0);
    if (fill.nValue > 0) {
        const int32_t x = centred(m_pImgBar) + FILL_INSET;
        // The value can exceed the maximum, because CLoadingProgress holds it up while its maximum
        // shrinks, so it is cut to nMax first. For a bar 600 wide, 30 of 60 gives 300, and 90 of
        // 60 gives the full 600.
        const int64_t nFilled = m_pImgBar->GetWidth() * std::min<int64_t>(fill.nValue, fill.nMax) / fill.nMax;
        // The clip rectangle widens with the progress while the fill image is drawn from the same
        // corner each time, so the image is uncovered rather than stretched.
        display.SetClip(x, nHeight - FILL_RISE, static_cast<int32_t>(nFilled), FILL_HEIGHT);
        m_pImgFill->Draw(x, nHeight - FILL_RISE, 0);
        display.ResetClip();
    }
    display.Flush();
    display.EndScene();
}
