#pragma once

// What the links of the trace list do.

#include "host/UiHooks.h"

class CQuestBook;
class CTraceHeader;

/// A click on a task's title opens a tip with its goal.
void OnLinkClicked(CQuestBook& book, const stLinkRecord& link);

/// True when the link has a tip, which is then shown at the cursor.
bool OnLinkHovered(CQuestBook& book, const CTraceHeader& header, const stLinkRecord& link);
