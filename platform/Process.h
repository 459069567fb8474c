#pragma once

#include "platform/Replaceable.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

uint32_t CurrentProcessId();
uint32_t CurrentThreadId();

std::optional<std::string> GetEnvironment(const char* pszName);
void SetEnvironment(const char* pszName, const char* pszValue);

/// Starts a program and does not wait for it. The command line is Windows' own ("tools\\run.exe /x", with double
/// quotes around a part that holds spaces); Linux runs "tools/run". The program's path is relative to our working
/// directory, whichever directory it is given to run in; an empty one means ours.
extern TReplaceable<bool(const std::string& commandLine, const std::string& workingDirectory)> StartProgram;

enum class ShellView {
    Normal,    ///< the verb "Open", in a normal window
    Maximised, ///< the target's default verb, in a maximised window
};

/// Opens a web address or a file as a double click would. Not available on Linux.
extern TReplaceable<bool(const std::string& target, ShellView view)> OpenWithShell;

/// Ends this process at once, running no destructor. Returns only when a test has replaced it.
extern TReplaceable<void(uint32_t nExitCode)> EndProcess;

} // namespace platform
