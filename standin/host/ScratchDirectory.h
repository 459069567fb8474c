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
