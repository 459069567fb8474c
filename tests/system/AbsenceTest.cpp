// Whatever is missing, and whenever it comes, every way into a module is harmless. The sanitizers are the judges.

#include "kernel/Lua.h"
#include "kernel/Wire.h"
#include "standin/world/TaskReplies.h"
#include "tests/system/SystemTest.h"

namespace {

constexpr const char* STAGES[] = {STATE_ACCOUNT_LOGIN, STATE_ROLE_SELECTION, STATE_GAME};

/// Notes what the modules subscribe to.
struct stEventList final : IEventDispatcher {
    std::set<std::pair<int32_t, int32_t>> events;

    int32_t AddListener(int32_t nClass, int32_t nCode, int32_t, IEventListener*) override
    {
        // Of the system events only these two are kept. The start and the shutdown are left to the
        // tests, which raise them at chosen moments.
        if (nClass != EVC_SYS || nCode == EV_SYS_STAGE_ENTER || nCode == EV_SYS_DEVICE_RESET)
            events.emplace(nClass, nCode);
        return 0;
    }
    int32_t RemoveListener(int32_t, int32_t, int32_t) override { return 0; }
};

class Absence : public CSystemTest {
protected:
    // Each module is created without a kernel just long enough to subscribe to the list. The set
    // drops events that several modules share.
    Absence()
    {
        stEventList list;
        for (const ModuleFactory pfnCreate : ALL_FACTORIES) {
            IModule* pModule = pfnCreate(nullptr, nullptr, "");
            // The cast to a reference throws if a module is no listener, so such a module cannot
            // slip through untested.
            dynamic_cast<IEventListener&>(*pModule).Subscribe(&list);
            pModule->Release();
        }
        // These replies are added by hand, so they are tried whether or not Subscribe names them.
        for (const int32_t nRoleReply : {MSG_CREATE_ROLE, MSG_DELETE_ROLE, MSG_CHECK_NAME, MSG_ENTRY_QUEUE})
            list.events.emplace(EVC_NETMSG, nRoleReply);
        m_Events = std::move(list.events);
    }

    /// Every subscribed event. A server message comes with a body of zeros, which mostly means success.
    void ForEachEvent(const std::function<void(const stEvent&)>& raise)
    {
        for (const auto& [nClass, nCode] : m_Events) {
            // The header is shared by all the events, so its message number has to be set before
            // each one.
            WriteLE(&m_Header[offsetof(stMsgHeader, nMsgId)], static_cast<int16_t>(nCode));
            // Codes from EV_NET_CONNECTED on share the class with server messages but are raised
            // without header and body.
            const bool bMessage = nClass == EVC_NETMSG && nCode < EV_NET_CONNECTED;
            raise(bMessage ? MakeEvent(nClass, nCode, AsParam(m_Header.data()), AsParam(m_Body.data()))
                           : MakeEvent(nClass, nCode));
        }
    }

    void RaiseEvents(CHost& host)
    {
        ForEachEvent([&](const stEvent& e) { host.Raise(e.nClass, e.nCode, e.nParam[0], e.nParam[1]); });
    }

    /// Remembered, to be called after their module has unregistered them.
    void NoteEntries(CHost& host)
    {
        // Adds to what is already noted, so a test can collect the entries of several stages. A
        // name noted before keeps its first function.
        m_Functions.insert(host.ui.functions.begin(), host.ui.functions.end());
        for (const CGameUI::stHook& hook : host.ui.hooks)
            m_Hooks.emplace(hook.nKind, hook.nKey, hook.pfnCallback);
    }

    void CallLuaFunctions(CHost& host)
    {
        lua_State* L = host.script.GetLuaState();
        for (const auto& [strName, function] : m_Functions) {
            // Each pair is a number of arguments and the value that all of them take: {2, 1} calls
            // the function with 1, 1.
            for (const auto& [nCount, nValue] :
                 {std::pair(0, 0), {1, 0}, {1, 1}, {1, CTaskWorld::WOLF_TASK}, {2, 0}, {2, 1}, {4, 1}}) {
                // With LUA_MULTRET the number of results is not known beforehand, so the guard
                // puts the stack back after each call.
                const CLuaStackGuard guard(L);
                // The function is pushed by its pointer and not looked up by name, since the name
                // may already be unregistered.
                lua_pushcfunction(L, function.pfnCall);
                for (int i = 0; i < nCount; ++i)
                    lua_pushinteger(L, nValue);
                EXPECT_EQ(lua_pcall(L, nCount, LUA_MULTRET, 0), 0) << strName;
            }
        }
    }

    void CallHooks(CHost& host)
    {
        const CLuaStackGuard guard(host.script.GetLuaState());
        for (const auto& [nKind, nKey, pfnCallback] : m_Hooks) {
            // All hook kinds get a zeroed record of this size, so none of their record types may
            // be larger than stTooltip.
            std::vector<int32_t> record(sizeof(stTooltip) / sizeof(int32_t));
            // The hook finds its control number in nControl for a drawn item and in the first
            // field otherwise. Without the right key it might return before doing any work.
            record[nKind == HOOK_DRAW_ITEM ? offsetof(stDrawItem, nControl) / sizeof(int32_t) : 0] = nKey;
            CControl control;
            control.nControlId = nKey;
            pfnCallback(record.data(), &control);
            pfnCallback(record.data(), nullptr);
        }
    }

    void TryEverything(CHost& host)
    {
        // Gives the book a task in progress first, so that the calls with WOLF_TASK can find one.
        host.Deliver(MSG_TASK, taskreply::FullState({.blocks = {{CTaskWorld::WOLF_TASK, 1, {1}}}}));
        CallLuaFunctions(host);
        CallHooks(host);
        RaiseEvents(host);
        // Lets whatever the calls have set going run on for a while before the errors are counted.
        host.RunFor(600);
        EXPECT_EQ(host.ui.errors.Take(), Texts{});
        CRecording::ClearAll();
    }

    /// Goes through each stage, and on after its stop and after its modules are gone.
    void TryAllStages(const std::function<void(CHost&)>& deprive)
    {
        for (const char* pszStage : STAGES) {
            // Every stage gets a new host, and pointers noted in an earlier one must not be mixed
            // with its own.
            m_Functions.clear();
            m_Hooks.clear();
            CHost host;
            LayOutWorld(host);
            InstallAllModules(host);
            host.bRefusesStates = true;
            // Done after installing but before the start, so the modules miss the thing from their
            // first moment on.
            deprive(host);
            host.Start(pszStage);
            NoteEntries(host);
            TryEverything(host);
            host.Stop();
            TryEverything(host);
            host.Unload();
            // Only the remembered pointers are left to call now, as the modules themselves are
            // gone.
            CallLuaFunctions(host);
            CallHooks(host);
        }
    }

private:
    std::set<std::pair<int32_t, int32_t>> m_Events;
    std::map<std::string, CGameUI::stFunction, std::less<>> m_Functions;
    std::set<std::tuple<int32_t, int32_t, HookCallback>> m_Hooks;
    // As large as the largest message, which one handler reads through the header's parameter.
    CBytes m_Header = CBytes().Fill(150000);
    CBytes m_Body = CBytes().Fill(150000);
};

/// The modules are dealt out to several processes.
class EachAbsence : public Absence, public testing::WithParamInterface<size_t> {};
constexpr size_t SHARES = 8;

TEST_P(EachAbsence, OfAModuleIsHarmless)
{
    const std::vector<std::string> names = CHost().StandInNames();
    // Share 3 takes names 3, 11, 19 and so on, so the shares together cover each name once,
    // however many there are.
    for (size_t i = GetParam(); i < names.size(); i += SHARES) {
        SCOPED_TRACE(names[i]);
        TryAllStages([&](CHost& host) { host.LeaveOut(names[i]); });
    }
}
INSTANTIATE_TEST_SUITE_P(Share, EachAbsence, testing::Range<size_t>(0, SHARES));

TEST_F(Absence, OfTheKernelsServicesOrTheHeroIsHarmless)
{
    TryAllStages([](CHost& host) { host.bHasModuleMgr = false; });
    TryAllStages([](CHost& host) { host.bHasLoggers = false; });
    TryAllStages([](CHost& host) { host.actors.actors.clear(); });
    TryAllStages([](CHost& host) { host.ui.bHasControls = host.ui.bHasScript = false; });
    TryAllStages([](CHost& host) { host.display.bRefusesImages = host.effects.bRefuses = true; });
}

TEST_F(Absence, OfTheStartUpIsHarmless)
{
    CHost host;
    LayOutWorld(host);
    InstallAllModules(host);
    for (const char* pszStage : STAGES) {
        host.SwitchState(pszStage);
        host.Frame();
        // Noted in each stage, because the modules and their entries change with it.
        NoteEntries(host);
    }
    host.bRefusesStates = true;
    host.Stop();
    // These modules are created after the host has stopped, so they have missed the start. The
    // index pairs each factory with its name, so both tables must keep the same order.
    for (size_t i = 0; i < std::size(ALL_FACTORIES); ++i)
        host.Create(ALL_FACTORIES[i], MODULE_CATALOGUE[i].pszName);
    TryEverything(host);
}

TEST_F(Absence, OfAnyKernelIsHarmless)
{
    std::vector<IModule*> modules;
    for (const ModuleFactory pfnCreate : ALL_FACTORIES)
        modules.push_back(pfnCreate(nullptr, nullptr, nullptr));
    const auto tellAll = [&](const stEvent& event) {
        for (IModule* pModule : modules) {
            dynamic_cast<IEventListener&>(*pModule).OnEvent(&event);
            if (auto* pUpdate = dynamic_cast<IUpdateAble*>(pModule)) {
                EXPECT_EQ(pUpdate->Update(1000), 0);
            }
        }
    };
    // Two rounds over all the events: one after the modules are told that everything is ready, and
    // one after they are told to shut down.
    for (const int32_t nCode : {EV_SYS_MODULES_READY, EV_SYS_SHUTDOWN}) {
        tellAll(MakeEvent(EVC_SYS, nCode));
        ForEachEvent(tellAll);
    }
    for (IModule* pModule : modules)
        pModule->Shutdown();
}

} // namespace
