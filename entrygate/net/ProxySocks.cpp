// SOCKS5 (RFC 1928, with the login of RFC 1929) and SOCKS4.

#include "entrygate/net/BigEndian.h"
#include "entrygate/net/Proxy.h"

namespace {

constexpr uint8_t SOCKS5_VERSION = 5;
constexpr uint8_t SOCKS5_LOGIN_VERSION = 1;
constexpr uint8_t SOCKS5_SUCCESS = 0;
constexpr uint8_t SOCKS4_VERSION = 4;
constexpr uint8_t SOCKS4_GRANTED = 90;
constexpr uint8_t COMMAND_CONNECT = 1;

enum Socks5Method : uint8_t { METHOD_NONE = 0, METHOD_PASSWORD = 2 };
enum Socks5AddressType : uint8_t { ADDRESS_IPV4 = 1, ADDRESS_NAME = 3, ADDRESS_IPV6 = 4 };

#pragma pack(push, 1)
struct stSocks5Greeting {
    uint8_t nVersion = SOCKS5_VERSION;
    uint8_t nMethodCount = 2;
    uint8_t anMethods[2] = {METHOD_NONE, METHOD_PASSWORD};
};

struct stSocks5Request {
    uint8_t nVersion = SOCKS5_VERSION;
    uint8_t nCommand = COMMAND_CONNECT;
    uint8_t reserved = 0;
    uint8_t nAddressType = ADDRESS_IPV4;
    platform::Ipv4 nAddress;
    BigEndian16 nPort;
};

struct stSocks4Request {
    uint8_t nVersion = SOCKS4_VERSION;
    uint8_t nCommand = COMMAND_CONNECT;
    BigEndian16 nPort;
    platform::Ipv4 nAddress;
    char szUser[1] = "";
};

/// How every SOCKS5 reply begins.
struct stSocks5Reply {
    uint8_t nVersion;
    uint8_t nAnswer;
};

struct stSocks4Reply {
    uint8_t nVersion; ///< 0
    uint8_t nAnswer;
    uint8_t abBoundAddress[6];
};
#pragma pack(pop)

std::optional<uint8_t> ReceiveAnswer(platform::CSocket& socket, uint8_t nVersion, platform::CDeadline deadline)
{
    stSocks5Reply reply{};
    if (!socket.ReceiveExact(&reply, sizeof(reply), deadline) || reply.nVersion != nVersion)
        return std::nullopt;
    return reply.nAnswer;
}

/// The rest of a granted request's reply, whose length depends on the kind of address.
bool SkipBoundAddress(platform::CSocket& socket, platform::CDeadline deadline)
{
    struct {
        uint8_t reserved;
        uint8_t nAddressType;
    } head{};
    if (!socket.ReceiveExact(&head, sizeof(head), deadline))
        return false;
    uint8_t nLength = head.nAddressType == ADDRESS_IPV6 ? 16 : 4;
    if (head.nAddressType == ADDRESS_NAME && !socket.ReceiveExact(&nLength, sizeof(nLength), deadline))
        return false;
    char addressAndPort[UINT8_MAX + sizeof(uint16_t)];
    return socket.ReceiveExact(addressAndPort, nLength + sizeof(uint16_t), deadline);
}

std::string WithLength(const std::string& text)
{
    const std::string cut = text.substr(0, UINT8_MAX);
    return static_cast<char>(cut.size()) + cut;
}

ProxyResult Socks5Login(const stTunnel& tunnel)
{
    const std::string login =
        char{SOCKS5_LOGIN_VERSION} + WithLength(tunnel.proxy.strUser) + WithLength(tunnel.proxy.strPassword);
    if (!tunnel.socket.SendAll(login, tunnel.limit))
        return SOCKS5_LOGIN_NOT_SENT;
    const bool bAccepted = ReceiveAnswer(tunnel.socket, SOCKS5_LOGIN_VERSION, tunnel.limit) == SOCKS5_SUCCESS;
    return bAccepted ? PROXY_CONNECTED : SOCKS5_LOGIN_REFUSED;
}

ProxyResult Socks5Greet(const stTunnel& tunnel)
{
    if (!tunnel.socket.SendAll(WireBytes(stSocks5Greeting{}), tunnel.limit))
        return SOCKS5_GREETING_NOT_SENT;
    const std::optional<uint8_t> nMethod = ReceiveAnswer(tunnel.socket, SOCKS5_VERSION, tunnel.limit);
    if (nMethod == METHOD_PASSWORD)
        return Socks5Login(tunnel);
    return nMethod == METHOD_NONE ? PROXY_CONNECTED : SOCKS5_GREETING_REFUSED;
}

ProxyResult Socks5Request(const stTunnel& tunnel)
{
    const stSocks5Request request{.nAddress = tunnel.target.nAddress, .nPort = tunnel.target.nPort};
    if (!tunnel.socket.SendAll(WireBytes(request), tunnel.limit))
        return SOCKS5_REQUEST_NOT_SENT;
    const platform::CDeadline deadline = tunnel.limit;
    const bool bGranted = ReceiveAnswer(tunnel.socket, SOCKS5_VERSION, deadline) == SOCKS5_SUCCESS;
    return bGranted && SkipBoundAddress(tunnel.socket, deadline) ? PROXY_CONNECTED : SOCKS5_REQUEST_REFUSED;
}

} // namespace

ProxyResult Socks5Connect(const stTunnel& tunnel)
{
    if (!tunnel.socket.Connect(tunnel.proxy.endpoint, tunnel.limit))
        return SOCKS5_UNREACHABLE;
    const ProxyResult nResult = Socks5Greet(tunnel);
    return nResult == PROXY_CONNECTED ? Socks5Request(tunnel) : nResult;
}

ProxyResult Socks4Connect(const stTunnel& tunnel)
{
    if (!tunnel.socket.Connect(tunnel.proxy.endpoint, tunnel.limit))
        return SOCKS4_UNREACHABLE;
    const stSocks4Request request{.nPort = tunnel.target.nPort, .nAddress = tunnel.target.nAddress};
    if (!tunnel.socket.SendAll(WireBytes(request), tunnel.limit))
        return SOCKS4_REQUEST_NOT_SENT;
    stSocks4Reply reply{};
    const bool bRead = tunnel.socket.ReceiveExact(&reply, sizeof(reply), tunnel.limit);
    return bRead && reply.nVersion == 0 && reply.nAnswer == SOCKS4_GRANTED ? PROXY_CONNECTED : SOCKS4_REQUEST_REFUSED;
}
