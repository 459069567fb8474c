#pragma once

// The privilege gateway's cipher: TEA with 16 rounds, a random head, a tail of zeros, and blocks chained both ways.
// A key is 16 bytes; a shorter one is filled with zeros.

#include <optional>
#include <string>
#include <string_view>

std::string TeaEncrypt(std::string_view plain, std::string_view key);

/// Nothing when the text is damaged, was made with another key, or holds more than `nRoom` bytes.
std::optional<std::string> TeaDecrypt(std::string_view cipher, std::string_view key, size_t nRoom);
