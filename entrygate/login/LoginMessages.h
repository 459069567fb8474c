#pragma once

// What travels between the client and the servers on the way into the world and out of it.

#include "modules/ILoginMgr.h"
#include "modules/RoleInfo.h"
#include "platform/Socket.h"

#include <cstddef>
#include <cstdint>

constexpr int32_t MAX_ROLES = 12;

/// The code that each of these replies begins with.
enum EReplyCode : int32_t {
    REPLY_OK = 0,
    REPLY_SERVER_FULL = 1021,
    REPLY_NAME_IN_USE = 1033,
    REPLY_STILL_ONLINE = 1035,
    REPLY_ENTER_AGAIN = 1037,
    REPLY_ROLE_BANNED = 21219,
    REPLY_ACCOUNT_BANNED = 21220,
    REPLY_ROLE_LOCKED = 21221,
    REPLY_ACCOUNT_LOCKED = 21222,
    REPLY_NAME_TAKEN = 21223,
    REPLY_TOO_MANY_ROLES = 21224,
    REPLY_CREATION_CLOSED = 21225,
    REPLY_LOGGED_IN_ELSEWHERE = 21226,
    REPLY_ROLE_KICKED = 21227,
    REPLY_NAME_FORBIDDEN = 21228,
    REPLY_SERVER_CLOSED = 21229,
    REPLY_WRONG_VERSION = 21230,
    REPLY_NAME_RESERVED = 21232,
    REPLY_ROLE_LEADS_GUILD = 21237,
    REPLY_MAINTENANCE = 21238,
    REPLY_DATA_REJECTED = 21239,
    REPLY_SPEED_REJECTED = 21240,
    REPLY_KICKED = 21241,
    REPLY_SERVER_TEXT = 21245,
};

enum EZoneJump : uint8_t {
    ZONE_JUMP_GO = 1,
    ZONE_JUMP_QUEUED = 2,
    ZONE_JUMP_WAIT_SEAT = 3,
    ZONE_JUMP_CANCEL = 4,
    ZONE_JUMP_EXECUTE = 5,
    ZONE_JUMP_QUERY_SEAT = 6,
};

#pragma pack(push, 1)

struct stReplyHead {
    int16_t nCode;
};

/// The replies to messages 2 and 4.
struct stLogoutReply {
    int16_t nCode;
    char szText[256]; ///< for REPLY_SERVER_TEXT
};

struct stRoleItem {
    uint8_t reserved[8];
    uint32_t nItemId;
    uint8_t reserved2[17];
    int8_t nValue;
    uint8_t reserved3[156];
    uint8_t bWearsOut;
    int32_t nUsesLeft;
    uint8_t reserved4[128];
};
static_assert(sizeof(stRoleItem) == 319);

struct stRoleEntry {
    char szName[32];
    uint32_t nIdLow;
    uint32_t nIdHigh;
    uint32_t nServerValue;
    int8_t nHomeZone;
    int8_t nZone;
    int16_t nLevel;
    int8_t nJob;
    int8_t nSex;
    uint8_t reserved;
    int32_t nLookValue;
    int32_t nItemCount;
    stRoleItem aItems[ROLE_EQUIP_SLOTS];
    int16_t nWearRating;
    uint8_t reserved2[2];
    int32_t nLastLogin;
    int32_t nPower;
    uint8_t reserved3[10];
    int16_t nMapId;
    int8_t nCostume;
    uint8_t nGmLevel;
};
static_assert(offsetof(stRoleEntry, aItems) + offsetof(stRoleItem, nItemId) == 67);
static_assert(offsetof(stRoleEntry, nWearRating) == 6120 && sizeof(stRoleEntry) == 6146);

/// When and from where the account logs in. Times are seconds since 1970, or 0.
struct stLoginHistory {
    uint32_t nLastTime;
    platform::Ipv4 nLastAddress;
    uint8_t reserved[24];
    platform::Ipv4 nThisAddress;
    uint32_t nThisTime;
};

struct stRoleListBlock {
    int16_t nCount;
    stRoleEntry aRoles[MAX_ROLES];
    uint8_t nAccountFlag;
    stLoginHistory history;
};
static_assert(offsetof(stRoleListBlock, history) == 73755 && sizeof(stRoleListBlock) == 73795);

/// A refusal for a time, or with a reason: replies 1 and 3.
struct stBanReply {
    int16_t nCode;
    int32_t nSeconds;
    uint8_t nReason;
};

struct stLockReply {
    int16_t nCode;
    int32_t reserved;
    char szReason[255];
};

struct stVersionReply {
    int16_t nCode;
    uint16_t nServerVersion;
    uint8_t reserved[4096];
    uint8_t nUpdateReason;
};
static_assert(offsetof(stVersionReply, nUpdateReason) == 4100);

/// Reply 1, unless its code makes it one of the three above.
struct stLoginReply {
    int16_t nCode;
    stRoleListBlock roles;
    char szText[256];
};
static_assert(offsetof(stLoginReply, szText) == 73797);

struct stLoginRequest {
    int32_t nAccount;
    uint8_t reserved[378];
};
static_assert(sizeof(stLoginRequest) == ACCOUNT_BLOCK_SIZE);

struct stLoginExtra {
    int32_t reserved[2];
    uint8_t nClientKind;
    char szClientName[53];
};
static_assert(sizeof(stLoginExtra) == 62);

struct stEnterWorldBody {
    uint32_t nIdLow;
    uint32_t nIdHigh;
    int32_t nEntryKey;
    uint8_t nNetBarLevel;
    uint8_t nQuality;
};

/// Reply 102: where the role's game server is. It has an address in each of two carriers' networks.
struct stEnterServerReply {
    int16_t nCode;
    uint8_t abTicket[72];
    platform::Ipv4 nAddress;
    uint16_t nPort;
    uint8_t bByName;
    char szHostName[48];
    char szFirstAddress[48];
    char szSecondAddress[48];
};
static_assert(offsetof(stEnterServerReply, nAddress) == 74 && offsetof(stEnterServerReply, szSecondAddress) == 177);

struct stZoneJumpBody {
    uint8_t nOperation; ///< EZoneJump
    uint8_t nZone;
};

struct stZoneJumpReply {
    int32_t nTipId; ///< not 0: refused
    uint8_t nType;  ///< EZoneJump
    uint8_t nZone;
    uint16_t nPlace;
};

struct stNoticeReply {
    int32_t bMustRegister;
};

#pragma pack(pop)
