/*
 * Stands in for the network: no byte leaves the process, and each message becomes an entry that a
 * test can search by id. The engine's send operations differ only in the name and session they
 * pass to Take, and the login side passes its own messages to the same engine. A callback, where
 * one is set, acts as the server and runs inside the sending call, before that call returns.
 */
#pragma once

#include "host/ILoginNet.h"
#include "host/INetEngine.h"
#include "host/ISync.h"
#include "modules/Send.h"
#include "standin/host/Bytes.h"
#include "standin/host/HostModule.h"
#include "standin/host/modules/CallLog.h"

#include <atomic>
#include <functional>

/// A message on its way to the game server. No length travels with it, so the whole send buffer is kept.
struct stSentMessage {
    int32_t nMsgId;
    // Behind the actual body lie whatever bytes the sender's buffer held, so compare only as many
    // as the message defines.
    CBytes buffer;
    // Only the pointer is kept. The callers here pass string literals, which last as long as the
    // program; text from a temporary string would not.
    const char* pszEntry; ///< the operation that took it
    int32_t nSessionId;
    int32_t nTimeoutMs;
    int32_t nSyncA;
    int32_t nSyncB;

    /// The first nSize bytes.
    CBytes Body(size_t nSize) const { return BytesAt(buffer.data(), nSize); }
};

struct stNetEngine final : THostModule<INetEngine>, stCallLog {
    TRecord<stSentMessage> sent;
    // What the send operations return, with or without recording; set it negative to play a
    // failing send.
    int32_t nResult = 0;
    uint32_t nNetValue = 0;
    /// The far end, if there is one.
    std::function<void(const stSentMessage&)> onSent;

    // In the order of sending, with repeats: sending 7, 9 and 7 gives three entries.
    std::vector<int32_t> SentIds() const;
    /// The start of the newest message with that id; empty when there is none.
    CBytes LastBody(int32_t nMsgId, size_t nSize) const;

    int32_t SendWithSession(int32_t nSessionId, int32_t nMsgId, const void* pBody, int32_t nTimeoutMs, int32_t nSyncA,
                            int32_t nSyncB) override
    {
        return Take("SendWithSession", nSessionId, nMsgId, pBody, nTimeoutMs, nSyncA, nSyncB);
    }
    // There is no session to pass on, so the record shows 0, just as a session numbered 0 would.
    int32_t Send(int32_t nMsgId, const void* pBody, int32_t nTimeoutMs, int32_t nSyncA, int32_t nSyncB) override
    {
        return Take("Send", 0, nMsgId, pBody, nTimeoutMs, nSyncA, nSyncB);
    }
    int32_t SendAlt(int32_t nMsgId, const void* pBody, int32_t nTimeoutMs, int32_t nSyncA, int32_t nSyncB) override
    {
        return Take("SendAlt", 0, nMsgId, pBody, nTimeoutMs, nSyncA, nSyncB);
    }
    int32_t SendAltWithSession(int32_t nSessionId, int32_t nMsgId, const void* pBody, int32_t nTimeoutMs,
                               int32_t nSyncA, int32_t nSyncB) override
    {
        return Take("SendAltWithSession", nSessionId, nMsgId, pBody, nTimeoutMs, nSyncA, nSyncB);
    }
    void SetOption(int32_t nOption, int32_t nValue) override { Note("SetOption %d %d", nOption, nValue); }
    uint32_t GetNetValue() override { return nNetValue; }

    /// The body must lie in a buffer of SEND_BUFFER_SIZE bytes.
    int32_t Take(const char* pszEntry, int32_t nSessionId, int32_t nMsgId, const void* pBody, int32_t nTimeoutMs,
                 int32_t nSyncA, int32_t nSyncB);
};

struct stSync final : THostModule<ISync>, stCallLog {
    // The two defaults differ, so a caller that swaps the stamps gives itself away.
    int32_t nFirstStamp = 11;
    int32_t nSecondStamp = 22;

    void PrepareEnterWorld() override { Note("PrepareEnterWorld"); }
    // Both pointers are written without a check and must not be null. The flag has no influence on
    // the stamps.
    void GetSendStamp(int32_t* pnFirst, int32_t* pnSecond, bool) override
    {
        Note("GetSendStamp");
        *pnFirst = nFirstStamp;
        *pnSecond = nSecondStamp;
    }
    // The argument is not logged, only the fact of the call.
    void OnSent(uint32_t) override { Note("OnSent"); }
};

struct stLoginNet final : THostModule<ILoginNet>, stCallLog {
    explicit stLoginNet(stNetEngine& netEngine) : engine(netEngine) {}

    // Not owned: the engine must outlive this object.
    stNetEngine& engine; ///< where its own messages are recorded too
    // Empty until the first SendLogin, and replaced by each later one.
    CBytes loginRequest;
    CBytes loginExtra;
    int32_t nEntryKey = 0;
    int32_t nRoundTripMs = 0;
    int32_t nEnterZoneResult = 0;
    // The launcher's hand-over comes on a thread of its own.
    std::atomic<bool> bSupportsLauncher = true;
    // Sets both what AcceptLauncherData returns and whether it writes to the block.
    std::atomic<bool> bAcceptsLauncherData = true;
    // Atomic because AcceptLauncherData raises it on the launcher's thread while another thread
    // may be reading it.
    std::atomic<int32_t> nHandOvers = 0;

    // The far end, if there is one.
    std::function<void()> onConnect;
    std::function<void()> onLogin;

    // Logs the target first and then calls onConnect, so whatever the callback logs comes after
    // it.
    void Connect(const char* pszTarget) override;
    void CloseSession(int32_t nSessionId) override { Note("CloseSession %d", nSessionId); }
    void SendLogin(const void* pRequest, const void* pExtra, int32_t nNetBarLevel, int32_t nChannel, int32_t nFlags,
                   int32_t nOptions, int32_t nTimeoutMs) override;
    // Only the address is logged; the first argument is ignored.
    void ConnectGameServer(const void*, const char* pszAddress) override { Note("ConnectGameServer %s", pszAddress); }
    int32_t EnterZone(int32_t nZone, uint32_t nRoleIdLow, uint32_t nRoleIdHigh) override
    {
        Note("EnterZone %d %u %u", nZone, nRoleIdLow, nRoleIdHigh);
        // The result is the same for any zone and role, so a refusal has to be set up before the
        // call.
        return nEnterZoneResult;
    }
    // Logs 1 for a block and 0 for null; the contents are not looked at.
    void UseLauncherData(const void* pBlock) override { Note("UseLauncherData %d", pBlock != nullptr); }
    bool AcceptLauncherData(void* pBlock) override;
    bool SupportsLauncher() override { return bSupportsLauncher; }
    void SetNetBarLevel(int32_t nLevel) override { Note("SetNetBarLevel %d", nLevel); }
    void ResumeSession() override { Note("ResumeSession"); }
    int32_t GetEntryKey() override { return nEntryKey; }
    void EnableReconnect(bool bEnable) override { Note("EnableReconnect %d", bEnable); }
    void SetPingMessage(int32_t nMsgId) override { Note("SetPingMessage %d", nMsgId); }
    int32_t GetRoundTripMs() override { return nRoundTripMs; }
    int32_t SendWithSession(int32_t nSessionId, int32_t nMsgId, const void* pBody, int32_t nTimeoutMs, int32_t nSyncA,
                            int32_t nSyncB) override
    {
        // The entry name "LoginNet" tells these messages apart from the engine's own
        // SendWithSession, which otherwise records the same fields.
        return engine.Take("LoginNet", nSessionId, nMsgId, pBody, nTimeoutMs, nSyncA, nSyncB);
    }
};
