#include "standin/peers/Socks4Proxy.h"

#include "kernel/Wire.h"
#include "platform/Files.h"

using platform::CSocket;

namespace {

/// False once either side has gone.
bool Relay(CSocket& from, CSocket& to)
{
    char piece[1024];
    const size_t nRead = from.ReceiveUpTo(piece, sizeof(piece), std::chrono::milliseconds(2));
    return nRead > 0 ? to.SendAll(piece, nRead, PEER_PATIENCE) : from.LastFailure() == CSocket::Failure::TimedOut;
}

} // namespace

void CSocks4Proxy::Install() const
{
    platform::WriteWholeFile("proxy.cfg", Format("proxy_type = socks4\n[socks4]\nserver = 127.0.0.1\nport = %d\n",
                                                 m_Server.Endpoint().nPort));
}

void CSocks4Proxy::Serve(CSocket& client)
{
    constexpr uint8_t GRANTED[8] = {0, 90};
    constexpr size_t PORT_OFFSET = 2;
    uint8_t request[9];
    CSocket target;
    if (!client.ReceiveExact(request, sizeof(request), PEER_PATIENCE))
        return;
    const auto nPort = ReadBE<uint16_t>(request + PORT_OFFSET);
    if (!target.Connect({platform::LOOPBACK, nPort}, PEER_PATIENCE))
        return;
    tunnels.Add(nPort);
    client.SendAll(GRANTED, sizeof(GRANTED), PEER_PATIENCE);
    while (Relay(client, target) && Relay(target, client)) {
    }
}
