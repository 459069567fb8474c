// HTTP proxies, by the CONNECT method.

#include "entrygate/net/Base64.h"
#include "entrygate/net/HttpReply.h"
#include "entrygate/net/Proxy.h"
#include "platform/Ntlm.h"

namespace {

constexpr uint16_t HTTPS_PORT = 443;
constexpr int32_t HTTP_OK = 200;
constexpr size_t MAX_BASIC_LOGIN_LENGTH = 127;
constexpr size_t MAX_NTLM_TEXT_LENGTH = 63;

std::string TargetText(const stTunnel& tunnel)
{
    return platform::FormatAddress(tunnel.target.nAddress) + ':' + std::to_string(tunnel.target.nPort);
}

std::string Authorization(const std::string& scheme, std::string_view secret)
{
    return "Proxy-Authorization: " + scheme + ' ' + Base64Encode(secret, BASE64_NO_LINE_BREAKS) + "\r\n";
}

bool SendRequest(const stTunnel& tunnel, const std::string& fields)
{
    constexpr const char* LAST_FIELDS =
        "Accept: */*\r\nContent-Type: text/html\r\nProxy-Connection: Keep-Alive\r\nContent-length: 0\r\n\r\n";
    return tunnel.socket.SendAll("CONNECT " + TargetText(tunnel) + " HTTP/1.1\r\n" + fields + LAST_FIELDS,
                                 tunnel.limit);
}

ProxyResult RequestTunnel(const stTunnel& tunnel, const std::string& fields, ProxyResult nNotSent, ProxyResult nRefused)
{
    if (!SendRequest(tunnel, fields))
        return nNotSent;
    const std::optional<std::string> head = ReceiveHttpHead(tunnel.socket, tunnel.limit);
    return head && HttpStatus(*head) == HTTP_OK ? PROXY_CONNECTED : nRefused;
}

std::string NtlmFields(const stTunnel& tunnel, std::string_view token)
{
    return "Host: " + TargetText(tunnel) + "\r\n" + Authorization("NTLM", token);
}

/// Empty when the reply holds none.
std::string ReceiveNtlmChallenge(const stTunnel& tunnel)
{
    const platform::CDeadline deadline = tunnel.limit;
    const std::string head = ReceiveHttpHead(tunnel.socket, deadline).value_or("");
    const std::optional<std::string_view> field = HttpField(head, "Proxy-Authenticate: NTLM ");
    if (!field || !SkipHttpBody(tunnel.socket, head, deadline))
        return {};
    return Base64Decode(field->substr(0, field->find(' ')));
}

ProxyResult ExchangeNtlm(const stTunnel& tunnel, platform::INtlmClient& ntlm)
{
    const std::optional<std::string> negotiate = ntlm.NextToken({});
    if (!negotiate || !SendRequest(tunnel, NtlmFields(tunnel, *negotiate)))
        return HTTP_NTLM_NEGOTIATE_NOT_SENT;
    const std::string challenge = ReceiveNtlmChallenge(tunnel);
    const std::optional<std::string> answer = challenge.empty() ? std::nullopt : ntlm.NextToken(challenge);
    if (!answer)
        return HTTP_NTLM_NO_CHALLENGE;
    return RequestTunnel(tunnel, NtlmFields(tunnel, *answer), HTTP_NTLM_ANSWER_NOT_SENT, HTTP_NTLM_REFUSED);
}

} // namespace

ProxyResult HttpConnectOpen(const stTunnel& tunnel)
{
    if (!tunnel.socket.Connect(tunnel.proxy.endpoint, tunnel.limit))
        return HTTP_UNREACHABLE;
    return RequestTunnel(tunnel, "", HTTP_OPEN_NOT_SENT, HTTP_OPEN_REFUSED);
}

ProxyResult HttpConnectBasic(const stTunnel& tunnel)
{
    if (!tunnel.socket.Connect(tunnel.proxy.endpoint, tunnel.limit))
        return HTTP_UNREACHABLE;
    const std::string login = (tunnel.proxy.strUser + ':' + tunnel.proxy.strPassword).substr(0, MAX_BASIC_LOGIN_LENGTH);
    return RequestTunnel(tunnel, Authorization("Basic", login), HTTP_BASIC_NOT_SENT, HTTP_BASIC_REFUSED);
}

ProxyResult HttpConnectNtlm(const stTunnel& tunnel)
{
    const stProxyServer& proxy = tunnel.proxy;
    if (!tunnel.socket.Connect(proxy.endpoint, tunnel.limit))
        return HTTP_UNREACHABLE;
    const auto cut = [](const std::string& text) { return text.substr(0, MAX_NTLM_TEXT_LENGTH); };
    const auto pNtlm = platform::StartNtlm(cut(proxy.strUser), cut(proxy.strDomain), cut(proxy.strPassword));
    return pNtlm ? ExchangeNtlm(tunnel, *pNtlm) : HTTP_NTLM_UNAVAILABLE;
}

ProxyResult HttpConnect(const stTunnel& tunnel)
{
    stTunnel attempt = tunnel;
    for (const auto pfnConnect : {HttpConnectOpen, HttpConnectBasic, HttpConnectNtlm}) {
        for (const uint16_t nPort : {tunnel.target.nPort, HTTPS_PORT}) {
            attempt.target.nPort = nPort;
            if (pfnConnect(attempt) == PROXY_CONNECTED)
                return PROXY_CONNECTED;
            if (!tunnel.socket.Open())
                return HTTP_ALL_ATTEMPTS_FAILED;
        }
    }
    return HTTP_ALL_ATTEMPTS_FAILED;
}
