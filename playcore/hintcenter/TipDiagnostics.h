#pragma once

#include "playcore/hintcenter/TipRecord.h"

struct IChatMgr;

/// Tells a tester, in the chat window, about a tip that has no record or no text. The record may be null.
void ExplainMissingTip(IChatMgr& chat, const stTipRecord* pRecord, int32_t nTipId);
