#pragma once

#include "host/IKernel.h"
#include "standin/host/Recording.h"

#include <string>

class CLogger final : public ILogger {
public:
    /// "channel: text" from Log, and "level source(line): text" from LogLevel.
    TRecord<std::string> lines;

    const char* GetText() override;
    void Log(const char* pszChannel, const char* pszFormat, ...) override;
    void LogLevel(int32_t nLevel, const char* pszSource, int32_t nLine, const char* pszFormat, ...) override;

private:
    std::string m_strText;
};
