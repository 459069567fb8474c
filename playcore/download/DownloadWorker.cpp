#include "playcore/download/DownloadWorker.h"

#include "kernel/Wire.h"
#include "platform/Console.h"
#include "platform/Socket.h"
#include "platform/Time.h"

using namespace std::chrono_literals;

namespace {

// These two are real waits, and keep the thread quick to stop.
constexpr auto IDLE_WAIT = 5ms;
constexpr auto CONNECT_WAIT = 100ms;

constexpr uint32_t SILENCE_LIMIT_MS = 60000;
constexpr uint32_t SEND_LIMIT_MS = 10000;
constexpr size_t RECEIVE_BUFFER_SIZE = 32768;

/// The delay grows with every attempt for the life of the process, so that a missing download process is not pestered.
uint32_t g_dwAttempts = 0;

uint32_t ReconnectDelayMs()
{
    return 10000 + 2000 * g_dwAttempts;
}

} // namespace

/// All that the thread has for itself.
class CDownloadWorker::CConnection {
public:
    CConnection(CDownloadWorker& worker, const DownloadPorts& ports) : m_Worker(worker), m_Ports(ports) {}

    void Run()
    {
        while (!m_Worker.m_bStop) {
            if (m_Socket.IsOpen() && platform::Ticks() - m_dwLastKeepAlive > SILENCE_LIMIT_MS)
                Disconnect();
            if (m_Socket.IsOpen())
                Exchange();
            else
                Reconnect();
        }
    }

private:
    void Disconnect()
    {
        m_Socket.Close();
        m_dwWaitStart = platform::Ticks();
    }

    void Reconnect()
    {
        // An attempt also waits for room, so that its report cannot be lost.
        if (platform::Ticks() - m_dwWaitStart < ReconnectDelayMs() || m_Worker.m_Incoming.IsFull())
            return std::this_thread::sleep_for(IDLE_WAIT);

        const bool bConnected = std::ranges::any_of(m_Ports, [&](int32_t nPort) { return ConnectTo(nPort); });
        ++g_dwAttempts;
        m_dwWaitStart = m_dwLastKeepAlive = platform::Ticks();
        m_Worker.m_Outgoing.Reset();
        m_nSent = m_nHeld = 0;
        m_SendStart.reset();
        const stConnectionReport report{bConnected ? std::max(m_dwLastKeepAlive, 1U) : 0};
        m_Worker.m_Incoming.Push(stResDl2ClientPkg::Of(PACKET_CONNECTION, report));
    }

    bool ConnectTo(int32_t nPort)
    {
        return !m_Worker.m_bStop && std::in_range<uint16_t>(nPort) &&
               m_Socket.Connect({platform::LOOPBACK, static_cast<uint16_t>(nPort)}, CONNECT_WAIT);
    }

    void Exchange()
    {
        const bool bSent = SendFront();
        if (m_Socket.IsOpen())
            ReceiveMore(bSent ? 0ms : IDLE_WAIT);
        SplitPackets();
    }

    /// True when some bytes went.
    bool SendFront()
    {
        const stClient2ResDlPkg* pPacket = m_Worker.m_Outgoing.Front();
        if (!pPacket)
            return false;
        if (!m_SendStart)
            m_SendStart = platform::Ticks();

        const size_t nSize = sizeof(stPacketHead) + pPacket->head.nLength;
        const size_t nWent =
            m_Socket.SendUpTo(reinterpret_cast<const uint8_t*>(pPacket) + m_nSent, nSize - m_nSent, 0ms);
        m_nSent += nWent;
        if (m_nSent == nSize)
            PopFront();
        else if (nWent == 0 && (HasFailed() || platform::Ticks() - *m_SendStart > SEND_LIMIT_MS))
            DropFront();
        return nWent > 0;
    }

    bool HasFailed() const { return m_Socket.LastFailure() != platform::CSocket::Failure::TimedOut; }

    void DropFront()
    {
        platform::WriteToDebugger("发送失败 ： -1 ");
        if (m_nSent > 0)
            Disconnect(); // the process would take the next packet for the rest of this one
        PopFront();
    }

    void PopFront()
    {
        m_Worker.m_Outgoing.Pop();
        m_nSent = 0;
        m_SendStart.reset();
    }

    /// A connection that has ended stays open like a silent one, until its keep-alives are missed.
    void ReceiveMore(std::chrono::milliseconds wait)
    {
        const bool bHasRoom = m_nHeld < m_Buffer.size() && !m_Worker.m_Incoming.IsFull();
        const size_t nCame = bHasRoom ? m_Socket.ReceiveUpTo(&m_Buffer[m_nHeld], m_Buffer.size() - m_nHeld, wait) : 0;
        m_nHeld += nCame;
        if (nCame == 0 && (!bHasRoom || HasFailed()))
            std::this_thread::sleep_for(wait);
    }

    /// Stops at a packet that is not whole. One that is too long never will be, and blocks the connection.
    void SplitPackets()
    {
        std::span<const uint8_t> rest(m_Buffer.data(), m_nHeld);
        while (rest.size() >= sizeof(stPacketHead) && !m_Worker.m_Incoming.IsFull()) {
            stResDl2ClientPkg packet{ReadLE<stPacketHead>(rest.data()), {}};
            const std::span<const uint8_t> after = rest.subspan(sizeof(stPacketHead));
            if (packet.head.nLength > std::min(after.size(), sizeof(packet.abPayload)))
                break;
            std::copy_n(after.begin(), packet.head.nLength, packet.abPayload);
            rest = after.subspan(packet.head.nLength);
            Deliver(packet);
        }
        std::memmove(m_Buffer.data(), rest.data(), rest.size());
        m_nHeld = rest.size();
    }

    void Deliver(const stResDl2ClientPkg& packet)
    {
        if (packet.head.nId == PACKET_KEEP_ALIVE)
            m_dwLastKeepAlive = platform::Ticks();
        if (packet.head.nId != PACKET_CONNECTION)
            m_Worker.m_Incoming.Push(packet);
    }

    CDownloadWorker& m_Worker;
    DownloadPorts m_Ports;
    platform::CSocket m_Socket;
    uint32_t m_dwWaitStart = platform::Ticks();
    uint32_t m_dwLastKeepAlive = 0;
    std::optional<uint32_t> m_SendStart; ///< of the front packet
    size_t m_nSent = 0;                  ///< of the front packet
    std::vector<uint8_t> m_Buffer = std::vector<uint8_t>(RECEIVE_BUFFER_SIZE);
    size_t m_nHeld = 0;
};

bool CDownloadWorker::Start(const DownloadPorts& ports)
{
    Stop();
    if (!platform::CSocket().Open())
        return false;
    m_Thread = std::thread(&CConnection::Run, std::make_unique<CConnection>(*this, ports));
    return true;
}

void CDownloadWorker::Stop()
{
    if (!IsRunning())
        return;
    m_bStop = true;
    m_Thread.join();
    m_bStop = false;
    m_Outgoing.Reset();
    m_Incoming.Reset();
}

bool CDownloadWorker::Receive(stResDl2ClientPkg& packet)
{
    const stResDl2ClientPkg* pFront = m_Incoming.Front();
    if (!pFront)
        return false;
    packet = *pFront;
    m_Incoming.Pop();
    return true;
}
