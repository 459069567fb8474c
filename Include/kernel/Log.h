#pragma once

#include "kernel/Text.h"

#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <string>
#include <unordered_set>

// The base library's own diagnostics, apart from the host's logger. They go nowhere until a developer opens g_pLogFp or
// g_AssertStream, or sets g_bAssertMessageBox. Nothing here locks: log from the host's thread only.

inline constexpr size_t LOG_BUFFER_SIZE = 1024;

/// Formats into the buffer and always terminates it. Returns the length, or -1 when the text was cut.
PRINTF_FORMAT(3, 4) int32_t SafeSprintf(char* pBuffer, size_t nSize, const char* pszFormat, ...);
PRINTF_FORMAT(3, 0) int32_t SafeVsprintf(char* pBuffer, size_t nSize, const char* pszFormat, va_list args);

/// Logs each distinct text once. Returns 1 when the text was new, else 0.
PRINTF_FORMAT(1, 2) int32_t LogMessage(const char* pszFormat, ...);
PRINTF_FORMAT(1, 2) void LogMessageAlways(const char* pszFormat, ...);

/// Reports a failed assertion and returns 0: the caller goes on, and must stay safe. The source and the line are fixed
/// diagnostic codes, which do not follow the code when it moves.
int32_t AssertFailed(const char* pszExpression, const char* pszSource, int32_t nLine);

/// Returns the condition, having reported it when it is false.
inline bool Verify(bool bCondition, const char* pszExpression, const char* pszSource, int32_t nLine)
{
    if (!bCondition)
        AssertFailed(pszExpression, pszSource, nLine);
    return bCondition;
}

/// Builds g_AssertStream anew in its place, closed and without errors, and returns it.
std::ofstream* ResetAssertStream();

/// Marks an event, and any of its parameters, that a handler takes and ignores on purpose.
inline void Noop(const auto&... /*ignored*/) {}

/// Leaves a text in g_strProcessText, where a debugger or a dump shows it.
void SetProcessText(const char* pszText);

enum ConsoleMessageType : int32_t {
    CONSOLE_ERROR = 0,
    CONSOLE_SUCCESS = 1,
    CONSOLE_PLAIN = 2,
    CONSOLE_WARNING = 3,
    CONSOLE_DETAIL = 4,
};
void SetConsoleColor(int32_t nMessageType);

/// " | hh:mm:ss:mmm | " in local time, in a buffer that the next call overwrites.
const char* GetTimeStampText();

/// Remembers what was logged, and looks after the log file when the library loads and unloads.
class CLogFile {
public:
    CLogFile();
    ~CLogFile();
    CLogFile(const CLogFile&) = delete;
    CLogFile& operator=(const CLogFile&) = delete;

    bool IsLogged(std::string_view text) const { return m_Messages.contains(text); }
    void AddMessage(std::string_view text) { m_Messages.emplace(text); }

private:
    std::unordered_set<std::string, stTextHash, std::equal_to<>> m_Messages;
};

extern char g_szLogBuffer[LOG_BUFFER_SIZE];
extern bool g_bLogBufferUsed;
extern FILE* g_pLogFp;
extern const char* g_pszLogFileName;
extern CLogFile g_LogFile;
extern std::ofstream g_AssertStream;
extern bool g_bAssertMessageBox;
extern std::string g_strProcessText;
