#pragma once

#include "fuzz/support/FuzzInput.h"
#include "kernel/EventIds.h"
#include "modules/Send.h"
#include "platform/Process.h"
#include "platform/Socket.h"
#include "standin/host/Host.h"
#include "standin/host/ScratchDirectory.h"
#include "tests/support/FakeClock.h"
#include "tests/support/FakeDesktop.h"

struct stSampleMessage {
    int16_t nId;
    stSample body; ///< exactly as long as the message
};

/// An event whose parameters are all numbers.
struct stNumberEvent {
    int32_t nClass;
    int32_t nCode;
};

/// An event that carries the address of a record that another module filled.
struct stAddressEvent {
    int32_t nClass;
    int32_t nCode;
    int nParam;      ///< 0 to 3: which of p1 to p4 holds the address
    stSample record; ///< exactly as long as the record
};

/// What a library hears, apart from the Lua functions and hooks that it registers.
struct stSurface {
    std::vector<stSampleMessage> messages;
    std::vector<stNumberEvent> events;
    stVocabulary vocabulary;
    std::vector<stAddressEvent> addressEvents;
};

/// Lets script code from the input run, but only so far: past a number of instructions or bytes it fails with a Lua
/// error, as if it had been written wrong. Lasts as long as the state; a session renews the count at each step.
void LimitScripts(lua_State* L);

/// One input's run: a host in an empty directory, on a machine that starts, opens and resolves nothing.
class CFuzzSession {
    CScratchDirectory m_Directory;
    CFakeClock m_Clock;
    CFakeDesktop m_Desktop;
    platform::TSubstitute<bool(const std::string&, const std::string&)> m_Start{platform::StartProgram,
                                                                                [](auto&&...) { return false; }};
    platform::TSubstitute<bool(const std::string&, platform::ShellView)> m_Open{platform::OpenWithShell,
                                                                                [](auto&&...) { return true; }};
    platform::TSubstitute<std::optional<platform::Ipv4>(std::string_view)> m_Resolve{
        platform::ResolveHost, [](std::string_view) { return std::nullopt; }};
    platform::TSubstitute<void(uint32_t)> m_End{platform::EndProcess, [](uint32_t) {}};

public:
    using Operation = void (*)(CFuzzSession&);

    CFuzzInput input;
    CHost host;

    CFuzzSession(std::span<const uint8_t> bytes, const stSurface& surface);

    /// Leaves the file as it is, or writes the sample: damaged, and perhaps cut short or continued.
    void OfferFile(const char* pszPath, const stSample& sample);

    /// Plays the rest of the input as messages, events, Lua calls, hooks, frames, box answers and the library's own
    /// operation, and unloads the modules. Aborts when a UI event was not valid Lua or something was left behind.
    void Play(Operation pfnOwn);

private:
    void Step(Operation pfnOwn);
    void DeliverMessage();
    void RaiseEvent();
    void RaiseAddressEvent();
    void CallLuaFunction();
    void RunFrames();
    void TypeIntoControl();

    const stSurface& m_Surface;
};

/// Calls one of the registered hooks with a record of its kind.
void CallSomeHook(CHost& host, CFuzzInput& input);
