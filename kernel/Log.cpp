#include "kernel/Log.h"

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Time.h"
#include "platform/Window.h"

#include <fstream>

char g_szLogBuffer[LOG_BUFFER_SIZE];
bool g_bLogBufferUsed = false;
FILE* g_pLogFp = nullptr;
const char* g_pszLogFileName = "client.log";
bool g_bAssertMessageBox = false;

// Built before and destroyed after the modules' static objects, which may log and assert.
[[gnu::init_priority(102)]] CLogFile g_LogFile;
[[gnu::init_priority(102)]] std::ofstream g_AssertStream;
[[gnu::init_priority(102)]] std::string g_strProcessText;

namespace {

constexpr uint64_t MAX_LOG_FILE_SIZE = 0x100000;

void WriteLogLine(const char* pszText)
{
    if (!g_pLogFp)
        return;
    const platform::stLocalTime now = platform::LocalNow();
    std::fprintf(g_pLogFp, "[%d-%.2d-%.2d %.2d:%.2d:%.2d.%.3d]%s\n", now.nYear, now.nMonth, now.nDay, now.nHour,
                 now.nMinute, now.nSecond, now.nMillisecond, pszText);
    std::fflush(g_pLogFp);
}

void AskAboutAssertion(const char* pszExpression, const char* pszSource, int32_t nLine)
{
    char szText[256];
    SafeSprintf(szText, sizeof(szText),
                " expression: %s\n file: %s\n line: %d\n \"OK\" to debug(Only in debug mode), \"Cancel\" to continue.",
                pszExpression, pszSource, nLine);
    if (platform::ShowSystemBox(szText, "ASSERT", platform::BoxButtons::OkCancel))
        platform::BreakIntoDebugger();
    LogMessage("%s", szText);
}

platform::ConsoleColor ColorOf(int32_t nMessageType)
{
    using enum platform::ConsoleColor;
    constexpr platform::ConsoleColor BY_TYPE[] = {Red, Green, White, Yellow, Blue};
    return nMessageType >= CONSOLE_ERROR && nMessageType <= CONSOLE_DETAIL ? BY_TYPE[nMessageType] : White;
}

} // namespace

CLogFile::CLogFile()
{
    if (platform::FileSize(g_pszLogFileName).value_or(0) > MAX_LOG_FILE_SIZE)
        platform::RemoveFile(g_pszLogFileName);
    if (g_pLogFp)
        std::fputs("\n\n", g_pLogFp);
}

CLogFile::~CLogFile()
{
    if (g_pLogFp)
        std::fclose(g_pLogFp);
    g_pLogFp = nullptr;
}

int32_t SafeSprintf(char* pBuffer, size_t nSize, const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    const int32_t nLength = SafeVsprintf(pBuffer, nSize, pszFormat, args);
    va_end(args);
    return nLength;
}

int32_t SafeVsprintf(char* pBuffer, size_t nSize, const char* pszFormat, va_list args)
{
    if (!pBuffer || nSize == 0)
        return -1;
    const int nLength = std::vsnprintf(pBuffer, nSize, pszFormat, args);
    pBuffer[nSize - 1] = '\0';
    return nLength >= 0 && static_cast<size_t>(nLength) < nSize ? nLength : -1;
}

int32_t LogMessage(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    SafeVsprintf(g_szLogBuffer, sizeof(g_szLogBuffer), pszFormat, args);
    va_end(args);
    g_bLogBufferUsed = true;

    if (g_LogFile.IsLogged(g_szLogBuffer))
        return 0;
    g_LogFile.AddMessage(g_szLogBuffer);
    WriteLogLine(g_szLogBuffer);
    return 1;
}

void LogMessageAlways(const char* pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    SafeVsprintf(g_szLogBuffer, sizeof(g_szLogBuffer), pszFormat, args);
    va_end(args);
    WriteLogLine(g_szLogBuffer);
}

int32_t AssertFailed(const char* pszExpression, const char* pszSource, int32_t nLine)
{
    if (g_bAssertMessageBox)
        AskAboutAssertion(pszExpression, pszSource, nLine);
    else if (g_AssertStream.is_open()) // a closed stream is left untouched, so worker threads may assert, too
        g_AssertStream << "ASSERT Detected:\n  expression is: " << pszExpression << "\n  file = " << pszSource
                       << "\n  line=" << nLine << "\n\n"
                       << std::flush;
    return 0;
}

std::ofstream* ResetAssertStream()
{
    g_AssertStream = std::ofstream();
    return &g_AssertStream;
}

void SetProcessText(const char* pszText)
{
    g_strProcessText = OrEmpty(pszText);
}

void SetConsoleColor(int32_t nMessageType)
{
    platform::SetConsoleTextColor(ColorOf(nMessageType));
}

const char* GetTimeStampText()
{
    static char s_szText[260];
    const platform::stLocalTime now = platform::LocalNow();
    SafeSprintf(s_szText, sizeof(s_szText), " | %02d:%02d:%02d:%03d | ", now.nHour, now.nMinute, now.nSecond,
                now.nMillisecond);
    return s_szText;
}
