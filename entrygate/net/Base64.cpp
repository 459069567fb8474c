#include "entrygate/net/Base64.h"

namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr size_t BYTES_PER_LINE = 57;

/// Up to three bytes give one character more than they are.
void AppendGroup(std::string& text, std::string_view group)
{
    uint32_t nBits = 0;
    for (size_t i = 0; i < group.size(); ++i)
        nBits |= uint32_t{static_cast<uint8_t>(group[i])} << (16 - 8 * i);
    for (size_t i = 0; i <= group.size(); ++i)
        text += ALPHABET[nBits >> (18 - 6 * i) & 0x3F];
}

} // namespace

std::string Base64Encode(std::string_view data, uint32_t nFlags)
{
    std::string text;
    for (size_t i = 0; i < data.size(); i += 3) {
        if (i > 0 && i % BYTES_PER_LINE == 0 && !(nFlags & BASE64_NO_LINE_BREAKS))
            text += "\r\n";
        AppendGroup(text, data.substr(i, 3));
    }
    if (!(nFlags & BASE64_NO_PADDING))
        text.append((3 - data.size() % 3) % 3, '=');
    return text;
}

std::string Base64Decode(std::string_view text)
{
    std::string data;
    uint32_t nBits = 0;
    int32_t nBitCount = 0;
    for (const char character : text) {
        const size_t nDigit = ALPHABET.find(character);
        if (nDigit == std::string_view::npos)
            continue;
        nBits = nBits << 6 | static_cast<uint32_t>(nDigit);
        nBitCount += 6;
        if (nBitCount >= 8) {
            nBitCount -= 8;
            data += static_cast<char>(nBits >> nBitCount);
        }
    }
    return data;
}
