#pragma once

#include "playcore/hintcenter/TipHost.h"

#include <array>
#include <deque>
#include <string>

struct stShowOffItem {
    std::string strText;
    int64_t nDurationMs = 0; ///< only counts while another is waiting
    int32_t nValue = 0;      ///< chooses the effects; 0 for none
    int64_t nElapsedMs = 0;
    int32_t nWidth = 0;
    bool bOpened = false;
};

/// The banner that a player's boast scrolls through, from right to left. The scripts open and close its window.
class CShowOffBar {
public:
    explicit CShowOffBar(const stTipHost& host) : m_Host(host) {}

    void Add(stShowOffItem item) { m_Items.push_back(std::move(item)); }
    /// Drops the entries and their effects without telling the scripts.
    void Clear();
    int32_t Count() const { return static_cast<int32_t>(m_Items.size()); }
    void Update(int32_t nElapsedMs);
    /// Keeps the effects in the middle of the window; false without the effects module.
    bool Draw(const stDrawItem& place) const;

private:
    /// False when the script has had the banner cleared.
    template <class... TArgs>
    bool TellScript(const char* pszFormat, TArgs... args);
    bool Open(stShowOffItem& item);
    void Scroll(int32_t nPixels) const;
    void Close();
    int32_t StartEffect(int32_t nFamily, int32_t nValue, int32_t nMode) const;
    void DestroyEffects();

    const stTipHost& m_Host;
    std::deque<stShowOffItem> m_Items;
    int32_t m_nGapMs = 0;
    bool m_bInScript = false;
    std::array<int32_t, 2> m_anEffects{NO_EFFECT_HANDLE, NO_EFFECT_HANDLE};
};
