#pragma once

enum class UpdaterOutcome {
    TookOver, ///< seen only by a test that has replaced the end of the process
    NoSharedMemory,
    NotStarted,
    NoAnswer,
};

/// Starts the updater with the answer of the last update check, waits up to a minute for it to take over, and then
/// ends this process. The window is the game's; it may be null.
UpdaterOutcome HandOverToUpdater(void* hGameWnd);
