#include "entrygate/net/NetBar.h"

#include "entrygate/net/BigEndian.h"
#include "entrygate/net/SysClient.h"
#include "entrygate/net/Tea.h"
#include "kernel/Settings.h"
#include "platform/Socket.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr uint32_t OPERATION_NETBAR_LEVEL = 100;
constexpr size_t ANSWER_ROOM = 512;

struct stPrivilege {
    BigEndian32 nAccount;
    BigEndian32 nClientAddress;
    BigEndian32 nTime;
    uint8_t nLevel;
};

/// The body is hexadecimal text, and under that enciphered once more with a key of its own.
stPrivilege ReadPrivilege(std::string_view body)
{
    const std::string cipher = HexToBytes(body.substr(0, body.find('\0')));
    const std::string plain = TeaDecrypt(cipher, ReadSetting(SETTING_NETBAR_ANSWER_KEY), ANSWER_ROOM).value_or("");
    stPrivilege privilege{};
    if (plain.size() >= sizeof(privilege))
        std::memcpy(&privilege, plain.data(), sizeof(privilege));
    return privilege;
}

} // namespace

stNetBarAnswer AskNetBarGateway(uint32_t nAccount, std::string clientAddress)
{
    if (const auto nOwn = clientAddress.empty() ? platform::OwnAddress() : std::nullopt)
        clientAddress = platform::FormatAddress(*nOwn);
    stSysReply reply;
    const int32_t nResult = SysQuery(OPERATION_NETBAR_LEVEL, nAccount, clientAddress.c_str(), ANSWER_ROOM, reply);
    if (nResult != SYS_OK)
        return {nResult, reply.strError};
    const stPrivilege privilege = ReadPrivilege(reply.strBody);
    return {SYS_OK, "", privilege.nAccount, privilege.nClientAddress, privilege.nTime, privilege.nLevel};
}

std::string HexToBytes(std::string_view text)
{
    std::string bytes;
    for (size_t i = 0; i < text.size(); i += 2)
        bytes += static_cast<char>(std::strtol(std::string(text.substr(i, 2)).c_str(), nullptr, 16));
    return bytes;
}
