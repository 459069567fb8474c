#pragma once

#include "playcore/GameHost.h"

#include <array>

struct IInputMgr;

/// The keys of the six skill slots. A code is the virtual key, plus 1000 with Ctrl, 2000 with Alt or 3000 with Shift.
class CHotkeys : public CSingleton<CHotkeys> {
public:
    explicit CHotkeys(CGameHost& host) : m_Host(host) {}

    void Load();
    /// Captures the key while the interface has a slot chosen for change.
    void OnKeyDown(int32_t nKey, IInputMgr& input);
    void CaptureHotkey(int32_t nCode);

    static int LuaGetKeyText(lua_State* L);
    int LuaGetCodes(lua_State* L);
    int LuaSetChangingSlot(lua_State* L);
    int LuaFindSlot(lua_State* L);
    int LuaClear(lua_State* L);
    int LuaSetChanging(lua_State* L);

private:
    static constexpr int32_t SLOT_COUNT = 6;
    static constexpr int32_t NO_SLOT = -1;

    static bool IsSlot(int32_t nSlot) { return nSlot >= 0 && nSlot < SLOT_COUNT; }
    int32_t FindSlot(int32_t nCode) const;
    void Bind(int32_t nCode);

    CGameHost& m_Host;
    std::array<int32_t, SLOT_COUNT> m_anCodes{}; ///< 0: no key
    int32_t m_nChangingSlot = NO_SLOT;
};
