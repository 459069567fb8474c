#pragma once

#include <optional>
#include <string>
#include <vector>

/// A line of "update.cfg" or "proxy.cfg": a bracketed section, or else a key and a value, neither of them empty.
struct stConfigLine {
    std::string strSection;
    std::string strKey;
    std::string strValue;
};

/// The lines that mean something, in order; nothing when the file cannot be opened.
std::optional<std::vector<stConfigLine>> ReadConfigLines(const std::string& path);
