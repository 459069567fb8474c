#pragma once

#include "platform/Library.h"
#include "standin/host/Bytes.h"
#include "standin/host/Display.h"
#include "standin/host/GameUI.h"
#include "standin/host/Kernel.h"
#include "standin/host/Script.h"
#include "standin/host/modules/HostModules.h"

#include <memory>
#include <span>

/// The stand-in for the game's executable: it creates modules, takes them through the stages, and feeds them events,
/// server messages and frames. Tests, fuzzers, benchmarks and orbhost all drive the libraries through it.
class CHost final : public CKernel, public stHostModules {
    // First, so that they unload last: Lua and the stand-ins may still hold addresses in them.
    std::map<std::string, platform::CLibrary> m_Libraries;

public:
    static constexpr int32_t FRAME_MS = 20;

    CScript script;
    CGameUI ui{script};
    CDisplay display;

    TRecord<std::string> stateRequests; ///< "switch stateRole", "goto stateLogin"
    bool bRefusesStates = false;
    /// Told of each frame's time before the frame runs, to keep another clock in step.
    std::function<void(int32_t nElapsedMs)> onTimePassed;

    CHost();
    ~CHost();

    // Modules. Whatever had the name before is replaced, so a real module takes the place of its stand-in.

    /// Offers a stand-in under a name. It must live until Unload.
    void Add(const char* pszName, IModule& standIn);
    template <class T>
    void Add(T& standIn)
    {
        Add(T::ModuleName(), standIn);
    }
    /// The stand-ins' names, for leaving each out in turn.
    std::vector<std::string> StandInNames() const;

    /// Creates and subscribes a module that belongs to no stage. The next Start starts it.
    template <class T = IModule>
    T* Create(ModuleFactory pfnCreate, const char* pszName)
    {
        return static_cast<T*>(CreateIn(Reserve(pfnCreate, pszName, nullptr)));
    }
    /// Has a module of MODULE_CATALOGUE created whenever its stage begins.
    void Install(ModuleFactory pfnCreate, const char* pszName);
    /// Installs the catalogue's modules from the libraries beside the program. Gives the names that were not there.
    std::vector<std::string> InstallLibraries();

    // Life cycle

    /// Begins a stage: creates its installed modules, and starts every module that is not yet running.
    void Start(const char* pszState = STATE_GAME);
    /// Stops every module, but keeps them, to be tried after their stop or started again.
    void Stop();
    /// Stops and releases every module, and forgets the stand-ins.
    void Unload();
    /// Changes the stage's name only.
    void SetStateName(const char* pszState) { m_strState = pszState; }

    // Input

    /// Raises an event at once, and gives the result of the last module that heard it.
    int32_t Raise(int32_t nClass, int32_t nCode, intptr_t p1 = 0, intptr_t p2 = 0, intptr_t p3 = 0, intptr_t p4 = 0);
    /// Raises a server message. The body is copied to a block of exactly its size, so that a sanitizer sees any read
    /// past its end.
    int32_t Deliver(int16_t nMsgId, std::span<const uint8_t> body);
    /// Raises a server message without copying or allocating. The body may be null.
    int32_t DeliverInPlace(int16_t nMsgId, const void* pBody);

    /// Advances the clock, delivers posted events, updates, renders, and makes a stage switch that was asked for.
    void Frame(int32_t nElapsedMs = FRAME_MS);
    void RunFor(int32_t nMs, int32_t nFrameMs = FRAME_MS);
    void DeliverPosted() { dispatcher.DeliverPosted(); }

    const char* GetStateName() override { return m_strState.c_str(); }
    int32_t SwitchState(const char* pszName) override { return RequestState("switch ", pszName); }
    int32_t GotoState(const char* pszName) override { return RequestState("goto ", pszName); }
    int32_t ForwardEvent(const stEvent* pEvent, int32_t nFlags) override;
    size_t ForwardedCount() const { return m_Forwarded.size(); }

private:
    using Body = std::shared_ptr<uint8_t[]>;

    /// Holds on to what a server message's event points at.
    struct stForwarded {
        stEvent event;
        stMsgHeader header;
        Body pBody;
    };

    stSlot& Reserve(ModuleFactory pfnCreate, const char* pszName, const char* pszStage);
    void Occupy(stSlot& slot, IModule* pModule);
    IModule* CreateIn(stSlot& slot);
    void StopModule(stSlot& slot);
    void EndStage();
    int32_t RequestState(const char* pszHow, const char* pszName);
    void SwitchStage();
    void DeliverForwarded();

    std::vector<stSlot*> m_Modules; ///< the libraries' modules, in the order of starting
    std::vector<stSlot*> m_Framed;  ///< the slots that have ever held something that takes frames
    std::string m_strState = STATE_GAME;
    std::string m_strNextState;
    Body m_pCurrentBody;
    std::vector<stForwarded> m_Forwarded;
};
