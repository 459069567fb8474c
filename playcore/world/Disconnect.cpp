/*
 * Turns the host's connection events into message boxes and, in debug mode, into log files.
 * OnConnectionLost picks its box by the event's reason, and OnReconnected reports the recovery.
 * Both return EVENT_CONTINUE whatever happens.
 */
#include "playcore/world/Disconnect.h"

#include "kernel/Text.h"
#include "platform/Files.h"
#include "platform/Time.h"

namespace {

/// The server has closed the connection, so there will be no reconnecting.
constexpr int32_t REASON_CLOSED_BY_SERVER = 3;

// Appending keeps earlier lines; if the file can't be opened, the text is dropped silently.
void AppendLine(const std::string& strPath, const std::string& strText)
{
    if (const platform::FilePtr pFile = platform::OpenFile(strPath, "a"))
        std::fprintf(pFile.get(), "%s\n", strText.c_str());
}

std::string MemoryLogOf(IKernel& kernel)
{
    ILogger* pLogger = kernel.GetAssertLogger();
    return std::string(pLogger ? OrEmpty(pLogger->GetText()) : "CLoginMgr Singleton not exist, No Log...");
}

void WriteDisconnectLogs(IKernel& kernel, uint32_t nAccount)
{
    const platform::stLocalTime now = platform::LocalNow();
    // Fixed widths after the year keep the stamps in order of time when sorted as text.
    const std::string strStamp =
        Format("%d%02d%02d%02d%02d%02d", now.nYear, now.nMonth, now.nDay, now.nHour, now.nMinute, now.nSecond);
    const std::string strNotice =
        strStamp + "(内)|帐号：" + std::to_string(nAccount) + ":断线重连【网络遇到问题，正在重新连接】";
    // The shared file gets just the notice, while the account's own file, named by the second,
    // gets the memory log too.
    AppendLine(".\\Log\\NetOnDisconnect.txt", strNotice);
    AppendLine(".\\Log\\" + strStamp + Format("-Kivo%u_MemLog.log", nAccount),
               strNotice + ", MemLog如下：\n" + MemoryLogOf(kernel));
}

} // namespace

int32_t OnConnectionLost(CGameHost& host, const stEvent* pEvent)
{
    // During the account login the UI counts as missing, so a drop there shows no box and writes
    // no log.
    IGameUI* pUI = host.module.IsInState(STATE_ACCOUNT_LOGIN) ? nullptr : host.module.FindModule<IGameUI>();
    if (!pUI)
        return EVENT_CONTINUE;
    if (IntParam(pEvent, 0) == REASON_CLOSED_BY_SERVER) {
        pUI->ShowMessageBox(Unscramble(SCRAMBLED("与服务器的连接已断开，请重新登录。")),
                            Unscramble(SCRAMBLED("连接断开")), BOX_SESSION_ENDED);
        return EVENT_CONTINUE;
    }
    if (host.pLoginMgr && host.pLoginMgr->GetDebugMode(false) > 0)
        WriteDisconnectLogs(*host.module.GetHost(), host.pLoginMgr->GetAccountNumber());
    pUI->ShowMessageBox(Unscramble(SCRAMBLED("网络遇到问题，正在重新连接……")), Unscramble(SCRAMBLED("断线重连")),
                        BOX_NOTICE);
    return EVENT_CONTINUE;
}

int32_t OnReconnected(CGameHost& host, const stEvent*)
{
    if (auto* pUI = host.module.FindModule<IGameUI>())
        pUI->ShowMessageBox("断线自动重连成功", BOX_CAPTION, BOX_NOTICE);
    return EVENT_CONTINUE;
}
