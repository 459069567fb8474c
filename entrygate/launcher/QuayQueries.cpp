#include "entrygate/launcher/QuayQueries.h"

#include "kernel/Address.h"
#include "platform/WideText.h"

#include <optional>

using namespace Arbor;

namespace {

constexpr int32_t WIDE_TEXT_ROOM = 260;
constexpr int32_t NO_SERVER_CHOSEN = -1;

template <class TQuery>
std::optional<std::string> QueryText(TQuery query)
{
    char16_t szText[WIDE_TEXT_ROOM + 1] = {};
    int32_t nLength = WIDE_TEXT_ROOM;
    return query(szText, &nLength) ? std::optional(platform::FromWide(szText)) : std::nullopt;
}

/// Reads one server. Each step answers false when the SDK has no more to give.
struct stServerReader {
    IQuay& sdk;
    int32_t nServer;
    stArborServer& server;

    bool Read()
    {
        return Store(Text(SERVER_NAME), server.szName) && ReadAddress() && ReadAddressList() && ReadZoneWord();
    }

    std::optional<std::string> Text(ServerQuery nId)
    {
        return QueryText(
            [&](char16_t* pText, int32_t* pnRoom) { return sdk.GetServerText(nId, pText, pnRoom, nServer); });
    }

    std::optional<int32_t> Number(ServerQuery nId)
    {
        int32_t nValue = 0;
        return sdk.GetServerNumber(nId, &nValue, nServer) ? std::optional(nValue) : std::nullopt;
    }

    static bool Store(const std::optional<std::string>& text, char (&szField)[64])
    {
        if (text)
            CopyText(szField, *text);
        return text.has_value();
    }

    bool ReadAddress()
    {
        const std::optional<std::string> choice = Text(SERVER_ADDRESS_CHOICE);
        int32_t nPort = 0;
        if (!choice)
            return false;
        if (!SelectServerAddress(choice->c_str(), server.szAddress, sizeof(server.szAddress), &nPort)) {
            Store(Text(SERVER_ADDRESS), server.szAddress);
            if (!sdk.GetServerNumber(SERVER_PORT, &nPort, nServer))
                return false;
        }
        server.nPort = nPort;
        return true;
    }

    bool ReadAddressList()
    {
        const std::optional<int32_t> nAnnounced = Number(SERVER_ADDRESS_LIST_LENGTH);
        int32_t nStored = 0;
        if (!nAnnounced || !sdk.GetServerBytes(SERVER_ADDRESS_LIST, nullptr, &nStored, nServer))
            return false;
        server.nAddressListLength = *nAnnounced;
        if (nStored == *nAnnounced && nStored > 0 && nStored <= std::ssize(server.szAddressList))
            sdk.GetServerBytes(SERVER_ADDRESS_LIST, reinterpret_cast<uint8_t*>(server.szAddressList), &nStored,
                               nServer);
        return true;
    }

    bool ReadZoneWord()
    {
        const std::optional<int32_t> nZoneWord = Number(SERVER_ZONE_WORD);
        server.nZoneWord = nZoneWord.value_or(0);
        return nZoneWord.has_value();
    }
};

LauncherCode ReadCredentials(IQuay& sdk, stArborLoginData& login)
{
    int32_t nAccount = 0;
    if (!sdk.GetNumber(LOGIN_ACCOUNT, &nAccount))
        return LAUNCHER_NO_ACCOUNT;
    login.nAccount = nAccount;

    const struct {
        LoginQuery nId;
        std::span<uint8_t> field;
        LauncherCode nFailure;
    } FIELDS[] = {
        {LOGIN_TICKET_LENGTH, {&login.nTicketLength, 1}, LAUNCHER_NO_TICKET_LENGTH},
        {LOGIN_TICKET, login.abTicket, LAUNCHER_NO_TICKET},
        {LOGIN_SESSION_KEY, login.abSessionKey, LAUNCHER_NO_SESSION_KEY},
        {LOGIN_SIGNATURE_LENGTH, {&login.nSignatureLength, 1}, LAUNCHER_NO_SIGNATURE_LENGTH},
        {LOGIN_SIGNATURE, login.abSignature, LAUNCHER_NO_SIGNATURE},
    };
    for (const auto& [nId, field, nFailure] : FIELDS) {
        auto nLength = static_cast<int32_t>(field.size());
        if (!sdk.GetBytes(nId, field.data(), &nLength))
            return nFailure;
    }
    return LAUNCHER_READ;
}

/// Servers that end early are no error.
LauncherCode ReadServers(IQuay& sdk, stArborLoginData& login)
{
    int32_t nCount = 0;
    if (!sdk.GetNumber(LOGIN_SERVER_COUNT, &nCount))
        return LAUNCHER_NO_SERVER_COUNT;
    login.nServerCount = nCount;
    std::ranges::fill(login.aServers, stArborServer{}); // or an earlier hand-over's addresses would show through
    for (int32_t i = 0; i < std::ssize(login.Servers()); ++i) {
        if (!stServerReader{sdk, i + 1, login.aServers[i]}.Read())
            break;
    }
    return LAUNCHER_READ;
}

LauncherCode ReadChoice(IQuay& sdk, stArborLoginData& login)
{
    int32_t nChosen = NO_SERVER_CHOSEN;
    if (!sdk.GetNumber(LOGIN_CHOSEN_SERVER, &nChosen))
        return LAUNCHER_NO_CHOSEN_SERVER;
    login.nChosenServer = nChosen;
    const auto world =
        QueryText([&](char16_t* pText, int32_t* pnRoom) { return sdk.GetText(LOGIN_WORLD, pText, pnRoom); });
    if (!world)
        return LAUNCHER_NO_WORLD;
    CopyText(login.szWorld, *world);
    return LAUNCHER_READ;
}

} // namespace

LauncherCode QueryLoginData(IQuay& sdk, stArborLoginData& login)
{
    LauncherCode nCode = LAUNCHER_READ;
    for (const auto pfnRead : {ReadCredentials, ReadServers, ReadChoice}) {
        if (nCode == LAUNCHER_READ)
            nCode = pfnRead(sdk, login);
    }
    sdk.EndQuery();
    return nCode;
}
