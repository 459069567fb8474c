#pragma once

#include "standin/world/LoginWorld.h"

#include <functional>
#include <map>
#include <utility>

/// The far end of "NetEngine" and of the login network module: one account, its roles, and the way in and out.
/// It is silent on every other message until it is taught an answer:
///
///     server.Answer(MSG_TASK, [&](const CBytes& request) { server.Reply(MSG_TASK, FullState()); });
class CGameServer {
public:
    using Handler = std::function<void(const CBytes& request)>;

    std::vector<stSampleRole> roles;

    explicit CGameServer(CHost& host);
    ~CGameServer();
    CGameServer(const CGameServer&) = delete;
    CGameServer& operator=(const CGameServer&) = delete;

    /// Replaces the handler of that message, and gives the one before, which may be empty.
    Handler Answer(int32_t nMsgId, Handler handler) { return std::exchange(m_Handlers[nMsgId], std::move(handler)); }
    void Reply(int32_t nMsgId, CBytes body);
    /// What has been replied so far arrives now, in order.
    void DeliverReplies();

private:
    void Receive(int32_t nMsgId, const CBytes& request);
    bool IsNameTaken(const std::string& name) const;
    void CreateRole(const CBytes& request);
    void EnterWorld(const CBytes& request);

    CHost& m_Host;
    std::map<int32_t, Handler> m_Handlers;
    std::vector<std::function<void()>> m_OnTheWay;
    int32_t m_nSessions = 0;
};
