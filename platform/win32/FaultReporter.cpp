#include "platform/Faults.h"

#include <cstdio>
#include <memory>

#include <windows.h>

namespace platform {
namespace {

constexpr size_t MAX_COMMAND_LENGTH = 200;

using Handle = std::unique_ptr<void, decltype([](HANDLE hObject) { CloseHandle(hObject); })>;

Handle InheritableEvent()
{
    SECURITY_ATTRIBUTES inheritable{sizeof(inheritable), nullptr, TRUE};
    return Handle(CreateEventA(&inheritable, TRUE, FALSE, nullptr));
}

Handle InheritableOwnProcess()
{
    const HANDLE hSelf = GetCurrentProcess();
    HANDLE hCopy = nullptr;
    return Handle(DuplicateHandle(hSelf, hSelf, hSelf, &hCopy, 0, TRUE, DUPLICATE_SAME_ACCESS) ? hCopy : nullptr);
}

Handle StartInheriting(const char* pszProgram, char* pszCommand)
{
    char szPath[MAX_PATH];
    const DWORD nLength = SearchPathA(nullptr, pszProgram, nullptr, MAX_PATH, szPath, nullptr);
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_SHOWNORMAL;
    PROCESS_INFORMATION started{};
    if (nLength == 0 || nLength >= MAX_PATH ||
        !CreateProcessA(szPath, pszCommand, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &started))
        return nullptr;
    CloseHandle(started.hThread);
    return Handle(started.hProcess);
}

} // namespace

stCodePlace LocateCode(const void* pCode)
{
    MEMORY_BASIC_INFORMATION region{};
    VirtualQuery(pCode, &region, sizeof(region));
    const auto hLibrary = static_cast<HMODULE>(region.AllocationBase);
    if (!hLibrary || hLibrary == GetModuleHandleA(nullptr))
        return {};
    wchar_t szPath[MAX_PATH];
    const DWORD nLength = GetModuleFileNameW(hLibrary, szPath, MAX_PATH);
    return {{szPath, szPath + nLength}, reinterpret_cast<uintptr_t>(pCode) - reinterpret_cast<uintptr_t>(hLibrary)};
}

void ReleaseNamedSemaphore(const char* pszName)
{
    if (const Handle semaphore{OpenSemaphoreA(SEMAPHORE_ALL_ACCESS, FALSE, pszName)})
        ReleaseSemaphore(semaphore.get(), 1, nullptr);
}

void RunFaultReporter(const char* pszProgram, const char* pszCommandFormat, const void* pBlock)
{
    const Handle done = InheritableEvent();
    const Handle self = InheritableOwnProcess();
    if (!done || !self)
        return;
    char szCommand[MAX_COMMAND_LENGTH + 1];
    std::snprintf(szCommand, sizeof(szCommand), pszCommandFormat, done.get(), self.get(), pBlock,
                  GetCurrentProcessId());
    if (const Handle reporter = StartInheriting(pszProgram, szCommand)) {
        const HANDLE ahEither[] = {done.get(), reporter.get()};
        WaitForMultipleObjects(std::size(ahEither), ahEither, FALSE, INFINITE);
    }
}

} // namespace platform
