// The launcher SDK that fills the whole block at once.

#include "platform/WideText.h"
#include "standin/peers/QuayBase.h"

#include <algorithm>
#include <cstring>

namespace {

enum BlockOffset : size_t { STATE = 0, COUNT = 4, CHOSEN = 8, WORLD = 12, SERVERS = 272, ACCOUNT = 50984 };
enum ServerOffset : size_t { ADDRESS = 0, NAME = 64, PORT = 128, ZONE_WORD = 132, LIST_LENGTH = 136, LIST = 140 };
constexpr size_t BLOCK_SIZE = 52024;
constexpr size_t SERVER_SIZE = 396;
constexpr size_t MAX_SERVERS = 128;
constexpr size_t TEXT_SIZE = 64;

void Put(char* pField, size_t nValue)
{
    const auto nWord = static_cast<int32_t>(nValue);
    std::memcpy(pField, &nWord, sizeof(nWord));
}

/// A text that fills its field gets no terminator.
void Put(char* pField, const std::u16string& text)
{
    platform::FromWide(text).copy(pField, TEXT_SIZE);
}

void Put(char* pEntry, const stLauncherServer& server)
{
    Put(pEntry + ADDRESS, server.strAddress);
    Put(pEntry + NAME, server.strName);
    Put(pEntry + PORT, server.nPort);
    Put(pEntry + ZONE_WORD, server.nZoneWord);
    Put(pEntry + LIST_LENGTH, server.strAddressList.copy(pEntry + LIST, SERVER_SIZE - LIST));
}

struct CBlockQuay final : CQuayBase {
    using CQuayBase::CQuayBase;

    bool FillBlock(void* pBlock) override
    {
        m_Session.calls.Add("FillBlock");
        auto* pBytes = static_cast<char*>(std::memset(pBlock, 0, BLOCK_SIZE));
        Put(pBytes + STATE, 1);
        Put(pBytes + COUNT, m_Session.servers.size());
        Put(pBytes + CHOSEN, m_Session.nChosenServer);
        Put(pBytes + WORLD, m_Session.strWorld);
        Put(pBytes + ACCOUNT, m_Session.nAccount);
        for (size_t i = 0; i < std::min(m_Session.servers.size(), MAX_SERVERS); ++i)
            Put(pBytes + SERVERS + i * SERVER_SIZE, m_Session.servers[i]);
        return m_Session.nFailingQuery == 0;
    }
};

} // namespace

QUAY_EXPORT void Invoke(int32_t nInterface, void** ppObject)
{
    CQuayBase::Invoke<CBlockQuay>(nInterface, ppObject);
}
