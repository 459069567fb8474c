#include "platform/SocketCalls.h"
#include "standin/peers/LoopbackServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

namespace {

/// A peer that keeps the connection open and says nothing.
class CSilentPeer {
public:
    ~CSilentPeer() { m_bDone = true; }

    stEndpoint Endpoint() const { return m_Server.Endpoint(); }

private:
    std::atomic<bool> m_bDone = false;
    CLoopbackServer m_Server{[this](CSocket&) {
        while (!m_bDone)
            std::this_thread::sleep_for(1ms);
    }};
};

} // namespace

// The system may report a socket ready and then refuse to move a byte. A caller is still held only to its deadline.
TEST(Socket, ASocketReportedReadyThatWouldBlockTimesOutAtTheDeadline)
{
    const CSilentPeer peer;
    CSocket socket;
    ASSERT_TRUE(socket.Connect(peer.Endpoint(), 5s));

    const CDeadline deadline(50ms);
    int nWaitsPastDeadline = 0;
    const TSubstitute alwaysReady(socket_calls::Wait, [&](intptr_t, bool, int32_t) {
        // A socket that ignored its deadline would ask for ever; a few hundred times tell.
        return deadline.RemainingMs() == 0 && ++nWaitsPastDeadline > 200 ? 0 : 1;
    });
    char buffer[16] = {};
    EXPECT_EQ(socket.ReceiveUpTo(buffer, sizeof(buffer), deadline), 0u);
    EXPECT_EQ(socket.LastFailure(), CSocket::Failure::TimedOut);
    EXPECT_LE(nWaitsPastDeadline, 2);
}
