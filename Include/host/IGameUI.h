#pragma once

#include "host/IControl.h"
#include "host/IScript.h"
#include "host/UiHooks.h"
#include "kernel/UIEvents.h"

struct stImageDump;

/// Window numbers of IsWindowOpen.
enum EWindow : int32_t {
    WINDOW_ATTRIBUTES = 1,
    WINDOW_QUESTION = 8,
    WINDOW_LOADING = 10,
    WINDOW_LOADING_OVERLAY = 11, ///< the loading screen's form that lies over the world
};

constexpr char BOX_CAPTION[] = "Message";
constexpr char BOX_STYLE[] = "Check Message";

/// The widgets and the Lua scripts behind them.
struct IGameUI : IModule {
    static const char* ModuleName() { return "GameUI"; }

    virtual const char* GetTopUIName() = 0;
    virtual void ShowPanel(const char* pszPanel) = 0;                // slot 21
    virtual void SetScreenSize(int32_t nWidth, int32_t nHeight) = 0; // slot 22
    virtual IControl* FindControl(const char* pszPath) = 0;
    /// The formatted text is run as the script event's arguments, so outside text in it must be escaped.
    virtual void FireUIEvent(int32_t nEventId, const char* pszFormat, ...) = 0; // slot 28
    virtual void RegisterHook(int32_t nKind, HookCallback pfnCallback, int32_t nModuleId, int32_t nKey, int32_t = 0,
                              int32_t = 0, int32_t = 0) = 0;                                           // slot 29
    virtual void UnregisterAll(int32_t nModuleId) = 0;                                                 // slot 30
    virtual bool IsWindowOpen(int32_t nWindow) = 0;                                                    // slot 32
    virtual void EnableInput(bool bEnable) = 0;                                                        // slot 38
    virtual void RegisterLuaFunction(const char* pszName, LuaFunction pfnCall, int32_t nModuleId) = 0; // slot 42
    virtual IScript* GetScript() = 0;                                                                  // slot 43
    /// The answer comes to the HOOK_BOX_ANSWER hooks, with the kind and the five values.
    virtual void ShowMessageBox(const char* pszText, const char* pszCaption, int32_t nBoxKind, int32_t nValue0 = 0,
                                int32_t nValue1 = 0, int32_t nValue2 = 0, int32_t nValue3 = 0, int32_t nValue4 = 0,
                                const char* pszStyle = BOX_STYLE) = 0; // slot 46
    virtual void CloseMessageBox() = 0;                                // slot 47
    virtual void CloseAllBoxes() = 0;                                  // slot 52
    virtual void SetVisible(bool bVisible) = 0;                        // slot 60
    virtual stRect GetScreenRect() = 0;                                // slot 68
    virtual void DumpImages(stImageDump& dump) = 0;                    // slot 69
    /// Draws a text with its colour codes and picture references.
    virtual void DrawMarkupText(int32_t x, int32_t y, const char* pszText, int32_t nFontSize, uint32_t dwColour) = 0;
};
