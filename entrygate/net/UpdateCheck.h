#pragma once

#include "entrygate/net/Proxy.h"
#include "entrygate/net/UpdateConfig.h"
#include "entrygate/net/UpdateInfo.h"

/// Asks the servers of "update.cfg", through the proxy of "proxy.cfg", until one answers: UPDATE_OK or UPDATE_FAILED.
/// The value is the game server's reason for refusing this client. Blocks for up to five passes over the servers,
/// with four seconds between attempts.
int32_t QueryUpdateServer(int32_t nValue, StepLimit limit = DEFAULT_STEP_LIMIT);

/// The answer to the last query; zeros when it failed.
const stUpdateInfo& GetUpdateInfo();
/// Whether that answer offers a version above the one in "update.cfg".
bool IsNewerVersionOffered();

/// The game executable's file version a.b.c.d as ((a * 100 + b) * 1000 + c) * 1000 + d; 0 when it has none.
uint32_t FileVersionNumber();
