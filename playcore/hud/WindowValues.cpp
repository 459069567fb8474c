/*
 * Keeps two values in the user data of each plain window and moves them in and out through three
 * hooks. One writes them to a script table, one reads them back from script fields, and one takes
 * them from layout values. Nothing is stored in this code itself, so the values belong to the
 * window.
 */
#include "playcore/hud/WindowValues.h"

#include "host/IControl.h"
#include "kernel/Var.h"
#include "playcore/GameHost.h"
#include "playcore/Live.h"

namespace {

constexpr int32_t CONTROL_PLAIN_WINDOW = 1;
constexpr const char* KEY_FLAG = SCRAMBLED("bUserFlag");
constexpr const char* KEY_VALUE = SCRAMBLED("nUserValue");

// The 16 reserved bytes are left alone by this code. With 4 for the number, 1 for the flag and 3
// of padding, the size comes to 24.
struct stWindowValues {
    uint8_t reserved[16];
    int32_t nValue;
    uint8_t bFlag;
};
static_assert(sizeof(stWindowValues) == 24);

// The result points into the window's own data, so writing through it changes the window. It is
// null for other kinds of control, and each hook then does nothing.
stWindowValues* ValuesOf(IControl* pWindow)
{
    if (!pWindow || pWindow->GetControlId() != CONTROL_PLAIN_WINDOW)
        return nullptr;
    return static_cast<stWindowValues*>(pWindow->GetUserData(sizeof(stWindowValues)));
}

int32_t SaveToScript(CGameHost& host, stControlRecord&, IControl* pWindow)
{
    const stWindowValues* pValues = ValuesOf(pWindow);
    if (!pValues || !host.pScript)
        return 0;
    // The table comes before the fields, which are set through the script object; 1 is answered
    // only after both are written.
    const CLuaTable table(host.pScript->GetLuaState());
    host.pScript->SetIntField(Unscramble(KEY_FLAG), pValues->bFlag);
    host.pScript->SetIntField(Unscramble(KEY_VALUE), pValues->nValue);
    return 1;
}

int32_t LoadFromScriptTable(CGameHost& host, stControlRecord&, IControl* pWindow)
{
    stWindowValues* pValues = ValuesOf(pWindow);
    if (pValues && host.pScript) {
        // Any number but 0 is stored as 1. Unlike the layout, this path overwrites both values
        // without first looking whether the keys exist.
        pValues->bFlag = host.pScript->GetIntField(Unscramble(KEY_FLAG)) != 0;
        pValues->nValue = host.pScript->GetIntField(Unscramble(KEY_VALUE));
    }
    return 0;
}

int32_t LoadFromLayout(CGameHost&, stLayoutValues& layout, IControl* pWindow)
{
    stWindowValues* pValues = ValuesOf(pWindow);
    if (!pValues || !layout.pValues)
        return 0;
    // A key that the layout lacks leaves the present value as it is, so a layout may set just one
    // of the two. A flag of 0.5 counts as set.
    if (const CVar* pFlag = layout.pValues->GetTableItem(Unscramble(KEY_FLAG)))
        pValues->bFlag = pFlag->GetFloat() != 0;
    if (const CVar* pValue = layout.pValues->GetTableItem(Unscramble(KEY_VALUE)))
        pValues->nValue = pValue->GetFloat();
    return 0;
}

} // namespace

void RegisterWindowValueHooks(CGameHost& host)
{
    host.RegisterHook(HOOK_VALUES_SAVE, LIVE_HOOK<SaveToScript, stControlRecord>);
    host.RegisterHook(HOOK_VALUES_LOAD, LIVE_HOOK<LoadFromScriptTable, stControlRecord>);
    host.RegisterHook(HOOK_VALUES_LAYOUT, LIVE_HOOK<LoadFromLayout, stLayoutValues>);
}
