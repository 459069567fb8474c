/*
 * Sends messages to the game server through the network engine and builds the bodies for role
 * options and for entering the world. A body is first written to the manager's shared buffer;
 * SendMsg then adds the sync stamps and, unless told otherwise, the session number. Results are
 * reduced to 0 or -1, or to a bool for entering the world.
 */
#include "entrygate/login/LoginMgr.h"

#include "host/ILoginNet.h"
#include "host/INetEngine.h"
#include "host/ISync.h"
#include "host/IVelmor.h"
#include "platform/Time.h"

namespace {

constexpr uint8_t ROLE_OPERATION_OPTION = 55;
constexpr uint8_t OPTION_QUERY = 1;
constexpr uint8_t OPTION_SET = 2;

struct stQueryOptionBody {
    uint8_t nOperation;
    uint8_t nAction;
    uint8_t nKey;
};

// Setting key 7 to 1 fills the four bytes with 55, 2, 7 and 1; a query has only the first three,
// with 1 as its action.
struct stSetOptionBody {
    stQueryOptionBody head;
    uint8_t nValue;
};

int32_t PassToEngine(INetEngine& engine, const stSendParam& param, int32_t nSessionId, const void* pBody,
                     int32_t nSyncA, int32_t nSyncB)
{
    // Both entries of a pair take the same arguments, so only the function pointer differs; the
    // session number forms the second pair's extra argument.
    if (param.bNoSession) {
        const auto pfnSend = param.bAltEntry ? &INetEngine::SendAlt : &INetEngine::Send;
        return (engine.*pfnSend)(param.nMsgId, pBody, param.nTimeoutMs, nSyncA, nSyncB);
    }
    const auto pfnSend = param.bAltEntry ? &INetEngine::SendAltWithSession : &INetEngine::SendWithSession;
    return (engine.*pfnSend)(nSessionId, param.nMsgId, pBody, param.nTimeoutMs, nSyncA, nSyncB);
}

uint8_t MachineQuality(IVelmor* pRating)
{
    // Grade 3 with bonus 1 gives 7. Without the rating module the quality is 0.
    return pRating ? static_cast<uint8_t>(2u * pRating->GetQualityGrade() + pRating->GetQualityBonus()) : 0;
}

} // namespace

int32_t CLoginMgr::SendMsg(stSendParam param)
{
    auto* pEngine = FindModule<INetEngine>();
    if (!pEngine)
        return -1;

    int32_t nSyncA = 0;
    int32_t nSyncB = 0;
    // Without the sync module the message still goes out, with both stamps at 0.
    if (m_pSync) {
        // The preparation has to come before the stamp is taken, so that the stamp sent with this
        // message follows it.
        if (param.nMsgId == MSG_ENTER_WORLD)
            m_pSync->PrepareEnterWorld();
        m_pSync->GetSendStamp(&nSyncA, &nSyncB, true);
    }
    const int32_t nResult = PassToEngine(*pEngine, param, m_nSessionId, m_abSendBuf, nSyncA, nSyncB);
    // Reported whatever the engine answered, so a refused message counts here too.
    if (m_pSync)
        m_pSync->OnSent(platform::Ticks());
    return nResult < 0 ? -1 : 0;
}

int32_t CLoginMgr::ForwardNet(int32_t nOption, int32_t nValue)
{
    auto* pEngine = FindModule<INetEngine>();
    if (!pEngine)
        return -1;
    pEngine->SetOption(nOption, nValue);
    return 0;
}

int32_t CLoginMgr::SetServerOption(int32_t nKey, int32_t nValue, int32_t nLockMode)
{
    // Key and value are cut to one byte each, so 256 would go out as 0.
    const stSetOptionBody body{{ROLE_OPERATION_OPTION, OPTION_SET, static_cast<uint8_t>(nKey)},
                               static_cast<uint8_t>(nValue)};
    // Any other lock mode hands the body to the second-password module instead of sending it
    // directly.
    const bool bSent = nLockMode == LOCK_MODE_NONE ? SendBody(this, MSG_ROLE_OPERATION, body)
                                                   : SendBodyLocked(nLockMode, MSG_ROLE_OPERATION, body);
    return bSent ? 0 : -1;
}

int32_t CLoginMgr::QueryServerOption(int32_t nKey)
{
    const stQueryOptionBody body{ROLE_OPERATION_OPTION, OPTION_QUERY, static_cast<uint8_t>(nKey)};
    return SendBody(this, MSG_ROLE_OPERATION, body) ? 0 : -1;
}

bool CLoginMgr::SendEnterWorld(const stRoleInfo& role)
{
    // The entry key comes from this module, so without it nothing is sent.
    auto* pLoginNet = FindModule<ILoginNet>();
    if (!pLoginNet)
        return false;
    const stEnterWorldBody body{role.nIdLow, role.nIdHigh, pLoginNet->GetEntryKey(),
                                static_cast<uint8_t>(GetNetBarLevel()), MachineQuality(FindModule<IVelmor>())};
    return SendBody(this, MSG_ENTER_WORLD, body);
}
