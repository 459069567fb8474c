#include "entrygate/net/ProxyConfig.h"

#include "entrygate/net/ConfigLines.h"
#include "kernel/Text.h"

#include <algorithm>

namespace {

constexpr size_t MAX_TEXT_LENGTH = 255;
constexpr platform::Ipv4 NO_ADDRESS = 0xFFFFFFFF;

struct stProxyKind {
    std::string_view name;
    std::string_view section;
    ProxyType nType;
    stProxyServer stProxyConfig::*pServer;
};

constexpr stProxyKind KINDS[] = {
    {"socks5", "[socks5]", PROXY_SOCKS5, &stProxyConfig::socks5},
    {"https", "[https]", PROXY_HTTP, &stProxyConfig::http},
    {"socks4", "[socks4]", PROXY_SOCKS4, &stProxyConfig::socks4},
};

struct stTextKey {
    std::string_view key;
    ProxyFlag nFlag;
    std::string stProxyServer::*pText;
};

constexpr stTextKey TEXT_KEYS[] = {
    {"username", PROXY_HAS_USER, &stProxyServer::strUser},
    {"password", PROXY_HAS_PASSWORD, &stProxyServer::strPassword},
    {"domain", PROXY_HAS_DOMAIN, &stProxyServer::strDomain},
};

template <class TMatch>
const stProxyKind* FindKind(TMatch matches)
{
    const auto* pKind = std::ranges::find_if(KINDS, matches);
    return pKind == std::end(KINDS) ? nullptr : pKind;
}

void SetValue(stProxyServer& server, const std::string& key, const std::string& value)
{
    if (key == "server") {
        server.endpoint.nAddress = platform::ParseAddress(value).value_or(NO_ADDRESS);
        server.nFlags |= PROXY_HAS_SERVER;
    } else if (key == "port") {
        server.endpoint.nPort = static_cast<uint16_t>(LeadingInt(value));
        server.nFlags |= PROXY_HAS_PORT;
    } else if (const auto* pKey = std::ranges::find(TEXT_KEYS, key, &stTextKey::key); pKey != std::end(TEXT_KEYS)) {
        server.*pKey->pText = value.substr(0, MAX_TEXT_LENGTH);
        server.nFlags |= pKey->nFlag;
    }
}

/// Fills the three sections and gives the chosen one, or null.
const stProxyKind* ApplyLines(stProxyConfig& config, const std::vector<stConfigLine>& lines)
{
    const stProxyKind* pChosen = nullptr;
    const stProxyKind* pSection = nullptr;
    for (const stConfigLine& line : lines) {
        if (const auto* pKind = FindKind([&](auto& kind) { return EqualsNoCase(kind.section, line.strSection); }))
            pSection = pKind;
        else if (line.strKey == "proxy_type")
            pChosen = FindKind([&](auto& kind) { return kind.name == line.strValue; });
        else if (pSection)
            SetValue(config.*pSection->pServer, line.strKey, line.strValue);
    }
    return pChosen;
}

} // namespace

int32_t LoadProxyConfig(stProxyConfig& config, const std::string& path)
{
    config = {};
    const auto lines = ReadConfigLines(path);
    if (!lines)
        return PROXY_CONFIG_NO_FILE;
    const stProxyKind* pChosen = ApplyLines(config, *lines);
    if (!pChosen)
        return PROXY_CONFIG_NO_TYPE;
    const int32_t nFlags = (config.*pChosen->pServer).nFlags;
    if (!(nFlags & PROXY_HAS_SERVER) || !(nFlags & PROXY_HAS_PORT))
        return PROXY_CONFIG_INCOMPLETE;
    config.nType = pChosen->nType;
    return PROXY_CONFIG_READY;
}
