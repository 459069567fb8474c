#pragma once

#include "entrygate/net/ShareMem.h"
#include "platform/Socket.h"

#include <thread>

/// The updater's shared memory has one name for the whole machine, so every test that reaches a hand-over holds one of
/// these. The lock is a listening port: it spans checkouts and Wine, and a test that dies lets go of it.
class CUpdaterTurn {
public:
    CUpdaterTurn()
    {
        const platform::CDeadline deadline = std::chrono::seconds(60);
        while (!m_Lock.ListenOnLoopback(LOCK_PORT) && deadline.RemainingMs() > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }

    ~CUpdaterTurn() { CSigShare::GetInstance().Unmap(); }

private:
    static constexpr uint16_t LOCK_PORT = 21150; ///< below the ports that the system hands out

    platform::CSocket m_Lock;
};
