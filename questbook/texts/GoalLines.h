#pragma once

#include "questbook/texts/TaskResMgr.h"

#include <string>
#include <vector>

using TextLines = std::vector<std::string>;

enum class EGoalStyle { Dialog, Trace };

/// A line for each objective that can be put into words, with the player's progress.
TextLines BuildObjectiveLines(CQuestBook& book, const CTask& task, EGoalStyle eStyle);

/// A template of the variant that the server chose for the task; its task placeholders are still to be expanded.
std::string ServerTextOf(CQuestBook& book, const CTask& task, ETextColumn eColumn);

/// The zone that a border task leads into.
std::string_view BorderZoneOf(CQuestBook& book, const CTask& task);
