#pragma once

#include <cstddef>
#include <cstdint>

class CHintCenter;

#pragma pack(push, 1)
/// The server's notice (message 32): a tip, and its arguments as words.
struct stNoticeMessage {
    uint16_t nMarker;
    uint8_t reserved[45];
    int32_t nTipId;
    int16_t nTextLength; ///< 0: the text is not to be read
    char szText[1024];
};
#pragma pack(pop)
static_assert(offsetof(stNoticeMessage, nTipId) == 47 && offsetof(stNoticeMessage, szText) == 53);

/// Shows the notice, or does what its id stands for. Gives the event's result; nSpeakerId keeps who spoke last.
int32_t HandleNotice(CHintCenter& center, const stNoticeMessage& message, int32_t& nSpeakerId);
