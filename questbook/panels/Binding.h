#pragma once

// Lua functions and hooks are plain functions, so they find their object as a singleton.

#include "host/UiHooks.h"
#include "kernel/Lua.h"
#include "questbook/QuestBook.h"

/// Null unless the task module is running: a script may keep a function beyond the module's stop.
template <class TPart>
TPart* RunningPart()
{
    const CQuestBook* pBook = CQuestBook::GetInstance();
    return pBook && pBook->IsRunning() ? TPart::GetInstance() : nullptr;
}

namespace binding {

template <class TPart>
int CallOnPart(int (*pfnCall)(TPart&, lua_State*), lua_State* L)
{
    TPart* pPart = RunningPart<TPart>();
    return pPart ? pfnCall(*pPart, L) : 0;
}

template <auto HANDLER, class TPart, class TRecord>
int32_t HandleOnPart(TRecord& record, IControl* pControl)
{
    TPart* pPart = RunningPart<TPart>();
    return pPart ? HANDLER(*pPart, record, pControl) : 0;
}

template <auto HANDLER, class TPart, class TRecord>
constexpr HookCallback HookOf(int32_t (*)(TPart&, TRecord&, IControl*))
{
    return Hook<HandleOnPart<HANDLER, TPart, TRecord>>;
}

} // namespace binding

/// The Lua function for `int Function(TPart&, lua_State*)`.
template <auto FUNCTION>
int PartFunction(lua_State* L)
{
    return binding::CallOnPart(FUNCTION, L);
}

/// The hook for `int32_t Handler(TPart&, TRecord&, IControl*)`.
template <auto HANDLER>
constexpr HookCallback PART_HOOK = binding::HookOf<HANDLER>(HANDLER);

/// An argument that names a row, a line, a card or a task; -1, which names none, when it is no such number.
inline int32_t LuaId(lua_State* L, int nIndex)
{
    return LuaIntIfFits(L, nIndex).value_or(-1);
}
