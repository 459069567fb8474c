#pragma once

#include "host/IImage.h"
#include "playcore/GameHost.h"

#include <vector>

/// The credits: their lines, layout and pictures, and where their scroll stands. The host draws them.
class CCreditRoll : public CSingleton<CCreditRoll> {
public:
    struct stLine {
        std::string strText;
        int32_t nNumber = 0;
        bool bShown = false;
    };

    struct stLayout {
        int32_t nStartX = 0;
        int32_t nStartY = 0;
        int32_t nWidth = 0;
        int32_t nHeight = 0;
        int32_t nFont = 0;
        int32_t nFontSize = 0;
        int32_t nRed = 255;
        int32_t nGreen = 255;
        int32_t nBlue = 255;
        int32_t nAlpha = 255;
        int32_t nLineHeight = 35;
        int32_t nSpeed = 50;
        int32_t nLogoX = 0;
        int32_t nLogoY = 0;
    };

    struct stScroll {
        int32_t nOffset = 0;
        stPoint start;
        int32_t nStartTime = 0;
    };

    explicit CCreditRoll(CGameHost& host);

    /// Announces the credits once, when the interface has had some frames to build itself.
    void Update();
    int LuaRestart(lua_State* L);

    const std::vector<stLine>& GetLines() const { return m_vecLines; }
    const stLayout& GetLayout() const { return m_Layout; }
    const stScroll& GetScroll() const { return m_Scroll; }

private:
    void ReadLine(std::string_view line);

    CGameHost& m_Host;
    std::vector<stLine> m_vecLines;
    stLayout m_Layout;
    stScroll m_Scroll;
    bool m_bStarted = false;
    int32_t m_nFrames = 0;
    ImagePtr m_pBackground;
    ImagePtr m_pLogo;
};
