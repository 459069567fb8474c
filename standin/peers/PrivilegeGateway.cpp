#include "standin/peers/PrivilegeGateway.h"

#include "kernel/Wire.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "platform/Time.h"

namespace {

constexpr const char* MESSAGE_KEY = "Wobe#Pin#Sauce##";
constexpr const char* ANSWER_KEY = "Lark#Tin#Gravy##";
constexpr uint32_t DELTA = 0x9E3779B9;
constexpr uint32_t LAST_SUM = 0xE3779B90;
constexpr size_t HEAD_SIZE = 28;
constexpr size_t REQUEST_CIPHER_SIZE = 48;
constexpr size_t REQUEST_START = 5; ///< behind the three bytes of head and two of padding
constexpr size_t QUERY_SIZE = 8;

// The gateway has a cipher of its own, so that a fault in the client's cannot cancel out.

uint32_t Stir(uint32_t nHalf, uint32_t nSum, const char* pKey)
{
    return (nHalf * 16 + ReadBE<uint32_t>(pKey)) ^ (nHalf + nSum) ^ (nHalf / 32 + ReadBE<uint32_t>(pKey + 4));
}

CBytes Seal(const CBytes& data, const char* pKey)
{
    const size_t nPadding = 7 - (data.size() + 9) % 8;
    CBytes text = CBytes().U8(static_cast<uint8_t>(nPadding)).Fill(nPadding + 2, 0x5A).Raw(data).Fill(7);
    uint64_t nCipher = 0;
    uint64_t nMixed = 0;
    for (size_t i = 0; i < text.size(); i += 8) {
        const uint64_t nMixedBefore = std::exchange(nMixed, ReadBE<uint64_t>(&text[i]) ^ nCipher);
        uint32_t y = nMixed >> 32;
        uint32_t z = static_cast<uint32_t>(nMixed);
        for (uint32_t nSum = DELTA; nSum != LAST_SUM + DELTA; nSum += DELTA) {
            y += Stir(z, nSum, pKey);
            z += Stir(y, nSum, pKey + 8);
        }
        nCipher = (uint64_t{y} << 32 | z) ^ nMixedBefore;
        WriteBE(&text[i], nCipher);
    }
    return text;
}

void OpenInPlace(std::span<uint8_t> text, const char* pKey)
{
    uint64_t nCipher = 0;
    uint64_t nMixed = 0;
    for (size_t i = 0; i < text.size(); i += 8) {
        const uint64_t nCipherBefore = std::exchange(nCipher, ReadBE<uint64_t>(&text[i]));
        uint32_t y = (nCipher ^ nMixed) >> 32;
        uint32_t z = static_cast<uint32_t>(nCipher ^ nMixed);
        for (uint32_t nSum = LAST_SUM; nSum != 0; nSum -= DELTA) {
            z -= Stir(y, nSum, pKey + 8);
            y -= Stir(z, nSum, pKey);
        }
        nMixed = uint64_t{y} << 32 | z;
        WriteBE(&text[i], nMixed ^ nCipherBefore);
    }
}

} // namespace

CBytes GatewayMessage(const CBytes& plain)
{
    const CBytes cipher = Seal(plain, MESSAGE_KEY);
    return CBytes().BigEndian32(static_cast<uint32_t>(cipher.size())).Raw(cipher);
}

CBytes GatewayReply(const CBytes& answer)
{
    std::string body = ToHex(Seal(answer, ANSWER_KEY));
    std::erase(body, ' ');
    CBytes head = Hex("'RX01' 00000002 00000000 00000000 00000064 00000000");
    return head.BigEndian32(static_cast<uint32_t>(body.size())).Text(body);
}

CPrivilegeGateway::CPrivilegeGateway(uint8_t nLevel, uint16_t nPort)
    : m_nLevel(nLevel), m_Server([this](platform::CSocket& client) { Serve(client); }, nPort)
{
}

void CPrivilegeGateway::Install() const
{
    platform::WriteWholeFile("sys_svr.conf", Format("127.0.0.1 %d\n", Endpoint().nPort));
    platform::SetEnvironment("SYS_CONF_PATH", ".");
}

void CPrivilegeGateway::Serve(platform::CSocket& client)
{
    uint8_t length[4];
    uint8_t text[REQUEST_CIPHER_SIZE];
    if (!client.ReceiveExact(length, sizeof(length), PEER_PATIENCE) || ReadBE<uint32_t>(length) != sizeof(text) ||
        !client.ReceiveExact(text, sizeof(text), PEER_PATIENCE))
        return;
    OpenInPlace(text, MESSAGE_KEY);
    requests.Add(BytesAt(text + REQUEST_START, HEAD_SIZE + QUERY_SIZE));

    CBytes answer = BytesAt(text + REQUEST_START + HEAD_SIZE, QUERY_SIZE);
    answer.BigEndian32(static_cast<uint32_t>(platform::UnixSeconds())).U8(m_nLevel);
    const CBytes message = GatewayMessage(GatewayReply(answer));
    client.SendAll(message.data(), message.size(), PEER_PATIENCE);
}
