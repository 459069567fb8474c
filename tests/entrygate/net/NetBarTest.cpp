#include "entrygate/net/NetBar.h"

#include "entrygate/net/SysClient.h"
#include "entrygate/net/SysServers.h"
#include "entrygate/net/Tea.h"
#include "kernel/Text.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "standin/peers/PrivilegeGateway.h"
#include "standin/peers/ScriptedPeer.h"
#include "tests/entrygate/net/Shell.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* KEY = "Wobe#Pin#Sauce##";
constexpr size_t QUERY_SIZE = 52;

std::string Bytes(const char* pszHex)
{
    const CBytes bytes = Hex(pszHex);
    return {bytes.begin(), bytes.end()};
}

void WriteServerFile(const std::string& text)
{
    platform::SetEnvironment("SYS_CONF_PATH", ".");
    platform::WriteWholeFile("sys_svr.conf", text);
}

stNetBarAnswer AskPeer(const stPeerScript& script)
{
    const CScriptedPeer gateway(script);
    AddServer("127.0.0.1", gateway.Endpoint().nPort, 0);
    return AskNetBarGateway(1, "10.0.0.1");
}

// The cipher texts were worked out by a separate program.
TEST(Tea, DecryptsKnownTextsAndRefusesDamagedOnes)
{
    EXPECT_EQ(TeaDecrypt(Bytes("13b4bfe5414d0dd9790b8696bcb3c64d"), KEY, 6), "abcdef");
    EXPECT_EQ(TeaDecrypt(Bytes("af1ca2900124bea415d389c2974781f20f1d551b21e86363"), KEY, 7), "abcdefg");
    for (const char* pszDamaged : {
             "af1ca2900124bea415d389c2974781f20f1d551b21e86363", // more than the room
             "13b4bfe5414d0dd959e58eafc2d40582",                 // the tail is not zero
             "beffa4c32ccd0e16b4316c5856f16f80",                 // more padding than text
             "13b4bfe5414d0dd9790b8696bcb3c64d00",
             "13b4bfe5414d0dd9",
         })
        EXPECT_EQ(TeaDecrypt(Bytes(pszDamaged), KEY, 6), std::nullopt) << pszDamaged;
}

TEST(Tea, EncryptsEveryLengthToWholeBlocks)
{
    for (std::string plain; plain.size() < 24; plain += static_cast<char>(0xF0 + plain.size())) {
        const std::string cipher = TeaEncrypt(plain, KEY);
        EXPECT_EQ(cipher.size(), (plain.size() + 17) / 8 * 8);
        EXPECT_EQ(TeaDecrypt(cipher, KEY, 24), plain);
    }
}

TEST(NetBar, GetsTheLevelOnAnyThread)
{
    CFakeClock clock;
    clock.SetUnixSeconds(0x55667788);
    CPrivilegeGateway gateway(2);
    gateway.Install();
    std::thread other([] { EXPECT_EQ(AskNetBarGateway(0x01020304, "10.0.0.9").nLevel, 2); });
    const stNetBarAnswer answer = AskNetBarGateway(0x01020304, "10.0.0.9");
    other.join();
    EXPECT_EQ(std::tuple(answer.nResult, answer.nAccount, answer.nClientAddress, answer.nTime, answer.nLevel),
              std::tuple(0, 0x01020304u, 0x0A000009u, 0x55667788u, 2));
    const CBytes request = Hex("'RX01' 00000001 00000000 55667788 00000064 00000000 00000008 01020304 0a000009");
    EXPECT_EQ(gateway.requests.Take(), std::vector(2, request));
}

TEST(NetBar, EachBadReplyHasItsCodeAndText)
{
    const auto message = [](const char* pszPlain) { return GatewayMessage(Hex(pszPlain)); };
    const struct {
        CBytes reply;
        int32_t nResult;
        const char* pszError;
    } CASES[] = {
        {Hex("00000030 ee*48"), 1, "Version error"},
        {message("'RX01' 00000002"), 1, "Version error"},
        {message("'RX02' 00000002 00*8 00000064 00*8"), 1, "Version error"},
        {message("'RX01' 00000001 00*8 00000064 00*8"), 2, "msg head:msg_type error"},
        {message("'RX01' 00000002 00*8 00000065 00*8"), 3, "msg head:operation error"},
        {Hex("00000030 ee*47"), 4, "connection closed by peer in SYS_recv_n() , recv encrypt msg head error"},
        {message("'RX01' 00000002 00*8 00000064 00*4 00000003 'ab'"), 5, "msg head:to game svr msg len error"},
        {Hex("00000201"), 6, ", recv msg len overload error"},
        {message("'RX01' 00000002 00*8 00000064 00000309 00*4"), 777, ""},
        {message("'RX01' 00000002 00*8 00000064 00*4 00000003 'xyz'"), 0, ""},
        {GatewayMessage(GatewayReply(Hex("03*12"))), 0, ""},
    };
    for (const auto& [reply, nResult, pszError] : CASES) {
        const stNetBarAnswer answer = AskPeer({{{QUERY_SIZE, reply}}});
        EXPECT_EQ(std::tuple(answer.nResult, answer.strError, answer.nLevel), std::tuple(nResult, pszError, 0));
    }
}

TEST(NetBar, WaitsForASlowGatewayButNotForASilentOne)
{
    platform::SetEnvironment("SYS_SOCKET_TIMEOUT", "2");
    EXPECT_EQ(AskPeer({.steps = {{QUERY_SIZE, GatewayMessage(GatewayReply(Hex("03*13")))}}, .bTrickles = true}).nLevel,
              3);
    EXPECT_EQ(AskPeer({.bStaysOpen = true}).strError, "timed out, recv encrypt msg head error");
}

TEST(NetBar, TheKeysAreSettings)
{
    CPrivilegeGateway gateway(2);
    gateway.Install();
    platform::MakeDirectory("config");
    platform::WriteWholeFile("config\\modules.ini", "[NetBar]\nAnswerKey=another\n");
    const stNetBarAnswer answer = AskNetBarGateway(1, "");
    EXPECT_EQ(std::pair(answer.nResult, +answer.nLevel), std::pair(0, 0));
    platform::AppendToFile("config\\modules.ini", "Key=another\n");
    EXPECT_EQ(AskNetBarGateway(1, "").nResult, 1);
}

TEST(SysClient, RefusesBadCallsAndABodyBeyondTheRoom)
{
    const auto query = [](const char* pszAddress, size_t nRoom) {
        stSysReply reply;
        return Format("%d ", SysQuery(100, 1, pszAddress, nRoom, reply)).append(reply.strError);
    };
    const CScriptedPeer gateway(stPeerScript{{{QUERY_SIZE, GatewayMessage(GatewayReply(Hex("00*40")))}}});
    AddServer("127.0.0.1", gateway.Endpoint().nPort, 0);
    EXPECT_EQ(query(nullptr, 512), "-1 NULL pointer Error!!");
    EXPECT_EQ(query("", 96), "-1 buff size less than 97");
    EXPECT_EQ(query("", 111), "5 msg head:to game svr msg len error");
    EXPECT_EQ(query("", 112), "0 ");
    const platform::TSubstitute noNames(platform::ResolveHost, [](std::string_view) { return std::nullopt; });
    EXPECT_EQ(query("", 512), "-1 Can't get IP from DNS svr!!");
}

TEST(SysClient, NeedsAServerListAndAServerThatAnswers)
{
    const auto request = [] {
        stSysReply reply;
        return Format("%d ", SysRequest(1, 100, "12345678", 512, reply)).append(reply.strError);
    };
    platform::SetEnvironment("SYS_CONF_PATH", ".");
    EXPECT_EQ(request(), "8 open file: ./sys_svr.conf failed,read svr conf error");
    WriteServerFile("127.0.0.1 80\n127.0.0.1 0\n");
    EXPECT_EQ(request(), "8 ,read svr conf error");
    WriteServerFile(Format("127.0.0.1 %d", DeadEndpoint().nPort));
    EXPECT_EQ(request(), "9 can't find any useful svr address, connect server error");
    const CPrivilegeGateway gateway(1);
    EXPECT_EQ(AddServer("127.0.0.1", gateway.Endpoint().nPort, 10), 1);
    EXPECT_EQ(AddServer("127.0.0.1", gateway.Endpoint().nPort, 9), 0);
    EXPECT_EQ(request(), "0 ");
}

TEST(SysClient, TheGatewayTakesEntryOneOfAtMostTen)
{
    const CPrivilegeGateway first(1);
    std::string text = Format("127.0.0.1 %d\n", first.Endpoint().nPort);
    for (int nPort = 1; nPort <= 10; ++nPort)
        text += Format("127.0.0.2\t%d ", nPort);
    WriteServerFile(text);
    EXPECT_EQ(AskNetBarGateway(1, "").nLevel, 1);

    std::vector<platform::stEndpoint> servers;
    ASSERT_EQ(LoadServerList(servers, text), 0);
    ASSERT_EQ(servers.size(), 10u);
    EXPECT_EQ(servers[1], (platform::stEndpoint{platform::LOOPBACK, 5692}));
    EXPECT_EQ(servers[9].nPort, 9);
}

} // namespace
