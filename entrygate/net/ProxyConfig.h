#pragma once

#include "platform/Socket.h"

#include <string>

enum ProxyType : int16_t { PROXY_DIRECT, PROXY_SOCKS5, PROXY_HTTP, PROXY_SOCKS4 };

/// What the file gave for a proxy.
enum ProxyFlag : int16_t {
    PROXY_HAS_SERVER = 1,
    PROXY_HAS_PORT = 2,
    PROXY_HAS_USER = 4,
    PROXY_HAS_PASSWORD = 8,
    PROXY_HAS_DOMAIN = 16,
};

/// One section of the file. The texts hold at most 255 characters; SOCKS4 uses none, and only NTLM the domain.
struct stProxyServer {
    int32_t nFlags = 0;
    platform::stEndpoint endpoint;
    std::string strUser;
    std::string strPassword;
    std::string strDomain;
};

struct stProxyConfig {
    ProxyType nType = PROXY_DIRECT;
    stProxyServer socks5;
    stProxyServer socks4;
    stProxyServer http;
};

constexpr int32_t PROXY_CONFIG_READY = 1;
constexpr int32_t PROXY_CONFIG_NO_FILE = -1;
constexpr int32_t PROXY_CONFIG_INCOMPLETE = -2; ///< the chosen proxy lacks its server or its port
constexpr int32_t PROXY_CONFIG_NO_TYPE = -3;

/// Whatever the result, the record can be connected with: unless it is ready, its type is direct.
int32_t LoadProxyConfig(stProxyConfig& config, const std::string& path);
