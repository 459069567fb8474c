#pragma once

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
/// directory, whichever directory it is given to run in.
bool StartProgram(const std::string& commandLine, const std::string& workingDirectory = {});

enum class ShellView {
    Normal,    ///< the verb "Open", in a normal window
    Maximised, ///< the target's default verb, in a maximised window
};

/// Opens a web address or a file as a double click would. Not available on Linux.
bool OpenWithShell(const std::string& target, ShellView view);

/// Ends this process at once, running no destructor. Returns only when a test has replaced it.
void EndProcess(uint32_t nExitCode);

/// What a test puts in place of the three calls above.
struct IProgramControl {
    virtual bool StartProgram(const std::string& commandLine, const std::string& workingDirectory) = 0;
    virtual bool OpenWithShell(const std::string& target, ShellView view) = 0;
    virtual void EndProcess(uint32_t nExitCode) = 0;

protected:
    ~IProgramControl() = default;
};

/// Null brings the system's own back.
void ReplaceProgramControl(IProgramControl* pControl);
/// The system's own, for a replacement that passes some calls on.
IProgramControl& SystemProgramControl();

} // namespace platform
