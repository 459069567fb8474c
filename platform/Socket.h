#pragma once

#include "platform/Replaceable.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// An IPv4 address in network order: its bytes in memory are those of the dotted text.
using Ipv4 = uint32_t;
inline constexpr Ipv4 LOOPBACK = 0x0100007F;

struct stEndpoint {
    Ipv4 nAddress = 0;
    uint16_t nPort = 0; ///< in host order
    bool operator==(const stEndpoint&) const = default;
};

/// Reads a dotted address as `inet_addr` does; never asks a name server.
std::optional<Ipv4> ParseAddress(std::string_view text);
std::string FormatAddress(Ipv4 nAddress);
/// The first address of a host name or dotted text. An empty name has none.
extern TReplaceable<std::optional<Ipv4>(std::string_view name)> ResolveHost;
/// The first address of this machine's own name.
std::optional<Ipv4> OwnAddress();

/// The end of a wait, by the real clock: a peer does not run faster when a test replaces the ticks.
/// Converts from a duration, so `socket.SendAll(data, 5s)` works; share one to limit several calls together.
class CDeadline {
public:
    template <class TRep, class TPeriod>
    CDeadline(std::chrono::duration<TRep, TPeriod> limit) : m_End(std::chrono::steady_clock::now() + limit)
    {
    }
    int32_t RemainingMs() const;

private:
    std::chrono::steady_clock::time_point m_End;
};

/// A TCP socket. No call waits past its deadline, and a deadline of 0 ms only looks.
class CSocket {
public:
    enum class Failure { None, TimedOut, ClosedByPeer, System };

    CSocket() = default;
    CSocket(CSocket&& other) noexcept { *this = std::move(other); }
    CSocket& operator=(CSocket&& other) noexcept;
    ~CSocket() { Close(); }

    /// Makes a fresh unconnected socket, closing the one held.
    bool Open();
    void Close();
    bool IsOpen() const { return m_nHandle != NO_HANDLE; }

    /// Opens the socket when it is not open. A failure closes it.
    bool Connect(const stEndpoint& peer, CDeadline deadline);

    /// Listens on the loopback address; port 0 takes any free one.
    bool ListenOnLoopback(uint16_t nPort = 0);
    uint16_t LocalPort() const;
    /// The next connection; not open when none came in time.
    CSocket Accept(CDeadline deadline);

    bool SendAll(const void* pData, size_t nSize, CDeadline deadline);
    bool SendAll(std::string_view data, CDeadline deadline) { return SendAll(data.data(), data.size(), deadline); }
    /// Waits until at least one byte can go and returns how many went; after 0, `LastFailure` says why.
    size_t SendUpTo(const void* pData, size_t nSize, CDeadline deadline);
    /// Waits for at least one byte and returns how many were read; after 0, `LastFailure` says why.
    size_t ReceiveUpTo(void* pBuffer, size_t nRoom, CDeadline deadline);
    bool ReceiveExact(void* pBuffer, size_t nSize, CDeadline deadline);

    /// Why the last failing call failed, and the system's words for it.
    Failure LastFailure() const { return m_Failure; }
    std::string LastFailureText() const;

private:
    static constexpr intptr_t NO_HANDLE = -1;
    enum class Ready { ToRead, ToWrite };

    bool Adopt(intptr_t nHandle);
    bool Wait(Ready ready, CDeadline deadline);
    bool HasRunOut(CDeadline deadline);
    bool Fail(Failure failure, int nSystemError = 0);

    intptr_t m_nHandle = NO_HANDLE;
    Failure m_Failure = Failure::None;
    int m_nSystemError = 0;
};

} // namespace platform
