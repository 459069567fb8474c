#pragma once

// What the modules on the way into the world share: panels, boxes and the shape of a Lua function.

#include "host/IGameUI.h"
#include "kernel/Lua.h"
#include "kernel/Scramble.h"
#include "platform/Window.h"

#include <span>
#include <string>

struct IKernel;

constexpr const char* PANEL_ACCOUNT = SCRAMBLED("login");
constexpr const char* PANEL_SERVERS = SCRAMBLED("selectserver");
constexpr const char* PANEL_ROLES = SCRAMBLED("selectrole");

enum EBoxKind : int32_t {
    BOX_PLAIN = 0,
    BOX_QUESTION = 2,
    BOX_REFUSAL = 4,
    BOX_QUIT = 10,
    BOX_WAITING = 12,
    BOX_RELOGIN = 15,
    BOX_RESTART = 25,
    BOX_NOTICE = 27,
};

/// The value that a box carries to say what its acceptance means.
enum EBoxButton : int32_t {
    BUTTON_NONE = 0,
    BUTTON_UPDATE = 16,
    BUTTON_LEAVE_LAUNCHER = 17,
    BUTTON_QUIT = 136,
};

enum ELoginState : int32_t {
    LOGIN_ACCOUNT_ACCEPTED = 2,
    LOGIN_ROLE_IN_WORLD = 3,
};

enum ELogoutKind : int32_t {
    LOGOUT_QUIT = 1,
    LOGOUT_TO_SERVERS = 2,
    LOGOUT_TO_ACCOUNT = 3,
    LOGOUT_TO_ROLES = 4,
};

// These do nothing without the UI module.
void ShowBox(IGameUI* pGameUI, EBoxKind eKind, std::string_view text, EBoxButton eButton = BUTTON_NONE);
void ShowStoredBox(IGameUI* pGameUI, EBoxKind eKind, const char* pszScrambled, EBoxButton eButton = BUTTON_NONE);
void ShowStoredPanel(IGameUI* pGameUI, const char* pszScrambled);

IScript* ScriptOf(IKernel* pHost);

/// The second parameter of EV_WND_LAYOUT.
intptr_t LayoutParam(platform::stWindowSize size);
intptr_t ClientLayoutParam(IKernel* pHost);

/// Fills a scrambled format's four numbers with days, hours, minutes and seconds.
std::string FormatDuration(const char* pszScrambledFormat, int32_t nSeconds);

struct stCodeText {
    int32_t nCode;
    const char* pszScrambled;
};

/// The scrambled text of that code, or the fallback.
const char* TextOfCode(std::span<const stCodeText> texts, int32_t nCode, const char* pszFallback = nullptr);

/// Makes a Lua function of `int Function(TModule&, lua_State*)`. A script can keep a function for longer than its
/// module lives; it then returns nothing.
template <class TModule, int (*FUNCTION)(TModule&, lua_State*)>
int WithInstance(lua_State* L)
{
    TModule* pModule = TModule::GetInstance();
    return pModule ? FUNCTION(*pModule, L) : 0;
}

/// For the functions and hooks that the scripts and layouts still name, and that have nothing left to do.
inline int LuaIgnore(lua_State*)
{
    return 0;
}

inline int32_t IgnoreHook(void*, IControl*)
{
    return 0;
}
