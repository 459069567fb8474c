#pragma once

#include "standin/peers/ScriptedPeer.h"

/// The update server: it offers one version to every client.
class CUpdateServer : public CScriptedPeer {
public:
    static constexpr size_t REQUEST_SIZE = 20;

    /// 1.2.3.4 is 0x01020304.
    explicit CUpdateServer(uint32_t nNewestVersion);

    /// Writes an "update.cfg" that names this server.
    void Install(const std::string& clientVersion) const;
};

/// Puts the stand-in updater where the client starts it from.
void InstallUpdater();

/// Waits for the updater to end its part. Its report is the line of its arguments, the states that it saw and set
/// ("1 2 3"), and then the 1240 bytes that it read. Empty when it does not come.
std::string AwaitUpdaterReport();
