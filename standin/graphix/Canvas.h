#pragma once

#include "host/IDisplay.h"
#include "host/IImage.h"

#include <string>
#include <vector>

struct ICanvas;

struct stImageShape {
    int32_t nWidth = 64;
    int32_t nHeight = 32;
    int32_t nFrames = 1;
};

/// All that a stand-in image is. No picture is ever read or decoded.
struct stImageState {
    std::string path;           ///< empty for one made from bytes
    std::vector<uint8_t> bytes; ///< empty for one made from a path
    bool bStatic = false;
    bool bLoadNow = false;
    stImageShape shape;
    float fScale = 1;
    int32_t nHandleX = 0;
    int32_t nHandleY = 0;
    ICanvas* pCanvas = nullptr; ///< null once the display is gone
};

struct stImagePlacement {
    int32_t x;
    int32_t y;
    int32_t nFrame;
    int32_t nBlend;
    uint32_t dwColour;
};

/// What the stand-in Graphix2 needs of the display that it is handed.
struct ICanvas : IDisplay {
    /// Gives a new image its shape, or refuses it.
    virtual bool AdoptImage(stImageState& image) = 0;
    virtual void ForgetImage(const stImageState& image) = 0;
    virtual void DrawImage(const stImageState& image, const stImagePlacement& placement) = 0;
};
