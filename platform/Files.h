#pragma once

#include "platform/Replaceable.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Paths are Windows paths on every target, those returned included: GBK text, '\' or '/' between names, any case.
namespace platform {

struct stFileCloser {
    void operator()(FILE* pFile) const { std::fclose(pFile); }
};
using FilePtr = std::unique_ptr<FILE, stFileCloser>;

/// The path as the C library and other libraries of this machine want it.
std::string NativePath(std::string_view path);

/// `fopen`; null on failure.
FilePtr OpenFile(std::string_view path, const char* pszMode);

/// True for a file or a directory.
bool PathExists(std::string_view path);
std::optional<uint64_t> FileSize(std::string_view path);
bool RemoveFile(std::string_view path);

/// Replaces a file that is already at `to`.
bool RenameFile(std::string_view from, std::string_view to);

/// True when the directory is there afterwards. The second also makes its missing parents.
bool MakeDirectory(std::string_view path);
bool MakeDirectories(std::string_view path);

std::optional<std::string> ReadWholeFile(std::string_view path);

/// The lines of a text file, without their LF or CR LF.
std::optional<std::vector<std::string>> ReadLines(std::string_view path);

/// Writes beside the file and renames, so that the file is whole, old or new, whatever happens meanwhile.
bool WriteWholeFile(std::string_view path, std::string_view bytes);

/// What WriteWholeFile adds to the name meanwhile. It differs between processes: players run several clients at once.
std::string DraftSuffix();

/// Creates the file when it is missing.
bool AppendToFile(std::string_view path, std::string_view bytes);

/// Without a closing '\', except for a root.
std::string WorkingDirectory();
bool SetWorkingDirectory(std::string_view path);

/// The full path of the running executable.
extern TReplaceable<std::string()> ProgramPath;

/// Everything before the last separator; empty for a bare name.
std::string_view DirectoryOf(std::string_view path);

/// Everything after the last separator.
std::string_view FileNameOf(std::string_view path);

} // namespace platform
