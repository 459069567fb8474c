// What the user interface calls: the tip centre's Lua functions and hooks.

#include "kernel/Lua.h"
#include "playcore/hintcenter/CutPosition.h"
#include "playcore/hintcenter/HintCenter.h"

namespace {

// Each number is used twice: RegisterScripts registers a draw hook for it, and OnDrawControl or
// OnDrawItem compares with it. A new control needs both.
enum EControl : int32_t {
    CONTROL_MAP_BANNER = 8,
    CONTROL_ATTACK_POPUPS = 54,
    CONTROL_HELP_PICTURE = 85,
    CONTROL_SCREEN_MASK = 1229,
    CONTROL_NOTICE_TEXT = 1600,
    CONTROL_NOTICE_ICON = 1601,
    CONTROL_SHOW_OFF = 1900,
};

} // namespace

// Lua and the hooks call plain functions without an object, so these are static and find the tip
// centre through Running(). CHintCenter names this struct a friend, which lets them reach its
// private parts.
struct stHintScripts {
    /// Null before start-up and after stop.
    static CHintCenter* Running()
    {
        CHintCenter* pCenter = CHintCenter::GetInstance();
        return pCenter && pCenter->IsRunning() ? pCenter : nullptr;
    }

    static int PlayEffectAtHero(lua_State* L)
    {
        constexpr int32_t SAMPLE_AMOUNT = 12345;

        // Each step depends on the one before, so a missing centre, effect module or hero ends
        // here with nothing created and no result for Lua.
        CHintCenter* pCenter = Running();
        IEffectMgr* pEffects = pCenter ? pCenter->m_Host.pEffects : nullptr;
        IActor* pHero = pEffects ? MainActorOf(pCenter->m_Host.pActors) : nullptr;
        if (!pHero)
            return 0;
        const stPoint at = pHero->GetPosition();
        if (IEffect* pEffect =
                pEffects->CreatePopup(SAMPLE_AMOUNT, 50, LuaInt(L, 1), at, {}, LuaInt(L, 2), 0, 0.03F, 0))
            pEffects->Place(pEffect, at.nX, at.nY, true);
        return 0;
    }

    // Needs no running centre, as the result depends on the two arguments alone.
    static int GetCutPosition(lua_State* L) { return LuaPush(L, CutPosition(LuaText(L, 1), LuaInt(L, 2))); }

    static int GetShowOffCount(lua_State* L)
    {
        CHintCenter* pCenter = Running();
        // After a stop Lua gets no value at all, which differs from a count of 0.
        return pCenter ? LuaPush(L, pCenter->m_pShowOffBar->Count()) : 0;
    }

    static int ShowTip(lua_State* L)
    {
        CHintCenter* pCenter = Running();
        // The number of arguments chooses the form: (51403) shows that tip with row 0, (2, 51403)
        // and (2, 51403, text) give the row first. Other counts are ignored.
        const int nArgs = lua_gettop(L);
        if (pCenter && nArgs == 1)
            pCenter->ShowTipCode(LuaInt(L, 1));
        else if (pCenter && (nArgs == 2 || nArgs == 3))
            pCenter->ShowTipText(LuaInt(L, 1), LuaInt(L, 2), LuaText(L, 3));
        return 0;
    }

    static int ShowFreeTip(lua_State* L)
    {
        CHintCenter* pCenter = Running();
        // The text becomes the argument of the tip TIP_FREE_TEXT, so it takes the same way as
        // other tips.
        if (pCenter && lua_gettop(L) == 1)
            pCenter->ShowTipText(0, TIP_FREE_TEXT, LuaText(L, 1));
        return 0;
    }

    static int GetTipText(lua_State* L)
    {
        CHintCenter* pCenter = Running();
        const stTipRecord* pRecord = pCenter ? pCenter->FindTip(LuaInt(L, 1)) : nullptr;
        // Gives the text as it stands in the table, without parameters filled in. An unknown id or
        // a stopped centre gives an empty text, not a missing value.
        return LuaPush(L, OrEmpty(pRecord ? pRecord->pszText : nullptr));
    }

    static int32_t OnBoxAnswer(stBoxAnswer& answer, IControl*)
    {
        // An answer that arrives after a stop is dropped.
        if (CHintCenter* pCenter = Running())
            pCenter->m_Boxes.OnAnswer(answer, *pCenter);
        return 0;
    }

    static int32_t OnDrawControl(stControlRecord& record, IControl*)
    {
        CHintCenter* pCenter = Running();
        if (!pCenter)
            return 0;
        if (record.nControl == CONTROL_ATTACK_POPUPS)
            pCenter->m_pAttackReminder->DrawUi();
        else if (record.nControl == CONTROL_MAP_BANNER)
            pCenter->m_Overlays.DrawBanner();
        else if (record.nControl == CONTROL_HELP_PICTURE)
            pCenter->m_Overlays.DrawHelpPicture();
        return 0;
    }

    static int32_t OnDrawItem(stDrawItem& place, IControl* pControl)
    {
        CHintCenter* pCenter = Running();
        // Stands before the test of pControl because ending the mask does not need the control.
        if (pCenter && place.nControl == CONTROL_SCREEN_MASK)
            pCenter->m_Overlays.EndMaskIfFinished();
        if (!pCenter || !pControl)
            return 0;
        if (place.nControl == CONTROL_NOTICE_TEXT)
            pCenter->m_pScrollNotice->DrawLine(place);
        else if (place.nControl == CONTROL_NOTICE_ICON)
            pCenter->m_pScrollNotice->DrawIcon(place);
        // Draw is called for the show-off control only, and its answer becomes the hook's result;
        // the other controls give 0.
        return place.nControl == CONTROL_SHOW_OFF && pCenter->m_pShowOffBar->Draw(place);
    }

    // The table is a template argument of RegisterLuaFunctions, so it has to be static and
    // constant.
    static constexpr stLuaFunction FUNCTIONS[] = {
        {SCRAMBLED("lua_PlayEffectAtHero"), PlayEffectAtHero}, {SCRAMBLED("lua_GetCutPosition"), GetCutPosition},
        {SCRAMBLED("lua_GetShowOffCount"), GetShowOffCount},   {SCRAMBLED("lua_ShowTip"), ShowTip},
        {SCRAMBLED("lua_ShowFreeTip"), ShowFreeTip},           {SCRAMBLED("lua_GetTipText"), GetTipText},
    };
};

void CHintCenter::RegisterScripts()
{
    // OnModulesReady calls this after FindModules. Each registration carries GetId(), by which
    // UnregisterAll in Stop removes them together.
    IGameUI* pGameUI = m_Host.pGameUI;
    if (!pGameUI)
        return;
    pGameUI->RegisterHook(HOOK_BOX_ANSWER, Hook<stHintScripts::OnBoxAnswer>, GetId(), 0);
    RegisterLuaFunctions<stHintScripts::FUNCTIONS>(pGameUI, GetId());
    for (const EControl eControl : {CONTROL_ATTACK_POPUPS, CONTROL_MAP_BANNER, CONTROL_HELP_PICTURE})
        pGameUI->RegisterHook(HOOK_DRAW_CONTROL, Hook<stHintScripts::OnDrawControl>, GetId(), eControl);
    // These four controls are drawn item by item through OnDrawItem, those above through
    // OnDrawControl. A control in the wrong list would reach a handler that does not know it.
    for (const EControl eControl : {CONTROL_SCREEN_MASK, CONTROL_SHOW_OFF, CONTROL_NOTICE_TEXT, CONTROL_NOTICE_ICON})
        pGameUI->RegisterHook(HOOK_DRAW_ITEM, Hook<stHintScripts::OnDrawItem>, GetId(), eControl);
}
