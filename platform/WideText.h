#pragma once

#include <string>
#include <string_view>

/// Between the ANSI code page (GBK on Linux) and UTF-16. What cannot be converted becomes a question mark.
namespace platform {

std::u16string ToWide(std::string_view text);
std::string FromWide(std::u16string_view text);

} // namespace platform
