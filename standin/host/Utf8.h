#pragma once

#include <string>
#include <string_view>

/// The game's text as a terminal or a browser wants it.
std::string GbkToUtf8(std::string_view text);
