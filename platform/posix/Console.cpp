#include "platform/Console.h"

#include <csignal>
#include <cstdio>

#include <unistd.h>

namespace platform {
namespace {

void PrintColorSequence(ConsoleColor color)
{
    constexpr int BRIGHT_FOREGROUND = 90; // a terminal adds red 1, green 2, blue 4
    const int nBits = static_cast<int>(color);
    if (isatty(STDOUT_FILENO))
        std::printf("\033[%dm", BRIGHT_FOREGROUND + ((nBits & 4) >> 2) + (nBits & 2) + ((nBits & 1) << 2));
}

} // namespace

constinit TReplaceable<void(ConsoleColor)> SetConsoleTextColor{PrintColorSequence};
constinit TReplaceable<void()> BreakIntoDebugger{[] { std::raise(SIGTRAP); }};
constinit TReplaceable<void(const char*)> WriteToDebugger{[](const char*) {}};

} // namespace platform
