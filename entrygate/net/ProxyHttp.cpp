// HTTP proxies, by the CONNECT method.

#include "entrygate/net/Base64.h"
#include "entrygate/net/HttpReply.h"
#include "entrygate/net/Proxy.h"
#include "kernel/Text.h"
#include "platform/Ntlm.h"

namespace {

constexpr uint16_t HTTPS_PORT = 443;
constexpr int32_t HTTP_OK = 200;
constexpr size_t MAX_BASIC_LOGIN_LENGTH = 127;
constexpr size_t MAX_NTLM_TEXT_LENGTH = 63;

std::string TargetAddress(const stTunnel& tunnel)
{
    return platform::FormatAddress(tunnel.target.nAddress);
}

std::string OpenRequest(const stTunnel& tunnel)
{
    return Format("CONNECT %s:%d HTTP/1.1\r\nAccept: */*\r\nContent-Type: text/html\r\nProxy-Connection: Keep-Alive\r\n"
                  "Content-length: 0\r\n\r\n",
                  TargetAddress(tunnel).c_str(), tunnel.target.nPort);
}

std::string BasicRequest(const stTunnel& tunnel, const std::string& token)
{
    return Format(
        "CONNECT %s:%d HTTP/1.1\r\nProxy-Authorization: Basic %s\r\nAccept: */*\r\nContent-Type: text/html\r\n"
        "Proxy-Connection: Keep-Alive\r\nContent-length: 0\r\n\r\n",
        TargetAddress(tunnel).c_str(), tunnel.target.nPort, token.c_str());
}

/// Names the target twice: as the tunnel's end and as the host that the proxy authenticates for.
std::string NtlmRequest(const stTunnel& tunnel, const std::string& token)
{
    const std::string address = TargetAddress(tunnel);
    return Format("CONNECT %s:%d HTTP/1.1\r\nHost: %s:%d\r\nProxy-Authorization: NTLM %s\r\nAccept: */*\r\n"
                  "Content-Type: text/html\r\nProxy-Connection: Keep-Alive\r\nContent-length: 0\r\n\r\n",
                  address.c_str(), tunnel.target.nPort, address.c_str(), tunnel.target.nPort, token.c_str());
}

std::string Base64Token(std::string_view secret)
{
    return Base64Encode(secret, BASE64_NO_LINE_BREAKS);
}

ProxyResult RequestTunnel(const stTunnel& tunnel, const std::string& request, ProxyResult nNotSent,
                          ProxyResult nRefused)
{
    if (!tunnel.socket.SendAll(request, tunnel.limit))
        return nNotSent;
    const std::optional<std::string> head = ReceiveHttpHead(tunnel.socket, tunnel.limit);
    return head && HttpStatus(*head) == HTTP_OK ? PROXY_CONNECTED : nRefused;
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
    if (!negotiate || !tunnel.socket.SendAll(NtlmRequest(tunnel, Base64Token(*negotiate)), tunnel.limit))
        return HTTP_NTLM_NEGOTIATE_NOT_SENT;
    const std::string challenge = ReceiveNtlmChallenge(tunnel);
    const std::optional<std::string> answer = challenge.empty() ? std::nullopt : ntlm.NextToken(challenge);
    if (!answer)
        return HTTP_NTLM_NO_CHALLENGE;
    return RequestTunnel(tunnel, NtlmRequest(tunnel, Base64Token(*answer)), HTTP_NTLM_ANSWER_NOT_SENT,
                         HTTP_NTLM_REFUSED);
}

} // namespace

ProxyResult HttpConnectOpen(const stTunnel& tunnel)
{
    if (!tunnel.socket.Connect(tunnel.proxy.endpoint, tunnel.limit))
        return HTTP_UNREACHABLE;
    return RequestTunnel(tunnel, OpenRequest(tunnel), HTTP_OPEN_NOT_SENT, HTTP_OPEN_REFUSED);
}

ProxyResult HttpConnectBasic(const stTunnel& tunnel)
{
    if (!tunnel.socket.Connect(tunnel.proxy.endpoint, tunnel.limit))
        return HTTP_UNREACHABLE;
    const std::string login = Format("%s:%s", tunnel.proxy.strUser.c_str(), tunnel.proxy.strPassword.c_str())
                                  .substr(0, MAX_BASIC_LOGIN_LENGTH);
    return RequestTunnel(tunnel, BasicRequest(tunnel, Base64Token(login)), HTTP_BASIC_NOT_SENT, HTTP_BASIC_REFUSED);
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
