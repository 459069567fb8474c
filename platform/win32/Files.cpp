#include "platform/Files.h"

#include <windows.h>

namespace platform {
namespace {

constexpr DWORD PATH_ROOM = 1024;

std::optional<WIN32_FILE_ATTRIBUTE_DATA> AttributesOf(std::string_view path)
{
    WIN32_FILE_ATTRIBUTE_DATA data;
    if (!GetFileAttributesExA(NativePath(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return data;
}

bool IsDirectory(const std::optional<WIN32_FILE_ATTRIBUTE_DATA>& data)
{
    return data && (data->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string ReadProgramPath()
{
    char szPath[PATH_ROOM];
    const DWORD nLength = GetModuleFileNameA(nullptr, szPath, PATH_ROOM);
    return {szPath, nLength < PATH_ROOM ? nLength : 0};
}

} // namespace

constinit TReplaceable<std::string()> ProgramPath{ReadProgramPath};

std::string NativePath(std::string_view path)
{
    return std::string(path);
}

bool PathExists(std::string_view path)
{
    return AttributesOf(path).has_value();
}

std::optional<uint64_t> FileSize(std::string_view path)
{
    const auto data = AttributesOf(path);
    if (!data || IsDirectory(data))
        return std::nullopt;
    return uint64_t{data->nFileSizeHigh} << 32 | data->nFileSizeLow;
}

bool RemoveFile(std::string_view path)
{
    return DeleteFileA(NativePath(path).c_str());
}

bool RenameFile(std::string_view from, std::string_view to)
{
    return MoveFileExA(NativePath(from).c_str(), NativePath(to).c_str(), MOVEFILE_REPLACE_EXISTING);
}

bool MakeDirectory(std::string_view path)
{
    return CreateDirectoryA(NativePath(path).c_str(), nullptr) || IsDirectory(AttributesOf(path));
}

std::string DraftSuffix()
{
    return "." + std::to_string(GetCurrentProcessId()) + ".tmp";
}

std::string WorkingDirectory()
{
    char szPath[PATH_ROOM];
    const DWORD nLength = GetCurrentDirectoryA(PATH_ROOM, szPath);
    return {szPath, nLength < PATH_ROOM ? nLength : 0};
}

bool SetWorkingDirectory(std::string_view path)
{
    return SetCurrentDirectoryA(NativePath(path).c_str());
}

} // namespace platform
