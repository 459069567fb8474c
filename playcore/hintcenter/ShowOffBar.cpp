/*
 * Scrolls queued texts through a window one after another, with a pause between them. A script
 * owns the controls: it is told when an item opens and closes, and this code moves the content and
 * runs two effects beside it. The script may change the queue during such an event, so control
 * continues with the front item only if TellScript confirms that it is still open.
 */
#include "playcore/hintcenter/ShowOffBar.h"

#include "kernel/Lua.h"
#include "playcore/hintcenter/TipText.h"

namespace {

constexpr char WINDOW_PATH[] = "UI.gameui.ShowOffBar.ViewRect";
constexpr char CONTENT_PATH[] = "UI.gameui.ShowOffBar.ViewRect.ShowOffContent";
constexpr int32_t WINDOW_WIDTH = 584;
constexpr int32_t GAP_MS = 500;
constexpr int32_t SIZE_OF_CONTENT = 2;

} // namespace

void CShowOffBar::Clear()
{
    DestroyEffects();
    m_Items.clear();
    m_nGapMs = 0;
}

void CShowOffBar::Update(int32_t nElapsedMs)
{
    // The script may call back while it handles an event; the flag keeps such a call from opening
    // or closing the item again.
    if (m_Items.empty() || !m_Host.pGameUI || m_bInScript)
        return;
    if (m_nGapMs > 0) {
        m_nGapMs -= nElapsedMs;
        return;
    }
    stShowOffItem& item = m_Items.front();
    if (!item.bOpened && !Open(item))
        return;

    const int64_t nPixels = ScrolledPixels(item.nElapsedMs);
    // An item past its duration gives way only if another waits; alone it scrolls to the end. The
    // test is repeated below because the added time can change its answer: with a duration of
    // 5000, 4990 plus 20 closes the item in the same update.
    const auto mustYield = [&] { return item.nElapsedMs >= item.nDurationMs && m_Items.size() > 1; };
    if (!mustYield()) {
        item.nElapsedMs += nElapsedMs;
        Scroll(static_cast<int32_t>(nPixels));
    }
    // A text 300 wide has left the window after 584 + 300 = 884 pixels. The sum is 64-bit because
    // the width may be as large as an int holds.
    if (nPixels > int64_t{WINDOW_WIDTH} + item.nWidth || mustYield())
        Close();
}

template <class... TArgs>
bool CShowOffBar::TellScript(const char* pszFormat, TArgs... args)
{
    m_bInScript = true;
    m_Host.pGameUI->FireUIEvent(UIE_OnOpenShowOffBar, pszFormat, args...);
    m_bInScript = false;
    // False if the queue was emptied, or emptied and refilled, since a new front item is not open
    // yet. References to the old item must not be used then.
    return !m_Items.empty() && m_Items.front().bOpened;
}

bool CShowOffBar::Open(stShowOffItem& item)
{
    // This must be set before the script is told, because TellScript checks it afterwards.
    item.bOpened = true;
    if (!TellScript("%d, %d, '%s'", 1, item.nValue, Escaped(item.strText).c_str()))
        return false;
    if (item.nValue != 0)
        m_anEffects = {StartEffect(10, item.nValue, -1), StartEffect(60, item.nValue, 1)};
    // The script has just put the text in, so only now is its width known.
    item.nWidth = SaturatedInt(GetProperty(m_Host.pGameUI->FindControl(CONTENT_PATH), UIP_SIZE, SIZE_OF_CONTENT));
    return true;
}

void CShowOffBar::Scroll(int32_t nPixels) const
{
    const double dWindowLeft = GetProperty(m_Host.pGameUI->FindControl(WINDOW_PATH), UIP_POSITION);
    // At 0 pixels the content starts at the window's right edge; at 584 it has reached the left
    // one.
    SetProperty(m_Host.pGameUI->FindControl(CONTENT_PATH), UIP_POSITION, dWindowLeft + WINDOW_WIDTH - nPixels);
}

void CShowOffBar::Close()
{
    // If the open item is gone, removing the front would discard one that was not shown.
    if (!TellScript("%d", 0))
        return;
    DestroyEffects();
    m_Items.pop_front();
    m_nGapMs = GAP_MS;
}

int32_t CShowOffBar::StartEffect(int32_t nFamily, int32_t nValue, int32_t nMode) const
{
    IEffectMgr* pEffects = m_Host.pEffects;
    // Value 3 gives "TX10_3.eff" and "TX60_3.eff" for the two families.
    const std::string strName = Format("TX%d_%d.eff", nFamily, nValue);
    IEffect* pEffect = pEffects ? pEffects->CreateEffect(strName.c_str(), nullptr, nMode, 0, 0, 100) : nullptr;
    if (!pEffect)
        return NO_EFFECT_HANDLE;
    if (IEffectFunc* pFunc = pEffect->GetFunc())
        pFunc->Start();
    // The position is provisional, as Draw moves the effect to the middle of its place.
    return pEffects->Place(pEffect, 0, 0, false);
}

void CShowOffBar::DestroyEffects()
{
    for (int32_t& nHandle : m_anEffects) {
        if (nHandle != NO_EFFECT_HANDLE && m_Host.pEffects)
            m_Host.pEffects->Destroy(nHandle);
        // Forgetting the handle keeps a later call from destroying the effect twice.
        nHandle = NO_EFFECT_HANDLE;
    }
}

bool CShowOffBar::Draw(const stDrawItem& place) const
{
    if (!m_Host.pEffects)
        return false;
    for (const int32_t nHandle : m_anEffects) {
        if (nHandle != NO_EFFECT_HANDLE)
            m_Host.pEffects->Move(nHandle, place.nX + place.nWidth / 2, place.nY + place.nHeight / 2);
    }
    return true;
}
