#pragma once

#include <cstdint>
#include <string>

/// The last position of a ring that is one numeral.
constexpr int32_t LAST_RING_NUMERAL = 10;

/// A position in a ring of tasks, in Chinese numerals from 0 to 109 and in decimal digits otherwise.
std::string FormatRingNumber(int32_t nIndex);
