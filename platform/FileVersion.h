#pragma once

#include <cstdint>
#include <optional>

namespace platform {

struct stFileVersion {
    uint16_t nMajor;
    uint16_t nMinor;
    uint16_t nBuild;
    uint16_t nRevision;
};

/// From the version resource of a program or library. Not available on Linux.
std::optional<stFileVersion> ReadFileVersion(const char* pszPath);

} // namespace platform
