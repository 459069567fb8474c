#pragma once

#include "playcore/GameHost.h"

/// Hands the key to the capture of a hotkey, and answers the function keys.
int32_t OnKeyDown(CGameHost& host, const stEvent* pEvent);
