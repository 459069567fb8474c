#pragma once

#include <cstdint>
#include <string>

/// Where a script should cut a name that has nLimit bytes of room: its length when it fits, else a place between two
/// characters that leaves room for two dots. Only the first 32 bytes or so are looked at.
int32_t CutPosition(const std::string& strText, int32_t nLimit);
