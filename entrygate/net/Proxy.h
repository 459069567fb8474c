#pragma once

// Opens a TCP connection directly or through the player's proxy. Every call blocks, each of its steps for at most the
// given limit. A reply is read whole and no further, so the first byte left on the socket is the target's.

#include "entrygate/net/ProxyConfig.h"

#include <chrono>

using StepLimit = std::chrono::milliseconds;
constexpr StepLimit DEFAULT_STEP_LIMIT{5000};

/// Success, or the step that failed.
enum ProxyResult : int32_t {
    PROXY_CONNECTED = 0,
    PROXY_NO_SOCKET = -1,
    PROXY_TARGET_UNREACHABLE = -2,
    PROXY_UNKNOWN_TYPE = -3,

    SOCKS5_UNREACHABLE = -1000,
    SOCKS5_GREETING_NOT_SENT = -999,
    SOCKS5_GREETING_REFUSED = -998,
    SOCKS5_LOGIN_NOT_SENT = -997,
    SOCKS5_LOGIN_REFUSED = -996,
    SOCKS5_REQUEST_NOT_SENT = -995,
    SOCKS5_REQUEST_REFUSED = -994,

    HTTP_UNREACHABLE = -2000,
    HTTP_ALL_ATTEMPTS_FAILED = -1999,
    HTTP_OPEN_NOT_SENT = -1998,
    HTTP_OPEN_REFUSED = -1997,
    HTTP_BASIC_NOT_SENT = -1996,
    HTTP_BASIC_REFUSED = -1995,
    HTTP_NTLM_UNAVAILABLE = -1994,
    HTTP_NTLM_NEGOTIATE_NOT_SENT = -1993,
    HTTP_NTLM_NO_CHALLENGE = -1992,
    HTTP_NTLM_ANSWER_NOT_SENT = -1991,
    HTTP_NTLM_REFUSED = -1990,

    SOCKS4_UNREACHABLE = -3000,
    SOCKS4_REQUEST_NOT_SENT = -2999,
    SOCKS4_REQUEST_REFUSED = -2998,
};

/// Connects directly when the file is missing or unusable.
ProxyResult ConnectViaProxyFile(platform::CSocket& socket, const platform::stEndpoint& target, const std::string& path,
                                StepLimit limit = DEFAULT_STEP_LIMIT);
/// Replaces the socket with a new one.
ProxyResult ProxyConnect(platform::CSocket& socket, const platform::stEndpoint& target, const stProxyConfig& config,
                         StepLimit limit = DEFAULT_STEP_LIMIT);

/// What a handshake works with.
struct stTunnel {
    platform::CSocket& socket;
    const stProxyServer& proxy;
    platform::stEndpoint target;
    StepLimit limit;
};

ProxyResult Socks5Connect(const stTunnel& tunnel);
ProxyResult Socks4Connect(const stTunnel& tunnel);

/// Tries the three below in their order, each with the target's port and then with 443, to which many proxies keep
/// their tunnels.
ProxyResult HttpConnect(const stTunnel& tunnel);
ProxyResult HttpConnectOpen(const stTunnel& tunnel);
ProxyResult HttpConnectBasic(const stTunnel& tunnel);
ProxyResult HttpConnectNtlm(const stTunnel& tunnel);
