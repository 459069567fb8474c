#pragma once

class CQuestBook;

/// From now on the player is told of every task's progress and completion.
void RegisterTaskNotices(CQuestBook& book);
