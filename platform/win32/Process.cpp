#include "platform/Process.h"

#include <windows.h>

#include <shellapi.h>

namespace platform {
namespace {

bool Start(const std::string& commandLine, const std::string& workingDirectory)
{
    std::string writableLine = commandLine;
    STARTUPINFOA startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, writableLine.data(), nullptr, nullptr, FALSE, NORMAL_PRIORITY_CLASS, nullptr,
                        workingDirectory.empty() ? nullptr : workingDirectory.c_str(), &startup, &started))
        return false;
    CloseHandle(started.hThread);
    CloseHandle(started.hProcess);
    return true;
}

bool Open(const std::string& target, ShellView view)
{
    constexpr intptr_t LAST_ERROR_RESULT = 32;
    const bool bNormal = view == ShellView::Normal;
    const HINSTANCE hResult = ShellExecuteA(nullptr, bNormal ? "Open" : nullptr, target.c_str(), nullptr, nullptr,
                                            bNormal ? SW_SHOWNORMAL : SW_SHOWMAXIMIZED);
    return reinterpret_cast<intptr_t>(hResult) > LAST_ERROR_RESULT;
}

void End(uint32_t nExitCode)
{
    TerminateProcess(GetCurrentProcess(), nExitCode);
}

} // namespace

constinit TReplaceable<bool(const std::string&, const std::string&)> StartProgram{Start};
constinit TReplaceable<bool(const std::string&, ShellView)> OpenWithShell{Open};
constinit TReplaceable<void(uint32_t)> EndProcess{End};

uint32_t CurrentProcessId()
{
    return GetCurrentProcessId();
}

uint32_t CurrentThreadId()
{
    return GetCurrentThreadId();
}

std::optional<std::string> GetEnvironment(const char* pszName)
{
    std::string value(GetEnvironmentVariableA(pszName, nullptr, 0), '\0');
    if (value.empty())
        return std::nullopt;
    const DWORD nLength = GetEnvironmentVariableA(pszName, value.data(), static_cast<DWORD>(value.size()));
    value.resize(nLength < value.size() ? nLength : 0);
    return value;
}

void SetEnvironment(const char* pszName, const char* pszValue)
{
    SetEnvironmentVariableA(pszName, pszValue);
}

} // namespace platform
