#pragma once

#include "fuzz/support/FuzzSession.h"

/// Asks QuestBook one of the questions that other modules ask, about a task or NPC from the input, and reads what it
/// gives back.
void AskQuestBook(CFuzzSession& session);
