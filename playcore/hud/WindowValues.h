#pragma once

class CGameHost;

/// Keeps a flag and a number with each plain window, which scripts and layout files set and scripts read back.
void RegisterWindowValueHooks(CGameHost& host);
