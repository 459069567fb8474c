/*
 * Gives callers one surface on which to frame a scene, fill areas, draw strings and limit drawing
 * to a viewport or clip. Scene and text work are each bracketed by a begin and an end call, and
 * ResetClip is the counterpart of SetClip. MakeImage also needs this object and gives null without
 * it.
 */
#pragma once

#include "kernel/IModule.h"

/// The host's drawing surface, on which images are made and texts drawn.
struct IDisplay : IModule {
    static const char* ModuleName() { return "Display"; }

    // The 16-bit result promotes to int in arithmetic, so 800 - 1024 gives -224 instead of
    // wrapping.
    virtual uint16_t GetWidth() = 0;                                                                     // slot 18
    virtual uint16_t GetHeight() = 0;                                                                    // slot 19
    virtual void BeginScene() = 0;                                                                       // slot 20
    virtual void EndScene() = 0;                                                                         // slot 21
    virtual void SetWorldVisible(bool bVisible) = 0;                                                     // slot 29
    virtual void Flush() = 0;                                                                            // slot 32
    virtual void SetViewport(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight) = 0;                 // slot 50
    virtual void ResetClip() = 0;                                                                        // slot 55
    // Takes a corner and a size, not two corners: 10, 10, 100, 50 ends at x 110, y 60.
    virtual void SetClip(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight) = 0;                     // slot 56
    virtual void FillRect(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight, uint32_t dwColour) = 0; // slot 64
    // Takes no variable arguments, unlike IChatMgr's texts, so numbers must be formatted
    // beforehand.
    virtual void DrawString(int32_t x, int32_t y, int32_t nWidth, int32_t nHeight, const char* pszText,
                            int32_t nFontSize, int32_t nFont, uint32_t dwColour, uint32_t dwStyle) = 0; // slot 68
    virtual void SetTextBlend(bool bBlend) = 0;                                                         // slot 71
    virtual void BeginText() = 0;                                                                       // slot 83
    virtual void EndText() = 0;                                                                         // slot 84
    virtual int32_t GetDriverType() = 0;                                                                // slot 85
    virtual void SetVerticalSync(bool bOn) = 0;
};
