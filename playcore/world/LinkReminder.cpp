/*
 * Decides from the server's record whether the link button should flash, and keeps the decision
 * until the button can be found. AskForLastClick queries the record, OnRecord compares the stored
 * time with the server's and sets m_bFlashDue, and Update starts the flash and clears the flag.
 * LuaStoreClick writes the current server time under the same entry kind that the query asks for.
 */
#include "playcore/world/LinkReminder.h"

#include "host/IControl.h"
#include "kernel/Wire.h"

namespace {

constexpr int64_t REMIND_AFTER_SECONDS = 604800;
constexpr int32_t REMIND_FROM_LEVEL = 40;
constexpr int32_t ENTRY_LINK_CLICK = 1;

enum ERecordOperation : uint8_t {
    RECORD_STORE = 2,
    RECORD_QUERY = 5,
};

#pragma pack(push, 1)
struct stRecordQuery {
    uint8_t nOperation = RECORD_QUERY;
    uint8_t nCount = 1;
    int32_t nKind = ENTRY_LINK_CLICK;
};

struct stEntryHead {
    int32_t nKind;
    uint8_t reserved[8];
    int32_t nValueOffset;
    int32_t nValueLength;
};

struct stRecordStore {
    uint8_t nOperation;
    uint8_t nCount;
    stEntryHead entry;
    int64_t llSeconds;
};

struct stRecordEntry {
    stEntryHead head;
    uint8_t aValue[256];
};

/// Unlike the other answers, this one is read from the start of the message's header.
struct stRecordAnswer {
    uint8_t header[18];
    int32_t nResult;
    uint8_t reserved;
    uint8_t nOperation;
    int8_t nCount;
    stRecordEntry aEntries[INT8_MAX];
};
#pragma pack(pop)
static_assert(offsetof(stRecordStore, llSeconds) == 22 && sizeof(stRecordEntry) == 276);
static_assert(offsetof(stRecordAnswer, aEntries) == 25);

// Reads up to 8 bytes into a zeroed integer, so a shorter value leaves the other bytes 0. Offset
// and length come from the message and are cut to the 256 bytes of aValue: offset 252 with length
// 8 copies 4 bytes, and an offset outside it or a length below 1 gives 0.
int64_t ValueOf(const stRecordEntry& entry)
{
    constexpr int32_t ROOM = sizeof(entry.aValue);
    int64_t llValue = 0;
    const int32_t nOffset = entry.head.nValueOffset;
    const int32_t nLength = entry.head.nValueLength;
    if (nOffset >= 0 && nOffset < ROOM && nLength > 0)
        std::memcpy(&llValue, entry.aValue + nOffset, std::min<int32_t>({nLength, ROOM - nOffset, sizeof(llValue)}));
    return llValue;
}

int64_t LastClickOf(const stRecordAnswer& answer)
{
    for (const stRecordEntry& entry : Counted(answer.aEntries, answer.nCount)) {
        if (entry.head.nKind == ENTRY_LINK_CLICK)
            return ValueOf(entry);
    }
    // No click on record counts as a click at time 0, which OnRecord takes for long ago.
    return 0;
}

} // namespace

void CLinkReminder::AskForLastClick(ILoginMgr& loginMgr)
{
    SendBody(&loginMgr, MSG_CLIENT_RECORD, stRecordQuery{});
}

int32_t CLinkReminder::OnRecord(const stEvent* pEvent)
{
    const auto* pAnswer = PointerParam<const stRecordAnswer>(pEvent, 0);
    if (!pAnswer || !m_Host.pClock || pAnswer->nResult != 0 || pAnswer->nOperation != RECORD_QUERY)
        return EVENT_CONTINUE;
    const bool bLongAgo = LastClickOf(*pAnswer) < m_Host.module.GetServerSeconds() - REMIND_AFTER_SECONDS;
    if (bLongAgo && m_Host.HeroLevel() >= REMIND_FROM_LEVEL)
        m_bFlashDue = true;
    return EVENT_CONTINUE;
}

int CLinkReminder::LuaStoreClick(lua_State*)
{
    auto store = BufferedBody<stRecordStore>(m_Host.pLoginMgr);
    store.nOperation = RECORD_STORE;
    store.nCount = 1;
    store.entry.nKind = ENTRY_LINK_CLICK;
    // Offsets count from the end of the entry's head, where llSeconds lies: 2 bytes in front and a
    // head of 20 put it at 22.
    store.entry.nValueOffset = 0;
    store.entry.nValueLength = sizeof(store.llSeconds);
    store.llSeconds = m_Host.module.GetServerSeconds();
    SendBody(m_Host.pLoginMgr, MSG_CLIENT_RECORD, store);
    return 0;
}

// The answer may come before the interface has been built.
void CLinkReminder::Update()
{
    if (!m_bFlashDue || !m_Host.pUI || !m_Host.module.IsInState(STATE_GAME))
        return;
    // While the button is missing the flag stays set, so a later update tries again.
    if (IControl* pButton = m_Host.pUI->FindControl("UI.gameui.mapbar.sketchmap.buttonLink")) {
        SetProperty(pButton, UIP_FLASH, 1.0);
        m_bFlashDue = false;
    }
}
