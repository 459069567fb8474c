#include "standin/world/InGameMessages.h"

namespace ingame {
namespace {

CBytes Question(uint16_t nSeconds, int16_t nContentKind)
{
    CBytes body;
    body.PadTo(28735).At(4).U8(1).I32(0x11111111).I32(0x22222222).U8(7).U8(2).U8(3).U8(1);
    body.U16(nSeconds).I16(nContentKind);
    return body;
}

} // namespace

CBytes EnterWorld(uint16_t nGroup, uint16_t nNumber)
{
    return CBytes().At(830).U16(nGroup).U16(nNumber).PadTo(111181);
}

CBytes ChangeMap(uint16_t nGroup, uint16_t nNumber, int32_t x, int32_t y, uint8_t nKind)
{
    return CBytes().U16(nGroup).U16(nNumber).I32(x).I32(y).U8(0).U8(nKind);
}

CBytes GiftList(uint8_t nListKind, const std::vector<stGift>& gifts)
{
    CBytes body;
    body.I16(0).U8(nListKind).U8(0).U8(static_cast<uint8_t>(gifts.size()));
    for (const stGift& gift : gifts)
        body.I64(gift.llId).U8(gift.nKind).Text(gift.name, 72).I32(gift.nFirstValue).I32(gift.nSecondValue).Fill(210);
    return body.PadTo(5 + 255 * 299);
}

CBytes TextQuestion(uint16_t nSeconds, std::string_view text, const std::vector<std::string>& choices)
{
    CBytes body = Question(nSeconds, 1);
    body.At(21).Text(text).At(4121).I16(static_cast<int16_t>(choices.size()));
    for (size_t i = 0; i < choices.size(); ++i)
        body.At(4125 + 4102 * i).Text(choices[i]);
    return body;
}

CBytes PictureQuestion(uint16_t nSeconds, std::string_view picture)
{
    return Question(nSeconds, 2).At(21).I32(static_cast<int32_t>(picture.size())).Text(picture);
}

CBytes NewPicture(uint8_t nPicturesLeft, std::string_view picture)
{
    const auto nLength = static_cast<int32_t>(picture.size());
    return CBytes().I32(0).U8(2).U8(nPicturesLeft).I16(2).I32(nLength).Text(picture).PadTo(28735);
}

CBytes ClientRecord(int64_t llLastLinkClick)
{
    return CBytes().At(23).U8(5).I8(1).I32(1).At(37).I32(0).I32(8).I64(llLastLinkClick).PadTo(25 + 127 * 276);
}

} // namespace ingame
