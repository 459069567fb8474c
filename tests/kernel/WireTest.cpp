/*
 * Reads and writes packed network data in place: counted arrays, fixed text fields and integers in
 * both byte orders. The counts and lengths come from outside, so they are held to the size of the
 * field they belong to.
 */
#include "kernel/Wire.h"

#include <gtest/gtest.h>

namespace {

#pragma pack(push, 1)
// Packing puts nId at offset 1 and makes an item 3 bytes long, so an item in an array may start at
// an odd address.
struct stItem {
    uint8_t nKind;
    int16_t nId;
};

struct stRecord {
    char szName[5];
    int32_t aValues[2];
    stItem aItems[2];
};
#pragma pack(pop)

// The alignment makes sure that aValues, at offset 5, really is misaligned. The second value is
// the bytes 0 1 0 0, which is 256.
alignas(4) constexpr char BYTES[] = "abcde\1\0\0\0\0\1\0\0\7\2\1\7\3\0";

} // namespace

TEST(Wire, CountsAreClampedAndMisalignedValuesReadable)
{
    const auto* pRecord = reinterpret_cast<const stRecord*>(BYTES);
    const auto values = Counted(pRecord->aValues, UINT64_MAX);
    EXPECT_EQ(std::vector<int32_t>(values.begin(), values.end()), (std::vector{1, 256}));
    EXPECT_EQ(values[1], 256);
    EXPECT_TRUE(Counted(pRecord->aValues, int8_t{-1}).empty());

    const std::span<const stItem> items = Counted(pRecord->aItems, 1);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(int{items[0].nId}, 0x102);
}

TEST(Wire, TextsStayInsideTheirField)
{
    stRecord record = ReadLE<stRecord>(BYTES);
    // The five letters fill the field and leave no terminator, so its size has to end the text.
    EXPECT_EQ(TextOf(record.szName), "abcde");
    EXPECT_EQ(TextOf(record.szName, 99), "abcde");
    EXPECT_EQ(TextOf(record.szName, 2), "ab");
    EXPECT_EQ(TextOf(record.szName, -2), "");

    // One of the 5 bytes is kept for the terminator. The x and one character take 3, the second
    // character would need 5, and the rest is zeroed.
    EXPECT_EQ(CopyText(record.szName, "x任务"), 3u);
    EXPECT_EQ(std::string_view(record.szName, 5), std::string_view("x任\0\0", 5));
}

TEST(Wire, IntegersTravelInEitherOrder)
{
    alignas(4) char aBytes[8] = "-------";
    WriteBE<uint32_t>(aBytes + 1, 0x31323334);
    // The low byte 0x36 goes first and reads as 6, hence the 65 at the end.
    WriteLE<uint16_t>(aBytes + 5, 0x3536);
    EXPECT_STREQ(aBytes, "-123465");
    EXPECT_EQ(ReadLE<uint32_t>(aBytes + 1), 0x34333231u);
    EXPECT_EQ(ReadBE<int16_t>("\xFF\xFE"), -2);
}
