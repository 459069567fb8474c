#pragma once

#include "standin/host/Host.h"

/// A row of the tip table, as a designer would fill it in.
struct stSampleTip {
    int32_t nId;
    int8_t nRoute;
    std::string strText;
    uint16_t nDisplaySeconds = 0;
    int32_t nSoundId = 0;
    uint8_t nChatFlag = 0;
    const char* pszBoxStyle = nullptr;
};

void AddTip(CHost& host, const stSampleTip& tip);

/// The tips that the four libraries and the sample server raise.
void AddSampleTips(CHost& host);

/// Reminder pages for the levels 10, 20 and 30, with the items that they show. Level 25 is for job 2 only.
void AddLevelReminders(CHost& host);

/// The body of message 32.
CBytes NoticeBody(int32_t nTipId, std::string_view text);
