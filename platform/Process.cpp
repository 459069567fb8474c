#include "platform/Process.h"

#include <atomic>

namespace platform {
namespace {

std::atomic<IProgramControl*> g_pReplacement;

IProgramControl& Control()
{
    IProgramControl* pReplacement = g_pReplacement;
    return pReplacement ? *pReplacement : SystemProgramControl();
}

} // namespace

void ReplaceProgramControl(IProgramControl* pControl)
{
    g_pReplacement = pControl;
}

bool StartProgram(const std::string& commandLine, const std::string& workingDirectory)
{
    return Control().StartProgram(commandLine, workingDirectory);
}

bool OpenWithShell(const std::string& target, ShellView view)
{
    return Control().OpenWithShell(target, view);
}

void EndProcess(uint32_t nExitCode)
{
    Control().EndProcess(nExitCode);
}

} // namespace platform
