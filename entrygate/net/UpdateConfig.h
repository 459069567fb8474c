#pragma once

#include "platform/Socket.h"

#include <string>
#include <string_view>
#include <vector>

constexpr int32_t UPDATE_OK = 1;
constexpr int32_t UPDATE_FAILED = -1;

/// "update.cfg".
struct stUpdateConfig {
    std::string strVersion; ///< as the file has it; empty when it has none
    uint32_t nVersion = 0;
    uint16_t nPort = 0;
    std::vector<std::string> servers; ///< "host" or "host:port", shuffled to spread the clients over them
};

/// Fails when the file cannot be opened or names no server; the version is filled all the same.
int32_t LoadUpdateConfig(stUpdateConfig& config);

/// "a.b.c.d" with a in the highest byte.
uint32_t ParseVersion(std::string_view text);

/// Reads "host" or "host:port" into the endpoint, which keeps its port when the text has none.
int32_t ResolveHostPort(std::string_view text, platform::stEndpoint& endpoint);
