#pragma once

// A colour has three spellings: its ARGB value, its index in the palette, which the bracket mark-up uses, and the
// number of the UI's inline code "/Cnn".

#include "playcore/hintcenter/RichText.h"

uint32_t DefaultColour(ERichMode eMode);

/// The mode's default for an index that is not from nLowestIndex to 19.
uint32_t PaletteColour(int32_t nIndex, ERichMode eMode, int32_t nLowestIndex = 1);

int32_t IndexOfInlineCode(int32_t nNumber);

/// The inline code for a palette index, or for an ARGB value of the palette.
std::string InlineCodeOf(uint32_t dwIndexOrColour, ERichMode eMode);
