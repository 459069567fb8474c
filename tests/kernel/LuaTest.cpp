#include "kernel/Lua.h"
#include "standin/host/LuaDump.h"
#include "tests/support/HostTest.h"

#include <stdexcept>

namespace {

int ReadNumber(lua_State* L)
{
    return LuaPush(L, LuaInt(L, 1), LuaInt<uint8_t>(L, 1), LuaIntIfFits(L, 1).has_value(), LuaNumber(L, 1));
}

int MatchKinds(lua_State* L)
{
    return LuaPush(L, LuaArgsAre(L, "ns"), LuaArgsBeginWith(L, "ns"), LuaArgsAre(L, "btf?"));
}

int BuildTable(lua_State* L)
{
    CLuaTable list(L);
    list.Append(1.5).Append(std::string_view("abcdef", 3)).Set("none", static_cast<const char*>(nullptr));
    CLuaTable(L).Set("nId", 4'000'000'000u).Set("bOpen", false);
    list.AppendFromTop();
    CLuaTable(L).Set(7, std::string("seven"));
    list.SetFromTop("inner");
    return 1;
}

int ReadField(lua_State* L)
{
    LuaGetField(L, -1, "key");
    LuaGetField(L, 1, 2);
    return 2;
}

int Throw(lua_State*)
{
    throw std::runtime_error("from Lua");
}

constexpr stLuaFunction FUNCTIONS[] = {
    {"ReadNumber", ReadNumber}, {"MatchKinds", MatchKinds}, {"BuildTable", BuildTable},
    {"ReadField", ReadField},   {"Throw", Throw},
};

class LuaHelpers : public CHostTest {
protected:
    LuaHelpers() { RegisterLuaFunctions<FUNCTIONS>(&ui, 1); }

    lua_State* L = host.script.GetLuaState();
};

TEST_F(LuaHelpers, AnyValueConvertsSafelyToANumber)
{
    const std::pair<const char*, const char*> CASES[] = {
        {"7.9", "7, 7, true, 7.9"},
        {"-7.9", "-7, 0, true, -7.9"},
        {"'300'", "300, 255, true, 300"},
        {"2147483647.5", "2147483647, 255, true, 2147483647.5"},
        {"2147483648", "2147483647, 255, false, 2147483648"},
        {"-2147483648", "-2147483648, 0, true, -2147483648"},
        {"-2147483649", "-2147483648, 0, false, -2147483649"},
        {"1/0", "2147483647, 255, false, 0"},
        {"0/0", "0, 0, false, 0"},
        {"{}", "0, 0, false, 0"},
        {"", "0, 0, false, 0"},
    };
    for (const auto& [pszArgument, pszResults] : CASES)
        EXPECT_EQ(Lua(std::string("ReadNumber(") + pszArgument + ")"), pszResults) << pszArgument;
    EXPECT_EQ(SaturatedInt<int64_t>(9223372036854775808.0), INT64_MAX);
}

TEST_F(LuaHelpers, ArgumentsAreMatchedByKindAndCount)
{
    EXPECT_EQ(Lua("MatchKinds(1, 'a')"), "true, true, false");
    EXPECT_EQ(Lua("MatchKinds('1', 2, 3)"), "false, true, false");
    EXPECT_EQ(Lua("MatchKinds('a', 'a')"), "false, false, false");
    EXPECT_EQ(Lua("MatchKinds(1)"), "false, false, false");
    EXPECT_EQ(Lua("MatchKinds(false, {}, print, nil)"), "false, false, true");
}

TEST_F(LuaHelpers, TablesNest)
{
    EXPECT_EQ(Lua("BuildTable()"), "{1.5, 'abc', {bOpen=false, nId=4000000000}, inner={[7]='seven'}}");
}

TEST_F(LuaHelpers, ReadingAFieldRaisesNoError)
{
    EXPECT_EQ(Lua("ReadField({'a', 'b', key = 3})"), "3, 'b'");
    EXPECT_EQ(Lua("ReadField(5)"), "nil, nil");
    EXPECT_EQ(Lua("ReadField(setmetatable({}, {__index = error}))"), "nil, nil");
}

TEST_F(LuaHelpers, AFailedCallLeavesNothingOnTheStack)
{
    Lua("function Join(a, b) return a .. b, #b end");
    EXPECT_FALSE(LuaCallGlobal(L, "Missing", 1, 5));
    EXPECT_FALSE(LuaCallGlobal(L, "Join", 2, true, "b"));
    EXPECT_FALSE(LuaCallGlobal(nullptr, "Join", 2));
    EXPECT_EQ(lua_gettop(L), 0);

    const CLuaStackGuard guard(L);
    EXPECT_TRUE(LuaCallGlobal(L, "Join", 2, 1, "bc"));
    EXPECT_EQ(DumpLuaValues(L, 1), "'1bc', 2");
}

TEST_F(LuaHelpers, AnExceptionEndsInNoResults)
{
    EXPECT_EQ(Lua("select('#', Throw(1))"), "0");
}

} // namespace
