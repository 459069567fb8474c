#include "tests/entrygate/net/Shell.h"

#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Time.h"
#include "standin/peers/Install.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

/// Wine gives no handle to wait on for a Linux program, so the scripts signal through files.
void StartScript(const std::string& name, const std::string& script)
{
    platform::WriteWholeFile(name + ".sh", "unset LD_PRELOAD LOCPATH LC_ALL\nPATH=/usr/sbin:/usr/bin:/bin\n"
                                           "exec </dev/null >" +
                                               name + ".out 2>&1\n" + script + "\nmv " + name + ".out " + name +
                                               ".done\n");
    EXPECT_TRUE(platform::StartProgram("/bin/sh " + name + ".sh", ""));
}

} // namespace

std::string RunShell(const std::string& command)
{
    platform::RemoveFile("command.done");
    StartScript("command", command);
    return AwaitFile("command.done").value_or("(no end)");
}

platform::stEndpoint DeadEndpoint()
{
    platform::CSocket listener;
    listener.ListenOnLoopback();
    return {platform::LOOPBACK, listener.LocalPort()};
}

CRealProxy::CRealProxy(const std::string& command) : m_nPort(DeadEndpoint().nPort)
{
    platform::RemoveFile("proxy.done");
    // The count ends the proxy of a test that died.
    platform::WriteWholeFile("proxy.wanted", "");
    StartScript("proxy", "PORT=" + std::to_string(m_nPort) + '\n' + command +
                             " &\nfor i in $(seq 1200); do [ -e proxy.wanted ] && sleep 0.1; done\nkill $!\nwait");
    const platform::CDeadline deadline = 60s;
    while (!platform::CSocket().Connect({platform::LOOPBACK, m_nPort}, 1s) && deadline.RemainingMs() > 0)
        platform::SleepMs(20);
    EXPECT_GT(deadline.RemainingMs(), 0) << platform::ReadWholeFile("proxy.out").value_or("");
}

CRealProxy::~CRealProxy()
{
    platform::RemoveFile("proxy.wanted");
    AwaitFile("proxy.done"); // or the script would still be at work in a directory that is being removed
}

void CRealProxy::Configure(const std::string& type, const std::string& lines) const
{
    platform::WriteWholeFile("proxy.cfg", "proxy_type=" + type + "\n[" + type +
                                              "]\nserver=127.0.0.1\nport=" + std::to_string(m_nPort) + '\n' + lines);
}
