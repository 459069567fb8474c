#include "standin/peers/ScriptedPeer.h"

#include <algorithm>

namespace {

std::optional<CBytes> ReceiveRequest(platform::CSocket& connection, size_t nSize)
{
    std::string request;
    while (nSize == stPeerScript::HTTP_REQUEST ? !request.ends_with("\r\n\r\n") : request.size() < nSize) {
        if (!connection.ReceiveExact(&request.append(1, '\0').back(), 1, PEER_PATIENCE))
            return std::nullopt;
    }
    return CBytes().Text(request);
}

void SendReply(platform::CSocket& connection, const CBytes& reply, bool bTrickles)
{
    const size_t nPiece = bTrickles ? 1 : reply.size();
    for (size_t i = 0; i < reply.size() && connection.SendAll(&reply[i], nPiece, PEER_PATIENCE); i += nPiece) {
        if (bTrickles)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

} // namespace

void CScriptedPeer::Serve(platform::CSocket& connection)
{
    const stPeerScript& script = m_Scripts[std::min(m_nConnections++, m_Scripts.size() - 1)];
    for (const stPeerScript::stStep& step : script.steps) {
        const std::optional<CBytes> request = ReceiveRequest(connection, step.nRequestSize);
        if (!request)
            return;
        requests.Add(*request);
        SendReply(connection, step.reply, script.bTrickles);
    }
    char ignored[64];
    while (script.bStaysOpen && connection.ReceiveUpTo(ignored, sizeof(ignored), PEER_PATIENCE) > 0) {
    }
}
