#include "platform/Files.h"

#include <algorithm>
#include <filesystem>

#include <strings.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

/// The name under which the directory holds the entry, whatever its case; the name itself when there is none.
std::string SpellingOnDisk(const fs::path& directory, const std::string& strName)
{
    std::error_code error;
    if (fs::exists(directory / strName, error))
        return strName;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        if (strcasecmp(it->path().filename().c_str(), strName.c_str()) == 0)
            return it->path().filename();
    }
    return strName;
}

std::string WithBackslashes(std::string strPath)
{
    // After a name that is not GBK, a backslash could pass for the second byte of a character.
    if (std::ranges::none_of(strPath, [](char c) { return static_cast<uint8_t>(c) >= 0x80; }))
        std::ranges::replace(strPath, '/', '\\');
    return strPath;
}

std::string ReadProgramPath()
{
    std::error_code error;
    return WithBackslashes(fs::read_symlink("/proc/self/exe", error));
}

} // namespace

constinit TReplaceable<std::string()> ProgramPath{ReadProgramPath};

std::string NativePath(std::string_view path)
{
    std::vector<std::string> names;
    for (std::string_view rest = path; !rest.empty(); rest = DirectoryOf(rest))
        names.emplace_back(FileNameOf(rest));

    fs::path native = path.starts_with('\\') || path.starts_with('/') ? "/" : "";
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        native /= SpellingOnDisk(native.empty() ? "." : native, *it);
    return native;
}

bool PathExists(std::string_view path)
{
    return access(NativePath(path).c_str(), F_OK) == 0;
}

std::optional<uint64_t> FileSize(std::string_view path)
{
    std::error_code error;
    const uint64_t nSize = fs::file_size(NativePath(path), error);
    return error ? std::nullopt : std::optional(nSize);
}

bool RemoveFile(std::string_view path)
{
    return unlink(NativePath(path).c_str()) == 0;
}

bool RenameFile(std::string_view from, std::string_view to)
{
    return std::rename(NativePath(from).c_str(), NativePath(to).c_str()) == 0;
}

bool MakeDirectory(std::string_view path)
{
    const fs::path native = NativePath(path);
    std::error_code error;
    return fs::create_directory(native, error) || fs::is_directory(native, error);
}

std::string DraftSuffix()
{
    return "." + std::to_string(getpid()) + ".tmp";
}

std::string WorkingDirectory()
{
    std::error_code error;
    return WithBackslashes(fs::current_path(error));
}

bool SetWorkingDirectory(std::string_view path)
{
    return chdir(NativePath(path).c_str()) == 0;
}

} // namespace platform
