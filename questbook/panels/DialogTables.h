#pragma once

// The tables from which the scripts lay out the task panel and the NPCs' task dialogs. Each function pushes one.

#include "questbook/texts/GoalLines.h"

class CHandInSlots;
struct lua_State;
struct stTaskListLine;

void PushTaskDetail(lua_State* L, CQuestBook& book, const CTask& task, int32_t nList, const stTaskListLine& line);
void PushAcceptDialog(lua_State* L, CQuestBook& book, const CTask& task);
void PushTaskDescription(lua_State* L, CQuestBook& book, const CTask& task);

/// Also tells the slots what the dialog asks for.
void PushSubmitDialog(lua_State* L, CQuestBook& book, const CTask& task, CHandInSlots& slots);

/// Its keys start at 0.
void PushLines(lua_State* L, const TextLines& lines);
