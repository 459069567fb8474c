#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// The gateway's word on a player in an internet café. Zeros when there is none, or it cannot be read.
struct stNetBarAnswer {
    int32_t nResult = 0; ///< of SysQuery; when not 0, the error text may say more
    std::string strError;
    uint32_t nAccount = 0;
    uint32_t nClientAddress = 0;
    uint32_t nTime = 0;
    uint8_t nLevel = 0; ///< as the gateway sent it
};

/// Blocks while it asks. An empty address stands for this machine's first one.
stNetBarAnswer AskNetBarGateway(uint32_t nAccount, std::string clientAddress);

/// Every two characters, and a last single one, as a hexadecimal number; what is none gives 0.
std::string HexToBytes(std::string_view text);
