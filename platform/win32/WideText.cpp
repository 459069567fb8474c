#include "platform/WideText.h"

#include <windows.h>

namespace platform {

std::u16string ToWide(std::string_view text)
{
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    return {wide.begin(), wide.end()};
}

std::string FromWide(std::u16string_view text)
{
    constexpr size_t MAX_BYTES_PER_UNIT = 4;
    const std::wstring wide(text.begin(), text.end());
    std::string narrow(MAX_BYTES_PER_UNIT * wide.size(), '\0');
    narrow.resize(WideCharToMultiByte(CP_THREAD_ACP, 0, wide.data(), wide.size(), narrow.data(), narrow.size(), nullptr,
                                      nullptr));
    return narrow;
}

} // namespace platform
