#include "platform/Console.h"

#include <windows.h>

namespace platform {
namespace {

void SetTextAttribute(ConsoleColor color)
{
    const HANDLE hOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    if (hOutput != INVALID_HANDLE_VALUE)
        SetConsoleTextAttribute(hOutput, static_cast<WORD>(color));
}

} // namespace

constinit TReplaceable<void(ConsoleColor)> SetConsoleTextColor{SetTextAttribute};
constinit TReplaceable<void()> BreakIntoDebugger{[] { DebugBreak(); }};
constinit TReplaceable<void(const char*)> WriteToDebugger{[](const char* pszText) { OutputDebugStringA(pszText); }};

} // namespace platform
