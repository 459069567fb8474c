#include "standin/world/ActivityWorld.h"
#include "tests/questbook/QuestBookTest.h"

DECLARE_MODULE_FACTORY(CreateTurnplateLottery);

namespace {

// The functions are kept in a global table, so the second run can still call those that the stop
// has taken out of _G. The values include both integer limits, a huge number, NaN, a text and a
// table. There is no pcall, so an error in any call keeps the result from being "true".
constexpr const char* CALL_EVERYTHING = R"(
    kept = kept or {}
    for name, f in pairs(_G) do
        if name:find('^lua_') or name:find('^LotteryDraw_') then kept[name] = f end
    end
    local values = {0, 1, 3, -1, 102, 1234, 2^31 - 1, -2^31, 1e300, 0/0, 'x', {}}
    for _, f in pairs(kept) do
        f()
        for _, a in ipairs(values) do
            f(a)
            f(0, a)
            f(a, 102)
        end
    end
    return true)";

void CallEveryHook(CHost& host)
{
    CControl control;
    // The hooks are copied first because a callback may change the list while it is walked.
    for (const CGameUI::stHook& hook : std::vector(host.ui.hooks)) {
        for (const int32_t nValue : {0, 1, 3, 40, 71, 72, 118, 1850, -1, INT32_MAX, INT32_MIN}) {
            // The record has the size of a tooltip and every field holds the same value, whatever
            // the hook expects. Draw hooks get their own key, so that they go past the check of
            // the control.
            std::vector<int32_t> record(sizeof(stTooltip) / 4, nValue);
            if (hook.nKind == HOOK_DRAW_ITEM) {
                record[4] = hook.nKey;
                record[5] = nValue == INT32_MAX ? 3 : nValue;
            }
            hook.pfnCallback(record.data(), nValue == 0 ? nullptr : &control);
        }
        hook.pfnCallback(nullptr, nullptr);
    }
}

} // namespace

TEST(HostileUI, NothingBreaksWhicheverModuleIsMissingNorAfterTheStop)
{
    std::vector<std::string> names = CHost().StandInNames();
    names.emplace_back("none");
    for (const std::string& strMissing : names) {
        SCOPED_TRACE(strMissing);
        CHost host;
        CTaskWorld(host).AddSamples();
        activityworld::AddRoyalTask(host);
        activityworld::AddRoulette(host);
        activityworld::AddActivity(host, {1000, 0, 100});
        host.actors.AddHero();
        // The module is taken away before the two under test are created, so they never see it.
        host.LeaveOut(strMissing.c_str());
        host.Create(CreateQuestBook, "QuestBook");
        host.Create(CreateTurnplateLottery, "TurnplateLottery");
        host.Start();
        host.Deliver(MSG_TASK, taskreply::FullState({.blocks = {{102, 2}, {1234, 1, {}, {}, 71}}}));
        host.Deliver(MSG_ENTER_WORLD, CBytes().PadTo(64));
        for (const uint8_t nKind : {9, 15, 18, 33}) {
            // Each body is one operation byte followed by 255 bytes of FF, so counts and ids read
            // from it are extreme.
            for (uint8_t nOperation = 0; nOperation < 5; ++nOperation)
                host.Deliver(MSG_ACTIVITY, activityworld::Reply(nKind, CBytes().U8(nOperation).Fill(255, 0xFF)));
        }
        host.script.Eval("lua_RebuildTaskList() lua_SelectTaskLine(0, 3)");
        EXPECT_EQ(host.script.Eval(CALL_EVERYTHING), "true");
        CallEveryHook(host);
        host.Frame();
        host.Stop();
        EXPECT_EQ(host.script.Eval(CALL_EVERYTHING), "true");
        EXPECT_EQ(host.ui.errors, Texts{});
        EXPECT_TRUE(host.display.LiveImages().empty());
        EXPECT_EQ(host.items.LooseItemCount(), 0);
    }
}
