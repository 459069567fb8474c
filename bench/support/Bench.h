#pragma once

#include <functional>
#include <string>

/// Defines a benchmark. It runs in an empty working directory and states its claims with the functions below:
///
///     BENCHMARK(FindTask)
///     {
///         const stCost few = Measure("among 10 tasks", [&] { KeepAlive(small.Find(7)); });
///         const stCost many = Measure("among 5000 tasks", [&] { KeepAlive(large.Find(7)); });
///         ExpectAtMost(many, 3, few);
///         ExpectNoAllocation(many);
///     }
#define BENCHMARK(name)                                                                                                \
    static void Benchmark##name();                                                                                     \
    [[maybe_unused]] static const bool g_bRegistered##name = RegisterBenchmark(#name, Benchmark##name);                \
    static void Benchmark##name()

/// What one call of a piece of work costs once it is warm.
struct stCost {
    std::string label;
    double dNanoseconds;
    double dAllocations;
};

/// Repeats the work for about a tenth of a second, and prints and returns its cost.
stCost Measure(std::string label, const std::function<void()>& work);

void ExpectAtMost(const stCost& cost, double dTimes, const stCost& baseline);
void ExpectUnderMicroseconds(const stCost& cost, double dLimit);
void ExpectNoAllocation(const stCost& cost);

/// Any other claim, such as that the measured work was really done.
void Expect(bool bHolds, const std::string& claim);

/// Keeps the optimiser from dropping the computation of a value.
template <class T>
void KeepAlive(const T& value)
{
    asm volatile("" : : "r"(&value) : "memory");
}

bool RegisterBenchmark(const char* szName, void (*pRun)());
