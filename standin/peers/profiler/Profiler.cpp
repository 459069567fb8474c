// The stand-in for the optional profiler: it writes each bracket to "profile.log".

#include "host/IProfiler.h"
#include "kernel/ModuleFactory.h"

#include <fstream>

namespace {

struct stProfiler final : IProfiler {
    void BeginSection(const char* pszName) override { Log() << '<' << pszName; }
    void EndSection() override { Log() << '>'; }

    static std::ofstream Log() { return std::ofstream("profile.log", std::ios::app); }
};

} // namespace

MODULE_API IProfiler* DecleareProfile()
{
    static stProfiler s_Profiler;
    return &s_Profiler;
}
