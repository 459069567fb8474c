/*
 * Sorts arriving tips by route into four queues and passes each frame's update and render on to
 * them. A text is parsed once, on arrival, so the main, bottom and marquee queues keep coloured
 * segments, while the title queue keeps plain text. Render relies on the pictures that Init loads.
 */
#include "playcore/hintcenter/TipsReminder.h"

#include "kernel/Text.h"

void CTipsReminder::Init()
{
    m_BottomPicture.Load(m_Host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\tips\\bottombar.gsa")));
    m_MarqueePicture.Load(m_Host.pDisplay, Unscramble(SCRAMBLED("res\\uires\\tips\\marquee.gsa")));
}

void CTipsReminder::Add(ETipRoute eKind, std::string_view text, const stTipRecord* pRecord)
{
    const bool bMain = eKind == ROUTE_FLOAT || eKind == ROUTE_FLOAT_ALT;
    CRichText rich(m_Host.pChat);
    rich.ParseRichText(std::string(ClipText(text, TIP_BUFFER_SIZE - 1)).c_str(),
                       bMain ? RICH_MODE_ALERT : RICH_MODE_BAR);

    if (bMain)
        m_Main.Add(rich.GetSegments());
    else if (eKind == ROUTE_TITLE)
        m_Title.Add(rich.GetPlainText());
    else if (eKind == ROUTE_BOTTOM_BAR)
        m_Bottom.Add(rich.GetSegments(), pRecord ? pRecord->nDisplaySeconds : 0);
    else if (eKind == ROUTE_MARQUEE_RISING || eKind == ROUTE_MARQUEE || eKind == ROUTE_CHAT_AND_MARQUEE)
        m_Marquee.Add(rich.GetSegments(), eKind == ROUTE_MARQUEE_RISING);
}

void CTipsReminder::Update(int32_t nElapsedMs)
{
    // The marquee is timed by the bottom bar's picture, which is its own without the ornamented border.
    m_Marquee.Update(nElapsedMs, m_BottomPicture.GetSize());
    m_Main.Update(nElapsedMs);
    m_Title.Update(nElapsedMs);
    m_Bottom.Update(nElapsedMs);
}

void CTipsReminder::Render(EMarqueeFilter eFilter)
{
    // The device supplies the screen height that places the bottom bar. Returning here also holds
    // back title tips, which get their lifetime in their own Render and do not expire before.
    if (!m_Host.pDisplay || !m_Host.pDevice)
        return;
    IDisplay& display = *m_Host.pDisplay;
    // Lives to the end of the function, so the queues draw before EndText.
    const CTextBatch batch(display);
    m_Marquee.Render(display, m_MarqueePicture, eFilter);
    m_Main.Render(display);
    m_Title.Render();
    m_Bottom.Render(display, m_BottomPicture, m_Host.pDevice->GetHeight());
}
