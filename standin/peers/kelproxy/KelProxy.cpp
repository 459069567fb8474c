// The launcher SDK that answers field by field.

#include "standin/peers/QuayBase.h"

#include <cstring>

using namespace Arbor;

namespace {

/// A text that fills the room gets no terminator.
bool Give(const std::u16string& text, char16_t* pBuffer, int32_t* pnLength)
{
    *pnLength = static_cast<int32_t>((text + u'\0').copy(pBuffer, *pnLength));
    return true;
}

struct CProxyQuay final : CQuayBase {
    using CQuayBase::CQuayBase;

    const stLauncherServer& Server(int32_t nServer) const { return m_Session.servers.at(nServer - 1); }

    bool GetNumber(LoginQuery nId, int32_t* pnValue) override
    {
        if (nId == LOGIN_SERVER_COUNT)
            *pnValue = static_cast<int32_t>(m_Session.servers.size());
        else
            *pnValue = nId == LOGIN_ACCOUNT ? m_Session.nAccount : m_Session.nChosenServer;
        return nId != m_Session.nFailingQuery;
    }

    /// Every byte of a credential is the id of its query.
    bool GetBytes(LoginQuery nId, uint8_t* pBuffer, int32_t* pnLength) override
    {
        std::memset(pBuffer, nId, *pnLength);
        return nId != m_Session.nFailingQuery;
    }

    bool GetText(LoginQuery nId, char16_t* pBuffer, int32_t* pnLength) override
    {
        return nId != m_Session.nFailingQuery && Give(m_Session.strWorld, pBuffer, pnLength);
    }

    bool GetServerBytes(ServerQuery, uint8_t* pBuffer, int32_t* pnLength, int32_t nServer) override
    {
        const std::string& list = Server(nServer).strAddressList;
        *pnLength =
            static_cast<int32_t>(pBuffer ? list.copy(reinterpret_cast<char*>(pBuffer), *pnLength) : list.size());
        return true;
    }

    /// A server without a name is one that the launcher cannot describe.
    bool GetServerText(ServerQuery nId, char16_t* pBuffer, int32_t* pnLength, int32_t nServer) override
    {
        const stLauncherServer& server = Server(nServer);
        if (nId == SERVER_NAME)
            return !server.strName.empty() && Give(server.strName, pBuffer, pnLength);
        return Give(nId == SERVER_ADDRESS ? server.strAddress : server.strAddressChoice, pBuffer, pnLength);
    }

    bool GetServerNumber(ServerQuery nId, int32_t* pnValue, int32_t nServer) override
    {
        const stLauncherServer& server = Server(nServer);
        if (nId == SERVER_ADDRESS_LIST_LENGTH)
            *pnValue = static_cast<int32_t>(server.strAddressList.size());
        else
            *pnValue = nId == SERVER_PORT ? server.nPort : server.nZoneWord;
        return true;
    }
};

} // namespace

QUAY_EXPORT void Invoke(int32_t nInterface, void** ppObject)
{
    CQuayBase::Invoke<CProxyQuay>(nInterface, ppObject);
}
