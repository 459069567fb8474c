#pragma once

#include <filesystem>

/// An empty working directory for as long as the object lives.
class CScratchDirectory {
public:
    CScratchDirectory();
    ~CScratchDirectory();
    CScratchDirectory(const CScratchDirectory&) = delete;
    CScratchDirectory& operator=(const CScratchDirectory&) = delete;

private:
    std::filesystem::path m_Previous;
    std::filesystem::path m_Path;
};

/// The build's bin/: this program, the libraries and the stand-in programs.
const std::filesystem::path& BinDirectory();

/// For main(), before the working directory changes.
void SetProgramPath(const char* szPath);
