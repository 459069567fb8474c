#pragma once

#include <cstdint>
#include <optional>
#include <string>

class CQuestBook;

/// Where this run of a practice or random-entrance task leads; nothing for another task, or when a name is unknown.
std::optional<std::string> GetRunDataText(CQuestBook& book, int32_t nTaskId);

/// Null unless it is a practice task.
const char* GetPracticeHint(CQuestBook& book, int32_t nTaskId);

bool IsRandomEntranceTask(CQuestBook& book, int32_t nTaskId);
