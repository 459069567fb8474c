/*
 * Plays one fuzz input against a host with its modules and aborts on a fault. The constructor ties
 * the fake clock to the host and puts limits on its Lua state. OfferFile belongs before Play,
 * which spends the remaining bytes on steps chosen by Step, checks UI events and the Lua stack
 * after each, and finally unloads the modules and looks for leftovers. The memory count in
 * s_Budget is shared by the whole process.
 */
#include "fuzz/support/FuzzSession.h"

#include "kernel/Lua.h"
#include "platform/Files.h"

#include <cstdlib>

namespace {

constexpr int MOST_STEPS = 64;
constexpr int SCRIPT_INSTRUCTIONS = 1'000'000;
constexpr int64_t SCRIPT_BYTES = 64 << 20;
constexpr int32_t FRAME_TIMES[] = {CHost::FRAME_MS, 0, 300, 1000, 5000, 61'000, 3'600'000};

void Require(bool bHolds, const std::string& strFault)
{
    if (bHolds)
        return;
    std::fprintf(stderr, "Fault: %s\n", strFault.c_str());
    // An abort is what makes a fuzzer keep the input, as it does for a crash.
    std::abort();
}

/// One state at a time: each input's host closes its state before the next one opens.
struct stScriptBudget {
    lua_Alloc pfnAlloc;
    void* pContext;
    int64_t nBytes; ///< what was allocated since the limit began, and so may be below 0
} s_Budget;

void* AllocateWithinBudget(void*, void* pBlock, size_t nOldSize, size_t nNewSize)
{
    const int64_t nGrowth = static_cast<int64_t>(nNewSize) - static_cast<int64_t>(nOldSize);
    // Only growth is held against the limit, because Lua relies on shrinking a block never to
    // fail.
    if (nGrowth > 0 && s_Budget.nBytes + nGrowth > SCRIPT_BYTES)
        return nullptr; // Lua raises "not enough memory"
    void* pResult = s_Budget.pfnAlloc(s_Budget.pContext, pBlock, nOldSize, nNewSize);
    // Null for a size of 0 is a successful free, so its bytes come off the count. Null for another
    // size leaves the old block in place, and the count with it.
    if (pResult || nNewSize == 0)
        s_Budget.nBytes += nGrowth;
    return pResult;
}

void StopLongScript(lua_State* L, lua_Debug*)
{
    luaL_error(L, "the script ran too long");
}

/// Whether a UI event's text is a list of values: it parses, and evaluates without globals. Running the UI's handler
/// would prove less, since a script from the input may have replaced it or spent the budget.
bool IsListOfValues(lua_State* L, const std::string& strText)
{
    const CLuaStackGuard guard(L);
    // The text "a", 5 becomes return "a", 5 and passes. A text such as f() parses but fails when
    // run, since f is nil in the empty environment.
    const std::string strCode = "return " + strText;
    if (luaL_loadbuffer(L, strCode.data(), strCode.size(), "=event") != 0)
        return false;
    lua_newtable(L);
    lua_setfenv(L, -2);
    // The hook is off during the evaluation, so that instructions the step has already used cannot
    // fail it. Setting it again below starts a new count.
    lua_sethook(L, nullptr, 0, 0);
    const bool bEvaluated = lua_pcall(L, 0, LUA_MULTRET, 0) == 0;
    lua_sethook(L, StopLongScript, LUA_MASKCOUNT, SCRIPT_INSTRUCTIONS);
    return bEvaluated;
}

} // namespace

void LimitScripts(lua_State* L)
{
    // The old allocator must be saved before it is replaced. A second call on the same state would
    // save AllocateWithinBudget itself, which would then call itself without end.
    s_Budget.pfnAlloc = lua_getallocf(L, &s_Budget.pContext);
    s_Budget.nBytes = 0;
    lua_setallocf(L, AllocateWithinBudget, nullptr);
    lua_sethook(L, StopLongScript, LUA_MASKCOUNT, SCRIPT_INSTRUCTIONS);
}

CFuzzSession::CFuzzSession(std::span<const uint8_t> bytes, const stSurface& surface)
    : input(bytes, surface.vocabulary), m_Surface(surface)
{
    // The callback keeps this pointer, so the session must stay where it was built. m_Clock is
    // declared before host and so outlives it.
    host.onTimePassed = [this](int32_t nElapsedMs) { m_Clock.Advance(nElapsedMs); };
    LimitScripts(host.script.GetLuaState());
}

void CFuzzSession::OfferFile(const char* pszPath, const stSample& sample)
{
    if (!input.Flag())
        return;
    const CBytes bytes = input.Damaged(sample);
    std::string strContent(bytes.begin(), bytes.end());
    if (input.Flag()) {
        // The remainder by size + 1 allows any length from nothing to the whole, and also copes
        // with empty content. For 10 bytes, a drawn 65535 leaves 65535 % 11 = 8.
        strContent.resize(static_cast<uint16_t>(input.Short()) % (strContent.size() + 1));
        strContent += input.Text();
    }
    // The session's directory starts out empty, so the file's folder has to exist before the
    // write.
    platform::MakeDirectories(platform::DirectoryOf(pszPath));
    platform::WriteWholeFile(pszPath, strContent);
}

void CFuzzSession::Play(Operation pfnOwn)
{
    for (int nStep = 0; nStep < MOST_STEPS && !input.IsSpent(); ++nStep) {
        lua_State* L = host.script.GetLuaState();
        lua_sethook(L, StopLongScript, LUA_MASKCOUNT, SCRIPT_INSTRUCTIONS); // each step has a budget of its own
        Step(pfnOwn);
        for (const stFiredUIEvent& event : host.ui.events)
            Require(IsListOfValues(L, event.strText), "a UI event is not valid Lua: " + event.ToString());
        Require(lua_gettop(L) == 0, "values were left on the Lua stack");
        CRecording::ClearAll();
    }
    // The leftovers are counted only after the modules have gone and DropIcons has run; whatever
    // is still alive then is a fault.
    host.Frame();
    host.Unload();
    host.items.DropIcons();
    Require(host.display.LiveImages().empty(), "an image was not released");
    Require(host.items.LooseItemCount() == 0, "an item was not released");
}

void CFuzzSession::Step(Operation pfnOwn)
{
    switch (input.Byte() % 12) {
    case 0:
    case 1:
        return DeliverMessage();
    case 2:
        // The list is tested before the flag, so a surface without address events spends no byte
        // here. Messages and number events are drawn without such a test and need at least one
        // entry each.
        if (!m_Surface.addressEvents.empty() && input.Flag())
            return RaiseAddressEvent();
        return RaiseEvent();
    case 3:
    case 4:
        return CallSomeHook(host, input);
    case 5:
        return RunFrames();
    case 6:
        host.ui.AnswerBox(input.Flag());
        return;
    case 7:
        return TypeIntoControl();
    case 8:
        return pfnOwn(*this);
    default:
        return CallLuaFunction();
    }
}

void CFuzzSession::DeliverMessage()
{
    const stSampleMessage& message = input.OneOf(m_Surface.messages);
    const CBytes body = input.Damaged(message.body);
    // This message is raised as an event that carries the body's address, so body must live until
    // Raise returns.
    if (message.nId == MSG_CLIENT_RECORD)
        host.Raise(EVC_NETMSG, message.nId, AsParam(body.data()));
    else
        host.Deliver(message.nId, body);
}

void CFuzzSession::RaiseEvent()
{
    const stNumberEvent& event = input.OneOf(m_Surface.events);
    // Drawing into an array fixes the order of the four reads, which call arguments would leave
    // open.
    const int32_t anParams[] = {input.Int(), input.Int(), input.Int(), input.Int()};
    host.Raise(event.nClass, event.nCode, anParams[0], anParams[1], anParams[2], anParams[3]);
}

void CFuzzSession::RaiseAddressEvent()
{
    const stAddressEvent& event = input.OneOf(m_Surface.addressEvents);
    const CBytes record = input.Damaged(event.record);
    // A block of exactly the record's size, so that a sanitizer sees any read past it.
    const auto pRecord = std::make_unique<uint8_t[]>(record.size());
    std::copy(record.begin(), record.end(), pRecord.get());
    intptr_t anParams[] = {input.Int(), input.Int(), input.Int(), input.Int()};
    // The address replaces one of four numbers already drawn, so the input is spent alike
    // whichever parameter holds it.
    anParams[event.nParam % std::size(anParams)] = AsParam(pRecord.get());
    host.Raise(event.nClass, event.nCode, anParams[0], anParams[1], anParams[2], anParams[3]);
}

void CFuzzSession::CallLuaFunction()
{
    if (host.ui.functions.empty())
        return;
    const auto& [strName, function] = input.OneOf(host.ui.functions);
    lua_State* L = host.script.GetLuaState();
    const CLuaStackGuard guard(L);
    lua_pushcfunction(L, function.pfnCall);
    const int nFunction = lua_gettop(L);
    // It writes whichever file the script names, which must not be left to chance.
    if (strName == "lua_WriteProfileInt")
        lua_pushliteral(L, ".\\systemconfig.ini");
    for (int nArguments = input.Byte() % 10; nArguments > 0; --nArguments)
        input.PushLuaValue(L);
    // With the function in slot 1 and three arguments, the top is 4 and the count 4 - 1 = 3.
    // Errors are expected from such arguments, so the result is ignored, and the guard clears
    // whatever the call left.
    lua_pcall(L, lua_gettop(L) - nFunction, LUA_MULTRET, 0);
}

void CFuzzSession::RunFrames()
{
    const int32_t nElapsedMs = input.OneOf(FRAME_TIMES);
    for (int nFrames = 1 + input.Byte() % 4; nFrames > 0; --nFrames)
        host.Frame(nElapsedMs);
}

void CFuzzSession::TypeIntoControl()
{
    CControl& control = host.ui.Control(input.OneOf(m_Surface.vocabulary.words));
    control.Text() = input.Text();
    control.bChecked = input.Flag();
}
