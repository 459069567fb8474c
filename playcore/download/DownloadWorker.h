#pragma once

#include "playcore/download/PacketRing.h"
#include "playcore/download/Packets.h"

#include <array>
#include <thread>

using DownloadPorts = std::array<int32_t, 3>;

/// The thread that keeps the connection to the download process, so that the host's thread never waits for a socket.
/// Its operations are for the host's thread.
class CDownloadWorker {
public:
    CDownloadWorker() = default;
    ~CDownloadWorker() { Stop(); }
    CDownloadWorker(const CDownloadWorker&) = delete;
    CDownloadWorker& operator=(const CDownloadWorker&) = delete;

    /// False when the machine has no network to offer.
    bool Start(const DownloadPorts& ports);
    /// Waits for the thread, which looks at the flag at least every tenth of a second, and empties the rings.
    void Stop();
    bool IsRunning() const { return m_Thread.joinable(); }

    /// The packet is lost when the ring is full; every sender repeats itself in time.
    template <class TPayload>
    void Send(EPacketId eId, const TPayload& payload)
    {
        m_Outgoing.Push(stClient2ResDlPkg::Of(eId, payload));
    }
    /// False when nothing has come.
    bool Receive(stResDl2ClientPkg& packet);

private:
    class CConnection;

    TRingBuffer<stClient2ResDlPkg, 8> m_Outgoing;
    TRingBuffer<stResDl2ClientPkg, 8> m_Incoming;
    std::atomic<bool> m_bStop = false;
    std::thread m_Thread;
};
