#pragma once

#include "playcore/GameHost.h"

/// Asks the server for the time, tells it that the client is alive, and warns when it has stopped answering.
class CHeartbeat : public CSingleton<CHeartbeat> {
public:
    explicit CHeartbeat(CGameHost& host) : m_Host(host) {}

    void Update(int32_t nElapsedMs);
    int32_t OnTimeAnswer(const stEvent* pEvent);
    int32_t OnKeepAliveAnswer(const stEvent* pEvent);

private:
    void UpdateTimeRequest(int32_t nElapsedMs);
    void UpdateKeepAlive(int32_t nElapsedMs);
    void SendKeepAlive();
    void CountMiss();
    int32_t HostTime() const;
    void Log(const char* pszScrambledText) const;

    CGameHost& m_Host;
    int64_t m_nSinceTimeRequestMs = 0;
    int32_t m_nTimeRequestedAt = 0;
    int64_t m_nKeepAliveMs = 0;
};
