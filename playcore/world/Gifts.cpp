/*
 * Keeps the gift list that the server last sent, draws its names and sends the player's requests.
 * OnGiftList replaces m_vecGifts and tells the UI about the first record, the draw hook and the
 * Lua functions look records up in it, and Request builds the message for taking one. Requests
 * leave the list as it is: it changes when the next reply comes in.
 */
#include "playcore/world/Gifts.h"

#include "host/IImage.h"
#include "kernel/CharStr.h"
#include "kernel/Wire.h"
#include "playcore/Clamped.h"
#include "playcore/Live.h"

namespace {

constexpr int32_t TIP_GIFTS_CLAIMED = 22802;
constexpr int32_t CONTROL_GIFT_NAME = 1232;

#pragma pack(push, 1)
/// Has an NPC send a list (message 31).
struct stListRequest {
    uint8_t nOperation = 100;
    int32_t nNpcId = 0;
    uint8_t nAnswerMessage = MSG_GIFTS;
    uint8_t nArgumentCount = 1;
    uint8_t nListKind = 0;
};

/// Takes an award or a gift (message 106).
struct stGiftRequest {
    uint8_t nOperation = 2;
    stGiftRecord gift{};
};
#pragma pack(pop)
// The layout goes over the wire byte for byte; without packing, nNpcId would be aligned to 4
// instead of 1.
static_assert(offsetof(stListRequest, nNpcId) == 1 && offsetof(stListRequest, nListKind) == 7);
static_assert(offsetof(stGiftRequest, gift.llId) == 1 && offsetof(stGiftRequest, gift.nKind) == 9);
static_assert(offsetof(stGiftRequest, gift.nFirstValue) == 82 && offsetof(stGiftRequest, gift.nSecondValue) == 86);
static_assert(sizeof(stGiftRequest) == 300);
// The hook record of the gift list's items.
static_assert(offsetof(stDrawItem, nX) == 0 && offsetof(stDrawItem, nY) == 4);
static_assert(offsetof(stDrawItem, nControl) == 16 && offsetof(stDrawItem, nIndex) == 20);

} // namespace

void ShortenName(char* pszName)
{
    constexpr size_t LONGEST_WHOLE = 20;
    constexpr size_t KEPT = 16;
    if (std::strlen(pszName) <= LONGEST_WHOLE)
        return;
    size_t nEnd = 0;
    // Steps over whole characters, so a two-byte one is not split: if it starts at byte 15, the
    // cut falls at 17. With the dots and the terminator that makes 21 bytes, which fit because the
    // name was longer than 20.
    while (nEnd < KEPT)
        nEnd += IsGBKChar(pszName + nEnd) ? 2 : 1;
    std::memcpy(pszName + nEnd, "...", sizeof("..."));
}

const stGiftRecord* CGifts::Find(int32_t nIndex) const
{
    // cmp_less compares the signed index with the unsigned size by value. The pointer is good
    // until the next list replaces the vector's contents.
    return nIndex >= 0 && std::cmp_less(nIndex, m_vecGifts.size()) ? &m_vecGifts[nIndex] : nullptr;
}

// What the server sends

int32_t CGifts::OnGiftList(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stGiftListReply>(pEvent);
    if (!pReply)
        return EVENT_CONTINUE;
    // A failed request shows its tip and keeps the old list.
    if (pReply->nResult != 0) {
        m_Host.ShowTipCode(pReply->nResult);
        return EVENT_CONTINUE;
    }
    const auto records = Counted(pReply->aRecords, pReply->nCount);
    m_vecGifts.assign(records.begin(), records.end());
    ShowFirstGift();
    if (pReply->nListKind == GIFT_LIST_CLAIMED)
        m_Host.ShowTipCode(TIP_GIFTS_CLAIMED);
    return EVENT_CONTINUE;
}

void CGifts::ShowFirstGift()
{
    const stGiftRecord* pFirst = Find(0);
    if (!pFirst)
        return;
    // The first record speaks for the whole list: a claimable kind opens the gift window with the
    // number of gifts, while a lower kind goes out as an award.
    if (pFirst->nKind >= GIFT_CLAIMABLE) {
        m_Host.FireUIEvent(UIE_OnOpenGiftDrawing, Unscramble(SCRAMBLED("%d")), static_cast<int>(m_vecGifts.size()));
        return;
    }
    // The id goes as a text, because a Lua number cannot hold 64 bits.
    m_Host.FireUIEvent(UIE_OnUpdateAward, Unscramble(SCRAMBLED("'%s', %d")), std::to_string(pFirst->llId).c_str(),
                       pFirst->nKind == GIFT_FIRST_VALUE ? pFirst->nFirstValue : pFirst->nSecondValue);
}

void CGifts::RegisterHook()
{
    m_Host.RegisterHook(HOOK_DRAW_ITEM, LIVE_HOOK<&CGifts::DrawName, stDrawItem>, CONTROL_GIFT_NAME);
}

int32_t CGifts::DrawName(stDrawItem& item, IControl*)
{
    constexpr int32_t WIDTH = 50, HEIGHT = 20, FONT_SIZE = 5, STYLE = 4;
    if (!m_Host.pDisplay)
        return 0;
    // One byte more than the field leaves room for the terminator, and an index without a gift
    // draws an empty name.
    char szName[sizeof(stGiftRecord::szName) + 1] = "";
    if (const stGiftRecord* pGift = Find(item.nIndex))
        CopyText(szName, TextOf(pGift->szName));
    ShortenName(szName);
    const stPoint at = Moved({item.nX, item.nY}, 2, -3);
    m_Host.pDisplay->DrawString(at.nX, at.nY, WIDTH, HEIGHT, szName, FONT_SIZE, 0, COLOUR_WHITE, STYLE);
    return 0;
}

// What the player asks for

void CGifts::RequestList(EGiftList eList)
{
    // Without an NPC dialog the id is 0.
    const int32_t nNpcId = m_Host.pNpcDialog ? m_Host.pNpcDialog->GetCurrentNpcId() : 0;
    SendBody(m_Host.pLoginMgr, MSG_REQUEST_LIST, stListRequest{.nNpcId = nNpcId, .nListKind = eList});
}

void CGifts::Request(int64_t llId, uint8_t nKind, int32_t nFirstValue, int32_t nSecondValue)
{
    SendBody(m_Host.pLoginMgr, MSG_GIFTS, stGiftRequest{.gift = {llId, nKind, {}, nFirstValue, nSecondValue, {}}});
}

int CGifts::LuaChoose(lua_State* L)
{
    const int32_t nFirst = LuaInt(L, 2);
    const int32_t nSecond = LuaInt(L, 3);
    // The first value goes before the second: (id, 0, 5) asks for GIFT_SECOND_VALUE, and two zeros
    // mean GIFT_CLAIMABLE.
    const EGiftKind eKind = nFirst != 0 ? GIFT_FIRST_VALUE : nSecond != 0 ? GIFT_SECOND_VALUE : GIFT_CLAIMABLE;
    Request(LeadingInt64(LuaText(L, 1)), eKind, nFirst, nSecond);
    return 0;
}

int CGifts::LuaClaim(lua_State* L)
{
    if (const stGiftRecord* pGift = Find(LuaInt(L, 1)))
        Request(pGift->llId, GIFT_CLAIMABLE);
    return 0;
}

int CGifts::LuaClaimAll(lua_State*)
{
    for (const stGiftRecord& gift : m_vecGifts) {
        // Sends one message for each claimable gift under its own kind, and skips the kinds on
        // either side of the range.
        if (gift.nKind >= GIFT_CLAIMABLE && gift.nKind <= GIFT_LAST_CLAIMABLE)
            Request(gift.llId, gift.nKind);
    }
    return 0;
}
