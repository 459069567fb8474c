#include "tests/kernel/SampleModule.h"
#include "tests/support/Allocations.h"

namespace {

struct IRows : IModule, IEventListener {};

/// Each handler signs `strRan` and answers with one of the event's parameters.
class CRows : public TModule<CRows, IRows> {
public:
    std::string strRan;

    static EventMap GetClassEventMap()
    {
        static constexpr EventRow ROWS[] = {
            {10, 1, &CRows::Handle<'a', 0>},
            {10, 1, &CRows::Handle<'b', 1>},
            {20, EVENT_ANY, &CRows::Handle<'c', 0>},
            {EVENT_ANY, 9, &CRows::Handle<'d', 1>},
        };
        return {ROWS, GetBaseEventMap};
    }

private:
    static EventMap GetBaseEventMap()
    {
        static constexpr EventRow ROWS[] = {{30, 1, &CRows::Handle<'e', 0>}};
        return {ROWS};
    }

    template <char LETTER, size_t RESULT>
    int32_t Handle(const stEvent* pEvent)
    {
        strRan += LETTER;
        return IntParam(pEvent, RESULT);
    }
};

TEST(EventMap, RunsMatchingRowsInOrderUntilOneEndsTheWalk)
{
    const struct {
        stEvent event;
        const char* pszRan;
        int32_t nResult;
    } CASES[] = {
        {MakeEvent(10, 2, 1, 1), "", 0},    {MakeEvent(10, 1, 0, 5), "ab", 5}, {MakeEvent(10, 1, 3, 0), "ab", 0},
        {MakeEvent(10, 1, -1, 1), "ab", 1}, {MakeEvent(10, 1, 1, 5), "a", 1},  {MakeEvent(10, 1, 2, 5), "a", 2},
        {MakeEvent(20, 77, 4), "c", 4},     {MakeEvent(55, 9, 0, 6), "d", 6},  {MakeEvent(20, 9), "cd", 0},
        {MakeEvent(30, 1, 1), "", 0},       {MakeEvent(0, 0, 1, 1), "", 0},
    };
    for (const auto& test : CASES) {
        SCOPED_TRACE(&test - CASES);
        CRows module;
        EXPECT_EQ(module.OnEvent(&test.event), test.nResult);
        EXPECT_EQ(module.strRan, test.pszRan);
    }
    EXPECT_EQ(CRows().OnEvent(nullptr), 0);
}

TEST(EventMap, SubscribesEveryRowUnderTheCurrentId)
{
    struct stSpy : IEventDispatcher {
        int32_t AddListener(int32_t nClass, int32_t nCode, int32_t nModuleId, IEventListener* pListener) override
        {
            pLastListener = pListener;
            added.push_back({nClass, nCode, nModuleId});
            return -1;
        }
        int32_t RemoveListener(int32_t nClass, int32_t nCode, int32_t nModuleId) override
        {
            removed.push_back({nClass, nCode, nModuleId});
            return -1;
        }
        std::vector<std::array<int32_t, 3>> added, removed;
        IEventListener* pLastListener = nullptr;
    } spy;

    CRows module;
    module.SetId(4);
    EXPECT_EQ(module.Subscribe(&spy), 0);
    EXPECT_EQ(module.Unsubscribe(&spy), 0);
    EXPECT_EQ(spy.added, (decltype(spy.added){{10, 1, 4}, {10, 1, 4}, {20, 0, 4}, {0, 9, 4}, {30, 1, 4}}));
    EXPECT_EQ(spy.removed, spy.added);
    EXPECT_EQ(spy.pLastListener, &module);
    EXPECT_EQ(module.Subscribe(nullptr), -1);
}

TEST(EventMap, DispatchingAllocatesNothing)
{
    int nHeard = 0;
    CHost host;
    auto* pModule = host.Create<CSampleA>(CreateModule<CSampleA>, "Sample");
    pModule->onEvent = [&](const stEvent&) { ++nHeard; };

    const CRecording::stPause pause;
    const auto dispatch = [&] {
        host.Raise(EVC_SAMPLE, 1);
        host.DeliverInPlace(30, nullptr);
        pModule->SendEvent(EVC_SAMPLE, 2);
        pModule->PostEvent(EVC_SAMPLE, 3);
        pModule->FindModule<IGameUI>()->FireUIEvent(UIE_OnTaskAccept, "%d", 1);
        host.Frame();
    };
    EXPECT_EQ(AllocationsDuring(dispatch), 0u);
    EXPECT_EQ(nHeard, 4);
}

} // namespace
