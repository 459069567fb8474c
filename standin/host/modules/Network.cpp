/*
 * Records what a library sends and then lets a callback play the server. Game messages of all
 * entries meet in Take, while the login calls keep their data in fields of their own. In both
 * cases the data is stored before the callback runs, so that the callback can look at it.
 */
#include "standin/host/modules/Network.h"

#include "kernel/Wire.h"

std::vector<int32_t> stNetEngine::SentIds() const
{
    std::vector<int32_t> ids;
    for (const stSentMessage& message : sent)
        ids.push_back(message.nMsgId);
    return ids;
}

CBytes stNetEngine::LastBody(int32_t nMsgId, size_t nSize) const
{
    // Runs from the back, so that the newest of several messages with one id is found first.
    for (auto message = sent.rbegin(); message != sent.rend(); ++message) {
        if (message->nMsgId == nMsgId)
            return message->Body(nSize);
    }
    return {};
}

int32_t stNetEngine::Take(const char* pszEntry, int32_t nSessionId, int32_t nMsgId, const void* pBody,
                          int32_t nTimeoutMs, int32_t nSyncA, int32_t nSyncB)
{
    // With recording off, the body is not read and onSent is not called, yet the caller gets the
    // usual result.
    if (!CRecording::IsOn())
        return nResult;
    sent.Add(nMsgId, BytesAt(pBody, SEND_BUFFER_SIZE), pszEntry, nSessionId, nTimeoutMs, nSyncA, nSyncB);
    if (onSent)
        onSent(sent.back());
    // Read after the callback, so onSent can still set the result of the very message it was
    // given.
    return nResult;
}

void stLoginNet::Connect(const char* pszTarget)
{
    Note("Connect %s", pszTarget);
    if (onConnect)
        onConnect();
}

void stLoginNet::SendLogin(const void* pRequest, const void* pExtra, int32_t nNetBarLevel, int32_t nChannel,
                           int32_t nFlags, int32_t nOptions, int32_t nTimeoutMs)
{
    constexpr size_t EXTRA_SIZE = 62;
    Note("SendLogin %d %d %d %d %d", nNetBarLevel, nChannel, nFlags, nOptions, nTimeoutMs);
    loginRequest = BytesAt(pRequest, ACCOUNT_BLOCK_SIZE);
    loginExtra = BytesAt(pExtra, EXTRA_SIZE);
    if (onLogin)
        onLogin();
}

bool stLoginNet::AcceptLauncherData(void* pBlock)
{
    // Counts refused hand-overs too.
    ++nHandOvers;
    if (bAcceptsLauncherData)
        WriteLE<int32_t>(pBlock, 1);
    return bAcceptsLauncherData;
}
