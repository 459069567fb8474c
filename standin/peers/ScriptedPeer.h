#pragma once

#include "standin/host/Bytes.h"
#include "standin/peers/LoopbackServer.h"

#include <string>

/// What a peer does on one connection: for each step it reads a request and sends the reply, whatever was asked.
struct stPeerScript {
    /// As a request's size: up to the empty line.
    static constexpr size_t HTTP_REQUEST = SIZE_MAX;

    struct stStep {
        size_t nRequestSize;
        CBytes reply;
    };

    std::vector<stStep> steps;
    bool bStaysOpen = false; ///< after the last step it is silent until the client leaves, instead of closing
    bool bTrickles = false;  ///< it answers a byte at a time
};

class CScriptedPeer {
public:
    /// A script for each connection; the last one also serves all that follow.
    explicit CScriptedPeer(std::vector<stPeerScript> scripts) : m_Scripts(std::move(scripts)) {}
    explicit CScriptedPeer(const stPeerScript& script) : m_Scripts(1, script) {}

    platform::stEndpoint Endpoint() const { return m_Server.Endpoint(); }
    /// "127.0.0.1:port"
    std::string Address() const { return "127.0.0.1:" + std::to_string(Endpoint().nPort); }

    /// A request is in here before its reply goes out.
    TPeerLog<CBytes> requests;

private:
    void Serve(platform::CSocket& connection);

    std::vector<stPeerScript> m_Scripts;
    size_t m_nConnections = 0;
    CLoopbackServer m_Server{[this](platform::CSocket& connection) { Serve(connection); }};
};
