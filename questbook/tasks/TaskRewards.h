#pragma once

#include "questbook/tasks/TaskRows.h"

#include <vector>

class CQuestBook;
class CTask;

/// What the player gets for this run of the task, as far as the client can tell.
std::vector<stReward> CollectTaskRewards(CQuestBook& book, const CTask& task);
