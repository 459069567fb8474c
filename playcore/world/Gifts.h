#pragma once

#include "playcore/GameHost.h"

#include <vector>

enum EGiftList : uint8_t {
    GIFT_LIST_AWARDS = 0,
    GIFT_LIST_DRAWINGS = 1,
    GIFT_LIST_CLAIMED = 2,
};

/// An award shows one of its two values; the kinds from GIFT_CLAIMABLE to GIFT_LAST_CLAIMABLE are claimed as they are.
enum EGiftKind : uint8_t {
    GIFT_FIRST_VALUE = 0,
    GIFT_SECOND_VALUE = 1,
    GIFT_CLAIMABLE = 2,
    GIFT_LAST_CLAIMABLE = 5,
};

#pragma pack(push, 1)
struct stGiftRecord {
    int64_t llId;
    uint8_t nKind;
    char szName[72];
    int32_t nFirstValue;
    int32_t nSecondValue;
    uint8_t reserved[210];
};

/// The server's list of gifts (message 106).
struct stGiftListReply {
    int16_t nResult; ///< 0, or the id of the tip that says why not
    uint8_t nListKind;
    uint8_t reserved;
    uint8_t nCount;
    stGiftRecord aRecords[255];
};
#pragma pack(pop)
static_assert(offsetof(stGiftRecord, nKind) == 8 && offsetof(stGiftRecord, szName) == 9);
static_assert(offsetof(stGiftRecord, nFirstValue) == 81 && offsetof(stGiftRecord, nSecondValue) == 85);
static_assert(offsetof(stGiftRecord, reserved) == 89 && sizeof(stGiftRecord) == 299);
static_assert(offsetof(stGiftListReply, nListKind) == 2 && offsetof(stGiftListReply, nCount) == 4);
static_assert(offsetof(stGiftListReply, aRecords) == 5);

/// Cuts a name of more than 20 bytes, in place, to the characters of its first 16 and "...".
void ShortenName(char* pszName);

/// The awards and gifts that the server offers: the last list, and the player's requests about it.
class CGifts : public CSingleton<CGifts> {
public:
    explicit CGifts(CGameHost& host) : m_Host(host) {}

    void RegisterHook();
    int32_t OnGiftList(const stEvent* pEvent);

    template <EGiftList LIST>
    int LuaRequestList(lua_State*)
    {
        RequestList(LIST);
        return 0;
    }
    int LuaChoose(lua_State* L);
    int LuaClaim(lua_State* L);
    int LuaClaimAll(lua_State* L);

private:
    const stGiftRecord* Find(int32_t nIndex) const;
    void ShowFirstGift();
    int32_t DrawName(stDrawItem& item, IControl*);
    void RequestList(EGiftList eList);
    void Request(int64_t llId, uint8_t nKind, int32_t nFirstValue = 0, int32_t nSecondValue = 0);

    CGameHost& m_Host;
    std::vector<stGiftRecord> m_vecGifts;
};
