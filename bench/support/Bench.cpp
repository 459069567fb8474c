#include "bench/support/Bench.h"

#include "tests/support/Allocations.h"
#include "tests/support/Scratch.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr double BATCH_NANOSECONDS = 5e6;
constexpr int BATCHES = 15;

struct stBenchmark {
    const char* szName;
    void (*pRun)();
};

int g_nPassed = 0;
int g_nFailed = 0;

std::vector<stBenchmark>& Benchmarks()
{
    static std::vector<stBenchmark> benchmarks;
    return benchmarks;
}

double TimeBatch(const std::function<void()>& work, size_t nCalls)
{
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < nCalls; ++i)
        work();
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

std::string Figure(double dValue)
{
    char szText[32];
    std::snprintf(szText, sizeof szText, "%.4g", dValue);
    return szText;
}

} // namespace

stCost Measure(std::string label, const std::function<void()>& work)
{
    work();
    size_t nCalls = 1;
    while (TimeBatch(work, nCalls) < BATCH_NANOSECONDS)
        nCalls *= 2;

    // The fastest batch is the one that the rest of the machine disturbed least.
    double dFastest = TimeBatch(work, nCalls);
    const size_t nAllocations = AllocationsDuring([&] {
        for (int i = 0; i < BATCHES; ++i)
            dFastest = std::min(dFastest, TimeBatch(work, nCalls));
    });

    const double dCalls = static_cast<double>(nCalls);
    stCost cost{std::move(label), dFastest / dCalls, static_cast<double>(nAllocations) / (dCalls * BATCHES)};
    std::printf("        %-56s %12.1f ns %8.4g allocations\n", cost.label.c_str(), cost.dNanoseconds,
                cost.dAllocations);
    return cost;
}

void Expect(bool bHolds, const std::string& claim)
{
    ++(bHolds ? g_nPassed : g_nFailed);
    std::printf("  %s  %s\n", bHolds ? "PASS" : "FAIL", claim.c_str());
}

void ExpectAtMost(const stCost& cost, double dTimes, const stCost& baseline)
{
    const double dRatio = cost.dNanoseconds / baseline.dNanoseconds;
    Expect(dRatio <= dTimes, "'" + cost.label + "' costs " + Figure(dRatio) + " times '" + baseline.label +
                                 "' (at most " + Figure(dTimes) + ")");
}

void ExpectUnderMicroseconds(const stCost& cost, double dLimit)
{
    const double dMicroseconds = cost.dNanoseconds / 1000;
    Expect(dMicroseconds < dLimit,
           "'" + cost.label + "' takes " + Figure(dMicroseconds) + " us (under " + Figure(dLimit) + ")");
}

void ExpectNoAllocation(const stCost& cost)
{
    Expect(cost.dAllocations == 0, "'" + cost.label + "' allocates nothing (" + Figure(cost.dAllocations) + " a call)");
}

bool RegisterBenchmark(const char* szName, void (*pRun)())
{
    Benchmarks().push_back({szName, pRun});
    return true;
}

/// Runs the benchmarks whose name contains the first argument, or all of them.
int main(int argc, char** argv)
{
    SetProgramPath(argv[0]);
    for (const stBenchmark& benchmark : Benchmarks()) {
        if (argc > 1 && !std::strstr(benchmark.szName, argv[1]))
            continue;
        std::printf("%s\n", benchmark.szName);
        const CScratchDirectory scratch;
        benchmark.pRun();
    }
    std::printf("%d passed, %d failed\n", g_nPassed, g_nFailed);
    return g_nFailed == 0 ? 0 : 1;
}
