#pragma once

#include "playcore/GameHost.h"

// Tells the player that the connection has dropped or come back. The host does the reconnecting.

int32_t OnConnectionLost(CGameHost& host, const stEvent* pEvent);
int32_t OnReconnected(CGameHost& host, const stEvent* pEvent);
