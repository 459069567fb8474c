#pragma once

#include "playcore/GameHost.h"

/// Flashes the link button of the map bar when an experienced player has not used it for a week. The server keeps the
/// time of the last click in the role's client record.
class CLinkReminder : public CSingleton<CLinkReminder> {
public:
    explicit CLinkReminder(CGameHost& host) : m_Host(host) {}

    static void AskForLastClick(ILoginMgr& loginMgr);
    int32_t OnRecord(const stEvent* pEvent);
    int LuaStoreClick(lua_State* L);
    void Update();

private:
    CGameHost& m_Host;
    bool m_bFlashDue = false;
};
