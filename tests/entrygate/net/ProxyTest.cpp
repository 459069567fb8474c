#include "entrygate/net/Proxy.h"

#include "entrygate/net/Base64.h"
#include "entrygate/net/HttpReply.h"
#include "platform/Files.h"
#include "standin/peers/ScriptedPeer.h"
#include "tests/entrygate/net/Shell.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

using Handshake = ProxyResult (*)(const stTunnel&);
using Requests = std::vector<CBytes>;

constexpr size_t HTTP = stPeerScript::HTTP_REQUEST;
const platform::stEndpoint TARGET{0x0403020A, 8000}; // 10.2.3.4
const std::string LAST_FIELDS =
    "Accept: */*\r\nContent-Type: text/html\r\nProxy-Connection: Keep-Alive\r\nContent-length: 0\r\n\r\n";

CBytes Text(const std::string& text)
{
    return CBytes().Text(text);
}

/// The result, and what is left on the socket for the caller.
std::pair<int32_t, std::string> Shake(Handshake pfnShake, platform::stEndpoint proxy, StepLimit limit = PEER_PATIENCE)
{
    platform::CSocket socket;
    const stProxyServer server{.endpoint = proxy, .strUser = "ann", .strPassword = "pw"};
    const ProxyResult nResult = pfnShake({socket, server, TARGET, limit});
    std::string rest;
    for (char character = 0; nResult == PROXY_CONNECTED && socket.ReceiveExact(&character, 1, limit);)
        rest += character;
    return {nResult, rest};
}

TEST(ProxyConfig, SaysWhyAFileIsUnusableAndThenConnectsDirectly)
{
    const std::pair<const char*, int32_t> CASES[] = {
        {"", -3},
        {"proxy_type=SOCKS5\n[socks5]\nserver=1.2.3.4\nport=1", -3},
        {"proxy_type=socks5\n[socks5]\nserver=1.2.3.4\nPort=1\nport=\n", -2},
        {"server=1.2.3.4\nport=1\nproxy_type=socks4\n[https]\nserver=1.2.3.4\nport=1", -2},
    };
    const CScriptedPeer target{stPeerScript{}};
    stProxyConfig config;
    EXPECT_EQ(LoadProxyConfig(config, "proxy.cfg"), -1);
    for (const auto& [pszText, nResult] : CASES) {
        platform::WriteWholeFile("proxy.cfg", pszText);
        platform::CSocket socket;
        EXPECT_EQ(LoadProxyConfig(config, "proxy.cfg"), nResult) << pszText;
        EXPECT_EQ(ConnectViaProxyFile(socket, target.Endpoint(), "proxy.cfg"), 0);
    }
    platform::CSocket socket;
    EXPECT_EQ(ProxyConnect(socket, DeadEndpoint(), {}), -2);
    EXPECT_EQ(ProxyConnect(socket, target.Endpoint(), {.nType = static_cast<ProxyType>(4)}), -3);
}

TEST(ProxyConfig, ReadsTheChosenSection)
{
    platform::WriteWholeFile("proxy.cfg", " [HTTPS] \r\n server = 10.2.3.4\r\n[other]\nport=\t8000\npassword=a=b\n"
                                          "domain=d\nusername=" +
                                              std::string(300, 'u') + "\nproxy_type=https");
    stProxyConfig config;
    ASSERT_EQ(LoadProxyConfig(config, "proxy.cfg"), 1);
    EXPECT_EQ(config.nType, 2);
    EXPECT_EQ(config.http.nFlags, 31);
    EXPECT_EQ(config.http.endpoint, TARGET);
    EXPECT_EQ(config.http.strUser, std::string(255, 'u'));
    EXPECT_EQ(config.http.strPassword, "a=b");
}

TEST(Proxy, ReadsEachReplyWholeAndNoFurtherHoweverItIsSplit)
{
    const CBytes greeting = Hex("05 02 00 02");
    const CBytes request = Hex("05 01 00 01 0a020304 1f40");
    const struct {
        Handshake pfnShake;
        Requests requests;
        std::vector<const char*> replies;
    } CASES[] = {
        {Socks4Connect, {Hex("04 01 1f40 0a020304 00")}, {"00 5a 00*6 'next'"}},
        {Socks5Connect, {greeting, request}, {"05 00", "05 00 00 01 00*6 'next'"}},
        {Socks5Connect, {greeting, request}, {"05 00", "05 00 00 04 00*18 'next'"}},
        {Socks5Connect,
         {greeting, Hex("01 03 'ann' 02 'pw'"), request},
         {"05 02", "01 00", "05 00 00 03 02 'gw' 0000 'next'"}},
        {HttpConnect,
         {Text("CONNECT 10.2.3.4:8000 HTTP/1.1\r\n" + LAST_FIELDS)},
         {"'HTTP/1.0 200 OK\r\nVia: x\r\n\r\nnext'"}},
    };
    for (const bool bTrickles : {false, true}) {
        for (const auto& [pfnShake, requests, replies] : CASES) {
            stPeerScript script{.bTrickles = bTrickles};
            for (size_t i = 0; i < requests.size(); ++i)
                script.steps.push_back({requests[i].size(), Hex(replies[i])});
            CScriptedPeer proxy(script);
            EXPECT_EQ(Shake(pfnShake, proxy.Endpoint()), std::pair(0, std::string("next"))) << replies.back();
            EXPECT_EQ(proxy.requests.Take(), requests);
        }
    }
}

TEST(Proxy, SilenceAnEarlyCloseAndJunkGiveTheStepsOwnCode)
{
    const struct {
        Handshake pfnShake;
        stPeerScript before;
        size_t nRequestSize;
        const char* pszHalfReply;
        const char* pszRefusal;
        int32_t nCode;
    } STEPS[] = {
        {Socks4Connect, {}, 9, "00 5a", "00 5b 00*6", -2998},
        {Socks5Connect, {}, 4, "05", "05 ff", -998},
        {Socks5Connect, {{{4, Hex("05 02")}}}, 8, "01", "01 01", -996},
        {Socks5Connect, {{{4, Hex("05 00")}}}, 10, "05 00 00 01 00", "05 05 00 01 00*6", -994},
        {HttpConnectOpen, {}, HTTP, "'HTTP/1.1 200 OK\r\n'", "'HTTP/1.1 407 Who\r\n\r\n'", -1997},
        {HttpConnectBasic, {}, HTTP, "'HTTP/1.1 200'", "'HTTP/1.1\r\n\r\n'", -1995},
#ifdef _WIN32
        {HttpConnectNtlm, {}, HTTP, "'HTTP/1.1 407'", "'HTTP/1.1 407 Who\r\nProxy-Authenticate: NTLM\r\n\r\n'", -1992},
#endif
    };
    for (const auto& step : STEPS) {
        const std::pair<const char*, bool> REPLIES[] = {{"", true},
                                                        {step.pszHalfReply, true},
                                                        {step.pszHalfReply, false},
                                                        {step.pszRefusal, true},
                                                        {"ee*20000", false}};
        for (const auto& [pszReply, bStaysOpen] : REPLIES) {
            stPeerScript script = step.before;
            script.steps.push_back({step.nRequestSize, Hex(pszReply)});
            script.bStaysOpen = bStaysOpen;
            EXPECT_EQ(Shake(step.pfnShake, CScriptedPeer(script).Endpoint(), 500ms).first, step.nCode) << pszReply;
        }
    }
}

TEST(Proxy, AnUnreachableProxyHasACodeForEachKind)
{
    EXPECT_EQ(Shake(Socks5Connect, DeadEndpoint()).first, -1000);
    EXPECT_EQ(Shake(Socks4Connect, DeadEndpoint()).first, -3000);
    EXPECT_EQ(Shake(HttpConnectNtlm, DeadEndpoint()).first, -2000);
    EXPECT_EQ(Shake(HttpConnect, DeadEndpoint()).first, -1999);
}

TEST(Proxy, HttpTriesPort443AndThenBasic)
{
    const stPeerScript refuse{{{HTTP, Text("HTTP/1.1 403 No\r\n\r\n")}}};
    CScriptedPeer proxy({refuse, refuse, refuse, stPeerScript{{{HTTP, Text("HTTP/1.1 200\n\n")}}}});
    EXPECT_EQ(Shake(HttpConnect, proxy.Endpoint()).first, 0);
    const std::string basic = "Proxy-Authorization: Basic YW5uOnB3\r\n" + LAST_FIELDS;
    EXPECT_EQ(proxy.requests.Take(), (Requests{Text("CONNECT 10.2.3.4:8000 HTTP/1.1\r\n" + LAST_FIELDS),
                                               Text("CONNECT 10.2.3.4:443 HTTP/1.1\r\n" + LAST_FIELDS),
                                               Text("CONNECT 10.2.3.4:8000 HTTP/1.1\r\n" + basic),
                                               Text("CONNECT 10.2.3.4:443 HTTP/1.1\r\n" + basic)}));
}

TEST(Proxy, NtlmAnswersTheChallengeOnTheSameConnection)
{
    const std::string challenge = std::string("HTTP/1.1 407 Who\r\nProxy-Authenticate: NTLM ") + NTLM_CHALLENGE +
                                  "\r\nContent-Length: 14\r\n\r\nno 200 yet\r\n\r\n";
    CScriptedPeer proxy(stPeerScript{{{HTTP, Text(challenge)}, {HTTP, Text("HTTP/1.1 407 Who\r\n\r\n")}}});
#ifdef _WIN32
    EXPECT_EQ(Shake(HttpConnectNtlm, proxy.Endpoint()).first, -1990);
    const Requests requests = proxy.requests.Take();
    const std::string start = "CONNECT 10.2.3.4:8000 HTTP/1.1\r\nHost: 10.2.3.4:8000\r\nProxy-Authorization: NTLM ";
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_TRUE(std::string(requests[0].begin(), requests[0].end()).starts_with(start + "TlRMTVNTUAAB"));
    EXPECT_TRUE(std::string(requests[1].begin(), requests[1].end()).starts_with(start + "TlRMTVNTUAAD"));
#else
    EXPECT_EQ(Shake(HttpConnectNtlm, proxy.Endpoint()).first, -1994);
#endif
}

TEST(HttpReply, ABodyIsSkippedExactly)
{
    const std::pair<const char*, bool> CASES[] = {
        {"\r\n", true},
        {"content-length: 3\r\n\r\nabc", true},
        {"Transfer-Encoding: chunked\r\n\r\na;x\r\n0123456789\r\n1\r\nz\r\n0\r\nTrailer: 1\r\n\r\n", true},
        {"Content-Length: 4000000000\r\n\r\n", false},
        {"Transfer-Encoding: chunked\r\n\r\nzz\r\n", false},
    };
    for (const auto& [pszRest, bSkipped] : CASES) {
        const CScriptedPeer peer(stPeerScript{{{0, Text(std::string("HTTP/1.1 407 Who\r\n") + pszRest + "!")}}});
        platform::CSocket socket;
        ASSERT_TRUE(socket.Connect(peer.Endpoint(), PEER_PATIENCE));
        const std::string head = ReceiveHttpHead(socket, PEER_PATIENCE).value();
        char next = 0;
        EXPECT_EQ(SkipHttpBody(socket, head, PEER_PATIENCE), bSkipped) << pszRest;
        EXPECT_TRUE(socket.ReceiveExact(&next, 1, PEER_PATIENCE) && next == '!') << pszRest;
    }
}

TEST(Base64, PadsBreaksLinesAndSkipsStrayCharacters)
{
    EXPECT_EQ(Base64Encode("foob", 0), "Zm9vYg==");
    EXPECT_EQ(Base64Encode("fooba", BASE64_NO_PADDING), "Zm9vYmE");
    EXPECT_EQ(Base64Encode(std::string(60, '\xff'), 0), std::string(76, '/') + "\r\n////");
    EXPECT_EQ(Base64Encode(std::string(60, '\xff'), BASE64_NO_LINE_BREAKS), std::string(80, '/'));
    EXPECT_EQ(Base64Decode("Zm9v\r\nY*mE="), "fooba");
}

} // namespace
