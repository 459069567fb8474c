#include "bench/support/Bench.h"

#include "tests/support/Allocations.h"
#include "tests/support/Scratch.h"

#undef BENCHMARK // the library has a macro of that name too
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr double BATCH_SECONDS = 0.005;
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

/// Keeps the fastest batch, which is the one that the rest of the machine disturbed least.
struct stFastestBatch final : benchmark::BenchmarkReporter {
    double dNanoseconds = HUGE_VAL;

    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                dNanoseconds = std::min(dNanoseconds, run.GetAdjustedRealTime());
        }
    }
};

void Judge(bool bHolds, bool bCounts, const std::string& claim)
{
    if (bHolds || bCounts)
        ++(bHolds ? g_nPassed : g_nFailed);
    std::printf("  %s  %s\n", bHolds ? "PASS" : bCounts ? "FAIL" : "over", claim.c_str());
}

/// On a shared machine a time proves nothing, so there a limit that is missed is only printed.
void ExpectOfTime(bool bHolds, const std::string& claim)
{
    Judge(bHolds, !std::getenv("BENCH_IGNORE_TIMES"), claim);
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
    double dAllocations = 0; // of the last batch, when whatever happens only once is over
    const auto batch = [&](benchmark::State& state) {
        // Counted from inside the loop, because the library's own start and end allocate.
        size_t nBefore = 0;
        benchmark::IterationCount nDone = 0;
        for ([[maybe_unused]] auto call : state) {
            if (nDone == 0)
                nBefore = AllocationCount();
            work();
            if (++nDone == state.max_iterations)
                dAllocations = static_cast<double>(AllocationCount() - nBefore) / static_cast<double>(nDone);
        }
    };

    stFastestBatch fastest;
    benchmark::RegisterBenchmark("work", batch)->MinTime(BATCH_SECONDS)->Repetitions(BATCHES)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks(&fastest);
    benchmark::ClearRegisteredBenchmarks();

    stCost cost{std::move(label), fastest.dNanoseconds, dAllocations};
    std::printf("        %-56s %12.1f ns %8.4g allocations\n", cost.label.c_str(), cost.dNanoseconds,
                cost.dAllocations);
    return cost;
}

void Expect(bool bHolds, const std::string& claim)
{
    Judge(bHolds, true, claim);
}

void ExpectAtMost(const stCost& cost, double dTimes, const stCost& baseline)
{
    const double dRatio = cost.dNanoseconds / baseline.dNanoseconds;
    ExpectOfTime(dRatio <= dTimes, "'" + cost.label + "' costs " + Figure(dRatio) + " times '" + baseline.label +
                                       "' (at most " + Figure(dTimes) + ")");
}

void ExpectUnderMicroseconds(const stCost& cost, double dLimit)
{
    const double dMicroseconds = cost.dNanoseconds / 1000;
    ExpectOfTime(dMicroseconds < dLimit,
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
