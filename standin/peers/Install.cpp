/*
 * Copies binaries that lie beside the running program into a game folder, and waits for files that
 * other processes write there.
 */
#include "standin/peers/Install.h"

#include "platform/Files.h"
#include "platform/Library.h"
#include "platform/Socket.h"

#include <filesystem>
#include <thread>

namespace {

void InstallFile(const std::string& file, const std::string& folder)
{
    const std::string source = std::string(platform::DirectoryOf(platform::ProgramPath())) + '\\' + file;
    platform::MakeDirectories(folder);
    // The folder must exist by now, as copy_file makes none. A file that is already there is kept,
    // so installing twice does no harm.
    std::filesystem::copy_file(platform::NativePath(source), platform::NativePath(folder + '\\' + file),
                               std::filesystem::copy_options::skip_existing);
}

} // namespace

void InstallProgram(const std::string& name, const std::string& folder)
{
    // The running program's own name tells whether programs here end in ".exe".
    InstallFile(platform::ProgramPath().ends_with(".exe") ? name + ".exe" : name, folder);
}

void InstallLibrary(const std::string& name, const std::string& folder)
{
    InstallFile(name + std::string(platform::LIBRARY_EXTENSION), folder);
}

std::optional<std::string> AwaitFile(const std::string& path)
{
    using namespace std::chrono_literals;
    // That it exists is not enough: Windows refuses to open a file while its writer is still renaming it.
    const platform::CDeadline deadline = 60s;
    std::optional<std::string> content;
    // Reading comes before the look at the clock, so the file is tried at least once. The result
    // is empty when the last try failed and the 60 seconds are over.
    while (!(content = platform::ReadWholeFile(path)) && deadline.RemainingMs() > 0)
        std::this_thread::sleep_for(10ms);
    return content;
}
