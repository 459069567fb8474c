#pragma once

// What the royal cards promise.

#include "questbook/activities/RoyalCache.h"

#include <span>
#include <string>

class CQuestBook;

constexpr int32_t ROYAL_TASK_ID = 1234;

/// Puts an item of its reward on each card that is face up.
void ShowCardItems(CQuestBook& book, std::span<const stRoyalCard> cards);

/// Lists a card's reward items beside the board, and gives the rest of its reward as the inside of a Lua string.
std::string ShowCardReward(CQuestBook& book, int32_t nKey);
