/*
 * Keeps one key code for each skill slot, loads and saves them as user values, and captures new
 * ones. Lua chooses the slot to change; the next key press is joined with its modifier into a
 * code, checked, and bound to that slot. Binding saves the slots and tells the interface. The Lua
 * calls also read, clear and set codes directly, without the checks of the capture.
 */
#include "playcore/settings/Hotkeys.h"

#include "host/IInputMgr.h"
#include "kernel/Lua.h"
#include "playcore/Clamped.h"
#include "playcore/settings/Options.h"

namespace {

constexpr int32_t TIP_KEY_RESERVED = 55159;
constexpr int32_t TIP_KEY_TAKEN = 55160;

// A code divides by this into modifier and key: 2065 gives 2 for Alt and 65 for A. The offsets
// must therefore stay whole multiples of it.
constexpr int32_t MODIFIER_STEP = 1000;
constexpr int32_t CTRL = 1000;
constexpr int32_t ALT = 2000;
constexpr int32_t SHIFT = 3000;

/// Of several that are held, the first counts.
constexpr struct {
    EVirtualKey eKey;
    int32_t nOffset;
    const char* pszPrefix;
    std::string_view reservedKeys;
} MODIFIERS[] = {
    {KEY_CTRL, CTRL, "Ctrl+", "123CEVW"},
    {KEY_ALT, ALT, "Alt+", "123EGST"},
    {KEY_SHIFT, SHIFT, "Shift+", "12345"},
};
/// The game's own keys without a modifier.
constexpr std::string_view RESERVED_PLAIN_KEYS = "1234567890BCDFGHJMQRSTVWY";

// The position in this table is the slot number, for loading and saving alike, so the order
// matters and there must be an entry for each slot.
constexpr struct {
    const char* pszKey;
    int32_t nDefault;
} STORED_SLOTS[] = {
    {"nSkill_1", 'A'},        {"nSkill_2", 'Z'},        {"nSkill_3", 'X'},
    {"nSkill_4", CTRL + 'A'}, {"nSkill_5", CTRL + 'Z'}, {"nSkill_6", CTRL + 'X'},
};

// Null for a plain key such as 65, and also for a code beyond the known modifiers, such as 4065.
auto* ModifierOf(int32_t nCode)
{
    const auto* pFound = std::ranges::find_if(
        MODIFIERS, [&](const auto& modifier) { return modifier.nOffset / MODIFIER_STEP == nCode / MODIFIER_STEP; });
    return pFound != std::end(MODIFIERS) ? pFound : nullptr;
}

bool IsLetterOrDigit(int32_t nKey)
{
    return (nKey >= 'A' && nKey <= 'Z') || (nKey >= '0' && nKey <= '9');
}

bool IsReserved(int32_t nCode)
{
    const auto* pModifier = ModifierOf(nCode);
    // The same letter may be free with one modifier and reserved with another: 65, plain A, is
    // free, and so is Ctrl+A at 1065, but Ctrl+C at 1067 is not.
    const std::string_view keys = pModifier ? pModifier->reservedKeys : RESERVED_PLAIN_KEYS;
    return keys.find(static_cast<char>(nCode % MODIFIER_STEP)) != std::string_view::npos;
}

} // namespace

void CHotkeys::Load()
{
    for (int32_t nSlot = 0; nSlot < SLOT_COUNT; ++nSlot)
        m_anCodes[nSlot] = ReadUserValue(STORED_SLOTS[nSlot].pszKey, STORED_SLOTS[nSlot].nDefault);
}

int32_t CHotkeys::FindSlot(int32_t nCode) const
{
    // A cleared slot holds 0, so looking for 0 finds the first empty slot.
    const auto found = std::ranges::find(m_anCodes, nCode);
    return found != m_anCodes.end() ? static_cast<int32_t>(found - m_anCodes.begin()) : NO_SLOT;
}

void CHotkeys::Bind(int32_t nCode)
{
    // The slot comes from Lua unchecked, so it is tested here before it is used as an index.
    if (!IsSlot(m_nChangingSlot))
        return;
    m_anCodes[m_nChangingSlot] = nCode;
    // Writes all slots and not just the changed one, so a slot cleared earlier is saved along with
    // it.
    for (int32_t nSlot = 0; nSlot < SLOT_COUNT; ++nSlot)
        WriteUserValue(STORED_SLOTS[nSlot].pszKey, m_anCodes[nSlot]);
    m_Host.FireUIEvent(UIE_OnUpdateCustomHotkey);
}

// Capturing

void CHotkeys::OnKeyDown(int32_t nKey, IInputMgr& input)
{
    // The slot stays chosen after a bind, so further keys rebind it until Lua sets a negative
    // number.
    if (m_nChangingSlot < 0)
        return;
    const auto* pHeld =
        std::ranges::find_if(MODIFIERS, [&](const auto& modifier) { return input.IsKeyDown(modifier.eKey); });
    // With Ctrl and Shift both held, A gives 1065 and not 3065, because Ctrl stands first in the
    // table.
    CaptureHotkey(Clamped(int64_t{nKey} + (pHeld != std::end(MODIFIERS) ? pHeld->nOffset : 0)));
}

void CHotkeys::CaptureHotkey(int32_t nCode)
{
    // Keys such as a modifier pressed alone are passed over without a tip, and the capture goes on
    // waiting.
    if (!IsLetterOrDigit(nCode % MODIFIER_STEP))
        return;
    // Comes before the reserved check, so a bound key is reported as taken. The key that the
    // changing slot already has counts as taken too.
    if (FindSlot(nCode) != NO_SLOT)
        m_Host.ShowTipCode(TIP_KEY_TAKEN);
    else if (IsReserved(nCode))
        m_Host.ShowTipCode(TIP_KEY_RESERVED);
    else
        Bind(nCode);
}

// Lua

int CHotkeys::LuaGetKeyText(lua_State* L)
{
    const int32_t nCode = LuaInt(L, 1);
    // An empty slot has the code 0 and shows as an empty text.
    if (nCode <= 0)
        return LuaPush(L, "");
    const auto* pModifier = ModifierOf(nCode);
    // For 1065 this gives "Ctrl+A".
    return LuaPush(L, Format("%s%c", pModifier ? pModifier->pszPrefix : "", nCode % MODIFIER_STEP).c_str());
}

int CHotkeys::LuaGetCodes(lua_State* L)
{
    if (!m_Host.pScript)
        return LuaPush(L, nullptr);
    lua_newtable(L);
    // The index handed over is the slot number, counted from 0.
    for (int32_t nSlot = 0; nSlot < SLOT_COUNT; ++nSlot)
        m_Host.pScript->SetIntAt(nSlot, m_anCodes[nSlot]);
    return 1;
}

int CHotkeys::LuaSetChangingSlot(lua_State* L)
{
    m_nChangingSlot = LuaInt(L, 1);
    return 0;
}

int CHotkeys::LuaFindSlot(lua_State* L)
{
    return LuaPush(L, FindSlot(LuaInt(L, 1)));
}

// Not saved: the window clears a slot only to give it another key.
int CHotkeys::LuaClear(lua_State* L)
{
    if (const int32_t nSlot = LuaInt(L, 1); IsSlot(nSlot))
        m_anCodes[nSlot] = 0;
    return 0;
}

// Not checked: the window uses it to put the defaults back.
int CHotkeys::LuaSetChanging(lua_State* L)
{
    Bind(LuaInt(L, 1));
    return 0;
}
