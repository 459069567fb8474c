/*
 * Hands the last update answer to the separate updater program and ends this process once that
 * program reports ready. The two sides talk through a state number in shared memory: the client
 * writes the answer, starts the updater, polls for its reply and announces its own exit. Each
 * failure returns to the caller with the client still running.
 */
#include "entrygate/net/Updater.h"

#include "entrygate/net/ShareMem.h"
#include "entrygate/net/UpdateCheck.h"
#include "kernel/Scramble.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "platform/Window.h"

namespace {

constexpr int32_t UPDATER_VERSION = 150;
constexpr const char* MAPPING_NAME = "BE4BDD87_8571_2231_5E93_4D20257E46E4";
constexpr int32_t MAX_LOOKS = 100;
constexpr uint32_t LOOK_INTERVAL_MS = 600;

enum HandOverState : int32_t { STATE_INFO_WRITTEN = 1, STATE_UPDATER_READY = 2, STATE_CLIENT_LEAVING = 3 };

std::string UpdaterCommand(void* hGameWnd)
{
    std::string command = "patchrun\\patchrun.exe /u zoneupdate";
    if (platform::IsLiveWindow(hGameWnd))
        command += " /webclient " + std::to_string(static_cast<int32_t>(reinterpret_cast<intptr_t>(hGameWnd)));
    return command;
}

// Looks up to 100 times, 600 ms apart, which makes 60 seconds. The state is read once more after
// the loop, because the updater may have answered during the last sleep.
bool AwaitUpdater(const CShareMem& memory)
{
    for (int32_t i = 0; i < MAX_LOOKS && memory.GetState() != STATE_UPDATER_READY; ++i)
        platform::SleepMs(LOOK_INTERVAL_MS);
    return memory.GetState() == STATE_UPDATER_READY;
}

} // namespace

UpdaterOutcome HandOverToUpdater(void* hGameWnd)
{
    CSigShare& memory = CSigShare::GetInstance();
    if (!memory.OpenForVersion(UPDATER_VERSION, MAPPING_NAME))
        return UpdaterOutcome::NoSharedMemory;
    memory.WriteUpdateInfo(GetUpdateInfo());
    // Set only after the answer is in place, since this state tells the reader that the data is
    // complete.
    memory.SetState(STATE_INFO_WRITTEN);
    if (!platform::StartProgram(UpdaterCommand(hGameWnd), Unscramble(SCRAMBLED("patchrun"))))
        return UpdaterOutcome::NotStarted;
    if (!AwaitUpdater(memory))
        return UpdaterOutcome::NoAnswer;
    // Must come before the process ends, as nothing after that call runs in the real client.
    memory.SetState(STATE_CLIENT_LEAVING);
    platform::EndProcess(0);
    return UpdaterOutcome::TookOver;
}
