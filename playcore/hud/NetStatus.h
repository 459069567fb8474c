#pragma once

class CGameHost;

/// The tooltip that tells the server, the delay and the frame rate.
void RegisterNetStatusHook(CGameHost& host);
