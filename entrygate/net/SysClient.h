#pragma once

// Requests to the net-bar privilege service. Each has a connection of its own, so any thread may make one. A connect,
// a send or a read waits for at most SYS_SOCKET_TIMEOUT seconds, 5 by default.

#include <cstdint>
#include <string>
#include <string_view>

/// The client's own results; any other is the server's.
enum SysResult : int32_t {
    SYS_BAD_CALL = -1,
    SYS_OK = 0,
    SYS_BAD_MAGIC = 1,
    SYS_BAD_TYPE = 2,
    SYS_BAD_OPERATION = 3,
    SYS_NOT_RECEIVED = 4,
    SYS_BODY_TOO_LONG = 5,
    SYS_REPLY_TOO_LONG = 6,
    SYS_NO_SERVER_LIST = 8,
    SYS_UNREACHABLE = 9,
    SYS_NOT_SENT = 10,
};

constexpr uint32_t SYS_MESSAGE_REQUEST = 1;

struct stSysReply {
    std::string strBody;
    uint32_t nValue = 0;
    std::string strError; ///< what went wrong on the way, in at most 255 characters
};

/// One encrypted exchange with the first server that can be reached. `nRoom` is the longest body that is wanted.
int32_t SysRequest(uint32_t nType, uint32_t nOperation, std::string_view body, size_t nRoom, stSysReply& reply);

/// Asks the gateway about an account at the machine with that dotted address. The room must be 97 or more.
int32_t SysQuery(uint32_t nOperation, uint32_t nAccount, const char* pszClientAddress, size_t nRoom, stSysReply& reply);
