#pragma once

// The privilege service's servers: one table for the process, which any thread may use.

#include "platform/Socket.h"

#include <string>
#include <vector>

constexpr int32_t SYS_BAD_SERVER_INDEX = 1;
constexpr int32_t SYS_BAD_SERVER_FILE = -2;

/// The first ten pairs of an address and a port. False, with those before it, at a pair without a port.
bool ParseServerList(std::string_view text, std::vector<platform::stEndpoint>& servers);

/// Copies the table out, reading "sys_svr.conf" first unless the table is loaded. 0 or SYS_BAD_SERVER_FILE.
int32_t LoadServerList(std::vector<platform::stEndpoint>& servers, std::string& error);

/// Sets one of the ten entries, and from then on the table counts as loaded. 0 or SYS_BAD_SERVER_INDEX.
int32_t AddServer(const std::string& address, uint16_t nPort, int32_t nIndex);
