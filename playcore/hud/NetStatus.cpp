/*
 * Answers the tooltip hook for one control with a text of the server title, the network delay and
 * the frame rate. Each figure is preceded by a mark chosen by its thresholds, and an account
 * number, if there is one, adds further lines.
 */
#include "playcore/hud/NetStatus.h"

#include "kernel/Wire.h"
#include "playcore/GameHost.h"
#include "playcore/Live.h"

namespace {

constexpr int32_t CONTROL_NET_STATUS = 1002;
constexpr int32_t PROTOCOL_NUMBER = 1155;
constexpr size_t TOOLTIP_SIZE = 256;

constexpr const char* MARK_BAD = SCRAMBLED("/C01");
constexpr const char* MARK_FAIR = SCRAMBLED("/C30");
constexpr const char* MARK_GOOD = SCRAMBLED("/C16");

// Higher is better: 19 is bad, 20 to 29 fair, and 30 good.
const char* FrameRateMark(int32_t nFrameRate)
{
    return Unscramble(nFrameRate < 20 ? MARK_BAD : nFrameRate < 30 ? MARK_FAIR : MARK_GOOD);
}

// Lower is better: 199 is good, 200 to 499 fair, and 500 bad.
const char* RoundTripMark(int32_t nMs)
{
    return Unscramble(nMs < 200 ? MARK_GOOD : nMs < 500 ? MARK_FAIR : MARK_BAD);
}

std::string StatusText(CGameHost& host)
{
    std::string strServer(OrEmpty(host.pLoginMgr->GetServerTitle()));
    std::ranges::replace(strServer, ';', ' ');
    const int32_t nRoundTripMs = host.module.GetLoginNetValue();
    const int32_t nFrameRate = host.FrameRate();
    // The delay shown is half the round trip, but the mark is judged on the whole: 300 ms reads as
    // 150 with the fair mark.
    return Format(Unscramble(SCRAMBLED("%s\n网络延迟：%s%d/C00毫秒\n画面帧数：%s%d/C00")), strServer.c_str(),
                  RoundTripMark(nRoundTripMs), nRoundTripMs / 2, FrameRateMark(nFrameRate), nFrameRate);
}

int32_t OnTooltip(CGameHost& host, stTooltip& tooltip, IControl*)
{
    // The login manager is checked here because StatusText uses it unchecked. Answering 0 leaves
    // the tooltip untouched.
    if (tooltip.nControl != CONTROL_NET_STATUS || !host.pLoginMgr || !host.Hero())
        return 0;
    std::string strText = StatusText(host);
    // An account number of 0 leaves these lines out.
    if (const uint32_t nAccount = host.pLoginMgr->GetAccountNumber())
        strText = Format("%s\n内网登录号：/C34%u/C00(仅内网可见)\n协议号：%d(内)", strText.c_str(), nAccount,
                         PROTOCOL_NUMBER);
    CopyText(tooltip.szText, TOOLTIP_SIZE, strText);
    return 1;
}

} // namespace

void RegisterNetStatusHook(CGameHost& host)
{
    host.RegisterHook(HOOK_TOOLTIP, LIVE_HOOK<OnTooltip, stTooltip>);
}
