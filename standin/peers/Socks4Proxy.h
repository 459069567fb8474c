#pragma once

#include "standin/peers/LoopbackServer.h"

/// A SOCKS4 proxy that relays to loopback only.
class CSocks4Proxy {
public:
    /// Writes a "proxy.cfg" that names this proxy.
    void Install() const;

    /// The port of each tunnel that was opened.
    TPeerLog<uint16_t> tunnels;

private:
    void Serve(platform::CSocket& client);

    CLoopbackServer m_Server{[this](platform::CSocket& client) { Serve(client); }};
};
