/*
 * Connects modules to the Lua state and records what they ask of the UI. Registered functions
 * become Lua globals, and hooks wait in a list until CallHook runs them. A fired event has its
 * text evaluated as Lua arguments, is recorded, and then goes to the global function of its name.
 * Message boxes form a stack, and answering the newest closes it and calls the answer hooks.
 */
#include "standin/host/GameUI.h"

#include "kernel/Lua.h"
#include "kernel/Text.h"
#include "standin/host/LuaDump.h"

#include <algorithm>

namespace {

std::string UIEventName(int32_t nId)
{
    // An id that is not in the table still gets a name: 7 would become UIEvent7.
    const auto found = std::ranges::find(g_UIEventTable, nId, &stUIEventEntry::nId);
    return found != g_UIEventTable.end() ? found->strName : "UIEvent" + std::to_string(nId);
}

} // namespace

// Registrations

void CGameUI::SetGlobal(const char* pszName, LuaFunction pfnCall)
{
    lua_State* L = m_Script.GetLuaState();
    lua_checkstack(L, 2);
    if (pfnCall)
        lua_pushcfunction(L, pfnCall);
    else
        lua_pushnil(L);
    // Pops the value, so the stack is left as it was found.
    lua_setglobal(L, pszName);
}

void CGameUI::RegisterLuaFunction(const char* pszName, LuaFunction pfnCall, int32_t nModuleId)
{
    // Registering a name again replaces its owner too, so UnregisterAll for the earlier module
    // then leaves it alone.
    functions[pszName] = {pfnCall, nModuleId};
    SetGlobal(pszName, pfnCall);
}

void CGameUI::RegisterHook(int32_t nKind, HookCallback pfnCallback, int32_t nModuleId, int32_t nKey, int32_t, int32_t,
                           int32_t)
{
    // Repeats are accepted here; CallHooks skips them.
    hooks.push_back({nKind, nKey, pfnCallback, nModuleId});
}

void CGameUI::UnregisterAll(int32_t nModuleId)
{
    std::erase_if(hooks, [&](const stHook& hook) { return hook.nModuleId == nModuleId; });
    std::erase_if(functions, [&](const auto& function) {
        // The global goes together with the entry, so that no script finds the function by this
        // name once its module is gone.
        if (function.second.nModuleId == nModuleId)
            SetGlobal(function.first.c_str(), nullptr);
        return function.second.nModuleId == nModuleId;
    });
}

int32_t CGameUI::CallHooks(int32_t nKind, int32_t nKey, void* pRecord, IControl* pControl)
{
    const auto matches = [&](const stHook& hook) {
        return hook.nKind == nKind && (hook.nKey == 0 || hook.nKey == nKey);
    };
    int32_t nResult = 0;
    // By index, because a hook may register or drop others.
    for (size_t i = 0; i < hooks.size(); ++i) {
        // A copy, because the callback may register a hook and so move the elements.
        const stHook hook = hooks[i];
        const auto isSameCall = [&](const stHook& earlier) {
            return matches(earlier) && earlier.nModuleId == hook.nModuleId && earlier.pfnCallback == hook.pfnCallback;
        };
        // A callback runs once per call, even if its module registered it for both key 0 and key 5
        // and the call has key 5.
        if (!matches(hook) || std::any_of(hooks.begin(), hooks.begin() + i, isSameCall))
            continue;
        if (const int32_t nAnswer = hook.pfnCallback(pRecord, pControl))
            nResult = nAnswer;
    }
    return nResult;
}

// UI events

std::string stFiredUIEvent::ToString() const
{
    return UIEventName(nId) + '(' + strArguments + ')';
}

void CGameUI::FireUIEvent(int32_t nEventId, const char* pszFormat, ...)
{
    // With recording off the event is dropped entirely, and its Lua handler does not run either.
    if (!CRecording::IsOn())
        return;
    va_list args;
    va_start(args, pszFormat);
    const std::string strText = pszFormat ? FormatV(pszFormat, args) : "";
    va_end(args);
    RunUIEvent(nEventId, strText);
}

void CGameUI::RunUIEvent(int32_t nEventId, const std::string& strText)
{
    lua_State* L = m_Script.GetLuaState();
    const CLuaStackGuard guard(L);
    const std::string strName = UIEventName(nEventId);
    const bool bHasHandler = LuaGetField(L, LUA_GLOBALSINDEX, strName) == LUA_TFUNCTION;
    // The global's value sits here, function or not, and the evaluated arguments land right above
    // it, where lua_pcall expects them.
    const int nHandler = lua_gettop(L);

    // The text 12, 'a' becomes the argument list of a function that returns its arguments, which
    // yields two values. An empty text yields none.
    const std::string strCall = "return (function(...) return ... end)(" + strText + ")";
    lua_checkstack(L, LUA_MINSTACK);
    bool bRan =
        luaL_loadbuffer(L, strCall.data(), strCall.size(), "=event") == 0 && lua_pcall(L, 0, LUA_MULTRET, 0) == 0;
    // Recorded before the handler runs, because the call consumes the arguments and because events
    // that the handler fires must come later in the list.
    events.Add(nEventId, strText, bRan ? DumpLuaValues(L, nHandler + 1) : "error");
    if (bRan && bHasHandler)
        bRan = lua_pcall(L, lua_gettop(L) - nHandler, 0, 0) == 0;
    // Covers a text that does not evaluate and a handler that raises; either way the message is on
    // top of the stack.
    if (!bRan)
        errors.Add(strName + '(' + strText + "): " + LuaText(L, -1));
}

std::vector<std::string> CGameUI::TakeEvents()
{
    std::vector<std::string> texts;
    for (const stFiredUIEvent& event : events.Take())
        texts.push_back(event.ToString());
    return texts;
}

std::vector<std::string> CGameUI::ArgumentsOf(int32_t nEventId) const
{
    std::vector<std::string> texts;
    for (const stFiredUIEvent& event : events) {
        if (event.nId == nEventId)
            texts.push_back(event.strArguments);
    }
    return texts;
}

// Controls and boxes

CControl& CGameUI::Control(std::string_view path)
{
    // Creates the control on first use. References stay valid as others are added, since map nodes
    // do not move.
    const auto found = m_Controls.find(path);
    return found != m_Controls.end() ? found->second : m_Controls[std::string(path)];
}

IControl* CGameUI::FindControl(const char* pszPath)
{
    return bHasControls && !missingControls.contains(pszPath) ? &Control(pszPath) : nullptr;
}

void CGameUI::ShowMessageBox(const char* pszText, const char* pszCaption, int32_t nBoxKind, int32_t nValue0,
                             int32_t nValue1, int32_t nValue2, int32_t nValue3, int32_t nValue4, const char* pszStyle)
{
    // With recording off the box does not open either, so there is nothing to answer.
    if (!CRecording::IsOn())
        return;
    const stShownBox box{pszText, pszCaption, nBoxKind, {nValue0, nValue1, nValue2, nValue3, nValue4}, pszStyle};
    boxes.Add(box);
    m_OpenBoxes.push_back(box);
}

void CGameUI::CloseMessageBox()
{
    if (!m_OpenBoxes.empty())
        m_OpenBoxes.pop_back();
}

bool CGameUI::AnswerBox(bool bAccept)
{
    if (m_OpenBoxes.empty())
        return false;
    // Copied out first, because closing destroys the box. Closing comes before the hook, so that a
    // box opened by the hook is not the one removed.
    stBoxAnswer answer{m_OpenBoxes.back().nKind, bAccept};
    std::ranges::copy(m_OpenBoxes.back().anValues, answer.anValues);
    CloseMessageBox();
    // Key 0 reaches only the hooks that were registered with key 0.
    CallHook(HOOK_BOX_ANSWER, 0, answer);
    return true;
}

void CGameUI::DumpImages(stImageDump& dump)
{
    dump.vecImages = imageDump.vecImages;
    dump.vecTextures = imageDump.vecTextures;
}
