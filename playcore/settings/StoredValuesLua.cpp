/*
 * Lets scripts read and write numbers, either in the role configuration through the module or in
 * profile files they name themselves. The profile functions touch a file only after the argument
 * check and IsInGameFolder have passed; a refused read answers 0.
 */
#include "playcore/settings/StoredValuesLua.h"

#include "kernel/Lua.h"
#include "playcore/Utility.h"

namespace {

/// A script must not write into the player's other files, nor make Windows log on to some network share.
bool IsInGameFolder(const char* pszFile)
{
    char szPath[CUtility::PATH_SIZE];
    if (!CUtility::ResolvePath(pszFile, szPath))
        return false;
    // The closing backslash matters: without it C:\GameOld would pass as lying in C:\Game.
    const std::string strFolder = std::string(CUtility::GetExeDirectory()) + '\\';
    if (!StartsWithNoCase(szPath, strFolder))
        return false;
    // Beyond the prefix, '..' could climb out again, and a colon could name a file's alternate
    // stream.
    const char* pszBelow = szPath + strFolder.size();
    return !std::strstr(pszBelow, "..") && !std::strchr(pszBelow, ':');
}

} // namespace

int LuaGetRoleConfig(CGameHost& host, lua_State* L)
{
    return LuaPush(L, host.module.GetRoleConfig(lua_tostring(L, 1)));
}

int LuaSetRoleConfig(CGameHost& host, lua_State* L)
{
    host.module.SetRoleConfig(lua_tostring(L, 1), LuaInt(L, 2));
    return 0;
}

int LuaReadProfileInt(lua_State* L)
{
    int32_t nValue = 0;
    if (LuaArgsBeginWith(L, "sss") && IsInGameFolder(LuaText(L, 1)))
        CUtility::ReadProfileInt(LuaText(L, 1), LuaText(L, 2), LuaText(L, 3), &nValue);
    return LuaPush(L, nValue);
}

int LuaWriteProfileInt(lua_State* L)
{
    if (LuaArgsBeginWith(L, "sss") && IsInGameFolder(LuaText(L, 1)))
        CUtility::WriteProfileInt(LuaText(L, 1), LuaText(L, 3), LuaText(L, 2), LuaInt(L, 4));
    return 0;
}
