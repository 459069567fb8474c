// A Windows program that really crashes under the crash guard, in the way that its argument names.

#include "platform/Library.h"
#include "standin/host/Host.h"

#include <cstring>
#include <map>
#include <thread>

#include <windows.h>

namespace {

constexpr UINT EXIT_BY_OTHER_FILTER = 77;

int* volatile g_pNowhere;
volatile bool g_bGoOn = true;

void Fault()
{
    *g_pNowhere = 1;
}

[[gnu::noinline]] int Recurse(volatile char* pOuter)
{
    volatile char frame[256] = {*pOuter};
    return g_bGoOn ? Recurse(frame) + frame[1] : 0;
}

void Overflow()
{
    char first = 0;
    Recurse(&first);
}

void FaultOnTwoThreads()
{
    std::thread other(Fault);
    Fault();
    other.join();
}

LONG WINAPI OtherFilter(EXCEPTION_POINTERS*)
{
    return TerminateProcess(GetCurrentProcess(), EXIT_BY_OTHER_FILTER);
}

void FaultWithOtherFilter()
{
    SetUnhandledExceptionFilter(OtherFilter);
    Fault();
}

/// The first bytes of SetUnhandledExceptionFilter, to be put back as a rival crash handler would.
struct stSetterCode {
    void* pCode = reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("kernel32"), "SetUnhandledExceptionFilter"));
    std::string original{static_cast<const char*>(pCode), 5};

    void Restore() const
    {
        DWORD nProtection = 0;
        VirtualProtect(pCode, original.size(), PAGE_EXECUTE_READWRITE, &nProtection);
        std::memcpy(pCode, original.data(), original.size());
    }
};

} // namespace

int main(int, char** argv)
{
    const stSetterCode setter;
    CHost host;
    host.assertLog.Log("StarvaleLog", "last words");
    platform::CLibrary guarded("crashguarded");
    guarded.Find<void(IKernel*)>("StartGuard")(&host);

    const std::map<std::string, std::function<void()>> WAYS = {
        {"main", Fault},
        {"thread", [] { std::thread(Fault).join(); }},
        {"two", FaultOnTwoThreads},
        {"overflow", Overflow},
        {"replaced", FaultWithOtherFilter},
        {"rearmed",
         [&] {
             setter.Restore();
             SetUnhandledExceptionFilter(OtherFilter);
             guarded.Find<void(int32_t)>("SetAccount")(123456);
             FaultWithOtherFilter();
         }},
        {"unloaded",
         [&] {
             guarded = {};
             FaultWithOtherFilter();
         }},
    };
    WAYS.at(argv[1])();
}
