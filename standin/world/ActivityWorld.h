#pragma once

// The design tables of the activities, and the server's side of their messages.

#include "standin/host/Host.h"

struct stSampleActivity {
    int16_t nId; ///< its key is a hundred times this
    int16_t nStart;
    int16_t nEnd;
    const char* pszName = "";
    const char* pszWeekdays = "";
    const char* pszMonths = "";
    const char* pszDays = "";
    int16_t nMinLevel = 1;
    uint8_t nCategory = 1;
    const char* pszHint = "";
};

/// The rows must be added before QuestBook starts.
namespace activityworld {

constexpr int32_t ROYAL_TASK = 1234;
constexpr int32_t GOLD_CARD = 71;  ///< a variant of the royal task, of grade 12
constexpr int32_t PLAIN_CARD = 72; ///< of grade 9
constexpr int32_t PILL = 22000001;

void AddActivity(CHost& host, const stSampleActivity& activity);
void AddProgressRow(CHost& host, uint8_t nKey, std::string_view name, int8_t nMaxCount, uint8_t nStepSize);
void AddValueRow(CHost& host, uint8_t nOrder, int16_t nId, std::string_view name);

/// The royal task, which may be taken twice a day. The experience base is 100 times the level.
void AddRoyalTask(CHost& host);

/// Pictures of 24 frames, and twelve prizes called "奖品" and their slot. The grand prize of the single draw is in slot
/// 5, and that of the five-fold draw in slot 6.
void AddRoulette(CHost& host);

/// Message 112, at its full length.
CBytes Reply(uint8_t nKind, const CBytes& data, int16_t nResult = 0);
CBytes Drawn(uint8_t nOperation, uint8_t nSlot, int32_t nDrawsLeft);

/// Message 15, from its entry count on.
CBytes ProgressReply(const CBytes& data, int16_t nResult = 0);

} // namespace activityworld
