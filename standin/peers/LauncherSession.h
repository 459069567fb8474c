#pragma once

#include "host/ArborSdk.h"
#include "standin/peers/LoopbackServer.h"

#include <string>

struct stLauncherServer {
    std::u16string strName;
    std::u16string strAddress;
    int32_t nPort = 0;
    int32_t nZoneWord = 0;
    std::string strAddressList;      ///< "host:port|address1|address2", or empty
    std::u16string strAddressChoice; ///< the same form; only the proxy library has it
};

/// The player's session in the launcher, which the two stand-in SDK libraries hand over.
/// Change it only while no hand-over runs.
struct stLauncherSession {
    int32_t nAccount = 0;
    std::u16string strWorld; ///< "platform;world name;"
    std::vector<stLauncherServer> servers;
    int32_t nChosenServer = 1;
    /// The LoginQuery that fails, if any. The block library then fails as a whole.
    int32_t nFailingQuery = 0;

    TPeerLog<std::string> calls; ///< all but the queries
    std::atomic<Arbor::IQuayProxyEvent*> pSink = nullptr;
};

/// The stand-ins' own interface of "Invoke": it stores the session that the argument points to.
constexpr int32_t INTERFACE_ATTACH_SESSION = -1;
