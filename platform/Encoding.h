#pragma once

#include <string>
#include <string_view>

namespace platform {

/// For showing the game's text on a terminal. What is not GBK becomes '?'.
std::string GbkToUtf8(std::string_view text);

} // namespace platform
