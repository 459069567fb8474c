// What the reminder panel calls: its Lua functions, and the hooks of its item icons.

#include "kernel/Lua.h"
#include "kernel/Wire.h"
#include "playcore/hintcenter/levelup/RemindLevelUp.h"

namespace {

// RegisterScripts hooks these controls, and ItemsOf leads from each back to its section.
enum EControl : int32_t { CONTROL_GROUP_ICONS = 1504, CONTROL_EQUIPMENT_ICONS = 1505, CONTROL_PET_ICONS = 1506 };

template <class TList>
bool IsIndexOf(const TList& list, int32_t nIndex)
{
    // cmp_less compares by value across signed and unsigned, so the size needs no narrowing cast.
    return nIndex >= 0 && std::cmp_less(nIndex, list.size());
}

template <size_t Size>
void SetTextField(IScript& script, const char* pszKey, const char (&szField)[Size])
{
    // The copy provides the terminating zero that a plain view of the field would not promise.
    script.SetStringField(pszKey, std::string(TextOf(szField)).c_str());
}

// Writes one entry into the Lua table that the caller has just created. The caller must have
// checked the index against the section's count: a count above 0 also means that pRow was found,
// since counts are only raised from a found row. The section decides which row type the untyped
// pointer is cast to, so it has to match the type BuildPage used for it.
void DescribeEntry(IScript& script, const stRulLevelRecord& page, int32_t nSection, int32_t nIndex)
{
    const stRulSection& section = page.sections[nSection];
    if (nSection == SECTION_ITEM_GROUPS) {
        const auto& entry = static_cast<const stRulGroupRow*>(section.pRow)->aEntries[nIndex];
        SetTextField(script, "szTitleValue", entry.szTitle);
        SetTextField(script, "szTextValue", entry.szText);
        script.SetIntField("nItemCount", static_cast<int32_t>(page.groupItems[nIndex].size()));
        return;
    }
    if (nSection == SECTION_EQUIPMENT || nSection == SECTION_PETS) {
        const auto& entry = static_cast<const stRulItemRow*>(section.pRow)->aEntries[nIndex];
        SetTextField(script, "szName", entry.szName);
        SetTextField(script, "szGetWay", entry.szGetWay);
    } else {
        SetTextField(script, "szTextValue", static_cast<const stRulTextRow*>(section.pRow)->aszTexts[nIndex]);
    }
    // A separating line follows every entry but the last: with a count of 3, indices 0 and 1 get 1
    // and index 2 gets 0. Item groups have returned above and get no such field.
    script.SetIntField("nSepareLine", nIndex < section.nCount - 1);
}

// Finds the list behind an icon control. Equipment and pets each have one list for the whole
// section, whereas the group icons have one control per entry, told apart by its own index. The
// result points into the page and is valid only as long as the page is.
const std::vector<IItem*>* ItemsOf(const stRulLevelRecord& page, int32_t nControl, IControl* pControl)
{
    if (nControl == CONTROL_EQUIPMENT_ICONS || nControl == CONTROL_PET_ICONS)
        return &page.sections[nControl == CONTROL_PET_ICONS ? SECTION_PETS : SECTION_EQUIPMENT].vecItems;
    // A null control or a foreign control id becomes -1, which the range check turns into null.
    const int32_t nEntry = nControl == CONTROL_GROUP_ICONS && pControl ? pControl->GetIndex() : -1;
    return nEntry >= 0 && nEntry < page.sections[SECTION_ITEM_GROUPS].nCount ? &page.groupItems[nEntry] : nullptr;
}

} // namespace

// The functions are static because Lua and the hooks call them without an object; each finds the
// module afresh, so a call after a shutdown meets an empty record map instead of a stale page. As
// a friend of the module it reads the private state directly.
struct stLevelUpScripts {
    /// Null without "Script", through which the tables are filled.
    static CRemindLevelUp* Scripted()
    {
        CRemindLevelUp* pModule = CRemindLevelUp::GetInstance();
        return pModule && pModule->m_pScript ? pModule : nullptr;
    }

    static const stRulLevelRecord* PageOf(const CRemindLevelUp* pModule)
    {
        return pModule ? pModule->GetCurrentPage() : nullptr;
    }

    static int GetTabInfo(lua_State* L)
    {
        const stRulLevelRecord* pPage = PageOf(Scripted());
        if (!pPage || !LuaArgsBeginWith(L, "n"))
            return 0;
        const int32_t nSection = LuaInt(L, 1);
        // A section out of range still yields a table, but without nItemCount; only a missing page
        // or argument returns nothing.
        lua_newtable(L);
        if (IsIndexOf(pPage->sections, nSection))
            Scripted()->m_pScript->SetIntField("nItemCount", pPage->sections[nSection].nCount);
        return 1;
    }

    static int GetItemInfo(lua_State* L)
    {
        const stRulLevelRecord* pPage = PageOf(Scripted());
        const int32_t nSection = LuaInt(L, 1);
        const int32_t nIndex = LuaInt(L, 2);
        // These checks are what DescribeEntry relies on before it indexes the row.
        if (!pPage || !LuaArgsBeginWith(L, "nn") || !IsIndexOf(pPage->sections, nSection) || nIndex < 0 ||
            nIndex >= pPage->sections[nSection].nCount)
            return 0;
        lua_newtable(L);
        DescribeEntry(*Scripted()->m_pScript, *pPage, nSection, nIndex);
        return 1;
    }

    static int GetLevelInfo(lua_State* L)
    {
        const CRemindLevelUp* pModule = Scripted();
        IActor* pHero = pModule ? MainActorOf(pModule->m_pActors) : nullptr;
        if (!pHero)
            return 0;
        const std::vector<int32_t>& levels = pModule->m_vecLevels;
        size_t nCurrent = 0;
        std::string strReached;
        // The levels ascend, so the loop can stop at the first one above the hero's. With levels
        // 10, 20, 30, 40, a hero at 30 and current level 20, the text is "10 20 30 " and the index
        // 1. Only the very last level of the list goes without a trailing space. If the current
        // level is not among those reached, the index stays 0.
        for (size_t i = 0; i < levels.size() && levels[i] <= pHero->GetAttribute(ATTR_LEVEL); ++i) {
            strReached += std::to_string(levels[i]) + (i + 1 < levels.size() ? " " : "");
            if (levels[i] == pModule->m_nCurLevel)
                nCurrent = i;
        }
        return LuaPush(L, nCurrent, strReached);
    }

    static int SetLevelInfo(lua_State* L)
    {
        CRemindLevelUp* pModule = Scripted();
        // The argument is an index into the level list, as GetLevelInfo returns it, not a level.
        if (!pModule || !LuaArgsBeginWith(L, "n") || !IsIndexOf(pModule->m_vecLevels, LuaInt(L, 1)))
            return 0;
        // Only moves the selection. For a level that has no page yet, GetCurrentPage gives null
        // and the other functions return nothing.
        pModule->m_nCurLevel = pModule->m_vecLevels[LuaInt(L, 1)];
        return LuaPush(L, 1);
    }

    static IItemView* FindView(int32_t nControl, int32_t nItem, IControl* pControl)
    {
        // Asks for the instance directly, since drawing and tooltips fill no Lua table and so can
        // do without the script module.
        const stRulLevelRecord* pPage = PageOf(CRemindLevelUp::GetInstance());
        const std::vector<IItem*>* pItems = pPage ? ItemsOf(*pPage, nControl, pControl) : nullptr;
        // An entry may hold a null item, which counts as having no view.
        IItem* pItem = pItems && IsIndexOf(*pItems, nItem) ? (*pItems)[nItem] : nullptr;
        return pItem ? pItem->GetView() : nullptr;
    }

    static int32_t OnDrawIcon(stDrawItem& place, IControl* pControl)
    {
        IItemView* pView = FindView(place.nControl, place.nIndex, pControl);
        if (pView)
            pView->Draw(place);
        return pView != nullptr;
    }

    static int32_t OnStateQuery(stStateQuery& query, IControl* pControl)
    {
        // Without a page the query is left untouched. With one, even an empty place is answered,
        // as having no tooltip.
        if (!PageOf(CRemindLevelUp::GetInstance()))
            return 0;
        query.bHasTooltip = FindView(query.nControl, query.nIndex, pControl) != nullptr;
        query.bCanClick = query.bCanDrag = 0;
        return 1;
    }

    static int32_t OnTooltip(stTooltip& tooltip, IControl* pControl)
    {
        IItemView* pView = FindView(tooltip.nControl, tooltip.nIndex, pControl);
        if (pView)
            CopyText(tooltip.szText, OrEmpty(pView->GetTip()));
        return pView != nullptr;
    }

    // The panel's scripts call these names, so a renamed entry has to change there too.
    static constexpr stLuaFunction FUNCTIONS[] = {
        {"lua_GetRULData_TabInfo", GetTabInfo},
        {"lua_GetRULData_ItemInfo", GetItemInfo},
        {"lua_GetRULData_LevelInfo", GetLevelInfo},
        {"lua_SetRULData_LevelInfo", SetLevelInfo},
    };
};

void CRemindLevelUp::RegisterScripts()
{
    constexpr std::pair<EHookKind, HookCallback> HOOKS[] = {
        {HOOK_DRAW_ITEM, Hook<stLevelUpScripts::OnDrawIcon>},
        {HOOK_STATE_QUERY, Hook<stLevelUpScripts::OnStateQuery>},
        {HOOK_TOOLTIP, Hook<stLevelUpScripts::OnTooltip>},
    };

    // OnModulesReady calls this even after a failed lookup, so the interface can be null here.
    if (!m_pGameUI)
        return;
    // Three hook kinds on three controls make nine registrations, all under the module's id, by
    // which OnShutdown removes them together.
    for (const auto& [eKind, pfnHook] : HOOKS) {
        for (const EControl eControl : {CONTROL_GROUP_ICONS, CONTROL_EQUIPMENT_ICONS, CONTROL_PET_ICONS})
            m_pGameUI->RegisterHook(eKind, pfnHook, GetId(), eControl);
    }
    RegisterLuaFunctions<stLevelUpScripts::FUNCTIONS>(m_pGameUI, GetId());
}
