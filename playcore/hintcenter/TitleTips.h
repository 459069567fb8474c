#pragma once

#include "playcore/hintcenter/TipHost.h"

#include <deque>
#include <string>

/// The tips that scroll, one after the other, through the title of the game's window.
class CTitleTips {
public:
    explicit CTitleTips(const stTipHost& host) : m_Host(host) {}
    /// Gives the window its own title back.
    ~CTitleTips();
    CTitleTips(const CTitleTips&) = delete;
    CTitleTips& operator=(const CTitleTips&) = delete;

    void Add(std::string strText) { m_Tips.push_back({std::move(strText)}); }
    void Update(int32_t nElapsedMs);
    void Render();

private:
    struct stTip {
        std::string strText;
        bool bActive = false;
        int64_t nElapsedMs = 0;
        int64_t nLifeMs = 0; ///< 0 until it is first shown, so that a tip waits while nothing is drawn
    };

    void WriteTitle(std::string_view title);
    void RestoreTitle();

    const stTipHost& m_Host;
    std::deque<stTip> m_Tips;
    std::string m_strTitle; ///< as last written
    bool m_bTitleShowsTip = false;
};
