#include "playcore/hintcenter/TitleTips.h"

#include "kernel/Text.h"
#include "platform/Window.h"

#include <algorithm>
#include <utility>

namespace {

// In the title's own font a byte is 6 pixels wide.
constexpr int32_t BYTE_WIDTH = 6;
constexpr int32_t NAME_WIDTH = 300;
constexpr int32_t TRACK_WIDTH = 424;
constexpr int32_t TRACK_BYTES = 69;
constexpr int32_t PIXELS_PER_SECOND = 48;
constexpr int64_t FIRST_SHOWN_MS = 300;
constexpr int64_t LINGER_MS = 1000;

std::string_view GameTitle()
{
    return Unscramble(SCRAMBLED("星谷传说"));
}

/// The first start of a character from that position on.
size_t CharStartFrom(std::string_view text, size_t nPos)
{
    size_t nStart = 0;
    while (nStart < std::min(nPos, text.size()))
        nStart += CharLengthAt(text, nStart);
    return nStart;
}

/// The text comes in from the right behind a shrinking gap, and then loses its start.
std::string TitleAt(std::string_view text, int64_t nElapsedMs)
{
    const double dScrolled = static_cast<double>(nElapsedMs) * PIXELS_PER_SECOND / 1000;
    const auto bytesOf = [](double dPixels) { return static_cast<size_t>(std::max(dPixels, 0.0) / BYTE_WIDTH); };

    const size_t nGap = (NAME_WIDTH / BYTE_WIDTH - GameTitle().size()) / 2 + bytesOf(TRACK_WIDTH - dScrolled);
    const size_t nFirst = bytesOf(dScrolled - TRACK_WIDTH);
    const size_t nLast = dScrolled < TRACK_WIDTH ? bytesOf(dScrolled) : nFirst + TRACK_BYTES;
    const std::string_view shown = text.substr(0, CharStartFrom(text, nLast + 1)).substr(CharStartFrom(text, nFirst));
    return std::string(GameTitle()).append(nGap, ' ').append(shown);
}

} // namespace

CTitleTips::~CTitleTips()
{
    if (m_bTitleShowsTip)
        RestoreTitle();
}

void CTitleTips::Update(int32_t nElapsedMs)
{
    if (m_Tips.empty() || !std::exchange(m_Tips.front().bActive, true))
        return;
    stTip& tip = m_Tips.front();
    tip.nElapsedMs += nElapsedMs;
    if (tip.nLifeMs != 0 && tip.nElapsedMs > tip.nLifeMs) {
        m_Tips.pop_front();
        RestoreTitle();
    }
}

void CTitleTips::Render()
{
    if (m_Tips.empty() || (!m_bTitleShowsTip && m_Tips.front().nElapsedMs < FIRST_SHOWN_MS))
        return;
    stTip& tip = m_Tips.front();
    tip.nLifeMs = (std::ssize(tip.strText) * int64_t{BYTE_WIDTH} + TRACK_WIDTH) * 1000 / PIXELS_PER_SECOND + LINGER_MS;
    WriteTitle(TitleAt(tip.strText, std::min(tip.nElapsedMs, tip.nLifeMs)));
    m_bTitleShowsTip = true;
}

/// The text moves a byte every few frames, and the window manager is slow: only a change is passed on.
void CTitleTips::WriteTitle(std::string_view title)
{
    if (title == m_strTitle || !m_Host.pDevice)
        return;
    m_strTitle = title;
    platform::SetWindowTitle(m_Host.pDevice->GetMainWindow(), m_strTitle.c_str());
}

void CTitleTips::RestoreTitle()
{
    m_bTitleShowsTip = false;
    WriteTitle(GameTitle());
}
