#pragma once

#include "modules/ILoginMgr.h"

#include <cstring>
#include <type_traits>

/// The game server's messages. A reply comes as event EVC_NETMSG with the same number.
enum EMessage : int32_t {
    MSG_LOGIN = 1,
    MSG_LOGOUT = 2,
    MSG_ENTER_WORLD = 3,
    MSG_BACK_TO_ROLES = 4,
    MSG_CREATE_ROLE = 5,
    MSG_DELETE_ROLE = 6,
    MSG_GM_COMMAND = 10,
    MSG_SPEND_POINTS = 11,
    MSG_MOVE = 12,
    MSG_ROLE_OPERATION = 15,
    MSG_ACTOR_APPEARS = 16,
    MSG_ACTOR_LEAVES = 17,
    MSG_CHANGE_MAP = 19,
    MSG_TASK = 30,
    MSG_REQUEST_LIST = 31,
    MSG_NOTICE = 32,
    MSG_CHECK_NAME = 38,
    MSG_INSTANCE = 43,
    MSG_CLIENT_RECORD = 44,
    MSG_HEALTH_SYNC = 82,
    MSG_KEEP_ALIVE = 100,
    MSG_ENTER_SERVER = 102,
    MSG_TIME = 104,
    MSG_GIFTS = 106,
    MSG_ZONE_JUMP = 107,
    MSG_REENTER_MAP = 110,
    MSG_QUESTION = 111,
    MSG_ACTIVITY = 112,
    MSG_PERFORMANCE = 113,
    MSG_ENTRY_QUEUE = 115,
    MSG_LOGIN_NOTICE = 116,
    MSG_SERVER_SWITCH = 124,
    MSG_READY_MAPS = 159,
};

/// Writes a packed body over the start of the send buffer and sends it. False without the login manager, or when
/// the network refuses.
template <class TBody>
bool SendBody(ILoginMgr* pLoginMgr, int32_t nMsgId, const TBody& body)
{
    static_assert(std::is_trivially_copyable_v<TBody> && alignof(TBody) == 1 && sizeof(TBody) <= SEND_BUFFER_SIZE);
    if (!pLoginMgr)
        return false;
    std::memcpy(pLoginMgr->GetSendBuffer(), &body, sizeof(body));
    return pLoginMgr->SendMsg({nMsgId}) == 0;
}

/// SendBody for the messages that the server reads beyond the body: the rest of the buffer goes out as zeros.
template <class TBody>
bool SendBodyPadded(ILoginMgr* pLoginMgr, int32_t nMsgId, const TBody& body)
{
    if (pLoginMgr)
        std::memset(pLoginMgr->GetSendBuffer(), 0, SEND_BUFFER_SIZE);
    return SendBody(pLoginMgr, nMsgId, body);
}

/// What the send buffer holds now, to begin a body with when some of its fields are left as they are.
template <class TBody>
TBody BufferedBody(ILoginMgr* pLoginMgr)
{
    TBody body{};
    if (pLoginMgr)
        std::memcpy(static_cast<void*>(&body), pLoginMgr->GetSendBuffer(), sizeof(body));
    return body;
}
