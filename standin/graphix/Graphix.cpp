/*
 * Makes images that hold only their state and leave the drawing to the display. The exported
 * functions check their input and go through CImage::Create, where the canvas adopts or refuses
 * the image. Drawing calls then pass the state and a placement to that canvas, until Release signs
 * the image off and deletes it.
 */
#include "kernel/ModuleFactory.h"
#include "standin/graphix/Canvas.h"

namespace {

class CImage final : public IImage {
public:
    static IImage* Create(IDisplay* pDisplay, stImageState state)
    {
        auto pImage = std::make_unique<CImage>();
        pImage->m_State = std::move(state);
        // The cast isn't checked at run time, so the display handed in must be an ICanvas. A null
        // display is refused on the next line.
        auto* pCanvas = pImage->m_State.pCanvas = static_cast<ICanvas*>(pDisplay);
        // The canvas is given the state in its final place on the heap, an address that holds
        // until Release. A refused image is freed here without a call to ForgetImage.
        return pCanvas && pCanvas->AdoptImage(pImage->m_State) ? pImage.release() : nullptr;
    }

    int32_t GetWidth() override { return m_State.shape.nWidth; }
    int32_t GetHeight() override { return m_State.shape.nHeight; }
    int32_t GetFrameCount() override { return m_State.shape.nFrames; }
    void SetScale(float fScale) override { m_State.fScale = fScale; }

    void SetHandlePoint(int32_t x, int32_t y) override
    {
        m_State.nHandleX = x;
        m_State.nHandleY = y;
    }

    void Draw(int32_t x, int32_t y, int32_t nFrame) override { DrawFrame(x, y, nFrame, 0, COLOUR_WHITE); }

    void DrawTinted(int32_t x, int32_t y, uint32_t dwColour, int32_t nFrame) override
    {
        DrawFrame(x, y, nFrame, 0, dwColour);
    }

    void DrawFrame(int32_t x, int32_t y, int32_t nFrame, int32_t nBlend, uint32_t dwColour) override
    {
        if (m_State.pCanvas)
            m_State.pCanvas->DrawImage(m_State, {x, y, nFrame, nBlend, dwColour});
    }

    void Release() override
    {
        // Must come before the delete, because the canvas is handed a reference to a member of
        // this object.
        if (m_State.pCanvas)
            m_State.pCanvas->ForgetImage(m_State);
        delete this;
    }

private:
    stImageState m_State;
};

IImage* CreateFromBytes(IDisplay* pDisplay, const void* pData, int32_t nSize, bool bStatic)
{
    if (!pData || nSize <= 0)
        return nullptr;
    // Every byte is read, so that a sanitizer sees a size that lies.
    const auto* pBytes = static_cast<const uint8_t*>(pData);
    // The bytes are copied into the state, so the caller's buffer isn't needed afterwards.
    return CImage::Create(pDisplay, {.bytes = {pBytes, pBytes + nSize}, .bStatic = bStatic});
}

} // namespace

MODULE_API IImage* CreateIImageByPath(IDisplay* pDisplay, const char* pszPath, void*, void*, int32_t bLoadNow)
{
    // A null or empty path gives null before the display is touched.
    return pszPath && *pszPath ? CImage::Create(pDisplay, {.path = pszPath, .bLoadNow = bLoadNow != 0}) : nullptr;
}

MODULE_API IImage* CreateIImageByData(IDisplay* pDisplay, const void* pData, int32_t nSize, void*, void*)
{
    return CreateFromBytes(pDisplay, pData, nSize, false);
}

MODULE_API IImage* CreateStaticIImageByData(IDisplay* pDisplay, const void* pData, int32_t nSize)
{
    return CreateFromBytes(pDisplay, pData, nSize, true);
}
