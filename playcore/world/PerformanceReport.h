#pragma once

#include "playcore/GameHost.h"

/// Samples frame rate and network delay once a second, and reports them at the period that the server asks for.
class CPerformanceReport : public CSingleton<CPerformanceReport> {
public:
    explicit CPerformanceReport(CGameHost& host) : m_Host(host) {}

    void Update(int32_t nElapsedMs);
    int32_t OnSettings(const stEvent* pEvent);

private:
    struct stSeries {
        int32_t nMin = INT32_MAX;
        int32_t nMax = 0;
        float fAverage = 0;

        void Add(int32_t nValue, int32_t nEarlierSamples);
    };

    /// What has been gathered since the last report.
    struct stPeriod {
        stSeries frameRate;
        stSeries delay;
        int32_t nSamples = 0;
        int32_t nSlowSamples = 0;
        int64_t nElapsedMs = 0;
        int64_t nSinceSampleMs = 0;
    };

    void Sample(int32_t nFrameRate, int32_t nDelayMs);
    void Send();

    CGameHost& m_Host;
    int32_t m_nPeriodSeconds = 0; ///< 0: off
    int32_t m_nSlowDelayMs = 0;
    stPeriod m_Period;
};
