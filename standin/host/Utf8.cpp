#include "standin/host/Utf8.h"

#include "platform/WideText.h"

/// GBK has no character beyond the basic plane, so three bytes always do.
std::string GbkToUtf8(std::string_view text)
{
    std::string result;
    for (const char16_t c : platform::ToWide(text)) {
        const auto tail = [c](int nShift) { return static_cast<char>(0x80 | (c >> nShift & 0x3F)); };
        if (c < 0x80)
            result += static_cast<char>(c);
        else if (c < 0x800)
            result += {static_cast<char>(0xC0 | c >> 6), tail(0)};
        else
            result += {static_cast<char>(0xE0 | c >> 12), tail(6), tail(0)};
    }
    return result;
}
