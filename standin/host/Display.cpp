/*
 * Appends drawing calls to one list in the order they came, and answers queries from that list.
 * Images are tracked by pointer: AdoptImage gives one its shape and adds it, ForgetImage takes it
 * out. Scenes, texts and flushes are merely counted.
 */
#include "standin/host/Display.h"

#include <algorithm>
#include <iterator>

using enum stDrawCall::Kind;

CDisplay::~CDisplay()
{
    // An image may outlive the display and must not keep a pointer to it.
    for (stImageState* pImage : m_Images)
        pImage->pCanvas = nullptr;
}

std::vector<stDrawCall> CDisplay::DrawsOf(stDrawCall::Kind kind) const
{
    // Copies, so the result survives the clearing of the list at the next frame.
    std::vector<stDrawCall> found;
    std::copy_if(draws.begin(), draws.end(), std::back_inserter(found),
                 [&](const stDrawCall& call) { return call.kind == kind; });
    return found;
}

std::vector<std::string> CDisplay::TextsOf(stDrawCall::Kind kind) const
{
    std::vector<std::string> texts;
    for (const stDrawCall& call : DrawsOf(kind))
        texts.push_back(call.text);
    return texts;
}

void CDisplay::EndScene()
{
    // Falls below 0 when more scenes are ended than begun.
    --nOpenScenes;
    ++nScenes;
}

void CDisplay::SetViewport(int32_t x, int32_t y, int32_t w, int32_t h)
{
    draws.Add(Viewport, x, y, w, h);
}

void CDisplay::SetClip(int32_t x, int32_t y, int32_t w, int32_t h)
{
    draws.Add(Clip, x, y, w, h);
}

void CDisplay::ResetClip()
{
    // Qualified, because the bare name would mean this method.
    draws.Add(stDrawCall::Kind::ResetClip);
}

void CDisplay::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t dwColour)
{
    draws.Add(Fill, x, y, w, h, dwColour);
}

void CDisplay::DrawString(int32_t x, int32_t y, int32_t w, int32_t h, const char* pszText, int32_t nFontSize,
                          int32_t nFont, uint32_t dwColour, uint32_t dwStyle)
{
    draws.Add(Text, x, y, w, h, dwColour, pszText, nFontSize, nFont, dwStyle);
}

bool CDisplay::AdoptImage(stImageState& image)
{
    imageRequests.Add(image.path);
    // A refused image keeps its shape as it was and does not join the live ones.
    if (bRefusesImages || missingImages.contains(image.path))
        return false;
    const auto it = shapes.find(image.path);
    image.shape = it != shapes.end() ? it->second : defaultShape;
    m_Images.push_back(&image);
    return true;
}

void CDisplay::DrawImage(const stImageState& image, const stImagePlacement& placement)
{
    // With recording off, this spares copying the path for each image drawn.
    if (!CRecording::IsOn())
        return;
    // Position, handle point and scale are stored apart; ToSvg combines them.
    draws.push_back({.kind = Image,
                     .x = placement.x,
                     .y = placement.y,
                     .nWidth = image.shape.nWidth,
                     .nHeight = image.shape.nHeight,
                     .dwColour = placement.dwColour,
                     .text = image.path,
                     .nFrame = placement.nFrame,
                     .nBlend = placement.nBlend,
                     .fScale = image.fScale,
                     .nHandleX = image.nHandleX,
                     .nHandleY = image.nHandleY});
}
