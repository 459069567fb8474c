#include "platform/SocketCalls.h"

#include <cerrno>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {

std::optional<Ipv4> ParseAddress(std::string_view text)
{
    const Ipv4 nAddress = inet_addr(std::string(text).c_str());
    return nAddress == INADDR_NONE ? std::nullopt : std::optional(nAddress);
}

static std::optional<Ipv4> AskResolver(std::string_view name)
{
    addrinfo wanted{};
    wanted.ai_family = AF_INET;
    addrinfo* pFound = nullptr;
    if (name.empty() || getaddrinfo(std::string(name).c_str(), nullptr, &wanted, &pFound) != 0)
        return std::nullopt;
    const Ipv4 nAddress = reinterpret_cast<const sockaddr_in*>(pFound->ai_addr)->sin_addr.s_addr;
    freeaddrinfo(pFound);
    return nAddress;
}

constinit TReplaceable<std::optional<Ipv4>(std::string_view)> ResolveHost{AskResolver};

std::optional<Ipv4> OwnAddress()
{
    char szName[256] = {};
    return gethostname(szName, sizeof(szName) - 1) == 0 ? ResolveHost(szName) : std::nullopt;
}

namespace socket_calls {
namespace {

int Native(intptr_t nHandle)
{
    return static_cast<int>(nHandle);
}

sockaddr_in Native(const stEndpoint& endpoint)
{
    return {AF_INET, htons(endpoint.nPort), {endpoint.nAddress}, {}};
}

} // namespace

intptr_t Create()
{
    return socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
}

intptr_t Accept(intptr_t nListener)
{
    return accept4(Native(nListener), nullptr, nullptr, SOCK_CLOEXEC);
}

bool MakeNonBlocking(intptr_t nHandle)
{
    return fcntl(Native(nHandle), F_SETFL, O_NONBLOCK) == 0;
}

void Close(intptr_t nHandle)
{
    close(Native(nHandle));
}

bool BeginConnect(intptr_t nHandle, const stEndpoint& peer)
{
    const sockaddr_in address = Native(peer);
    return connect(Native(nHandle), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 ||
           IsTransient(errno);
}

int PendingError(intptr_t nHandle)
{
    int nError = 0;
    socklen_t nSize = sizeof(nError);
    return getsockopt(Native(nHandle), SOL_SOCKET, SO_ERROR, &nError, &nSize) == 0 ? nError : errno;
}

bool Listen(intptr_t nHandle, const stEndpoint& local)
{
    const int nReuse = 1; // a fixed port can be taken again at once, as on Windows
    setsockopt(Native(nHandle), SOL_SOCKET, SO_REUSEADDR, &nReuse, sizeof(nReuse));
    const sockaddr_in address = Native(local);
    return bind(Native(nHandle), reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
           listen(Native(nHandle), SOMAXCONN) == 0;
}

uint16_t LocalPort(intptr_t nHandle)
{
    sockaddr_in address{};
    socklen_t nSize = sizeof(address);
    getsockname(Native(nHandle), reinterpret_cast<sockaddr*>(&address), &nSize);
    return ntohs(address.sin_port);
}

static int Poll(intptr_t nHandle, bool bToWrite, int32_t nLimitMs)
{
    pollfd watched{Native(nHandle), static_cast<short>(bToWrite ? POLLOUT : POLLIN), 0};
    return poll(&watched, 1, nLimitMs);
}

constinit TReplaceable<int(intptr_t, bool, int32_t)> Wait{Poll};

ptrdiff_t Send(intptr_t nHandle, const char* pData, size_t nSize)
{
    return send(Native(nHandle), pData, nSize, MSG_NOSIGNAL);
}

ptrdiff_t Receive(intptr_t nHandle, char* pBuffer, size_t nRoom)
{
    return recv(Native(nHandle), pBuffer, nRoom, 0);
}

int LastError()
{
    return errno;
}

bool IsTransient(int nError)
{
    return nError == EAGAIN || nError == EINPROGRESS || nError == EINTR;
}

} // namespace socket_calls
} // namespace platform
