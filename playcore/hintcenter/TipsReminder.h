#pragma once

#include "playcore/hintcenter/BarTips.h"
#include "playcore/hintcenter/MainTips.h"
#include "playcore/hintcenter/TipRecord.h"
#include "playcore/hintcenter/TitleTips.h"

/// The four queues of floating tips.
class CTipsReminder {
public:
    explicit CTipsReminder(const stTipHost& host) : m_Host(host), m_Title(host) {}

    /// Loads the bars' pictures, once the host's modules are known.
    void Init();
    /// A kind that does not float is dropped. The record may be null.
    void Add(ETipRoute eKind, std::string_view text, const stTipRecord* pRecord);
    void SetMaxShown(uint32_t dwCount) { m_Main.SetMaxShown(dwCount); }
    /// Drops the main tips; the other queues keep theirs.
    void Clear() { m_Main.Clear(); }
    void Update(int32_t nElapsedMs);
    void Render(EMarqueeFilter eFilter);

private:
    const stTipHost& m_Host;
    CMainTips m_Main;
    CTitleTips m_Title;
    CBottomTips m_Bottom;
    CMarqueeTips m_Marquee;
    CBarPicture m_BottomPicture{{627, 30}};
    CBarPicture m_MarqueePicture{{657, 33}};
};
