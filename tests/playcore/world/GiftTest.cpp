/*
 * Checks the gift lists a server sends, the requests scripts make from them and the names drawn
 * for them. A delivered list stays in the module, and later claims and drawing refer to its
 * records by index. Tests therefore deliver a list first, then call Lua or the draw hook.
 */
#include "tests/playcore/InGameTest.h"

namespace {

class Gifts : public CInGameTest {
protected:
    Gifts() { host.loginMgr.sendBuffer.fill(0xEE); }

    std::string ShownName(int32_t nIndex)
    {
        // Old draws are dropped so that at(0) is the text of this call; it throws if nothing was
        // drawn.
        host.display.draws.clear();
        ui.CallHook(HOOK_DRAW_ITEM, 1232, stDrawItem{10, 20, 0, 0, 1232, nIndex});
        return host.display.DrawnTexts().at(0);
    }
};

TEST_F(Gifts, TheFirstRecordDecidesWhatOpens)
{
    // Kind 0 passes on the fourth field, 11, and kind 1 the fifth, 22. Kind 3 opens the drawing
    // with the record count, 2.
    host.Deliver(106, ingame::GiftList(0, {{INT64_MAX, 0, "", 11, 22}}));
    host.Deliver(106, ingame::GiftList(0, {{-5, 1, "", 11, 22}}));
    host.Deliver(106, ingame::GiftList(1, {{1, 3, "kept"}, {2, 0, ""}}));
    EXPECT_EQ(ui.TakeEvents(),
              (Texts{"OnUpdateAward('9223372036854775807', 11)", "OnUpdateAward('-5', 22)", "OnOpenGiftDrawing(2)"}));

    // A code in the first two bytes shows a tip and leaves the old list in place, while the empty
    // list below replaces it.
    host.Deliver(106, ingame::GiftList(2, {}).At(0).I16(22801));
    EXPECT_EQ(ShownName(0), "kept");
    host.Deliver(106, ingame::GiftList(2, {}));
    EXPECT_EQ(ShownName(0), "");
    EXPECT_EQ(host.hintCenter.tips.Take(), (Texts{"22801", "22802"}));
    EXPECT_EQ(ui.TakeEvents(), Texts{});
}

TEST_F(Gifts, Requests)
{
    host.npcDialog.nCurrentNpcId = 0x1234;
    host.Deliver(106, ingame::GiftList(1, {{0x0102030405060708, 4, "a", 5, 6}}));
    // The byte after the award id depends on the two choices: 2 for none, 1 for the second alone,
    // 0 when the first is set. The unused part must be zeroed over the 0xEE filling, and INT64_MAX
    // must arrive exact. Of the three claims, index 0 alone names a record.
    const std::tuple<const char*, int32_t, const char*> CASES[] = {
        {"lua_RequestAwardList()", 31, "64 34120000 6a 01 00 ee"},
        {"lua_RequestGiftList()", 31, "64 34120000 6a 01 01"},
        {"lua_RequestClaimedList()", 31, "64 34120000 6a 01 02"},
        {"lua_ChooseAward('123', 0, 0)", 106, "02 7b00000000000000 02 00*290 ee"},
        {"lua_ChooseAward('123', 0, 7)", 106, "02 7b00000000000000 01 00*72 00000000 07000000 00*210"},
        {"lua_ChooseAward('9223372036854775807', 4, 7)", 106, "02 ffffffffffffff7f 00 00*72 04000000 07000000"},
        {"lua_ClaimGift(-1) lua_ClaimGift(0) lua_ClaimGift(1)", 106, "02 0807060504030201 02 00*290"},
    };
    for (const auto& [pszCode, nMsgId, pszBody] : CASES) {
        SCOPED_TRACE(pszCode);
        Lua(pszCode);
        ExpectSent(nMsgId, pszBody);
    }
}

TEST_F(Gifts, ClaimingAllTakesTheClaimableKinds)
{
    host.Deliver(106, ingame::GiftList(1, {{1, 1, ""}, {2, 2, ""}, {3, 5, ""}, {4, 6, ""}}));
    Lua("lua_ClaimAllGifts()");
    // Kinds 2 and 5 are claimed with one message each; kinds 1 and 6 are passed over.
    ASSERT_EQ(host.net.sent.size(), 2u);
    EXPECT_EQ(host.net.sent[0].Body(10), Hex("02 0200000000000000 02"));
    EXPECT_EQ(host.net.sent[1].Body(10), Hex("02 0300000000000000 05"));
}

TEST_F(Gifts, LongNamesAreShortenedBetweenCharacters)
{
    // Names up to 20 bytes stay whole, longer ones are cut near 16. In the third case byte 16
    // falls inside a character, which is kept complete instead of being split.
    const std::pair<std::string, std::string> CASES[] = {
        {"12345678901234567890", "12345678901234567890"},
        {"123456789012345678901", "1234567890123456..."},
        {"123456789012345礼包礼", "123456789012345礼..."},
        {std::string(72, 'x'), std::string(16, 'x') + "..."},
    };
    for (const auto& [name, shown] : CASES) {
        host.Deliver(106, ingame::GiftList(1, {{1, 2, name, -1, -1}}));
        EXPECT_EQ(ShownName(0), shown);
    }
    EXPECT_EQ(ShownName(-1), "");
    EXPECT_EQ(Drawn(), Texts{"text '' at 12,17 ffffffff"});
    const stDrawCall& call = host.display.draws.at(0);
    EXPECT_EQ(std::tuple(call.nWidth, call.nHeight, call.nFontSize, call.nFont, call.dwStyle),
              std::tuple(50, 20, 5, 0, 4u));
}

} // namespace
