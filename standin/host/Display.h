#pragma once

#include "standin/graphix/Canvas.h"
#include "standin/host/HostModule.h"
#include "standin/host/Recording.h"

#include <map>
#include <set>

struct stDrawCall {
    enum class Kind { Fill, Text, Image, Clip, ResetClip, Viewport };

    Kind kind;
    int32_t x = 0; ///< as the caller gave it; an image's handle point is not taken off
    int32_t y = 0;
    int32_t nWidth = 0; ///< an image's own, before scaling
    int32_t nHeight = 0;
    uint32_t dwColour = 0;
    std::string text; ///< an image's path

    // Texts only
    int32_t nFontSize = 0;
    int32_t nFont = 0;
    uint32_t dwStyle = 0;

    // Images only
    int32_t nFrame = 0;
    int32_t nBlend = 0;
    float fScale = 1;
    int32_t nHandleX = 0;
    int32_t nHandleY = 0;
};

/// "Display": records what is drawn on it, and keeps count of the images that Graphix2 has made for it.
class CDisplay : public THostModule<ICanvas> {
public:
    uint16_t nWidth = 1024;
    uint16_t nHeight = 768;
    int32_t nDriverType = 0;
    bool bWorldVisible = true;
    bool bTextBlend = false;
    bool bVerticalSync = false;
    int32_t nOpenScenes = 0; ///< begun and not ended
    int32_t nOpenTexts = 0;
    int32_t nScenes = 0; ///< ended
    int32_t nFlushes = 0;

    /// Since the host's last frame began.
    TRecord<stDrawCall> draws;

    stImageShape defaultShape;
    std::map<std::string, stImageShape> shapes; ///< by path
    std::set<std::string> missingImages;        ///< paths that fail
    bool bRefusesImages = false;
    TRecord<std::string> imageRequests; ///< the paths asked for, failed ones included; "" for bytes

    ~CDisplay();

    /// The images that have not been released, oldest first.
    const std::vector<stImageState*>& LiveImages() const { return m_Images; }

    std::vector<stDrawCall> DrawsOf(stDrawCall::Kind kind) const;
    std::vector<std::string> DrawnTexts() const { return TextsOf(stDrawCall::Kind::Text); }
    std::vector<std::string> DrawnImages() const { return TextsOf(stDrawCall::Kind::Image); }

    /// The recorded calls as a picture, in UTF-8. An image is a box labelled with its file name.
    std::string ToSvg() const;

    uint16_t GetWidth() override { return nWidth; }
    uint16_t GetHeight() override { return nHeight; }
    int32_t GetDriverType() override { return nDriverType; }
    void SetWorldVisible(bool bVisible) override { bWorldVisible = bVisible; }
    void SetTextBlend(bool bBlend) override { bTextBlend = bBlend; }
    void SetVerticalSync(bool bOn) override { bVerticalSync = bOn; }
    void BeginScene() override { ++nOpenScenes; }
    void EndScene() override;
    void BeginText() override { ++nOpenTexts; }
    void EndText() override { --nOpenTexts; }
    void Flush() override { ++nFlushes; }
    void SetViewport(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void SetClip(int32_t x, int32_t y, int32_t w, int32_t h) override;
    void ResetClip() override;
    void FillRect(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t dwColour) override;
    void DrawString(int32_t x, int32_t y, int32_t w, int32_t h, const char* pszText, int32_t nFontSize, int32_t nFont,
                    uint32_t dwColour, uint32_t dwStyle) override;

private:
    bool AdoptImage(stImageState& image) override;
    void ForgetImage(const stImageState& image) override { std::erase(m_Images, &image); }
    void DrawImage(const stImageState& image, const stImagePlacement& placement) override;

    std::vector<std::string> TextsOf(stDrawCall::Kind kind) const;

    std::vector<stImageState*> m_Images;
};
