#pragma once

#include "standin/host/Host.h"

/// Lays out a client that has package 1 (map 1) and lacks packages 2 (maps 21, 22) and 3 (map 31). The options file
/// lies beside the executable, so the caller says where that is.
void InstallReducedClient(CHost& host, const std::string& strOptionsPath, uint16_t nPort);
