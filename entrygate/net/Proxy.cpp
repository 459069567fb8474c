#include "entrygate/net/Proxy.h"

ProxyResult ConnectViaProxyFile(platform::CSocket& socket, const platform::stEndpoint& target, const std::string& path,
                                StepLimit limit)
{
    stProxyConfig config;
    LoadProxyConfig(config, path);
    return ProxyConnect(socket, target, config, limit);
}

ProxyResult ProxyConnect(platform::CSocket& socket, const platform::stEndpoint& target, const stProxyConfig& config,
                         StepLimit limit)
{
    if (!socket.Open())
        return PROXY_NO_SOCKET;
    switch (config.nType) {
    case PROXY_DIRECT:
        return socket.Connect(target, limit) ? PROXY_CONNECTED : PROXY_TARGET_UNREACHABLE;
    case PROXY_SOCKS5:
        return Socks5Connect({socket, config.socks5, target, limit});
    case PROXY_HTTP:
        return HttpConnect({socket, config.http, target, limit});
    case PROXY_SOCKS4:
        return Socks4Connect({socket, config.socks4, target, limit});
    }
    return PROXY_UNKNOWN_TYPE;
}
