/*
 * Checks the periodic messages of a running session and the reaction to a lost connection. Time
 * moves when a test runs frames, so the tests step the fake clock, then look at the messages sent,
 * the events posted, the boxes shown and the log lines. Several periods count from the last
 * sending or answer, which makes the order of frames and deliveries part of each case.
 */
#include "tests/playcore/InGameTest.h"

namespace {

class Connection : public CInGameTest {
protected:
    /// The seconds, from now on, at which the message goes out.
    std::vector<int> SecondsOfSending(int32_t nMsgId, int nSeconds)
    {
        std::vector<int> seconds;
        for (int nSecond = 1; nSecond <= nSeconds; ++nSecond) {
            host.net.sent.clear();
            host.Frame(1000);
            if (std::ranges::count(host.net.SentIds(), nMsgId))
                seconds.push_back(nSecond);
        }
        return seconds;
    }

    // Takes the boxes out of the list, so a second call reports newer ones alone.
    std::vector<int32_t> BoxKinds()
    {
        std::vector<int32_t> kinds;
        for (const stShownBox& box : ui.boxes.Take())
            kinds.push_back(box.nKind);
        return kinds;
    }
};

TEST_F(Connection, TheTimeIsAskedForAndTheRoundTripPosted)
{
    Settle();
    host.loginMgr.sendBuffer.fill(0xEE);
    // The clock passes INT32_MAX between request and answer, and the round trip must still come
    // out as 45.
    host.nTime = INT32_MAX - 30'010;
    host.Frame(30'000);
    EXPECT_TRUE(host.net.sent.empty());
    host.Frame(1);
    ExpectSent(104, "00 ee");
    host.Frame(45);
    EXPECT_EQ(host.Deliver(104, Hex("00")), EVENT_HANDLED);
    EXPECT_EQ(host.TakeEvents(), Texts{"post 3500:121(45)"});
    // The period must be exceeded, counted from the sending. With 45 ms already gone, second 30 is
    // at 30,045 ms and sends; the next 30 s are exactly the limit, so it takes until second 61.
    EXPECT_EQ(SecondsOfSending(104, 70), (std::vector{30, 61}));
}

TEST_F(Connection, AnAnswerStartsTheKeepAlivePeriodOver)
{
    // Without an answer the first message at 120 s is followed by the next 180 s later.
    EXPECT_EQ(SecondsOfSending(100, 300), (std::vector{120, 300}));
    EXPECT_EQ(host.net.LastBody(100, 1), Hex("01"));
    host.Frame(30'000);
    EXPECT_EQ(host.Deliver(100, Hex("39300000")), EVENT_HANDLED);
    EXPECT_EQ(host.serverClock.calls.Take(), Texts{"Synchronise 12345"});
    EXPECT_EQ(SecondsOfSending(100, 130), std::vector{120});
}

TEST_F(Connection, TheNinthMissOfTheProcessWarns)
{
    // An unanswered cycle lasts 180 s, so this makes eight misses and no box. Neither the answer
    // nor the restart clears the count: the two cycles after them are misses nine and ten, and
    // both warn.
    host.RunFor(8 * 180'000, 60'000);
    host.Deliver(100, Hex("00000000"));
    Restart();
    EXPECT_EQ(BoxKinds(), std::vector<int32_t>{});
    host.RunFor(2 * 180'000, 60'000);
    EXPECT_EQ(BoxKinds(), (std::vector{15, 15}));
}

TEST_F(Connection, TheKeepAliveIsLoggedAndItsLossWarnedOf)
{
    host.RunFor(120'000, 60'000);
    host.Deliver(100, Hex("00000000"));
    EXPECT_EQ(host.assertLog.lines.Take(), (Texts{"KeepAlive: 心跳已发送", "KeepAlive: 收到心跳回应"}));
    host.RunFor(9 * 180'000, 60'000);
    const Texts lines = host.assertLog.lines.Take();
    EXPECT_EQ(std::ranges::count(lines, "KeepAlive: 心跳已发送"), 9);
    EXPECT_EQ(std::ranges::count(lines, "KeepAlive: 心跳超时"), 1);
    EXPECT_EQ(lines.back(), "KeepAlive: 心跳超时");
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].strText, "服务器长时间没有响应，请重新登录。");
    EXPECT_EQ(ui.boxes[0].anValues, (std::array<int32_t, 5>{}));
    EXPECT_EQ(ui.boxes[0].strStyle, "Check Message");

    host.LeaveOut("LoginMgr");
    Restart();
    host.assertLog.lines.clear();
    host.net.sent.clear();
    host.RunFor(120'000, 60'000);
    EXPECT_EQ(host.assertLog.lines.Take(), Texts{"StarvaleLog: Assert File:.\\PlayCore Line:3596"});
    EXPECT_TRUE(host.net.sent.empty());
}

TEST_F(Connection, PerformanceIsReportedAtTheServersPeriod)
{
    host.device.nFrameRate = 60;
    host.loginNet.nRoundTripMs = 300;
    EXPECT_EQ(SecondsOfSending(113, 20), std::vector<int>{});
    host.Deliver(113, CBytes().I32(10).I32(150));
    // Ten samples are taken and the report follows one second later. A round trip of 300 ms is
    // reported as 150, its half.
    EXPECT_EQ(SecondsOfSending(113, 11), std::vector{11});
    EXPECT_EQ(host.net.LastBody(113, 28), Hex("3c000000 3c000000 3c000000 96000000 96000000 96000000 0a000000"));

    // Half of 1 ms is 0 in whole numbers, which counts as no measurement.
    host.loginNet.nRoundTripMs = 1;
    EXPECT_EQ(SecondsOfSending(113, 20), std::vector<int>{}) << "time stands still without a measurement";
    host.device.nFrameRate = 25;
    host.loginNet.nRoundTripMs = 90;
    EXPECT_EQ(SecondsOfSending(113, 10), std::vector{10});
    // One sample of 60 and 150 is left from before, joined by nine of 25 and 45: 285 / 10 gives 28
    // and 555 / 10 gives 55. The final number drops from 10 to 1 along with the samples at 150.
    EXPECT_EQ(host.net.LastBody(113, 28), Hex("19000000 1c000000 3c000000 2d000000 37000000 96000000 01000000"));
}

TEST_F(Connection, ALossAndTheReturnAreAnnounced)
{
    // The directory has to exist, or the missing file at the end would prove nothing.
    platform::MakeDirectory("Log");
    host.Raise(EVC_NETMSG, EV_NET_CONNECTION_LOST, 1);
    host.loginMgr.nDebugMode = 1;
    host.Raise(EVC_NETMSG, EV_NET_CONNECTION_LOST, 3);
    host.Raise(EVC_NETMSG, EV_NET_RECONNECTED);
    host.SetStateName(STATE_ACCOUNT_LOGIN);
    host.Raise(EVC_NETMSG, EV_NET_CONNECTION_LOST, 1);
    EXPECT_EQ(ui.boxes.back().strText, "断线自动重连成功");
    EXPECT_EQ(BoxKinds(), (std::vector{4, 15, 4}));
    EXPECT_FALSE(platform::PathExists("Log\\NetOnDisconnect.txt"));
}

TEST_F(Connection, DebugModeLogsEachLoss)
{
    platform::MakeDirectory("Log");
    clock.SetLocalTime({2024, 3, 4, 5, 6, 7});
    host.loginMgr.nDebugMode = 1;
    host.loginMgr.nAccountNumber = 42;
    // The logged text contains %s itself, so it must reach the file without being formatted a
    // second time.
    host.assertLog.Log("net", "%s", "100%s lost");
    host.Raise(EVC_NETMSG, EV_NET_CONNECTION_LOST, 1);
    host.bHasLoggers = false;
    // The clock has not moved, so this loss gets the same file name and is appended to the first
    // copy.
    host.Raise(EVC_NETMSG, EV_NET_CONNECTION_LOST, 1);

    const std::string strNotice = "20240304050607(内)|帐号：42:断线重连【网络遇到问题，正在重新连接】";
    EXPECT_EQ(FileText("Log\\NetOnDisconnect.txt"), strNotice + '\n' + strNotice + '\n');
    const std::string strCopy = FileText("Log\\20240304050607-Kivo42_MemLog.log");
    EXPECT_TRUE(strCopy.starts_with(strNotice + ", MemLog如下：\nnet: 100%s lost")) << strCopy;
    EXPECT_TRUE(strCopy.ends_with("：\nCLoginMgr Singleton not exist, No Log...\n")) << strCopy;
}

} // namespace
