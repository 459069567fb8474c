/*
 * Connects the host UI's callbacks to the role stage: drawing, loading and saving control
 * settings, and links in text. RegisterRoleHooks hands the HOOKS table to the UI. The settings
 * callbacks share CControlSettings, which lays a list of keys over the numbers that the host
 * stores with a control; drawing then reads the same numbers back as figure settings. The link
 * callbacks work on text alone and do not need the stage.
 */
#include "entrygate/roles/ActorLogin.h"

#include "entrygate/login/LoginMgr.h"
#include "host/IScript.h"
#include "kernel/CharStr.h"
#include "kernel/Var.h"
#include "platform/Process.h"

namespace {

enum ERoleControl : int32_t {
    CONTROL_FIGURE = 0,
    CONTROL_PORTRAIT = 4,
    CONTROL_LEFT_FRAME = 32,
    CONTROL_MIDDLE_FRAME = 33,
    CONTROL_RIGHT_FRAME = 34,
    CONTROL_LOOK_LIST = 1027,
};

constexpr int32_t ELEMENT_LINK = 10;
constexpr int32_t LINK_SUBKIND_WEB = 3;

// A control's settings are a run of numbers; these are their keys in a script or a layout.
constexpr const char* FIGURE_KEYS[] = {SCRAMBLED("nMode"),    SCRAMBLED("nJob"),  SCRAMBLED("nSex"),
                                       SCRAMBLED("nLook2"),   SCRAMBLED("nLook"), SCRAMBLED("nCostume"),
                                       SCRAMBLED("nAnimate"), SCRAMBLED("nSpare")};
// The position of a key is the position of its number in the control's stored data, so reordering
// the list changes what the stored numbers mean.
constexpr const char* PORTRAIT_KEYS[] = {SCRAMBLED("nLook"), SCRAMBLED("nLook2"), SCRAMBLED("nSpare"),
                                         SCRAMBLED("nJob")};
// AsFigure reads the stored numbers as this struct, so a key without a matching field, or the
// reverse, would shift or cut off values.
static_assert(std::size(FIGURE_KEYS) * sizeof(int32_t) == sizeof(stFigureSettings));

/// Null outside the role stage, where other modules give the same control numbers their own meaning.
CActorLogin* ActiveStage()
{
    CActorLogin* pStage = CActorLogin::GetInstance();
    return pStage && pStage->IsInState(STATE_ROLE_SELECTION) ? pStage : nullptr;
}

/// A view of the numbers that the host keeps with a control; false for a control that has none of ours.
class CControlSettings {
public:
    // Leaves the view empty when there is no control, the stage is not active, or the control
    // number is neither figure nor portrait. Callers must test the view before they read from it.
    CControlSettings(int32_t nControl, IControl* pControl)
    {
        if (!pControl || !ActiveStage() || (nControl != CONTROL_FIGURE && nControl != CONTROL_PORTRAIT))
            return;
        m_Keys = nControl == CONTROL_FIGURE ? Keys(FIGURE_KEYS) : Keys(PORTRAIT_KEYS);
        // The key list decides the size requested: eight numbers, or 32 bytes, for a figure and
        // four, or 16 bytes, for a portrait.
        m_pnValues = static_cast<int32_t*>(pControl->GetUserData(m_Keys.size() * sizeof(int32_t)));
    }

    explicit operator bool() const { return m_pnValues != nullptr; }
    // For a non-empty view of a figure only: a portrait's four numbers are fewer than the struct
    // reads.
    stFigureSettings AsFigure() const { return ReadLE<stFigureSettings>(m_pnValues); }

    /// Calls `visit(key, value)`, which may change the value.
    template <class TVisit>
    void ForEach(TVisit visit) const
    {
        for (size_t i = 0; i < m_Keys.size(); ++i)
            visit(Unscramble(m_Keys[i]), m_pnValues[i]);
    }

private:
    using Keys = std::span<const char* const>;
    Keys m_Keys;
    int32_t* m_pnValues = nullptr;
};

// Copies each key's number from the script into the control's storage. Returns 1 when the settings
// were taken and 0 when the control is not one of ours or there is no script.
int32_t LoadSettings(stControlRecord& record, IControl* pControl)
{
    const CControlSettings settings(record.nControl, pControl);
    // A view that tests true was built with the stage active, which is why the stage is used here
    // without another check.
    IScript* pScript = settings ? ActiveStage()->GetScript() : nullptr;
    if (!pScript)
        return 0;
    settings.ForEach([&](const char* pszKey, int32_t& nValue) { nValue = pScript->GetIntField(pszKey); });
    // The control number is tested first, because AsFigure must not be applied to a portrait.
    if (record.nControl == CONTROL_FIGURE && settings.AsFigure().nAnimate == FIGURE_SHOWS_OFF)
        ActiveStage()->GetPainter().RestartAnimation(pControl->GetIndex());
    return 1;
}

// The reverse of LoadSettings: writes the stored numbers into a Lua table under the same keys, so
// that what is saved can be loaded again.
int32_t SaveSettings(stControlRecord& record, IControl* pControl)
{
    const CControlSettings settings(record.nControl, pControl);
    IScript* pScript = settings ? ActiveStage()->GetScript() : nullptr;
    if (!pScript)
        return 0;
    CLuaTable table(pScript->GetLuaState());
    settings.ForEach([&](const char* pszKey, int32_t nValue) { table.Set(pszKey, nValue); });
    return 1;
}

int32_t LoadLayoutSettings(stLayoutValues& layout, IControl* pControl)
{
    const CControlSettings settings(layout.nControl, pControl);
    if (!settings || !layout.pValues)
        return 0;
    settings.ForEach([&](const char* pszKey, int32_t& nValue) {
        // A key that the layout lacks keeps the number already stored with the control.
        if (const CVar* pValue = layout.pValues->GetTableItem(pszKey))
            nValue = pValue->GetFloat();
    });
    return 1;
}

int32_t DrawControl(stControlRecord& record, IControl* pControl)
{
    CActorLogin* pStage = ActiveStage();
    CLoginMgr* pLoginMgr = CLoginMgr::GetInstance();
    if (!pStage || !pLoginMgr || !pControl)
        return 0;
    // Frame controls 32, 33 and 34 become slots 0, 1 and 2, which relies on their numbers being
    // consecutive and in order from left to right.
    if (record.nControl >= CONTROL_LEFT_FRAME && record.nControl <= CONTROL_RIGHT_FRAME) {
        pStage->GetPainter().DrawSlotFrame(*pControl, record.nControl - CONTROL_LEFT_FRAME);
    } else if (record.nControl == CONTROL_FIGURE) {
        if (const CControlSettings settings(CONTROL_FIGURE, pControl); settings)
            pStage->GetPainter().DrawFigure(*pControl, settings.AsFigure(), *pLoginMgr);
    }
    return 0;
}

int32_t DrawLookItem(stDrawItem& item, IControl*)
{
    CActorLogin* pStage = CActorLogin::GetInstance();
    CLoginMgr* pLoginMgr = CLoginMgr::GetInstance();
    // This goes by the control number and does not ask for the role selection state, unlike
    // DrawControl.
    if (pStage && pLoginMgr && item.nControl == CONTROL_LOOK_LIST)
        pStage->GetPainter().DrawLookItem(item, *pLoginMgr);
    return 0;
}

// Recognises a link that opens with "/<" or "`<" and runs to the first ">". "/<ab>" has length 5
// and counts as having text; "/<a>" has length 4 and does not, since more than one character is
// required. Returns 0 for other text and for a link that is never closed.
int32_t ParseLink(stLinkParse& element, IControl*)
{
    constexpr size_t OPENER_LENGTH = 2;
    const std::string_view text = OrEmpty(element.pszText);
    const size_t nClose = text.starts_with("/<") || text.starts_with("`<") ? text.find('>') : std::string_view::npos;
    if (nClose == std::string_view::npos)
        return 0;
    element.nLength = static_cast<int32_t>(nClose + 1);
    element.nKind = ELEMENT_LINK;
    element.nSubKind = LINK_SUBKIND_WEB;
    element.bHasText = nClose - OPENER_LENGTH > 1;
    return 1;
}

int32_t OpenLink(stLinkRecord& link, IControl*)
{
    if (link.nClickKind == 0)
        return 0;
    // Each buffer is as large as the whole link, so a key or value cut out of it has room.
    char szKey[sizeof(link.szLink)];
    char szValue[sizeof(link.szLink)];
    // The link may fill its field, so a terminated copy is made for the parser. The value buffer
    // comes before the key buffer in the call.
    ParseLinkKeyValue(std::string(TextOf(link.szLink)).c_str(), szValue, szKey);
    // The text may be the server's or another player's, and the shell would as gladly run a program.
    const bool bWebAddress = StartsWithNoCase(szValue, "http://") || StartsWithNoCase(szValue, "https://");
    if (TextOf(szKey) != Unscramble(SCRAMBLED("url")) || !bWebAddress)
        return 0;
    platform::OpenWithShell(szValue, platform::ShellView::Maximised);
    return 1;
}

struct stHookRow {
    EHookKind eKind;
    int32_t nKey;
    HookCallback pfnCallback;
};

// Draw rows are keyed by control number, and DrawControl serves five of them by looking at the
// record's number again. The settings callbacks likewise check the control themselves, through
// CControlSettings.
constexpr stHookRow HOOKS[] = {
    {HOOK_DRAW_ITEM, CONTROL_LOOK_LIST, Hook<DrawLookItem>},
    {HOOK_DRAW_CONTROL, CONTROL_FIGURE, Hook<DrawControl>},
    {HOOK_DRAW_CONTROL, CONTROL_PORTRAIT, Hook<DrawControl>},
    {HOOK_DRAW_CONTROL, CONTROL_MIDDLE_FRAME, Hook<DrawControl>},
    {HOOK_DRAW_CONTROL, CONTROL_LEFT_FRAME, Hook<DrawControl>},
    {HOOK_DRAW_CONTROL, CONTROL_RIGHT_FRAME, Hook<DrawControl>},
    {HOOK_VALUES_LOAD, 0, Hook<LoadSettings>},
    {HOOK_VALUES_SAVE, 0, Hook<SaveSettings>},
    {HOOK_VALUES_LAYOUT, 0, Hook<LoadLayoutSettings>},
    {HOOK_LINK_PARSE, 0, Hook<ParseLink>},
    {HOOK_LINK_CLICK, 0, Hook<OpenLink>},
};

} // namespace

// The module id ties the hooks to the stage, whose shutdown withdraws them by that id.
void RegisterRoleHooks(IGameUI& gameUI, int32_t nModuleId)
{
    for (const stHookRow& hook : HOOKS)
        gameUI.RegisterHook(hook.eKind, hook.pfnCallback, nModuleId, hook.nKey);
}
