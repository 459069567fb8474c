#include "fuzz/entrygate/ServerScripts.h"

#include "fuzz/support/FuzzSession.h"
#include "kernel/Lua.h"

namespace {

void SetDamage(CFuzzSession& session)
{
    lua_State* L = session.host.script.GetLuaState();
    session.input.PushLuaValue(L);
    lua_setglobal(L, "Damage");
}

} // namespace

void OfferServerScript(CFuzzSession& session, const char* pszPath)
{
    constexpr const char* FIELDS[] = {"world", "zone", "name", "addresses"};

    CFuzzInput& in = session.input;
    std::string& strScript = session.host.script.files[pszPath];
    switch (in.Byte() % 5) {
    case 0:
        return;
    case 1: {
        const CBytes code = in.Damaged(stSample(CBytes().Text(strScript)));
        strScript.assign(code.begin(), code.end());
        return;
    }
    case 2:
        strScript += in.Text();
        return;
    case 3:
        SetDamage(session);
        if (in.Flag())
            strScript += std::string("ServerList[2].") + in.OneOf(FIELDS) + " = Damage\n";
        else
            strScript += "ServerList = Damage\n";
        return;
    default:
        if (session.host.ui.functions.empty())
            return;
        SetDamage(session);
        strScript += in.OneOf(session.host.ui.functions).first + "(Damage, " + std::to_string(in.Int()) + ")\n";
        return;
    }
}
