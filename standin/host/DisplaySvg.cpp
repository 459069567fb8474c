/*
 * Turns the recorded drawing calls into an SVG document, in their order, so that later shapes
 * cover earlier ones. ToSvg keeps one group open throughout: a clip or its reset closes that group
 * and opens the next, and the other calls add their shapes to it. Texts pass through XmlText,
 * which converts and escapes them.
 */
#include "kernel/Text.h"
#include "platform/Files.h"
#include "standin/host/Display.h"
#include "standin/host/Utf8.h"

#include <algorithm>

namespace {

constexpr uint32_t BACKDROP_COLOUR = 0xFF28323C;
constexpr int32_t LABEL_SIZE = 10;

std::string XmlText(std::string_view gbk)
{
    std::string xml;
    // Going byte by byte works because the bytes of a multi-byte UTF-8 character are all 0x80 or
    // above.
    for (const char c : GbkToUtf8(gbk)) {
        // Quotes stay as they are, so the result suits element content, not an attribute. The cast
        // below keeps bytes from 0x80 up from counting as negative and turning into spaces, as
        // control characters do.
        if (c == '<' || c == '>' || c == '&')
            xml += Format("&#%d;", c);
        else
            xml += static_cast<uint8_t>(c) < ' ' ? ' ' : c;
    }
    return xml;
}

double Opacity(uint32_t dwColour)
{
    return (dwColour >> 24) / 255.0;
}

std::string Paint(uint32_t dwColour)
{
    // The colour 0x80FF0000 gives the fill #ff0000 and the opacity 128 / 255, written as 0.50.
    return Format("fill='#%06x' opacity='%.2f'", dwColour & 0xFFFFFF, Opacity(dwColour));
}

std::string Rect(double x, double y, double dWidth, double dHeight, const std::string& attributes)
{
    // SVG does not allow a negative width or height, so these become 0 and draw nothing.
    return Format("<rect x='%g' y='%g' width='%g' height='%g' %s/>\n", x, y, std::max(dWidth, 0.0),
                  std::max(dHeight, 0.0), attributes.c_str());
}

/// The game places a text by its top, SVG by its baseline.
std::string Text(double x, double y, int32_t nSize, uint32_t dwColour, std::string_view gbk)
{
    // A text of size 16 at y 100 gets its baseline at 100 + 14 = 114.
    constexpr double ASCENT = 0.875;
    return Format("<text x='%g' y='%g' font-size='%d' %s>%s</text>\n", x, y + nSize * ASCENT, nSize,
                  Paint(dwColour).c_str(), XmlText(gbk).c_str());
}

std::string ImageBox(const stDrawCall& call)
{
    const double dScale = call.fScale;
    // The handle point scales with the image: x 100, handle 10 and scale 2 put the left edge at
    // 80.
    const double x = call.x - call.nHandleX * dScale;
    const double y = call.y - call.nHandleY * dScale;
    const std::string_view label = call.text.empty() ? "(bytes)" : platform::FileNameOf(call.text);
    // The two opacities multiply, so the fill stays faint while the outline keeps the colour's
    // full opacity.
    return Rect(x, y, call.nWidth * dScale, call.nHeight * dScale,
                Paint(call.dwColour) + " fill-opacity='0.15' stroke='#a0b4c8'") +
           Text(x + 2, y + 2, LABEL_SIZE, call.dwColour, label);
}

std::string Shape(const stDrawCall& call)
{
    switch (call.kind) {
    case stDrawCall::Kind::Fill:
        return Rect(call.x, call.y, call.nWidth, call.nHeight, Paint(call.dwColour));
    case stDrawCall::Kind::Text:
        return Text(call.x, call.y, call.nFontSize, call.dwColour, call.text);
    case stDrawCall::Kind::Image:
        return ImageBox(call);
    // A viewport adds nothing to the picture; clips never get here, as ToSvg handles them itself.
    default:
        return {};
    }
}

/// Ends the group that holds what was drawn so far, and begins one with the new clip.
std::string ClippedGroup(const stDrawCall& call, int nClip)
{
    // Closing the old group first makes a clip replace the one before instead of intersecting with
    // it. The number keeps the ids unique within the document.
    return Format("</g>\n<clipPath id='clip%d'>%s</clipPath>\n<g clip-path='url(#clip%d)'>\n", nClip,
                  Rect(call.x, call.y, call.nWidth, call.nHeight, "").c_str(), nClip);
}

} // namespace

std::string CDisplay::ToSvg() const
{
    // Preserving space keeps runs of blanks in the texts from collapsing.
    std::string svg = Format("<svg xmlns='http://www.w3.org/2000/svg' width='%d' height='%d' xml:space='preserve' "
                             "font-family='SimSun, monospace'>\n<g>\n",
                             nWidth, nHeight);
    svg += Rect(0, 0, nWidth, nHeight, Paint(BACKDROP_COLOUR));
    int nClips = 0;
    for (const stDrawCall& call : draws) {
        if (call.kind == stDrawCall::Kind::Clip)
            svg += ClippedGroup(call, ++nClips);
        else if (call.kind == stDrawCall::Kind::ResetClip)
            svg += "</g>\n<g>\n";
        else
            svg += Shape(call);
    }
    return svg + "</g>\n</svg>\n";
}
