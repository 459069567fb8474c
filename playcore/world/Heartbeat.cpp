/*
 * Measures the round trip to the server and watches that the server still answers, both driven by
 * the elapsed time that Update is given. A time request goes out after each 30 seconds, and its
 * answer is turned into a round trip posted to the game. The keep-alive runs on one counter: it
 * sends at 120 seconds, an answer sets it back to 0, and at 180 seconds without one a miss is
 * counted.
 */
#include "playcore/world/Heartbeat.h"

namespace {

constexpr int32_t TIME_REQUEST_PERIOD_MS = 30000;
constexpr int32_t KEEP_ALIVE_SEND_MS = 120000;
constexpr int32_t KEEP_ALIVE_PERIOD_MS = 180000;
constexpr int32_t TOLERATED_MISSES = 8;
constexpr int32_t LINE_NO_LOGIN_MGR = 3596;

/// Over the life of the process; an answer does not take any back.
int32_t g_nKeepAliveMisses = 0;

#pragma pack(push, 1)
struct stKeepAliveAnswer {
    int32_t nServerSeconds;
};
#pragma pack(pop)

} // namespace

void CHeartbeat::Update(int32_t nElapsedMs)
{
    UpdateTimeRequest(nElapsedMs);
    UpdateKeepAlive(nElapsedMs);
}

void CHeartbeat::UpdateTimeRequest(int32_t nElapsedMs)
{
    m_nSinceTimeRequestMs += nElapsedMs;
    if (m_nSinceTimeRequestMs <= TIME_REQUEST_PERIOD_MS)
        return;
    m_nSinceTimeRequestMs = 0;
    // Kept so that OnTimeAnswer can subtract it; a second request before the answer overwrites it.
    m_nTimeRequestedAt = HostTime();
    SendBody(m_Host.pLoginMgr, MSG_TIME, uint8_t{0});
}

int32_t CHeartbeat::OnTimeAnswer(const stEvent* pEvent)
{
    // The host's clock wraps.
    const auto nRoundTripMs = static_cast<int32_t>(int64_t{HostTime()} - m_nTimeRequestedAt);
    if (BodyOf<uint8_t>(pEvent))
        m_Host.module.PostEvent(EVC_GAME, EV_GAME_ROUND_TRIP, nRoundTripMs);
    return EVENT_HANDLED;
}

void CHeartbeat::UpdateKeepAlive(int32_t nElapsedMs)
{
    // Taken before the time is added, so that the send happens only in the update that crosses the
    // mark. A frame that jumps from 119000 to 181000 sends first, and the miss waits for the next
    // update.
    const bool bSent = m_nKeepAliveMs >= KEEP_ALIVE_SEND_MS;
    m_nKeepAliveMs += nElapsedMs;
    if (!bSent && m_nKeepAliveMs >= KEEP_ALIVE_SEND_MS) {
        SendKeepAlive();
    } else if (m_nKeepAliveMs >= KEEP_ALIVE_PERIOD_MS) {
        m_nKeepAliveMs = 0;
        CountMiss();
    }
}

void CHeartbeat::SendKeepAlive()
{
    if (auto* pLoginMgr = m_Host.module.ExpectModule<ILoginMgr>(LOG_SOURCE, LINE_NO_LOGIN_MGR)) {
        SendBody(pLoginMgr, MSG_KEEP_ALIVE, uint8_t{1});
        Log(SCRAMBLED("心跳已发送"));
    }
}

// The first eight misses are only counted; the ninth and each later one show the box.
void CHeartbeat::CountMiss()
{
    if (g_nKeepAliveMisses < TOLERATED_MISSES) {
        ++g_nKeepAliveMisses;
        return;
    }
    Log(SCRAMBLED("心跳超时"));
    m_Host.ShowBox(Unscramble(SCRAMBLED("服务器长时间没有响应，请重新登录。")), Unscramble(SCRAMBLED("连接超时")),
                   BOX_SESSION_ENDED);
}

int32_t CHeartbeat::OnKeepAliveAnswer(const stEvent* pEvent)
{
    m_nKeepAliveMs = 0;
    const auto* pAnswer = BodyOf<stKeepAliveAnswer>(pEvent);
    if (pAnswer && m_Host.pClock)
        m_Host.pClock->Synchronise(pAnswer->nServerSeconds);
    Log(SCRAMBLED("收到心跳回应"));
    return EVENT_HANDLED;
}

int32_t CHeartbeat::HostTime() const
{
    IKernel* pKernel = m_Host.module.GetHost();
    return pKernel ? pKernel->GetTime() : 0;
}

void CHeartbeat::Log(const char* pszScrambledText) const
{
    IKernel* pKernel = m_Host.module.GetHost();
    if (ILogger* pLogger = pKernel ? pKernel->GetAssertLogger() : nullptr)
        pLogger->Log(Unscramble(SCRAMBLED("KeepAlive")), "%s", Unscramble(pszScrambledText));
}
