#pragma once

#include <cstdint>
#include <string>
#include <string_view>

constexpr uint32_t BASE64_NO_PADDING = 1;
constexpr uint32_t BASE64_NO_LINE_BREAKS = 2;

/// Pads with '=' and ends each line of 76 characters with CR LF, unless the flags say otherwise.
std::string Base64Encode(std::string_view data, uint32_t nFlags);
/// Skips whatever is not of the alphabet.
std::string Base64Decode(std::string_view text);
