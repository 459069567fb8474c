#pragma once

#include "host/UiHooks.h"
#include "kernel/Lua.h"

#include <functional>

// Each piece of the in-game module is a CSingleton that lives from start-up to stop. Events, Lua calls and hooks come
// without an object, and may come at any time: these adapters hand them to the live piece, or answer 0 without one.
// CALL is a member function of the piece, or a function whose first parameter is a reference to it.

namespace live {
template <class T, class TMethod>
T* PieceOf(TMethod T::*);
template <class T, class TResult, class... TArgs>
T* PieceOf(TResult (*)(T&, TArgs...));
} // namespace live

template <auto CALL, class... TArgs>
int32_t CallLive(TArgs... args)
{
    auto* pPiece = std::remove_pointer_t<decltype(live::PieceOf(CALL))>::GetInstance();
    return pPiece ? std::invoke(CALL, *pPiece, args...) : 0;
}

template <auto CALL>
constexpr lua_CFunction LIVE_LUA = CallLive<CALL, lua_State*>;

template <auto CALL, class TRecord>
constexpr HookCallback LIVE_HOOK = Hook<CallLive<CALL, TRecord&, IControl*>>;

/// For the names that scripts still call, though there is nothing left to do for them.
inline int LuaDoNothing(lua_State*)
{
    return 0;
}
