#include "standin/world/GameServer.h"

#include "kernel/Wire.h"
#include "modules/Send.h"
#include "standin/host/Host.h"

namespace {

constexpr int16_t NAME_TAKEN = 21223;

std::string NameAt(const CBytes& request, size_t nOffset)
{
    const auto first = request.begin() + static_cast<ptrdiff_t>(nOffset);
    return {first, std::find(first, first + 32, 0)};
}

} // namespace

CGameServer::CGameServer(CHost& host) : m_Host(host)
{
    host.net.onSent = [this](const stSentMessage& message) { Receive(message.nMsgId, message.buffer); };
    host.loginNet.onLogin = [this] { Receive(MSG_LOGIN, m_Host.loginNet.loginRequest); };
    host.loginNet.onConnect = [this] {
        m_OnTheWay.emplace_back([this] { m_Host.Raise(EVC_NETMSG, EV_NET_CONNECTED, ++m_nSessions); });
    };

    Answer(MSG_LOGIN, [this](const CBytes&) { Reply(MSG_LOGIN, LoginReply(roles)); });
    Answer(MSG_CHECK_NAME, [this](const CBytes& request) {
        Reply(MSG_CHECK_NAME, CodeReply(IsNameTaken(NameAt(request, 0)) ? NAME_TAKEN : 0));
    });
    Answer(MSG_CREATE_ROLE, [this](const CBytes& request) { CreateRole(request); });
    Answer(MSG_ENTER_WORLD, [this](const CBytes& request) { EnterWorld(request); });
    for (const int32_t nMsgId : {MSG_LOGOUT, MSG_BACK_TO_ROLES})
        Answer(nMsgId, [this, nMsgId](const CBytes&) { Reply(nMsgId, CodeReply(0)); });
}

CGameServer::~CGameServer()
{
    m_Host.net.onSent = nullptr;
    m_Host.loginNet.onLogin = m_Host.loginNet.onConnect = nullptr;
}

void CGameServer::Reply(int32_t nMsgId, CBytes body)
{
    m_OnTheWay.emplace_back([this, nMsgId, body = std::move(body)] { m_Host.Deliver(nMsgId, body); });
}

void CGameServer::DeliverReplies()
{
    for (const auto& arrive : std::exchange(m_OnTheWay, {}))
        arrive();
}

void CGameServer::Receive(int32_t nMsgId, const CBytes& request)
{
    if (const Handler handler = LookupOr(m_Handlers, nMsgId))
        handler(request);
}

bool CGameServer::IsNameTaken(const std::string& name) const
{
    return std::ranges::count(roles, name, &stSampleRole::name) != 0;
}

void CGameServer::CreateRole(const CBytes& request)
{
    const stSampleRole role{.name = NameAt(request, 8),
                            .nIdLow = static_cast<uint32_t>(roles.size() + 1),
                            .nHomeZone = ReadLE<int8_t>(&request[3]),
                            .nJob = ReadLE<int8_t>(&request[1]),
                            .nSex = ReadLE<int8_t>(&request[0]),
                            .nLookValue = ReadLE<int32_t>(&request[4])};
    if (IsNameTaken(role.name))
        return Reply(MSG_CREATE_ROLE, CodeReply(NAME_TAKEN));
    roles.push_back(role);
    Reply(MSG_CREATE_ROLE, CBytes().I16(0).Raw(RoleEntry(role)));
}

void CGameServer::EnterWorld(const CBytes& request)
{
    const auto role = std::ranges::find(roles, ReadLE<uint32_t>(request.data()), &stSampleRole::nIdLow);
    if (role == roles.end())
        return;
    // The host's actor module would build the main actor from the reply.
    if (!m_Host.actors.GetMainActor())
        m_Host.actors.AddHero(role->name.c_str(), role->nLevel);
    Reply(MSG_ENTER_WORLD, EnterWorldReply(role->nMapId));
}
