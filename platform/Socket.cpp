#include "platform/Socket.h"

#include "platform/SocketCalls.h"

#include <algorithm>
#include <array>
#include <bit>
#include <system_error>

namespace platform {

namespace calls = socket_calls;

std::string FormatAddress(Ipv4 nAddress)
{
    std::string text;
    for (const uint8_t nPart : std::bit_cast<std::array<uint8_t, 4>>(nAddress))
        text += std::to_string(nPart) + '.';
    text.pop_back();
    return text;
}

int32_t CDeadline::RemainingMs() const
{
    const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(m_End - std::chrono::steady_clock::now());
    return static_cast<int32_t>(std::clamp<int64_t>(remaining.count(), 0, INT32_MAX));
}

CSocket& CSocket::operator=(CSocket&& other) noexcept
{
    if (this != &other) {
        Close();
        m_nHandle = std::exchange(other.m_nHandle, NO_HANDLE);
        m_Failure = other.m_Failure;
        m_nSystemError = other.m_nSystemError;
    }
    return *this;
}

bool CSocket::Open()
{
    Close();
    return Adopt(calls::Create());
}

void CSocket::Close()
{
    if (IsOpen())
        calls::Close(std::exchange(m_nHandle, NO_HANDLE));
}

bool CSocket::Connect(const stEndpoint& peer, CDeadline deadline)
{
    if (!IsOpen() && !Open())
        return false;
    if (!calls::BeginConnect(m_nHandle, peer)) {
        Fail(Failure::System, calls::LastError());
    } else if (Wait(Ready::ToWrite, deadline)) {
        const int nError = calls::PendingError(m_nHandle);
        if (nError == 0)
            return true;
        Fail(Failure::System, nError);
    }
    Close();
    return false;
}

bool CSocket::ListenOnLoopback(uint16_t nPort)
{
    if (!Open())
        return false;
    if (calls::Listen(m_nHandle, {LOOPBACK, nPort}))
        return true;
    Fail(Failure::System, calls::LastError());
    Close();
    return false;
}

uint16_t CSocket::LocalPort() const
{
    return IsOpen() ? calls::LocalPort(m_nHandle) : 0;
}

CSocket CSocket::Accept(CDeadline deadline)
{
    CSocket connection;
    if (Wait(Ready::ToRead, deadline))
        connection.Adopt(calls::Accept(m_nHandle));
    return connection;
}

size_t CSocket::SendUpTo(const void* pData, size_t nSize, CDeadline deadline)
{
    while (Wait(Ready::ToWrite, deadline)) {
        const ptrdiff_t nSent = calls::Send(m_nHandle, static_cast<const char*>(pData), nSize);
        if (nSent >= 0)
            return static_cast<size_t>(nSent);
        if (const int nError = calls::LastError(); !calls::IsTransient(nError)) {
            Fail(Failure::System, nError);
            break;
        }
        if (HasRunOut(deadline))
            break;
    }
    return 0;
}

bool CSocket::SendAll(const void* pData, size_t nSize, CDeadline deadline)
{
    for (size_t nDone = 0; nDone < nSize;) {
        const size_t nSent = SendUpTo(static_cast<const char*>(pData) + nDone, nSize - nDone, deadline);
        if (nSent == 0)
            return false;
        nDone += nSent;
    }
    return true;
}

size_t CSocket::ReceiveUpTo(void* pBuffer, size_t nRoom, CDeadline deadline)
{
    while (Wait(Ready::ToRead, deadline)) {
        const ptrdiff_t nRead = calls::Receive(m_nHandle, static_cast<char*>(pBuffer), nRoom);
        if (nRead > 0)
            return static_cast<size_t>(nRead);
        const int nError = nRead == 0 ? 0 : calls::LastError();
        if (!calls::IsTransient(nError)) {
            Fail(nRead == 0 ? Failure::ClosedByPeer : Failure::System, nError);
            break;
        }
        if (HasRunOut(deadline))
            break;
    }
    return 0;
}

bool CSocket::ReceiveExact(void* pBuffer, size_t nSize, CDeadline deadline)
{
    for (size_t nDone = 0; nDone < nSize;) {
        const size_t nRead = ReceiveUpTo(static_cast<char*>(pBuffer) + nDone, nSize - nDone, deadline);
        if (nRead == 0)
            return false;
        nDone += nRead;
    }
    return true;
}

std::string CSocket::LastFailureText() const
{
    if (m_Failure == Failure::TimedOut)
        return "timed out";
    if (m_Failure == Failure::ClosedByPeer)
        return "closed by the peer";
    return std::system_category().message(m_nSystemError);
}

bool CSocket::Adopt(intptr_t nHandle)
{
    m_nHandle = nHandle;
    if (IsOpen() && calls::MakeNonBlocking(m_nHandle))
        return true;
    Fail(Failure::System, calls::LastError());
    Close();
    return false;
}

bool CSocket::Wait(Ready ready, CDeadline deadline)
{
    while (IsOpen()) {
        const int nResult = calls::Wait(m_nHandle, ready == Ready::ToWrite, deadline.RemainingMs());
        if (nResult >= 0)
            return nResult > 0 || Fail(Failure::TimedOut);
        if (const int nError = calls::LastError(); !calls::IsTransient(nError))
            return Fail(Failure::System, nError);
    }
    return Fail(Failure::ClosedByPeer);
}

// A socket that is reported ready but would still block must not hold the caller past its deadline.
bool CSocket::HasRunOut(CDeadline deadline)
{
    if (deadline.RemainingMs() > 0)
        return false;
    Fail(Failure::TimedOut);
    return true;
}

bool CSocket::Fail(Failure failure, int nSystemError)
{
    m_Failure = failure;
    m_nSystemError = nSystemError;
    return false;
}

} // namespace platform
