#include "platform/Faults.h"

namespace platform {

void InstallFaultFilter(FaultReporter) {}

void RearmFaultFilter() {}

uint32_t ProcessBlockAddress()
{
    return 0;
}

stCodePlace LocateCode(const void*)
{
    return {};
}

void ReleaseNamedSemaphore(const char*) {}

void RunFaultReporter(const char*, const char*, const void*) {}

} // namespace platform
