/*
 * Exercises the small kernel helpers one by one, mostly at the edges of what they accept: empty
 * data, reversed ranges, full buffers, overlong texts. The tests share nothing with each other,
 * but the registry is a global list, and its test counts on finding that list empty.
 */
#include "kernel/Crc32.h"
#include "kernel/Random.h"
#include "kernel/Rect.h"
#include "kernel/RefObject.h"
#include "kernel/Registry.h"
#include "kernel/RingBuffer.h"

#include <gtest/gtest.h>

TEST(Crc32, ShortDataIsItselfAndLongerIsMixed)
{
    EXPECT_EQ(g_Crc32.Calc(nullptr, 0), 0u);
    // Two bytes are shifted up into the high end of the 32-bit result, with zeros below them.
    EXPECT_EQ(g_Crc32.Calc("\x12\x34", 2), 0x12340000u);
    // Padded with four zero bytes it is the well-known CRC-32/BZIP2, and this is that one's check value.
    EXPECT_EQ(g_Crc32.Calc("123456789\0\0\0\0", 13), 0xFC891918u);
}

TEST(Random, CoversItsRangeAndNoMore)
{
    std::set<int32_t> integers;
    std::set<int32_t> floors;
    for (int i = 0; i < 2000; ++i) {
        integers.insert(RandomInt(-2, 1));
        // Rounding down sorts the fractions into -1, 0 and 1. With 2000 draws, a value that can
        // occur is practically certain to turn up.
        floors.insert(static_cast<int32_t>(std::floor(RandomFloat(-0.5F, 1.5F))));
    }
    EXPECT_EQ(integers, (std::set{-2, -1, 0, 1}));
    EXPECT_EQ(floors, (std::set{-1, 0, 1}));
}

TEST(Random, EmptyAndFullRangesAreSafe)
{
    EXPECT_EQ(RandomInt(5, 5), 5);
    EXPECT_EQ(RandomInt(5, 4), 5);
    // This range has 2^32 values, a count that does not fit in 32 bits. Two equal draws would
    // point to a range that collapsed to nothing.
    EXPECT_NE(RandomInt(INT32_MIN, INT32_MAX), RandomInt(INT32_MIN, INT32_MAX));
}

TEST(Rect, RelationIntersectionAndUnion)
{
    constexpr stRect BASE{0, 0, 10, 20};
    // A rectangle is left, top, width and height, and BASE is the first argument. Equal rectangles
    // count as the first inside the second, and touching edges are disjoint: one starting at x =
    // 10 only meets the right edge of BASE. In the last row the right edge exceeds INT32_MAX, so
    // the width of the union stays at that limit.
    const std::tuple<stRect, RectRelation, stRect, stRect> CASES[] = {
        {BASE, RECT_FIRST_INSIDE, BASE, BASE},
        {{-1, -1, 12, 22}, RECT_FIRST_INSIDE, BASE, {-1, -1, 12, 22}},
        {{2, 3, 8, 4}, RECT_SECOND_INSIDE, {2, 3, 8, 4}, BASE},
        {{10, 0, 5, 5}, RECT_DISJOINT, {}, {0, 0, 15, 20}},
        {{0, -5, 5, 5}, RECT_DISJOINT, {}, {0, -5, 10, 25}},
        {{5, -5, INT32_MAX, 10}, RECT_OVERLAPPING, {5, 0, 5, 5}, {0, -5, INT32_MAX, 25}},
    };
    for (const auto& [other, relation, intersection, both] : CASES) {
        EXPECT_EQ(GetRectRelation(BASE, other), relation);
        EXPECT_EQ(GetRectIntersection(BASE, other), intersection);
        EXPECT_EQ(GetRectUnion(BASE, other), both);
    }
}

TEST(RingBuffer, RefusesWhatItHasNoRoomOrDataFor)
{
    CRingBuffer ring(8);
    char szRead[9] = "";
    // A ring of 8 holds 7 bytes. Four bytes of text and a four-byte head make 8, one too many.
    EXPECT_FALSE(ring.WritePacket("abcd", 4) || ring.WritePacket("", INT32_MAX) || ring.Write("", -1));
    EXPECT_TRUE(ring.Write("1234567", 7));
    EXPECT_FALSE(ring.Write("8", 1) || ring.Read(szRead, 8) || ring.Read(szRead, -1));
    EXPECT_TRUE(ring.Read(szRead, 7));
    EXPECT_STREQ(szRead, "1234567");
}

TEST(RingBuffer, PacketsSurviveEveryWrapAndALongOneIsDropped)
{
    CRingBuffer ring(17);
    // The two packets take 9 and 7 bytes with their heads, which fills the 16 usable places. Each
    // round thus starts one place further round the ring of 17, and 17 rounds cover the whole
    // circle.
    for (int nRound = 0; nRound < 17; ++nRound) {
        char szRead[4] = "";
        ASSERT_TRUE(ring.WritePacket("large", 5) && ring.WritePacket("abc", 3));
        EXPECT_EQ(ring.GetFreeLen(), 0);
        // The packet of 5 does not fit into 3 bytes. It is dropped all the same, or the next read
        // would meet it again.
        EXPECT_EQ(ring.ReadPacket(szRead, 3), -1);
        EXPECT_EQ(ring.ReadPacket(szRead, 3), 3);
        EXPECT_STREQ(szRead, "abc");
        EXPECT_EQ(ring.ReadPacket(szRead, 3), -1);
    }
}

TEST(RefObject, LastReleaseDeletes)
{
    struct stShared : CRefObject {
        // Starts with two holders, so the first Release must leave the object alive.
        explicit stShared(std::shared_ptr<int> p) : pToken(std::move(p)) { m_RefCount = 2; }
        std::shared_ptr<int> pToken;
    };
    const auto pToken = std::make_shared<int>();
    CRefObject* pObject = new stShared(pToken);
    for (const long nHolders : {2, 1}) {
        pObject->Release();
        // The token is held by the test and by the object. Its count falls to 1 when the delete
        // through the base pointer also destroys the derived part.
        ASSERT_EQ(pToken.use_count(), nHolders);
    }
}

TEST(Registry, CutsTextsAndRemovesTheOldestMatch)
{
    const std::string strLong(300, 'x');
    RegistryAdd(nullptr, 0, 1, strLong.c_str(), 2, strLong.c_str());
    RegistryAdd(nullptr, 7, 0, "old", 0, nullptr);
    RegistryAdd(nullptr, 7, 0, "new", 0, nullptr);
    // Removing 0 leaves the entry added with 0, removing 7 takes the older of two, and 9 matches
    // nothing.
    for (const int32_t nKey : {0, 7, 9})
        RegistryRemove(nullptr, nKey);

    ASSERT_EQ(g_vecRegistry.size(), 2u);
    EXPECT_EQ(g_vecRegistry[0].szName, strLong.substr(0, 255));
    EXPECT_EQ(g_vecRegistry[0].szDescription, strLong.substr(0, 63));
    EXPECT_STREQ(g_vecRegistry[1].szName, "new");
}
