#pragma once

// The texts of the three lists of tasks: the log, the trace list beside the world, and the tasks on offer.

#include "kernel/Scramble.h"
#include "questbook/texts/GoalLines.h"

/// The label of a complete task ends in this, and the label of a failed task begins with that.
constexpr const char* COMPLETE_SUFFIX = SCRAMBLED("（完成）");
constexpr const char* FAILED_PREFIX = SCRAMBLED("/C30");

/// The key of the link on a task's title in the trace list; its value is the task's id.
constexpr const char* TASK_LINK_KEY = SCRAMBLED("task");

constexpr int32_t NO_LEVEL_FILTER = -1;

enum ETaskCategory : int32_t { CATEGORY_STORY = 1, CATEGORY_SIDE = 2, CATEGORY_OTHER = 3 };

struct stAcceptableText {
    std::string strText;
    int32_t nCount = 0; ///< also of the tasks for which the text had no room
};

/// The task's line in the log.
std::string FormatTaskLineText(CQuestBook& book, const CTask& task);

/// The title and the goals of each task in the log.
void AppendTraceLines(CQuestBook& book, TextLines& lines);

/// The tasks of an ETaskCategory that NPCs offer, from a level on.
stAcceptableText BuildAcceptableText(CQuestBook& book, int32_t nCategory, int32_t nMinLevel);
