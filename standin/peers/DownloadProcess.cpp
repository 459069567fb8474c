/*
 * Plays the download process for one client at a time, on the server's thread. Serve takes in at
 * most one packet per round, then sends what Say has queued, then answers the requests. Other
 * threads steer it through the atomic flags and read the packets from a locked log.
 */
#include "standin/peers/DownloadProcess.h"

#include "kernel/Wire.h"

using namespace std::chrono_literals;

namespace {

constexpr int32_t KEEP_ALIVE = 9527;
constexpr int32_t PACKAGE = 9529;
constexpr size_t HEAD_SIZE = 8;

} // namespace

CBytes CDownloadProcess::Packet(int32_t nId, const CBytes& payload)
{
    // The head is 8 bytes, the id and then the payload's size.
    return CBytes().I32(nId).I32(static_cast<int32_t>(payload.size())).Raw(payload);
}

CBytes CDownloadProcess::Report(int32_t nPackage, int32_t nKind, int32_t nProgress, int32_t nSpeed,
                                std::string_view text)
{
    return Packet(PACKAGE, CBytes().I32(nPackage).I32(nKind).I32(nProgress).I32(nSpeed).Text(text));
}

void CDownloadProcess::Serve(platform::CSocket& client)
{
    ++nConnections;
    std::vector<int32_t> requests;
    while (!m_bStopping) {
        if (bSilent) {
            std::this_thread::sleep_for(2ms);
            continue;
        }
        if (!Listen(client, requests))
            return;
        for (const CBytes& bytes : m_ToSay.Take())
            Write(client, bytes);
        // Held requests stay in the list and are answered in a later round, and the exchange
        // empties it so that none is answered twice. The progress report and the finish go out in
        // a single write.
        for (const int32_t nPackage : bHoldsRequests ? std::vector<int32_t>() : std::exchange(requests, {}))
            Write(client, Report(nPackage, 1, 5000, 300).Raw(Report(nPackage, 2)));
    }
}

bool CDownloadProcess::Listen(platform::CSocket& client, std::vector<int32_t>& requests)
{
    CBytes packet = CBytes().Fill(HEAD_SIZE);
    // A quiet client costs 2 ms and counts as still there, which keeps Serve's loop turning. Once
    // a first byte has come, the rest of the packet gets the full patience.
    if (client.ReceiveUpTo(packet.data(), 1, 2ms) == 0)
        return client.LastFailure() == platform::CSocket::Failure::TimedOut;
    if (!client.ReceiveExact(&packet[1], HEAD_SIZE - 1, PEER_PATIENCE))
        return false;
    // Makes room for the payload behind the head, by the length in the low two bytes of the size
    // field.
    packet.Fill(ReadLE<uint16_t>(&packet[4]));
    if (!client.ReceiveExact(packet.data() + HEAD_SIZE, packet.size() - HEAD_SIZE, PEER_PATIENCE))
        return false;

    const auto nId = ReadLE<int32_t>(packet.data());
    if (nId == KEEP_ALIVE)
        Write(client, Packet(KEEP_ALIVE, {}));
    else if (nId == PACKAGE)
        requests.push_back(ReadLE<int32_t>(&packet.at(HEAD_SIZE)));
    packets.Add(std::move(packet));
    return true;
}

void CDownloadProcess::Write(platform::CSocket& client, const CBytes& bytes) const
{
    if (!bTrickles) {
        client.SendAll(bytes.data(), bytes.size(), PEER_PATIENCE);
        return;
    }
    // Separate sends with pauses let the client meet packets in pieces.
    for (const uint8_t nByte : bytes) {
        client.SendAll(&nByte, 1, PEER_PATIENCE);
        std::this_thread::sleep_for(1ms);
    }
}
