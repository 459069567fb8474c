// The download's options, its two package files and the module settings, then what the other modules ask of it and
// whatever the download process may say. A zero byte ends each file; an empty options file is the usual one.

#include "kernel/Lua.h"
#include "modules/IClientDownload.h"
#include "platform/Files.h"
#include "platform/Profile.h"
#include "standin/peers/DownloadProcess.h"
#include "standin/world/ReducedClient.h"
#include "tests/support/FakeClock.h"

DECLARE_MODULE_FACTORY(CreateClientDownload);

namespace {

constexpr char OPTIONS_FILE[] = "resdl.cfg";
/// Stands for the download process's port in the options, which differs from run to run.
constexpr std::string_view PORT_WORD = "$PORT";
constexpr int MOST_CALLS = 16;

std::string_view TakeFile(std::string_view& input)
{
    const std::string_view content = input.substr(0, input.find('\0'));
    input.remove_prefix(std::min(content.size() + 1, input.size()));
    return content;
}

void WriteFileFrom(std::string_view& input, const char* pszPath)
{
    if (const std::string_view content = TakeFile(input); !content.empty())
        platform::WriteWholeFile(pszPath, content);
}

/// False when the options send the download to a port that may belong to anyone on this machine.
bool WriteOptionsFrom(std::string_view& input, uint16_t nPort)
{
    std::string strOptions(TakeFile(input));
    if (strOptions.empty())
        return true;
    for (size_t nAt = strOptions.find(PORT_WORD); nAt != std::string::npos; nAt = strOptions.find(PORT_WORD, nAt))
        strOptions.replace(nAt, PORT_WORD.size(), std::to_string(nPort));
    platform::WriteWholeFile(OPTIONS_FILE, strOptions);
    // The first port that answers is taken, and the module reads a key as present only when no default shows through.
    const std::string strPath = platform::WorkingDirectory() + '\\' + OPTIONS_FILE;
    return platform::ProfileInt(strPath, "ClientDown", "Port1", 0) == nPort &&
           platform::ProfileInt(strPath, "ClientDown", "Port1", 1) == nPort;
}

void WriteSettingsFrom(std::string_view& input)
{
    platform::RemoveFile("config\\modules.ini");
    if (const std::string_view content = TakeFile(input); !content.empty()) {
        platform::MakeDirectories("config");
        platform::WriteWholeFile("config\\modules.ini", content);
    }
}

/// A call takes three bytes: which, and a value.
std::string_view TakeCalls(std::string_view& input)
{
    const size_t nCalls = input.empty() ? 0 : static_cast<uint8_t>(input.front()) % (MOST_CALLS + 1);
    input.remove_prefix(std::min<size_t>(1, input.size()));
    const std::string_view calls = input.substr(0, 3 * nCalls);
    input.remove_prefix(calls.size());
    return calls;
}

int32_t ValueOf(char cLow, char cHigh)
{
    return static_cast<int16_t>(static_cast<uint8_t>(cLow) | static_cast<uint8_t>(cHigh) << 8);
}

/// The scripts ask whether a map may be entered.
void CallScriptFunction(CHost& host, int32_t nMapId)
{
    const auto found = host.ui.functions.find("lua_ClientDown_IsSafeMapID");
    if (found == host.ui.functions.end())
        return;
    lua_State* L = host.script.GetLuaState();
    const CLuaStackGuard guard(L);
    lua_pushcfunction(L, found->second.pfnCall);
    lua_pushinteger(L, nMapId);
    lua_pcall(L, 1, LUA_MULTRET, 0);
}

void Call(CHost& host, IClientDownload& download, std::string_view call)
{
    const int32_t nValue = ValueOf(call[1], call[2]);
    switch (static_cast<uint8_t>(call[0]) % 8) {
    case 0:
        download.IsMapReady(nValue, call[1] & 1);
        return;
    case 1:
        download.IsLinkTargetReady(nValue);
        return;
    case 2:
        download.Restart();
        return;
    case 3:
        download.ClearProgress();
        return;
    case 4:
        download.IsRedVersion();
        download.IsDownloadEnabled();
        return;
    case 5:
        return CallScriptFunction(host, nValue);
    default:
        download.Command(static_cast<uint8_t>(call[1]) % 8, ValueOf(call[2], call[0]));
        return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static CFakeClock s_Clock;
    static const platform::TSubstitute s_Program(platform::ProgramPath,
                                                 [] { return platform::WorkingDirectory() + "\\orbgame.exe"; });
    static CDownloadProcess s_Process;
    static uint32_t s_dwDelayMs = 10000;

    CHost host;
    std::string_view input(reinterpret_cast<const char*>(pData), nSize);
    platform::RemoveFile("mapalready");
    platform::RemoveFile("ringbuf.txt");
    InstallReducedClient(host, OPTIONS_FILE, s_Process.Port());
    host.resources.tables[12].AddRow(CBytes().I32(9).At(39).U16(21));
    if (!WriteOptionsFrom(input, s_Process.Port()))
        return -1; // not worth keeping
    WriteFileFrom(input, "ResPackage\\ResPackage.cfg");
    WriteFileFrom(input, "PkgToMap.txt");
    WriteSettingsFrom(input);
    const std::string_view calls = TakeCalls(input);
    auto* pDownload = host.Create<IClientDownload>(CreateClientDownload, "ClientDownload");
    host.Start();
    pDownload->IsMapReady(21, true);
    if (!pDownload->IsDownloadEnabled())
        return 0;

    // Every attempt makes the next one wait two seconds longer.
    const int nConnectionsBefore = s_Process.nConnections;
    s_Process.bHoldsRequests = true;
    s_Clock.Advance(std::exchange(s_dwDelayMs, s_dwDelayMs + 2000));
    while (s_Process.nConnections == nConnectionsBefore)
        std::this_thread::yield();

    s_Process.Say(CBytes().Text(input));
    for (int nFrame = 0; nFrame < 12; ++nFrame) {
        std::this_thread::sleep_for(std::chrono::microseconds(500));
        if (const std::string_view call = calls.substr(std::min<size_t>(3 * nFrame, calls.size()), 3); call.size() == 3)
            Call(host, *pDownload, call);
        host.Frame(4000);
    }
    s_Process.packets.Take();
    return 0;
}
