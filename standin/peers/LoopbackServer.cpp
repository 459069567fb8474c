/*
 * Accepts connections on a thread of its own and serves each to its end before the next. If the
 * port cannot be had, no thread starts and the endpoint keeps port 0.
 */
#include "standin/peers/LoopbackServer.h"

CLoopbackServer::CLoopbackServer(std::function<void(platform::CSocket&)> serve, uint16_t nPort)
{
    if (!m_Listener.ListenOnLoopback(nPort))
        return;
    m_Endpoint = {platform::LOOPBACK, m_Listener.LocalPort()};
    m_Thread = std::thread([this, serve = std::move(serve)] {
        while (!m_bStopping) {
            platform::CSocket connection = m_Listener.Accept(std::chrono::seconds(1));
            if (connection.IsOpen() && !m_bStopping)
                serve(connection);
        }
    });
}

CLoopbackServer::~CLoopbackServer()
{
    if (!m_Thread.joinable())
        return;
    // Set before the connection that wakes the thread, so that this one is not served.
    m_bStopping = true;
    platform::CSocket().Connect(m_Endpoint, PEER_PATIENCE); // wakes the thread
    m_Thread.join();
}
