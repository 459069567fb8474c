#pragma once

#include <cstddef>
#include <cstdint>

/// How a tip is shown. The floating ones are also the kinds of CTipsReminder.
enum ETipRoute : int32_t {
    ROUTE_NONE = 0,
    ROUTE_CHAT = 1,
    ROUTE_FLOAT = 2,
    ROUTE_FLOAT_ALT = 3,
    ROUTE_TITLE = 4,
    ROUTE_BOX_WAIT = 5,
    ROUTE_BOX_PROGRESS = 6,
    ROUTE_BOX_OK = 7,
    ROUTE_BOX_CONFIRM = 8,
    ROUTE_BOX_QUESTION = 9,
    ROUTE_BOTTOM_BAR = 11,
    ROUTE_CHAT_ALT = 12,
    ROUTE_CHAT_AND_FLOAT = 13,
    ROUTE_MARQUEE_RISING = 14,
    ROUTE_MARQUEE = 15,
    ROUTE_BOX_STYLED = 16,
    ROUTE_COMBAT_CHAT = 17,
    ROUTE_CHAT_AND_BOTTOM_BAR = 18,
    ROUTE_COMBAT_CHAT_AND_FLOAT = 19,
    ROUTE_CHAT_AND_MARQUEE = 20,
    ROUTE_GAIN_CHAT_AND_FLOAT = 22,
    ROUTE_SCROLL_NOTICE = 23,
    ROUTE_COUPLET = 24,
    ROUTE_CHOSEN_BY_CALLER = 25,
    ROUTE_TIMER_BOX = 26,
    ROUTE_BOX_WARNING = 27,
};

/// A row of the tip table.
struct stTipRecord {
    int32_t nKey;
    uint16_t nDisplaySeconds; ///< on the bottom bar
    int8_t nRouteType;
    uint8_t reserved;
    int32_t nSoundId;
    uint8_t nChatFlag;
    const char* pszText;
    const char* pszBoxStyle;
};
static_assert(offsetof(stTipRecord, pszText) == 16 && (sizeof(void*) != 4 || sizeof(stTipRecord) == 24));

/// A text of the tip table is shorter than this.
constexpr size_t TIP_TEXT_LIMIT = 2000;
/// The room for a tip's formatted arguments, and for a floating tip's or a banner's text, with the terminator.
constexpr size_t TIP_BUFFER_SIZE = 2048;
