#pragma once

#include "kernel/Wire.h"

#include <cstdint>
#include <span>
#include <string>

#pragma pack(push, 1)
struct stArborServer {
    char szAddress[64];
    char szName[64];
    int32_t nPort;
    int32_t nZoneWord;
    int32_t nAddressListLength;
    char szAddressList[256]; ///< of the form that SelectServerAddress reads
};

/// What the launcher hands over. The SDK and the host's login network module know it by these offsets.
/// Its counts may lie and its texts may lack a terminator.
struct stArborLoginData {
    int32_t nState; ///< not 0 once the login network module has taken the block
    int32_t nServerCount;
    int32_t nChosenServer; ///< from 1
    char szWorld[64];
    uint8_t reservedAfterWorld[196];
    stArborServer aServers[128];
    uint8_t reservedAfterServers[24];
    int32_t nAccount;
    uint8_t abSessionKey[16];
    uint8_t reservedAfterSessionKey[28];
    uint8_t nTicketLength;
    uint8_t abTicket[128];
    uint8_t reservedAfterTicket[129];
    uint8_t nSignatureLength;
    uint8_t abSignature[128];
    uint8_t reservedAtEnd[605];

    std::span<const stArborServer> Servers() const { return Counted(aServers, nServerCount); }
};
#pragma pack(pop)
static_assert(offsetof(stArborServer, szName) == 64 && offsetof(stArborServer, nPort) == 128);
static_assert(offsetof(stArborServer, nZoneWord) == 132 && offsetof(stArborServer, nAddressListLength) == 136);
static_assert(offsetof(stArborServer, szAddressList) == 140 && sizeof(stArborServer) == 396);
static_assert(offsetof(stArborLoginData, nServerCount) == 4 && offsetof(stArborLoginData, nChosenServer) == 8);
static_assert(offsetof(stArborLoginData, szWorld) == 12 && offsetof(stArborLoginData, aServers) == 272);
static_assert(offsetof(stArborLoginData, nAccount) == 50984 && offsetof(stArborLoginData, abSessionKey) == 50988);
static_assert(offsetof(stArborLoginData, nTicketLength) == 51032 && offsetof(stArborLoginData, abTicket) == 51033);
static_assert(offsetof(stArborLoginData, nSignatureLength) == 51290 &&
              offsetof(stArborLoginData, abSignature) == 51291);
static_assert(sizeof(stArborLoginData) == 52024);

struct stServerAddress {
    std::string strHost;
    int32_t nPort;
};

/// The choice from the server's address list, or else its own address and port. May ask a name server.
stServerAddress ChooseAddress(const stArborServer& server);
