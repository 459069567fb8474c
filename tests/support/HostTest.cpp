/*
 * Ends each host test by unloading the modules and checking what they left behind.
 */
#include "tests/support/HostTest.h"

#include "kernel/Lua.h"

void CRealTimeHostTest::TearDown()
{
    // Comes first, so that errors made while unloading are caught too.
    host.Unload();
    EXPECT_EQ(ui.errors.Take(), Texts{}) << "a UI event's text was not valid Lua";
    EXPECT_EQ(lua_gettop(host.script.GetLuaState()), 0) << "values were left on the Lua stack";
}
