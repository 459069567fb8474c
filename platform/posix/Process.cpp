#include "platform/Process.h"

#include "platform/Files.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <vector>

#include <spawn.h>
#include <unistd.h>

namespace platform {
namespace {

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    constexpr char NO_ESCAPE = '\0'; // a backslash separates folders
    std::vector<std::string> words;
    std::istringstream stream(commandLine);
    for (std::string word; stream >> std::quoted(word, '"', NO_ESCAPE);)
        words.push_back(word);
    return words;
}

std::string ProgramFile(const std::string& name)
{
    std::error_code error;
    return std::filesystem::absolute(NativePath(name.ends_with(".exe") ? name.substr(0, name.rfind('.')) : name),
                                     error);
}

bool Start(const std::string& commandLine, const std::string& workingDirectory)
{
    std::vector<std::string> words = SplitCommandLine(commandLine);
    if (words.empty())
        return false;
    std::vector<char*> arguments(words.size() + 1);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, NativePath(workingDirectory).c_str());
    pid_t nId = 0;
    const int nError = posix_spawn(&nId, ProgramFile(words[0]).c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return nError == 0;
}

bool Open(const std::string&, ShellView)
{
    return false;
}

void End(uint32_t nExitCode)
{
    _exit(static_cast<int>(nExitCode));
}

} // namespace

constinit TReplaceable<bool(const std::string&, const std::string&)> StartProgram{Start};
constinit TReplaceable<bool(const std::string&, ShellView)> OpenWithShell{Open};
constinit TReplaceable<void(uint32_t)> EndProcess{End};

uint32_t CurrentProcessId()
{
    return static_cast<uint32_t>(getpid());
}

uint32_t CurrentThreadId()
{
    return static_cast<uint32_t>(gettid());
}

std::optional<std::string> GetEnvironment(const char* pszName)
{
    const char* pszValue = std::getenv(pszName);
    return pszValue ? std::optional<std::string>(pszValue) : std::nullopt;
}

void SetEnvironment(const char* pszName, const char* pszValue)
{
    setenv(pszName, pszValue, 1);
}

} // namespace platform
