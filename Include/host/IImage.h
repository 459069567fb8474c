#pragma once

#include <cstdint>
#include <memory>

struct IDisplay;

constexpr uint32_t COLOUR_WHITE = 0xFFFFFFFF;
constexpr uint32_t COLOUR_BLACK = 0xFF000000;

/// An ARGB colour with its alpha replaced.
constexpr uint32_t WithAlpha(uint32_t dwColour, uint32_t dwAlpha)
{
    return dwAlpha << 24 | (dwColour & 0xFFFFFF);
}

/// A picture of the image library. It is drawn with its handle point, at first its top left corner, at (x, y).
struct IImage {
    virtual int32_t GetWidth() = 0;  // slot 1
    virtual int32_t GetHeight() = 0; // slot 2
    virtual int32_t GetFrameCount() = 0;
    virtual void DrawTinted(int32_t x, int32_t y, uint32_t dwColour, int32_t nFrame) = 0; // slot 5
    virtual void Draw(int32_t x, int32_t y, int32_t nFrame) = 0;                          // slot 6
    virtual void SetScale(float fScale) = 0;                                              // slot 9
    virtual void SetHandlePoint(int32_t x, int32_t y) = 0;
    virtual void Release() = 0;                                                                          // slot 14
    virtual void DrawFrame(int32_t x, int32_t y, int32_t nFrame, int32_t nBlend, uint32_t dwColour) = 0; // slot 16
};

// The exports of Graphix2. Each gives null when the picture cannot be made.
extern "C" {
IImage* CreateIImageByPath(IDisplay* pDisplay, const char* pszPath, void* pPalette, void* pOwner, int32_t bLoadNow);
IImage* CreateIImageByData(IDisplay* pDisplay, const void* pData, int32_t nSize, void* pPalette, void* pOwner);
IImage* CreateStaticIImageByData(IDisplay* pDisplay, const void* pData, int32_t nSize);
}

/// Deleter for the host's objects that are given back through their own Release.
struct stReleaser {
    template <class T>
    void operator()(T* pObject) const
    {
        pObject->Release();
    }
};

using ImagePtr = std::unique_ptr<IImage, stReleaser>;

/// Null without a display, or when the picture cannot be made.
inline ImagePtr MakeImage(IDisplay* pDisplay, const char* pszPath, bool bLoadNow = false)
{
    return ImagePtr(pDisplay ? CreateIImageByPath(pDisplay, pszPath, nullptr, nullptr, bLoadNow) : nullptr);
}
