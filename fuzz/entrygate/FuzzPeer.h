#pragma once

#include "standin/peers/LoopbackServer.h"

#include <string>

/// A peer that sends the same bytes to whoever connects, whatever is asked, and then ends the stream.
class CFuzzPeer {
public:
    void SetReply(std::string reply)
    {
        const std::scoped_lock hold(m_Lock);
        m_strReply = std::move(reply);
    }

    platform::stEndpoint Endpoint() const { return m_Server.Endpoint(); }

private:
    void Serve(platform::CSocket& client)
    {
        const std::scoped_lock hold(m_Lock);
        char request[2048];
        client.ReceiveUpTo(request, sizeof(request), PEER_PATIENCE);
        client.SendAll(m_strReply, PEER_PATIENCE);
        // Closing on an unread request would reset the connection and take the reply with it.
        while (client.ReceiveUpTo(request, sizeof(request), std::chrono::milliseconds(1)) > 0) {
        }
    }

    std::mutex m_Lock;
    std::string m_strReply;
    CLoopbackServer m_Server{[this](platform::CSocket& client) { Serve(client); }};
};
