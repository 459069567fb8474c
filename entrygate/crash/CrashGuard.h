#pragma once

// When any thread of the process crashes, the guard packs the log, runs the crash reporter and ends the process with
// exit code 0x1234. It stays until the library unloads. On Linux it installs nothing.

#include <cstdint>
#include <string>

struct stClientVersion {
    uint16_t nMajor = 0;
    uint16_t nMinor = 0;
    uint32_t nBuild = 0;
    bool operator==(const stClientVersion&) const = default;
};

/// The revision in "version.ini" beside the program; zeros when there is none.
stClientVersion ReadClientVersion();

/// All of the login manager's start-up: installs the guard with this client's values and a placeholder account.
void StartCrashGuard();

/// Only the first call in a process builds the crash block.
void InstallCrashGuard(const std::string& updaterPath, const stClientVersion& version);

/// Takes the exception filter back from whoever has seized it. Cheap enough for every frame.
void RearmCrashGuard();

/// Names the player in the report, and re-arms the guard.
void SetCrashAccount(int32_t nAccount);
