#include "platform/SocketCalls.h"

#include <algorithm>
#include <cstring>

#include <winsock2.h>

namespace platform {
namespace {

/// Starts Winsock at first use, since that is not allowed while a library loads, and cleans up at unload.
void StartWinsock()
{
    static const struct stWinsock {
        WSADATA data{};
        bool bStarted = WSAStartup(MAKEWORD(2, 2), &data) == 0;
        ~stWinsock()
        {
            if (bStarted)
                WSACleanup();
        }
    } s_Winsock;
}

} // namespace

std::optional<Ipv4> ParseAddress(std::string_view text)
{
    const Ipv4 nAddress = text.empty() ? INADDR_NONE : inet_addr(std::string(text).c_str());
    return nAddress == INADDR_NONE ? std::nullopt : std::optional(nAddress);
}

static std::optional<Ipv4> AskResolver(std::string_view name)
{
    StartWinsock();
    const hostent* pHost = name.empty() ? nullptr : gethostbyname(std::string(name).c_str());
    if (!pHost || pHost->h_addrtype != AF_INET || !pHost->h_addr_list[0])
        return ParseAddress(name);
    Ipv4 nAddress = 0;
    std::memcpy(&nAddress, pHost->h_addr_list[0], sizeof(nAddress));
    return nAddress;
}

constinit TReplaceable<std::optional<Ipv4>(std::string_view)> ResolveHost{AskResolver};

std::optional<Ipv4> OwnAddress()
{
    StartWinsock();
    char szName[256] = {};
    return gethostname(szName, sizeof(szName) - 1) == 0 ? ResolveHost(szName) : std::nullopt;
}

namespace socket_calls {
namespace {

SOCKET Native(intptr_t nHandle)
{
    return static_cast<SOCKET>(nHandle);
}

sockaddr_in Native(const stEndpoint& endpoint)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(endpoint.nPort);
    address.sin_addr.s_addr = endpoint.nAddress;
    return address;
}

int Length(size_t nSize)
{
    return static_cast<int>(std::min<size_t>(nSize, INT32_MAX));
}

} // namespace

intptr_t Create()
{
    StartWinsock();
    return static_cast<intptr_t>(socket(AF_INET, SOCK_STREAM, IPPROTO_TCP));
}

intptr_t Accept(intptr_t nListener)
{
    return static_cast<intptr_t>(accept(Native(nListener), nullptr, nullptr));
}

bool MakeNonBlocking(intptr_t nHandle)
{
    u_long nOn = 1;
    return ioctlsocket(Native(nHandle), FIONBIO, &nOn) == 0;
}

void Close(intptr_t nHandle)
{
    closesocket(Native(nHandle));
}

bool BeginConnect(intptr_t nHandle, const stEndpoint& peer)
{
    const sockaddr_in address = Native(peer);
    return connect(Native(nHandle), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
           IsTransient(WSAGetLastError());
}

int PendingError(intptr_t nHandle)
{
    int nError = 0;
    int nSize = sizeof(nError);
    const bool bRead = getsockopt(Native(nHandle), SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&nError), &nSize) == 0;
    return bRead ? nError : WSAGetLastError();
}

bool Listen(intptr_t nHandle, const stEndpoint& local)
{
    const sockaddr_in address = Native(local);
    return bind(Native(nHandle), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
           listen(Native(nHandle), SOMAXCONN) == 0;
}

uint16_t LocalPort(intptr_t nHandle)
{
    sockaddr_in address{};
    int nSize = sizeof(address);
    getsockname(Native(nHandle), reinterpret_cast<sockaddr*>(&address), &nSize);
    return ntohs(address.sin_port);
}

static int Select(intptr_t nHandle, bool bToWrite, int32_t nLimitMs)
{
    fd_set ready{1, {Native(nHandle)}};
    fd_set failed = ready; // where Winsock reports a refused connection
    timeval limit{nLimitMs / 1000, nLimitMs % 1000 * 1000};
    return bToWrite ? select(0, nullptr, &ready, &failed, &limit) : select(0, &ready, nullptr, nullptr, &limit);
}

constinit TReplaceable<int(intptr_t, bool, int32_t)> Wait{Select};

ptrdiff_t Send(intptr_t nHandle, const char* pData, size_t nSize)
{
    return send(Native(nHandle), pData, Length(nSize), 0);
}

ptrdiff_t Receive(intptr_t nHandle, char* pBuffer, size_t nRoom)
{
    return recv(Native(nHandle), pBuffer, Length(nRoom), 0);
}

int LastError()
{
    return WSAGetLastError();
}

bool IsTransient(int nError)
{
    return nError == WSAEWOULDBLOCK || nError == WSAEINPROGRESS;
}

} // namespace socket_calls
} // namespace platform
