#pragma once

#include "kernel/EventIds.h"
#include "standin/host/Host.h"
#include "tests/support/FakeClock.h"

#include <gtest/gtest.h>

using Texts = std::vector<std::string>;

/// A test with a host, on the machine's own clock: for code that talks to real sockets and threads.
/// Every such test also checks that the modules left the host as they found it.
class CRealTimeHostTest : public testing::Test {
protected:
    CHost host;
    CGameUI& ui = host.ui;

    /// `EXPECT_EQ(Lua("lua_GetTask(7)"), "{nId=7, szName='x'}")`
    std::string Lua(std::string_view code) { return host.script.Eval(code); }

    /// Runs before the members of a derived fixture are destroyed, so its stand-ins outlive the modules.
    void TearDown() override;
};

/// A test with a host whose frames also drive the ticks and the calendar.
class CHostTest : public CRealTimeHostTest {
protected:
    CHostTest()
    {
        host.onTimePassed = [this](int32_t nElapsedMs) { clock.Advance(nElapsedMs); };
    }

    CFakeClock clock;
};
