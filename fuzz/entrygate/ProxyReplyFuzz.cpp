// A proxy's replies. The first byte picks the handshake.

#include "entrygate/net/Base64.h"
#include "entrygate/net/HttpReply.h"
#include "entrygate/net/Proxy.h"
#include "fuzz/entrygate/FuzzPeer.h"

namespace {

/// What the NTLM exchange does with a reply, which on Linux it never gets as far as.
ProxyResult ReadChallenge(const stTunnel& tunnel)
{
    tunnel.socket.Connect(tunnel.proxy.endpoint, tunnel.limit);
    tunnel.socket.SendAll("?", tunnel.limit);
    const std::string head = ReceiveHttpHead(tunnel.socket, tunnel.limit).value_or("");
    Base64Decode(HttpField(head, "Proxy-Authenticate: NTLM ").value_or(""));
    return SkipHttpBody(tunnel.socket, head, tunnel.limit) ? PROXY_CONNECTED : HTTP_NTLM_NO_CHALLENGE;
}

constexpr ProxyResult (*HANDSHAKES[])(const stTunnel&) = {Socks5Connect, Socks4Connect, HttpConnectBasic,
                                                          ReadChallenge};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize)
{
    static CFuzzPeer s_Proxy;
    if (nSize == 0)
        return 0;
    s_Proxy.SetReply({pData + 1, pData + nSize});
    platform::CSocket socket;
    HANDSHAKES[pData[0] % std::size(HANDSHAKES)]({socket, {.endpoint = s_Proxy.Endpoint()}, {}, DEFAULT_STEP_LIMIT});
    return 0;
}
