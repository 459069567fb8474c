#include "questbook/activities/TaskValAct.h"

#include "kernel/Wire.h"
#include "modules/Send.h"
#include "questbook/panels/Binding.h"
#include "questbook/panels/Value.h"

#pragma pack(push, 1)
struct stValActRow {
    uint8_t nOrder;
    int16_t nId;
    char szName[32];
};
#pragma pack(pop)

namespace {

enum EOperation : uint8_t { OP_LIST = 1, OP_CLAIM = 2 };

constexpr const char* TABLE_NAME = SCRAMBLED("ValueActivity");
constexpr const char* HANDLER_PATH[] = {"UI", "children", "gameui", "OnUpdateValActTab"};
constexpr const char* PANEL_BUTTON = SCRAMBLED("UI.gameui.minimap.btnActivity");
constexpr const char* PANEL_TAB = SCRAMBLED("UI.gameui.activitylistdlg.tabValue");
constexpr int32_t VALUE_WORTH_NOTICE = 300;

/// The player's attention is drawn once, not after every change of role.
bool g_bAnswered = false;

template <EOperation OPERATION>
int Request(CTaskValAct& valAct, lua_State*)
{
    SendBodyPadded(valAct.Host().pLoginMgr, MSG_ACTIVITY, stActivityRequest{ACTIVITY_VALUES, OPERATION});
    return 0;
}

int GetPlayerLevel(CTaskValAct& valAct, lua_State* L)
{
    return LuaPush(L, valAct.Host().Player() ? valAct.Host().PlayerLevel() : 1);
}

constexpr stLuaFunction VALUE_FUNCTIONS[] = {
    {SCRAMBLED("lua_RequestValActList"), PartFunction<Request<OP_LIST>>},
    {SCRAMBLED("lua_GetValActLevel"), PartFunction<GetPlayerLevel>},
    {SCRAMBLED("lua_ClaimValActReward"), PartFunction<Request<OP_CLAIM>>},
};

CValueTable ValueOf(const stValActEntry& entry, const stValActRow& row)
{
    CValueTable fields;
    fields.SetNamedInt(Unscramble(SCRAMBLED("nFlag")), entry.bFlagged);
    fields.SetNamedInt(Unscramble(SCRAMBLED("nId")), entry.nId);
    fields.SetNamedInt(Unscramble(SCRAMBLED("nHundreds")), entry.nValue / 100);
    fields.SetNamedInt(Unscramble(SCRAMBLED("nTens")), entry.nValue % 100 / 10);
    fields.SetNamedInt(Unscramble(SCRAMBLED("nUnits")), entry.nValue % 10);
    fields.SetNamedString(Unscramble(SCRAMBLED("szName")), TextOf(row.szName));
    return fields;
}

/// Leaves the tables on the way on the stack, too.
bool PushHandler(lua_State* L)
{
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    for (const char* pszField : HANDLER_PATH)
        LuaGetField(L, lua_gettop(L), pszField);
    return lua_isfunction(L, -1);
}

} // namespace

CTaskValAct::CTaskValAct(CQuestBook& book) : m_Host(book.Host()) {}

void CTaskValAct::InitValAct(int32_t nModuleId)
{
    m_pValActTable = m_Host.pRecords ? m_Host.pRecords->GetTable(Unscramble(TABLE_NAME)) : nullptr;
    RegisterLuaFunctions<VALUE_FUNCTIONS>(m_Host.pGameUI, nModuleId);
}

void CTaskValAct::OnValActReply(const stValActReply& reply)
{
    if (reply.nOperation != OP_LIST)
        return;
    m_Block = reply.block;
    Regroup();
    PushToUI();
    if (!std::exchange(g_bAnswered, true))
        HighlightFirstAnswer();
}

const stValActRow* CTaskValAct::FindValActRow(int32_t nEntry) const
{
    const int32_t nId = m_Block.aEntries[nEntry].nId;
    return FirstRowWhere<stValActRow>(m_pValActTable, [&](const stValActRow& row) { return row.nId == nId; });
}

void CTaskValAct::Regroup()
{
    m_vecFlagged.clear();
    m_vecPlain.clear();
    const auto entries = Counted(m_Block.aEntries, m_Block.nCount);
    for (int32_t i = 0; i < std::ssize(entries); ++i) {
        if (FindValActRow(i))
            (entries[i].bFlagged ? m_vecFlagged : m_vecPlain).push_back(i);
    }
    for (auto* pGroup : {&m_vecFlagged, &m_vecPlain})
        std::ranges::stable_sort(*pGroup, {}, [&](int32_t nEntry) { return FindValActRow(nEntry)->nOrder; });
}

CValueTable CTaskValAct::BuildList() const
{
    CValueTable list;
    int32_t nKey = 0;
    for (const auto* pGroup : {&m_vecFlagged, &m_vecPlain}) {
        for (const int32_t nEntry : *pGroup)
            list.InsertIndexed(++nKey, ValueOf(m_Block.aEntries[nEntry], *FindValActRow(nEntry)));
    }
    return list;
}

void CTaskValAct::PushToUI() const
{
    IScript* pScript = m_Host.pGameUI ? m_Host.pGameUI->GetScript() : nullptr;
    lua_State* L = pScript ? pScript->GetLuaState() : nullptr;
    if (!L || !lua_checkstack(L, LUA_MINSTACK))
        return;
    const CLuaStackGuard guard(L);
    if (!PushHandler(L))
        return;
    const int nNumbers =
        LuaPush(L, m_vecFlagged.size() + m_vecPlain.size(), m_vecFlagged.size(), int32_t{m_Block.nFinalFlag == 1});
    BuildList().PushToLua(L);
    LuaCall(L, nNumbers + 1, 0);
}

/// It looks at as many of the block's first entries as there are plain ones, whichever group they are in.
void CTaskValAct::HighlightFirstAnswer() const
{
    if (std::ranges::none_of(Counted(m_Block.aEntries, m_vecPlain.size()),
                             [](const stValActEntry& entry) { return entry.nValue >= VALUE_WORTH_NOTICE; }))
        return;
    IControl* pButton = m_Host.FindControl(Unscramble(PANEL_BUTTON));
    IControl* pTab = m_Host.FindControl(Unscramble(PANEL_TAB));
    if (pButton && pTab) {
        SetProperty(pButton, UIP_FLASH, 1.0);
        SetProperty(pTab, UIP_FLASH, 1.0);
    }
}
