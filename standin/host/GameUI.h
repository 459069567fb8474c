#pragma once

#include "host/IGameUI.h"
#include "host/ImageDump.h"
#include "standin/host/Control.h"
#include "standin/host/Script.h"

#include <array>
#include <set>

struct stFiredUIEvent {
    int32_t nId;
    std::string strText;      ///< as it was formatted
    std::string strArguments; ///< as a script gets them, written by DumpLuaValues

    /// "OnTaskAccept(12, 'text')"
    std::string ToString() const;
};

struct stShownBox {
    std::string strText;
    std::string strCaption;
    int32_t nKind;
    std::array<int32_t, 5> anValues;
    std::string strStyle;
};

struct stMarkupDraw {
    int32_t x;
    int32_t y;
    std::string strText;
    int32_t nFontSize;
    uint32_t dwColour;
};

/// "GameUI": Lua functions, hooks, UI events, controls and message boxes, on the state of "Script".
/// A UI event also calls the global Lua function of its name, if there is one.
class CGameUI final : public THostModule<IGameUI> {
public:
    struct stFunction {
        LuaFunction pfnCall;
        int32_t nModuleId;
    };
    struct stHook {
        int32_t nKind;
        int32_t nKey;
        HookCallback pfnCallback;
        int32_t nModuleId;
    };

    std::map<std::string, stFunction, std::less<>> functions;
    std::vector<stHook> hooks;

    TRecord<stFiredUIEvent> events;
    /// UI events whose text was not a list of Lua values: a fault of whoever fired them.
    TRecord<std::string> errors;
    TRecord<std::string> panels;
    TRecord<stShownBox> boxes; ///< every box shown, open or not
    TRecord<stMarkupDraw> markupDraws;

    std::string strTopUIName = "gameui";
    std::set<int32_t> openWindows;
    std::set<std::string, std::less<>> missingControls; ///< every other path has a control
    stRect screen{0, 0, 1024, 768};
    stImageDump imageDump; ///< what DumpImages lists
    bool bHasControls = true;
    bool bHasScript = true;
    bool bInputEnabled = true;
    bool bVisible = true;

    explicit CGameUI(CScript& script) : m_Script(script) {}

    /// The recorded UI events as texts, which are then forgotten.
    std::vector<std::string> TakeEvents();
    /// The evaluated arguments of each recorded event with that id.
    std::vector<std::string> ArgumentsOf(int32_t nEventId) const;
    CControl& Control(std::string_view path);

    /// Calls the hooks of a kind that were registered for the key or for every key. Gives the last result that is not
    /// 0.
    template <class THookRecord>
    int32_t CallHook(int32_t nKind, int32_t nKey, THookRecord&& record, IControl* pControl = nullptr)
    {
        return CallHooks(nKind, nKey, &record, pControl);
    }

    /// The boxes that wait for an answer, the newest last.
    const std::vector<stShownBox>& OpenBoxes() const { return m_OpenBoxes; }
    /// Closes the newest open box with that answer. False when none is open.
    bool AnswerBox(bool bAccept);

    const char* GetTopUIName() override { return strTopUIName.c_str(); }
    void ShowPanel(const char* pszPanel) override { panels.Add(pszPanel); }
    void SetScreenSize(int32_t nWidth, int32_t nHeight) override { screen = {0, 0, nWidth, nHeight}; }
    IControl* FindControl(const char* pszPath) override;
    void FireUIEvent(int32_t nEventId, const char* pszFormat, ...) override;
    void RegisterHook(int32_t nKind, HookCallback pfnCallback, int32_t nModuleId, int32_t nKey, int32_t = 0,
                      int32_t = 0, int32_t = 0) override;
    void UnregisterAll(int32_t nModuleId) override;
    bool IsWindowOpen(int32_t nWindow) override { return openWindows.contains(nWindow); }
    void EnableInput(bool bEnable) override { bInputEnabled = bEnable; }
    void RegisterLuaFunction(const char* pszName, LuaFunction pfnCall, int32_t nModuleId) override;
    IScript* GetScript() override { return bHasScript ? &m_Script : nullptr; }
    void ShowMessageBox(const char* pszText, const char* pszCaption, int32_t nBoxKind, int32_t nValue0, int32_t nValue1,
                        int32_t nValue2, int32_t nValue3, int32_t nValue4, const char* pszStyle) override;
    void CloseMessageBox() override;
    void CloseAllBoxes() override { m_OpenBoxes.clear(); }
    void SetVisible(bool bShown) override { bVisible = bShown; }
    stRect GetScreenRect() override { return screen; }
    void DumpImages(stImageDump& dump) override;
    void DrawMarkupText(int32_t x, int32_t y, const char* pszText, int32_t nFontSize, uint32_t dwColour) override
    {
        markupDraws.Add(x, y, pszText, nFontSize, dwColour);
    }

private:
    int32_t CallHooks(int32_t nKind, int32_t nKey, void* pRecord, IControl* pControl);
    void RunUIEvent(int32_t nEventId, const std::string& strText);
    void SetGlobal(const char* pszName, LuaFunction pfnCall);

    CScript& m_Script;
    std::map<std::string, CControl, std::less<>> m_Controls;
    std::vector<stShownBox> m_OpenBoxes;
};
