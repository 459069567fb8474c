/*
 * Moves values between Lua globals and the CVar classes in both directions. Each test runs a piece
 * of Lua, lets a variable read or write the global of its name, and then looks at the C++ tree or
 * evaluates the global again. The script belongs to the fixture, so the globals of one test do not
 * reach the next.
 */
#include "kernel/Var.h"

#include "kernel/Lua.h"
#include "standin/host/Script.h"

#include <gtest/gtest.h>

namespace {

class VarTest : public testing::Test {
protected:
    // Reads and writes must leave the Lua stack as they found it, after failures too.
    void TearDown() override { EXPECT_EQ(lua_gettop(script.GetLuaState()), 0); }

    void Read(CVar& var, const std::string& strCode)
    {
        ASSERT_EQ(script.RunText(strCode.c_str()), 0);
        var.ReadGlobal(script);
    }

    CScript script;
};

TEST_F(VarTest, AnArrayIsReadUpToItsFirstHole)
{
    CVarArray array("v");
    // The nil in fourth place ends the array, so the 5 behind it is not read and three children
    // remain.
    Read(array, "v = {-2.9, 'text', {a = 1, [7] = 'seven', [8] = true}, nil, 5}");

    ASSERT_EQ(array.GetChildren().size(), 3u);
    EXPECT_FALSE(array.HasFailed());
    // The fraction is cut off towards zero: -2.9 gives -2, not -3.
    EXPECT_EQ(array.GetItem(0)->GetFloat(), -2);
    EXPECT_STREQ(array.GetItem(1)->GetString(), "text");
    // Items are fetched by an index from 0 but named by their Lua key, which starts at 1.
    EXPECT_EQ(array.GetItem(2)->GetName(), "3");
    EXPECT_STREQ(array.GetItem(2)->GetTableItem("7")->GetString(), "seven");
    // The boolean under key 8 is left out, yet the array does not count as failed.
    EXPECT_EQ(array.GetItem(2)->GetTableItem("8"), nullptr);
    EXPECT_EQ(array.GetItem(3), nullptr);
    EXPECT_EQ(array.GetItem(-1), nullptr);

    // Asking a value for a kind it is not gives 0, an empty text or null.
    EXPECT_EQ(array.GetFloat(), 0);
    EXPECT_STREQ(array.GetString(), "");
    EXPECT_EQ(array.GetTableItem("a"), nullptr);
    EXPECT_EQ(array.GetItem(0)->GetItem(0), nullptr);
}

TEST_F(VarTest, WhatCannotBeReadFailsEveryParent)
{
    // The last three cases need a bound on the work. One table contains itself, one is 100000
    // levels deep, and one names the same child twice on 30 levels, so that 31 tables unfold into
    // about two billion.
    for (const char* pszCode : {
             "v = 3",
             "v = {list = {print}}",
             "v = {list = {true}}",
             "v = {[{}] = 1}",
             "v = {} v.a = v v.b = v",
             "v = {} for i = 1, 100000 do v = {inner = v} end",
             "v = {} for i = 1, 30 do v = {a = v, b = v} end",
         }) {
        CVarTable table("v");
        Read(table, pszCode);
        EXPECT_TRUE(table.HasFailed()) << pszCode;
    }
}

TEST_F(VarTest, AGlobalIsOnlyReplacedByItsOwnType)
{
    script.RunText("n = 1 s = 'old'");
    CVarFloat number("n", 2.5);
    CVarFloat misplaced("s", 7);
    number.WriteGlobal(script);
    // The global s holds a text, so the number 7 is not written over it and the variable is marked
    // as failed.
    misplaced.WriteGlobal(script);

    EXPECT_EQ(script.Eval("n, s"), "2.5, 'old'");
    EXPECT_FALSE(number.HasFailed());
    EXPECT_TRUE(misplaced.HasFailed());
}

TEST_F(VarTest, NestedValuesAreWrittenBackWithoutTheirFunctions)
{
    CVarTable table("v");
    Read(table, "v = {f = print, list = {1, print, {x = 'y'}}, n = 4}");
    // Replaces the global before the write, so that the functions cannot simply be left over from
    // the read. The entry kept shows that the write adds to an existing table.
    script.RunText("v = {kept = 1}");
    table.WriteGlobal(script);

    EXPECT_EQ(script.Eval("v.kept, v.f, v.list[1], v.list[2], v.list[3].x, v.n"), "1, nil, 1, nil, 'y', 4");
}

TEST_F(VarTest, AFileThatDoesNotRunIsNotRead)
{
    script.files = {{"good.lua", "v = 'new'"}, {"bad.lua", "v = 'half' error()"}};
    CVarString text("v");

    // bad.lua has already set v when its error comes, and that half result must not reach the
    // variable.
    EXPECT_FALSE(LoadFromScript(text, "bad.lua", script));
    EXPECT_STREQ(text.GetString(), "");
    EXPECT_TRUE(LoadFromScript(text, "good.lua", script));
    EXPECT_STREQ(text.GetString(), "new");
}

} // namespace
