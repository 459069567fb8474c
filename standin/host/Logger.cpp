/*
 * Keeps each log call as one line of text while recording is on, and joins the lines when GetText
 * asks.
 */
#include "standin/host/Logger.h"

#include "kernel/Text.h"

// The pointer holds until the next GetText, which rebuilds the same string.
const char* CLogger::GetText()
{
    m_strText.clear();
    for (const std::string& line : lines)
        m_strText += line + '\n';
    return m_strText.c_str();
}

void CLogger::Log(const char* pszChannel, const char* pszFormat, ...)
{
    // Add would drop the line anyway; leaving here also saves the formatting.
    if (!CRecording::IsOn())
        return;
    va_list args;
    va_start(args, pszFormat);
    lines.Add(std::string(pszChannel) + ": " + FormatV(pszFormat, args));
    va_end(args);
}

void CLogger::LogLevel(int32_t nLevel, const char* pszSource, int32_t nLine, const char* pszFormat, ...)
{
    if (!CRecording::IsOn())
        return;
    va_list args;
    va_start(args, pszFormat);
    lines.Add(std::to_string(nLevel) + ' ' + pszSource + '(' + std::to_string(nLine) +
              "): " + FormatV(pszFormat, args));
    va_end(args);
}
