#include "entrygate/net/Proxy.h"
#include "platform/Files.h"
#include "standin/peers/ScriptedPeer.h"
#include "tests/entrygate/net/Shell.h"

#include <gtest/gtest.h>

namespace {

class RealProxy : public testing::Test {
protected:
    /// Also checks that a tunnel carries the target's bytes and no others.
    ProxyResult Connect()
    {
        platform::CSocket socket;
        const ProxyResult nResult = ConnectViaProxyFile(socket, target.Endpoint(), "proxy.cfg", PEER_PATIENCE);
        char szReply[5] = {};
        if (nResult == PROXY_CONNECTED) {
            EXPECT_TRUE(socket.SendAll("ping", PEER_PATIENCE) && socket.ReceiveExact(szReply, 4, PEER_PATIENCE));
            EXPECT_STREQ(szReply, "pong");
        }
        return nResult;
    }

    static std::string Tinyproxy(const std::string& lines)
    {
        return "printf \"Port $PORT\\nListen 127.0.0.1\\n" + lines + "\" >tiny.conf\ntinyproxy -d -c tiny.conf";
    }

    CScriptedPeer target{stPeerScript{{{4, Hex("'pong'")}}}};
};

TEST_F(RealProxy, Socks5Open)
{
    const CRealProxy proxy("microsocks -i 127.0.0.1 -p $PORT");
    proxy.Configure("socks5");
    EXPECT_EQ(Connect(), 0);
}

TEST_F(RealProxy, Socks5WithPassword)
{
    const CRealProxy proxy("microsocks -i 127.0.0.1 -p $PORT -u ann -P secret");
    proxy.Configure("socks5", "username=ann\npassword=secret\n");
    EXPECT_EQ(Connect(), 0);
    proxy.Configure("socks5", "username=ann\npassword=wrong\n");
    EXPECT_EQ(Connect(), -996);
}

TEST_F(RealProxy, HttpOpen)
{
    const CRealProxy proxy(Tinyproxy(""));
    proxy.Configure("https");
    EXPECT_EQ(Connect(), 0);
}

TEST_F(RealProxy, HttpBasic)
{
    const CRealProxy proxy(Tinyproxy("BasicAuth ann secret\\n"));
    proxy.Configure("https", "username=ann\npassword=secret\n");
    EXPECT_EQ(Connect(), 0);
    proxy.Configure("https", "username=ann\npassword=wrong\n");
    EXPECT_EQ(Connect(), -1999);
}

#ifdef _WIN32
// Only NTLM opens this proxy, and its challenge comes with a page of some kilobytes.
TEST_F(RealProxy, HttpNtlm)
{
    // The helper's own challenge has a wild offset, which Wine's provider refuses.
    platform::WriteWholeFile("helper.sh", std::string("/usr/lib/squid/ntlm_fake_auth | sed -u 's,^TT .*,TT ") +
                                              NTLM_CHALLENGE + ",'");
    const CRealProxy proxy(R"(cat >squid.conf <<END
http_port 127.0.0.1:$PORT
auth_param ntlm program /bin/sh helper.sh
acl known proxy_auth REQUIRED
http_access allow known
visible_hostname localhost
dns_nameservers 127.0.0.1
pid_filename none
access_log none
cache_log /dev/null
pinger_enable off
shutdown_lifetime 0 seconds
END
chmod a+rx . helper.sh
squid -N -n test$PORT -f $PWD/squid.conf)");
    proxy.Configure("https", "username=ann\npassword=secret\ndomain=cafe\n");
    EXPECT_EQ(Connect(), 0);
}
#endif

} // namespace
