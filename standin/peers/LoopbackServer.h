#pragma once

#include "platform/Socket.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

/// How long a stand-in peer waits for its client.
constexpr std::chrono::seconds PEER_PATIENCE{20};

/// Serves connections on loopback, one after the other, on a thread of its own. Make it a class's last member, so that
/// it stops before what it serves with is gone.
class CLoopbackServer {
public:
    /// The connection is closed when `serve` returns. Port 0 takes any free one.
    explicit CLoopbackServer(std::function<void(platform::CSocket&)> serve, uint16_t nPort = 0);
    ~CLoopbackServer();

    /// Its port is 0 when the one asked for was taken.
    platform::stEndpoint Endpoint() const { return m_Endpoint; }

private:
    platform::CSocket m_Listener;
    platform::stEndpoint m_Endpoint;
    std::atomic<bool> m_bStopping = false;
    std::thread m_Thread;
};

/// What a peer's thread has seen, for another thread to look at.
template <class T>
class TPeerLog {
public:
    void Add(T entry)
    {
        const std::scoped_lock hold(m_Lock);
        m_Entries.push_back(std::move(entry));
    }

    /// Gives the entries and forgets them.
    std::vector<T> Take()
    {
        const std::scoped_lock hold(m_Lock);
        return std::exchange(m_Entries, {});
    }

private:
    std::mutex m_Lock;
    std::vector<T> m_Entries;
};
