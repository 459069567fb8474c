#include "platform/Process.h"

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

std::string WithSlashes(std::string path)
{
    std::ranges::replace(path, '\\', '/');
    return path;
}

std::string ProgramFile(const std::string& name)
{
    std::error_code error;
    std::filesystem::path file = std::filesystem::absolute(WithSlashes(name), error);
    return file.extension() == ".exe" ? file.replace_extension() : file;
}

struct CSystemProgramControl final : IProgramControl {
    bool StartProgram(const std::string& commandLine, const std::string& workingDirectory) override
    {
        std::vector<std::string> words = SplitCommandLine(commandLine);
        if (words.empty())
            return false;
        std::vector<char*> arguments(words.size() + 1);
        std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!workingDirectory.empty())
            posix_spawn_file_actions_addchdir_np(&actions, WithSlashes(workingDirectory).c_str());
        pid_t nId = 0;
        const int nError =
            posix_spawn(&nId, ProgramFile(words[0]).c_str(), &actions, nullptr, arguments.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        return nError == 0;
    }

    bool OpenWithShell(const std::string&, ShellView) override { return false; }

    void EndProcess(uint32_t nExitCode) override { _exit(static_cast<int>(nExitCode)); }
};

} // namespace

IProgramControl& SystemProgramControl()
{
    static CSystemProgramControl s_Control;
    return s_Control;
}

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
