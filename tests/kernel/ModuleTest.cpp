#include "tests/kernel/SampleModule.h"

#include <stdexcept>

namespace {

using Module = CSampleTest;

TEST_F(Module, ComesFromTheFactoryNamedButUnregistered)
{
    IModule* pModule = CreateModule<CSampleA>(&host, host.GetOwner(), "Sample");
    EXPECT_STREQ(pModule->GetName(), "Sample");
    EXPECT_EQ(pModule->GetId(), -1);
    EXPECT_EQ(pModule->GetOwner(), host.GetOwner());
    EXPECT_EQ(pModule->GetVersion(), 256);
    EXPECT_EQ(CSampleA::GetInstance(), pModule);

    // Without an id the owner does not know it, so it releases itself.
    EXPECT_EQ(pModule->Shutdown(), 0);
    EXPECT_EQ(CSampleA::GetInstance(), nullptr);
}

TEST_F(Module, OnceRegisteredLeavesItsReleaseToTheOwner)
{
    auto* pModule = host.Create(CreateModule<CSampleA>, "Sample");
    pModule->SetName("Stranger");
    EXPECT_EQ(pModule->Shutdown(), -1) << "the owner's refusal";
    EXPECT_EQ(CSampleA::GetInstance(), pModule);

    pModule->SetName("Sample");
    EXPECT_EQ(pModule->Shutdown(), 0);
    EXPECT_EQ(CSampleA::GetInstance(), nullptr);
    EXPECT_EQ(host.GetModule("Sample"), nullptr);
}

TEST_F(Module, FactoryGivesNullAndLeavesNothingWhenItFails)
{
    struct stRefusing : CSampleA {
        int32_t Init(IKernel*, IModuleOwner*) override { return -1; }
    };
    struct stThrowing : CSampleA {
        stThrowing() { throw std::bad_alloc(); }
    };
    EXPECT_EQ(CreateModule<stRefusing>(&host, nullptr, "Sample"), nullptr);
    EXPECT_EQ(CreateModule<stThrowing>(&host, nullptr, "Sample"), nullptr);
    EXPECT_EQ(TakeJournal(), (Texts{"A create", "A release", "A create", "A release"}));
    EXPECT_EQ(CSampleA::GetInstance(), nullptr);
}

TEST_F(Module, SecondInstanceReplacesTheFirstAndEitherEndClearsIt)
{
    IModule* pFirst = CreateModule<CSampleA>(nullptr, nullptr, nullptr);
    IModule* pSecond = CreateModule<CSampleA>(nullptr, nullptr, nullptr);
    EXPECT_EQ(CSampleA::GetInstance(), pSecond);
    pFirst->Release();
    EXPECT_EQ(CSampleA::GetInstance(), nullptr);
    pSecond->Release();
}

TEST_F(Module, EachRouteCarriesItsParametersAndOnlySendsArriveAtOnce)
{
    auto* pA = host.Create(CreateModule<CSampleA>, "A");
    auto* pB = host.Create(CreateModule<CSampleB>, "B");
    TakeJournal();

    pA->PostToOwner(EVC_SAMPLE, 1, 1, 2, 3, 4);
    pA->SendToOwner(EVC_SAMPLE, 2, 5, 6, 7, 8);
    pA->PostEvent(EVC_SAMPLE, 3, 1, 2, 3, 4);
    pA->SendEvent(EVC_SAMPLE, 4, 5, 6, 7, 8);
    pA->PostToHost(pA->GetId(), EVC_SAMPLE, 5, 1, 2, 3, 4);
    pA->SendToHost(pB->GetId(), EVC_SAMPLE, 6, 5, 6, 7, 8);
    EXPECT_EQ(TakeJournal(), (Texts{"A 7000:2", "B 7000:2", "A 7000:4", "B 7000:4", "B 7000:6"}));
    host.DeliverPosted();
    EXPECT_EQ(TakeJournal(), (Texts{"A 7000:1", "B 7000:1", "A 7000:3", "B 7000:3", "A 7000:5"}));

    for (const stModuleEvent& event : host.events)
        EXPECT_EQ(event.nSenderId, pA->GetId());
    EXPECT_EQ(host.TakeEvents(),
              (Texts{"post owner 7000:1(1, 2, 3, 4)", "send owner 7000:2(5, 6, 7, 8)", "post 7000:3(1, 2, 3, 4)",
                     "send 7000:4(5, 6, 7, 8)", "post A 7000:5(1, 2, 3, 4)", "send B 7000:6(5, 6, 7, 8)"}));
}

TEST_F(Module, WithoutAHostEveryRouteAndHelperFailsQuietly)
{
    CSampleA module;
    module.Init(nullptr, nullptr);
    for (const int32_t nResult : {module.PostToOwner(1, 1), module.SendToOwner(1, 1), module.PostEvent(1, 1),
                                  module.SendEvent(1, 1), module.PostToHost(1, 1, 1), module.SendToHost(1, 1, 1)})
        EXPECT_EQ(nResult, -1);
    EXPECT_EQ(module.ExpectModule<IGameUI>("source", 1), nullptr);
    EXPECT_EQ(module.FindSystemModule<IGameUI>("System"), nullptr);
    EXPECT_FALSE(module.IsInState(STATE_GAME));
    module.LogLine(LOG_LEVEL_INFO, "source", 1, "text");

    host.bHasModuleMgr = host.bHasLoggers = false;
    module.Init(&host, nullptr);
    EXPECT_EQ(module.PostEvent(1, 1), -1);
    EXPECT_EQ(module.SendEvent(1, 1), -1);
    EXPECT_EQ(module.ExpectModule<IGameUI>("source", 1), nullptr);
    module.LogLine(LOG_LEVEL_INFO, "source", 1, "text");
}

TEST_F(Module, LogsOnlyTheLookupsThatFail)
{
    auto* pModule = host.Create<CSampleA>(CreateModule<CSampleA>, "Sample");
    host.LeaveOut("Script");
    EXPECT_EQ(pModule->ExpectModule<IGameUI>(".\\Sample", 10), &ui);
    EXPECT_EQ(pModule->ExpectModule<IScript>(".\\Sample", 11), nullptr);
    pModule->LogLine(LOG_LEVEL_INFO, ".\\Sample", 12, "%s=%d", "100%s", 5);

    EXPECT_EQ(host.assertLog.lines.Take(), Texts{"StarvaleLog: Assert File:.\\Sample Line:11"});
    EXPECT_EQ(host.log.lines.Take(), Texts{"3 .\\Sample(12): 100%s=5"});
}

TEST_F(Module, NoExceptionReachesTheHost)
{
    struct stFaulty : CSampleA {
        int32_t Update(int32_t) override { throw std::runtime_error("update"); }
        int32_t Render() override { throw 1; }
    };
    host.Create<CSampleA>(CreateModule<stFaulty>, "A")->onEvent = [](const stEvent&) { throw std::bad_alloc(); };
    host.Create(CreateModule<CSampleB>, "B");
    TakeJournal();

    host.Raise(EVC_SAMPLE, 1);
    host.Frame();
    EXPECT_EQ(TakeJournal(), (Texts{"A 7000:1", "B 7000:1", "B update", "B render"}));
    EXPECT_TRUE(g_LogFile.IsLogged("Exception: update"));
}

} // namespace
