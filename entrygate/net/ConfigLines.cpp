#include "entrygate/net/ConfigLines.h"

#include "kernel/Text.h"
#include "platform/Files.h"

namespace {

std::optional<stConfigLine> ParseLine(std::string_view line)
{
    if (line.starts_with('['))
        return stConfigLine{.strSection = std::string(line)};
    const size_t nEquals = line.find('=');
    if (nEquals == std::string_view::npos)
        return std::nullopt;
    const std::string_view key = TrimText(line.substr(0, nEquals));
    const std::string_view value = TrimText(line.substr(nEquals + 1));
    if (key.empty() || value.empty())
        return std::nullopt;
    return stConfigLine{.strKey = std::string(key), .strValue = std::string(value)};
}

} // namespace

std::optional<std::vector<stConfigLine>> ReadConfigLines(const std::string& path)
{
    const auto text = platform::ReadLines(path);
    if (!text)
        return std::nullopt;
    std::vector<stConfigLine> lines;
    for (const std::string& line : *text) {
        if (auto parsed = ParseLine(TrimText(line)))
            lines.push_back(std::move(*parsed));
    }
    return lines;
}
