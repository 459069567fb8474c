#pragma once

#include "standin/host/Bytes.h"

#include <string>

/// What the game server sends to the in-game module, each body as long as its message.
namespace ingame {

CBytes EnterWorld(uint16_t nGroup, uint16_t nNumber);
CBytes ChangeMap(uint16_t nGroup, uint16_t nNumber, int32_t x, int32_t y, uint8_t nKind = 0);

struct stGift {
    int64_t llId;
    uint8_t nKind;
    std::string name;
    int32_t nFirstValue = 0;
    int32_t nSecondValue = 0;
};
CBytes GiftList(uint8_t nListKind, const std::vector<stGift>& gifts);

// Both have the keys 0x11111111 and 0x22222222, sequence 7, two new pictures left, and one of three attempts used.
CBytes TextQuestion(uint16_t nSeconds, std::string_view text, const std::vector<std::string>& choices);
CBytes PictureQuestion(uint16_t nSeconds, std::string_view picture);
CBytes NewPicture(uint8_t nPicturesLeft, std::string_view picture);

/// The answer to message 44. It begins with the header, whose address is the event's first parameter.
CBytes ClientRecord(int64_t llLastLinkClick);

} // namespace ingame
