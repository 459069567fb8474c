#include "entrygate/roles/RoleSheets.h"

#include "kernel/Wire.h"

namespace {

constexpr const char* KEY_NAME = SCRAMBLED("szName");
constexpr const char* KEY_JOB = SCRAMBLED("nJob");
constexpr const char* KEY_SEX = SCRAMBLED("nSex");
constexpr const char* KEY_COSTUME = SCRAMBLED("nCostume");
constexpr const char* KEY_LOOK = SCRAMBLED("nLook");
constexpr const char* KEY_MAX_HEALTH = SCRAMBLED("nMaxHealth");
constexpr const char* KEY_MAX_MANA = SCRAMBLED("nMaxMana");

constexpr const char* HOME_ZONES[] = {SCRAMBLED("无"),   SCRAMBLED("青龙"), SCRAMBLED("白虎"),
                                      SCRAMBLED("朱雀"), SCRAMBLED("玄武"), SCRAMBLED("麒麟")};

/// In the order of stClassRow::anStats.
struct stStat {
    const char* pszKey;
    const char* pszLabelKey;
    const char* pszLabel;
};
constexpr stStat STATS[] = {
    {SCRAMBLED("nStrength"), SCRAMBLED("szStrength"), SCRAMBLED("力量")},
    {SCRAMBLED("nMagic"), SCRAMBLED("szMagic"), SCRAMBLED("魔法")},
    {SCRAMBLED("nSpirit"), SCRAMBLED("szSpirit"), SCRAMBLED("道术")},
    {SCRAMBLED("nAgility"), SCRAMBLED("szAgility"), SCRAMBLED("敏捷")},
};

constexpr int32_t BASE_LOAD = 500;
constexpr int32_t LOAD_PER_STRENGTH = 10;

/// A Lua table with scrambled keys.
class CSheet {
public:
    explicit CSheet(lua_State* L) : m_Table(L) {}

    template <class TValue>
    CSheet& Set(const char* pszScrambledKey, TValue value)
    {
        m_Table.Set(Unscramble(pszScrambledKey), value);
        return *this;
    }

    void SetChoices(const stRoleInfo& role, const char* pszJobName)
    {
        Set(KEY_NAME, TextOf(role.szName)).Set(KEY_JOB, role.nKey2).Set(KEY_SEX, role.nKey);
        Set(KEY_COSTUME, role.nValue290).Set(KEY_LOOK, role.nClassIndex).Set(SCRAMBLED("nLook2"), 0);
        Set(SCRAMBLED("szJob"), pszJobName);
    }

    void SetStats(const stClassRow& row, size_t nCount)
    {
        Set(KEY_MAX_HEALTH, row.nMaxHealth).Set(KEY_MAX_MANA, row.nMaxMana);
        for (size_t i = 0; i < nCount; ++i)
            Set(STATS[i].pszKey, row.anStats[i]);
    }

    void SetLabels(size_t nCount, bool bFilled)
    {
        for (const stStat& stat : std::span(STATS).first(nCount))
            Set(stat.pszLabelKey, bFilled ? Unscramble(stat.pszLabel) : "");
    }

private:
    CLuaTable m_Table;
};

const char* HomeZoneName(int32_t nZone)
{
    return Unscramble(HOME_ZONES[nZone >= 1 && nZone < std::ssize(HOME_ZONES) ? nZone : 0]);
}

stClassRow ClassRowOrZeros(const stClassRow* pRow)
{
    return pRow ? *pRow : stClassRow{};
}

} // namespace

void PushRoleSheet(lua_State* L, ILoginMgr& loginMgr, const stRoleInfo* pRole, const std::string& strLastPlace)
{
    const stRoleInfo role = pRole ? *pRole : stRoleInfo{};
    const stClassRow row = ClassRowOrZeros(pRole ? loginMgr.GetClassRow(role.nKey2, role.nLevel) : nullptr);
    CSheet sheet(L);
    sheet.SetChoices(role, pRole ? loginMgr.GetTypeText(role.nKey2) : "");
    sheet.Set(SCRAMBLED("szHomeZone"), pRole ? HomeZoneName(role.nHomeZone) : "");
    sheet.Set(SCRAMBLED("szLastPlace"), strLastPlace);
    sheet.Set(SCRAMBLED("nLevel"), role.nLevel).Set(SCRAMBLED("nPower"), role.nPower);
    sheet.Set(SCRAMBLED("gmpower"), pRole ? std::max(role.nGmLevel, loginMgr.GetMapByte()) : 0);
    sheet.Set(SCRAMBLED("nHealth"), row.nMaxHealth).Set(SCRAMBLED("nMana"), row.nMaxMana);
    sheet.SetStats(row, 3);
    sheet.SetLabels(4, pRole != nullptr);
}

void PushNewRoleSheet(lua_State* L, ILoginMgr& loginMgr, const stRoleInfo& role)
{
    CSheet(L).SetChoices(role, loginMgr.GetTypeText(role.nKey2));
}

void PushJobSheet(lua_State* L, ILoginMgr& loginMgr, int32_t nJob)
{
    const stClassRow* pRow = loginMgr.GetClassRow(nJob, 1);
    CSheet sheet(L);
    sheet.SetStats(ClassRowOrZeros(pRow), 4);
    sheet.SetLabels(3, true);
    sheet.Set(SCRAMBLED("nLoad"), pRow ? pRow->anStats[0] * LOAD_PER_STRENGTH + BASE_LOAD : 0);
    sheet.Set(SCRAMBLED("DESC"), loginMgr.GetTypeText(nJob));
}

bool ReadNewRoleSheet(lua_State* L, int nTable, stRoleInfo& role)
{
    const CLuaStackGuard guard(L);
    LuaGetField(L, nTable, Unscramble(KEY_NAME));
    const std::string_view name = LuaText(L, -1);
    if (name.size() > sizeof(role.szName))
        return false;
    std::fill(std::ranges::copy(name, role.szName).out, std::end(role.szName), '\0');

    const auto number = [&](const char* pszKey) {
        LuaGetField(L, nTable, Unscramble(pszKey));
        return LuaInt(L, -1);
    };
    role.nKey2 = SaturatedInt<int8_t>(number(KEY_JOB));
    role.nKey = SaturatedInt<int8_t>(number(KEY_SEX));
    role.nValue290 = SaturatedInt<int8_t>(number(KEY_COSTUME));
    role.nClassIndex = number(KEY_LOOK);
    return true;
}
