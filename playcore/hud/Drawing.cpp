/*
 * Draws labels and images relative to a rectangle. DrawCentred and DrawFitted work out an offset
 * and leave the drawing to DrawAt, which skips a null image.
 */
#include "playcore/hud/Drawing.h"

#include "kernel/Lua.h"
#include "playcore/Clamped.h"

void DrawLabel(IDisplay& display, const stRect& rect, stPoint offset, const char* pszText, uint32_t dwColour)
{
    constexpr uint32_t LABEL_STYLE = 5;
    const stPoint at = Moved({rect.nX, rect.nY}, offset.nX, offset.nY);
    display.DrawString(at.nX, at.nY, rect.nWidth, rect.nHeight, pszText, LABEL_FONT_SIZE, 0, dwColour, LABEL_STYLE);
}

void DrawAt(IImage* pImage, const stRect& rect, int64_t dx, int64_t dy)
{
    const stPoint at = Moved({rect.nX, rect.nY}, dx, dy);
    if (pImage)
        pImage->Draw(at.nX, at.nY, 0);
}

void DrawCentred(IImage* pImage, const stRect& rect)
{
    // Widened to 64 bits so that the subtraction cannot overflow. An image 100 wide in a room of
    // 60 gets -20 and sticks out equally on both sides.
    if (pImage)
        DrawAt(pImage, rect, (int64_t{rect.nWidth} - pImage->GetWidth()) / 2,
               (int64_t{rect.nHeight} - pImage->GetHeight()) / 2);
}

void DrawFitted(IImage* pImage, const stRect& rect)
{
    // The sizes are divisors below, so zero must not pass.
    if (!pImage || pImage->GetWidth() <= 0 || pImage->GetHeight() <= 0)
        return;
    const auto fWidth = static_cast<float>(pImage->GetWidth());
    const auto fHeight = static_cast<float>(pImage->GetHeight());
    const auto fRoomX = static_cast<float>(rect.nWidth);
    const auto fRoomY = static_cast<float>(rect.nHeight);
    // The smaller ratio keeps the whole image inside: 200 by 100 in a 100 by 100 room scales by
    // 0.5 and is moved down by 25.
    const float fScale = std::min(fRoomX / fWidth, fRoomY / fHeight);

    // The image is borrowed, so its scale is put back.
    pImage->SetScale(fScale);
    DrawAt(pImage, rect, SaturatedInt((fRoomX - fWidth * fScale) / 2), SaturatedInt((fRoomY - fHeight * fScale) / 2));
    pImage->SetScale(1);
}

void DrawClipped(IDisplay& display, IImage& image, const stRect& rect)
{
    display.SetClip(rect.nX, rect.nY, rect.nWidth, rect.nHeight);
    image.Draw(rect.nX, rect.nY, 0);
    // Without this, later drawing would stay confined to the rectangle.
    display.ResetClip();
}
