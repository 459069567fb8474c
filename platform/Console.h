#pragma once

#include "platform/Replaceable.h"

#include <cstdint>

/// What a developer watches the program through: the console and the debugger.
namespace platform {

/// The values are Windows text attributes: blue 1, green 2, red 4, bright 8.
enum class ConsoleColor : uint16_t { Blue = 9, Green = 10, Red = 12, Yellow = 14, White = 15 };

/// Colours what is written to the standard output from now on. Does nothing when that is no console.
extern TReplaceable<void(ConsoleColor color)> SetConsoleTextColor;

extern TReplaceable<void()> BreakIntoDebugger;

/// Any thread may call. Linux has no such channel, and drops the text.
extern TReplaceable<void(const char* pszText)> WriteToDebugger;

} // namespace platform
