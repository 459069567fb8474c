#pragma once

#include "host/NpcDialog.h"

#include <string_view>

/// The dialog's next entry, or null when it is full or its count cannot be.
stNpcDialogEntry* AddEntry(stNpcDialog& dialog, int32_t nParentId, int32_t nId);

/// Null when there is none.
stNpcDialogEntry* FindEntryById(stNpcDialog& dialog, int32_t nId);

/// Makes the entry carry out a command on the task.
void LinkToTask(stNpcDialogEntry& entry, ETaskCommand eCommand, const stTaskDescRow& row);

void AppendRewardText(stNpcDialogEntry& entry, std::string_view text);

/// Lists the row's rewards on the entry's page.
void AppendRewardSummary(const stTaskDescRow& row, stNpcDialogEntry& entry);
