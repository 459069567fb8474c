#include "entrygate/net/SysClient.h"

#include "entrygate/net/BigEndian.h"
#include "entrygate/net/SysServers.h"
#include "entrygate/net/Tea.h"
#include "kernel/Settings.h"
#include "kernel/Wire.h"
#include "platform/Process.h"
#include "platform/Time.h"

#include <cstring>

namespace {

using platform::CSocket;

constexpr std::string_view MAGIC = "RX01";
constexpr uint32_t SYS_MESSAGE_REPLY = 2;
constexpr size_t MAX_MESSAGE_SIZE = 512;
constexpr size_t MAX_ERROR_LENGTH = 255;
constexpr size_t MIN_ANSWER_ROOM = 97;
constexpr uint16_t GATEWAY_PORT = 5692;
constexpr int32_t GATEWAY_ENTRY = 1;
constexpr int32_t DEFAULT_TIMEOUT_SECONDS = 5;
constexpr platform::Ipv4 UNKNOWN_ADDRESS = 0xFFFFFFFF;

struct stSysMsgHead {
    char acMagic[4];
    BigEndian32 nType;
    BigEndian32 nValue;
    BigEndian32 nTime;
    BigEndian32 nOperation;
    BigEndian32 nResult;
    BigEndian32 nBodyLength;
};
static_assert(sizeof(stSysMsgHead) == 28);

struct stQueryBody {
    BigEndian32 nAccount;
    platform::Ipv4 nClientAddress;
};

std::chrono::seconds Timeout()
{
    static const int32_t s_nSeconds = LeadingInt(platform::GetEnvironment("SYS_SOCKET_TIMEOUT").value_or(""));
    return std::chrono::seconds(s_nSeconds > 0 ? s_nSeconds : DEFAULT_TIMEOUT_SECONDS);
}

int32_t Fail(stSysReply& reply, SysResult nResult, const std::string& text)
{
    reply.strError = (reply.strError + text).substr(0, MAX_ERROR_LENGTH);
    return nResult;
}

bool ConnectToAny(CSocket& socket, const std::vector<platform::stEndpoint>& servers)
{
    for (const platform::stEndpoint& server : servers) {
        if (server.nAddress != 0 && server.nPort != 0 && socket.Connect(server, Timeout()))
            return true;
    }
    return false;
}

bool SendMessage(CSocket& socket, uint32_t nType, uint32_t nOperation, std::string_view body, const std::string& key)
{
    stSysMsgHead head{.nType = nType,
                      .nTime = static_cast<uint32_t>(platform::UnixSeconds()),
                      .nOperation = nOperation,
                      .nBodyLength = static_cast<uint32_t>(body.size())};
    MAGIC.copy(head.acMagic, sizeof(head.acMagic));
    const std::string cipher = TeaEncrypt(WireBytes(head).append(body), key);
    return socket.SendAll(WireBytes(BigEndian32(static_cast<uint32_t>(cipher.size()))) + cipher, Timeout());
}

int32_t ReceiveCipherText(CSocket& socket, std::string& cipher, stSysReply& reply)
{
    BigEndian32 nLength = 0;
    if (socket.ReceiveExact(&nLength, sizeof(nLength), Timeout())) {
        if (nLength > MAX_MESSAGE_SIZE)
            return Fail(reply, SYS_REPLY_TOO_LONG, ", recv msg len overload error");
        cipher.resize(nLength);
        if (socket.ReceiveExact(cipher.data(), cipher.size(), Timeout()))
            return SYS_OK;
    }
    const bool bClosed = socket.LastFailure() == CSocket::Failure::ClosedByPeer;
    const std::string cause = bClosed ? "connection closed by peer in SYS_recv_n() " : socket.LastFailureText();
    return Fail(reply, SYS_NOT_RECEIVED, cause + ", recv encrypt msg head error");
}

/// A message that did not decrypt is an empty one here.
int32_t ReadMessage(std::string_view plain, uint32_t nOperation, size_t nRoom, stSysReply& reply)
{
    stSysMsgHead head{};
    if (plain.size() >= sizeof(head))
        std::memcpy(&head, plain.data(), sizeof(head));
    reply.nValue = head.nValue;
    if (TextOf(head.acMagic) != MAGIC)
        return Fail(reply, SYS_BAD_MAGIC, "Version error");
    if (head.nType != SYS_MESSAGE_REPLY)
        return Fail(reply, SYS_BAD_TYPE, "msg head:msg_type error");
    if (head.nBodyLength > std::min(plain.size() - sizeof(head), nRoom))
        return Fail(reply, SYS_BODY_TOO_LONG, "msg head:to game svr msg len error");
    if (head.nOperation != nOperation)
        return Fail(reply, SYS_BAD_OPERATION, "msg head:operation error");
    reply.strBody = plain.substr(sizeof(head), head.nBodyLength);
    return static_cast<int32_t>(head.nResult);
}

} // namespace

int32_t SysRequest(uint32_t nType, uint32_t nOperation, std::string_view body, size_t nRoom, stSysReply& reply)
{
    std::vector<platform::stEndpoint> servers;
    if (LoadServerList(servers, reply.strError) != 0)
        return Fail(reply, SYS_NO_SERVER_LIST, ",read svr conf error");
    CSocket socket;
    if (!ConnectToAny(socket, servers))
        return Fail(reply, SYS_UNREACHABLE, "can't find any useful svr address, connect server error");

    const std::string key = ReadSetting(SETTING_NETBAR_KEY);
    if (!SendMessage(socket, nType, nOperation, body, key))
        return Fail(reply, SYS_NOT_SENT, socket.LastFailureText() + ", send encrypt msg error");
    std::string cipher;
    if (const int32_t nResult = ReceiveCipherText(socket, cipher, reply); nResult != SYS_OK)
        return nResult;
    return ReadMessage(TeaDecrypt(cipher, key, MAX_MESSAGE_SIZE).value_or(""), nOperation, nRoom, reply);
}

int32_t SysQuery(uint32_t nOperation, uint32_t nAccount, const char* pszClientAddress, size_t nRoom, stSysReply& reply)
{
    if (!pszClientAddress)
        return Fail(reply, SYS_BAD_CALL, "NULL pointer Error!!");
    if (nRoom < MIN_ANSWER_ROOM)
        return Fail(reply, SYS_BAD_CALL, "buff size less than 97");
    const std::optional<platform::Ipv4> nGateway = platform::ResolveHost(ReadSetting(SETTING_NETBAR_GATEWAY));
    if (!nGateway)
        return Fail(reply, SYS_BAD_CALL, "Can't get IP from DNS svr!!");

    AddServer(platform::FormatAddress(*nGateway), GATEWAY_PORT, GATEWAY_ENTRY);
    const stQueryBody body{nAccount, platform::ParseAddress(pszClientAddress).value_or(UNKNOWN_ADDRESS)};
    return SysRequest(SYS_MESSAGE_REQUEST, nOperation, WireBytes(body), nRoom, reply);
}
