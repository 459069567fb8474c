/*
 * Gathers frame rate and delay over a period that Update advances by the elapsed time, takes a
 * sample about once a second and sends the summary when the period is over. OnSettings sets the
 * server's period and slow limit, and drops what had been gathered. Send clears the whole period,
 * so the sample taken right after it is the first of the next one.
 */
#include "playcore/world/PerformanceReport.h"

#include "kernel/Lua.h"

namespace {

constexpr int32_t SECOND_MS = 1000;

#pragma pack(push, 1)
struct stReportSettings {
    int32_t nPeriodSeconds;
    int32_t nSlowDelayMs;
};

struct stSummary {
    int32_t nMin;
    int32_t nAverage;
    int32_t nMax;
};

struct stReport {
    stSummary frameRate;
    stSummary delay;
    int32_t nSlowSamples;
};
#pragma pack(pop)

} // namespace

void CPerformanceReport::stSeries::Add(int32_t nValue, int32_t nEarlierSamples)
{
    const auto fEarlier = static_cast<float>(nEarlierSamples);
    nMin = std::min(nMin, nValue);
    nMax = std::max(nMax, nValue);
    // A running mean, without keeping the samples: 50 over 3 samples and a new 70 give (150 + 70)
    // / 4 = 55.
    fAverage = (fEarlier * fAverage + static_cast<float>(nValue)) / (fEarlier + 1);
}

int32_t CPerformanceReport::OnSettings(const stEvent* pEvent)
{
    if (const auto* pSettings = BodyOf<stReportSettings>(pEvent)) {
        m_nPeriodSeconds = pSettings->nPeriodSeconds;
        m_nSlowDelayMs = pSettings->nSlowDelayMs;
        m_Period = {};
    }
    return EVENT_HANDLED;
}

void CPerformanceReport::Update(int32_t nElapsedMs)
{
    if (m_nPeriodSeconds == 0)
        return;
    const int32_t nFrameRate = m_Host.FrameRate();
    const int32_t nDelayMs = m_Host.module.GetLoginNetValue() / 2;
    if (nFrameRate == 0 || nDelayMs == 0) // not measured yet
        return;

    m_Period.nSinceSampleMs += nElapsedMs;
    if (m_Period.nSinceSampleMs >= SECOND_MS) {
        // The rest is carried over, so that the sampling does not drift: 1016 leaves 16.
        m_Period.nSinceSampleMs -= SECOND_MS;
        if (m_Period.nElapsedMs / SECOND_MS >= m_nPeriodSeconds)
            Send();
        Sample(nFrameRate, nDelayMs);
    }
    m_Period.nElapsedMs += nElapsedMs;
}

void CPerformanceReport::Sample(int32_t nFrameRate, int32_t nDelayMs)
{
    // Both series weigh by the samples taken earlier, so the count may go up only after them.
    m_Period.frameRate.Add(nFrameRate, m_Period.nSamples);
    m_Period.delay.Add(nDelayMs, m_Period.nSamples);
    m_Period.nSlowSamples += nDelayMs >= m_nSlowDelayMs;
    ++m_Period.nSamples;
}

void CPerformanceReport::Send()
{
    const auto summary = [](const stSeries& series) {
        return stSummary{series.nMin, SaturatedInt(series.fAverage), series.nMax};
    };
    const stReport report{summary(m_Period.frameRate), summary(m_Period.delay), m_Period.nSlowSamples};
    SendBody(m_Host.pLoginMgr, MSG_PERFORMANCE, report);
    m_Period = {};
}
