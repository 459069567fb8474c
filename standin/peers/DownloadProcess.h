#pragma once

#include "standin/host/Bytes.h"
#include "standin/peers/LoopbackServer.h"

/// The local download process. It answers each keep-alive, and each request with a progress report and the finish.
class CDownloadProcess {
public:
    /// Port 0 takes any free one.
    explicit CDownloadProcess(uint16_t nPort = 0)
        : m_Server([this](platform::CSocket& client) { Serve(client); }, nPort)
    {
    }
    ~CDownloadProcess() { m_bStopping = true; }

    uint16_t Port() const { return m_Server.Endpoint().nPort; }

    static CBytes Packet(int32_t nId, const CBytes& payload);
    static CBytes Report(int32_t nPackage, int32_t nKind, int32_t nProgress = -1, int32_t nSpeed = -1,
                         std::string_view text = {});

    /// Sends bytes of the caller's choosing on the connection, now or when there is one.
    void Say(CBytes bytes) { m_ToSay.Add(std::move(bytes)); }

    std::atomic<bool> bHoldsRequests = false; ///< they are answered once this is cleared
    std::atomic<bool> bSilent = false;        ///< it neither reads nor writes
    std::atomic<bool> bTrickles = false;      ///< it sends a byte at a time
    std::atomic<int> nConnections = 0;
    TPeerLog<CBytes> packets; ///< as they came, with their heads

private:
    void Serve(platform::CSocket& client);
    /// False when the client has left.
    bool Listen(platform::CSocket& client, std::vector<int32_t>& requests);
    void Write(platform::CSocket& client, const CBytes& bytes) const;

    TPeerLog<CBytes> m_ToSay;
    std::atomic<bool> m_bStopping = false;
    CLoopbackServer m_Server;
};
