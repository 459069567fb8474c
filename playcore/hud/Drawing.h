#pragma once

#include "host/IDisplay.h"
#include "host/IImage.h"
#include "host/Point.h"
#include "kernel/Rect.h"

// Drawing inside a control's rectangle. A null image draws nothing.

constexpr int32_t LABEL_FONT_SIZE = 12;

void DrawLabel(IDisplay& display, const stRect& rect, stPoint offset, const char* pszText, uint32_t dwColour);
void DrawAt(IImage* pImage, const stRect& rect, int64_t dx, int64_t dy);
void DrawCentred(IImage* pImage, const stRect& rect);
/// As large as fits, in its own proportions, and centred.
void DrawFitted(IImage* pImage, const stRect& rect);
/// From the top left corner, and no further than the rectangle reaches.
void DrawClipped(IDisplay& display, IImage& image, const stRect& rect);
