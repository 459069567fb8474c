/*
 * Plays the background download of a missing map, from the first notice to the marker file.
 * Prepare starts a peer that holds back its answers and gives its port to the reduced client. Play
 * checks that map 31 is not ready before it lets the peer answer; released earlier, the download
 * could be over before that check.
 */
#include "platform/Files.h"
#include "standin/orbhost/Playthrough.h"
#include "standin/peers/DownloadProcess.h"
#include "standin/world/ReducedClient.h"
#include "standin/world/Tips.h"

namespace {

/// The library reads it beside the executable, which is outside the scratch directory.
struct stOptionsFile {
    // Play keeps this object until the modules are gone, so the file is there for as long as they
    // may read it.
    std::string strPath = std::string(platform::DirectoryOf(platform::ProgramPath())) + "\\resdl.cfg";
    ~stOptionsFile() { platform::RemoveFile(strPath); }
};

// Set by Prepare and owned by the playthrough, so Play must not run without Prepare.
CDownloadProcess* g_pProcess = nullptr;

void Prepare(CPlaythrough& play)
{
    g_pProcess = &play.Keep<CDownloadProcess>();
    g_pProcess->bHoldsRequests = true;
    InstallReducedClient(play.host, play.Keep<stOptionsFile>().strPath, g_pProcess->Port());
}

void Play(CPlaythrough& play)
{
    play.EnterStage(STATE_GAME);

    play.Step("The player heads for a map that this reduced client does not have yet");
    play.host.Deliver(MSG_NOTICE, NoticeBody(21243, "31"));
    play.Check("the map is not ready", play.Lua("lua_ClientDown_IsSafeMapID(31)") == "0");
    play.Expect("大漠的资源正在下载");

    play.Step("Ten seconds after entering the world, the client connects to the download process");
    play.WaitUntil("the connection", [] { return g_pProcess->nConnections > 0; });
    g_pProcess->bHoldsRequests = false;
    play.Expect("雪岭的资源已下载完成");
    play.Expect("sent message 159: 01 03 00 00 00 01 00 15 00 16 00");
    play.Expect("大漠的资源已下载完成");
    play.Expect("sent message 159: 00 00 00 00 00");

    play.Step("The client is whole now, and will not ask again");
    play.Check("the map is ready", play.Lua("lua_ClientDown_IsSafeMapID(31)") == "1");
    // Read from the current directory; the line ending is part of the expected content.
    play.Check("the marker is written", platform::ReadWholeFile("mapalready") == "4\r\n");
    play.Note("file", "mapalready: 4 maps");
    play.Narrate();
    play.host.RunFor(6000); // the tips fade
}

const stChapter CHAPTER(EChapter::Download, "The background download", Play, Prepare);

} // namespace
