#pragma once

#include "standin/host/Bytes.h"
#include "standin/peers/LoopbackServer.h"

/// The net-bar privilege gateway, with the default keys: it gives every account one level.
class CPrivilegeGateway {
public:
    explicit CPrivilegeGateway(uint8_t nLevel, uint16_t nPort = 0);

    platform::stEndpoint Endpoint() const { return m_Server.Endpoint(); }
    /// Names this gateway in a "sys_svr.conf", and that in the environment. The client reads it before its first query.
    void Install() const;

    /// Each request's plain text: 28 bytes of head, the account number, the client's address.
    TPeerLog<CBytes> requests;

private:
    void Serve(platform::CSocket& client);

    uint8_t m_nLevel;
    CLoopbackServer m_Server;
};

/// A reply as it travels, from its plain text: the length and the cipher text.
CBytes GatewayMessage(const CBytes& plain);
/// The plain text of a successful reply to operation 100 that carries this answer, enciphered and in hexadecimal.
CBytes GatewayReply(const CBytes& answer);
