#pragma once

#include "entrygate/loading/LoadingProgress.h"
#include "host/IImage.h"

#include <string>

struct IDevice;
struct IVFile;

std::string MapBackgroundPath(int32_t nMapNumber, int32_t nMapGroup);
std::string ZoneBackgroundPath(int32_t nZone);

/// The loading screen's four pictures, and their places.
class CLoadingPictures {
public:
    /// A background that the game's files lack gives way to the one for the display mode.
    void LoadPictures(IDisplay* pDisplay, IDevice* pDevice, IVFile* pFiles, const std::string& strBackground);
    void Release() { *this = {}; }
    /// Draws a whole frame of its own, because the host draws none while it loads. Nothing while a picture is missing.
    void Draw(IDisplay& display, IDevice& device, stBarFill fill, const std::string& strTip) const;

private:
    ImagePtr m_pImgFill;
    ImagePtr m_pImgBar;
    ImagePtr m_pImgFrame;
    ImagePtr m_pImgBackground;
};
