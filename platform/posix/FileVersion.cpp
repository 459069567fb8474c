#include "platform/FileVersion.h"

namespace platform {

std::optional<stFileVersion> ReadFileVersion(const char*)
{
    return std::nullopt;
}

} // namespace platform
