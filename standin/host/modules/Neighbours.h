/*
 * Lets a test set the answers a library gets from its neighbours and see what it asked of them.
 * Plain fields hold the answers, the call log and the tip record hold the requests, and the
 * remaining methods return constants. A message takes a path of its own: the caller fills the
 * login manager's send buffer, then SendMsg passes that buffer to the network engine's Take, so
 * both kinds of sending end up in one record.
 */
#pragma once

// Stand-ins for our own modules, so that one library can be tested without the other three.

#include "modules/IClientDownload.h"
#include "modules/IHintCenter.h"
#include "modules/ILoadingMgr.h"
#include "modules/IPlayCore.h"
#include "standin/host/modules/Network.h"

#include <array>
#include <functional>
#include <map>
#include <set>

/// A neighbour hears no events and does nothing in a frame.
template <class I>
struct TNeighbour : THostModule<I>, stCallLog {
    // The dispatcher is not kept, so no subscription results from this call, and Unsubscribe has
    // nothing to undo.
    int32_t Subscribe(IEventDispatcher*) override { return 0; }
    int32_t Unsubscribe(IEventDispatcher*) override { return 0; }
    int32_t OnEvent(const stEvent*) override { return EVENT_CONTINUE; }
    int32_t Update(int32_t) override { return 0; }
};

/// What it is given to send lands in the network engine's record.
struct stLoginMgr final : TNeighbour<ILoginMgr> {
    explicit stLoginMgr(stNetEngine& netEngine) : engine(netEngine) {}

    // Not owned: the engine must outlive this object.
    stNetEngine& engine;
    // Shared by all messages sent this way, so a body has to be complete before SendMsg is called.
    // It starts as zeros but is not cleared between sends: after a 20-byte body, an 8-byte one
    // still has the 12 old bytes behind it.
    std::array<uint8_t, SEND_BUFFER_SIZE> sendBuffer{};
    std::map<int32_t, std::string> zoneNames;
    std::map<int32_t, std::string> jobNames;
    std::map<std::pair<int32_t, int32_t>, stClassRow> classRows; ///< by job and level
    std::string serverTitle = "World;Zone";
    int32_t nAccountNumber = 0;
    int32_t nDebugMode = 0;
    int32_t nEnterCount = 0;
    int32_t nServerId = 1;
    uint8_t nMapByte = 0;
    bool bAccountFlag = false;

    uint8_t* GetSendBuffer() override { return sendBuffer.data(); }
    int32_t SendMsg(stSendParam param) override
    {
        // Reduces the engine's result to two values: -3 becomes -1, while 0 and 5 both become 0.
        // Session and sync numbers are recorded as 0, since the parameter block is read only for
        // its id and timeout.
        return engine.Take("LoginMgr", 0, param.nMsgId, sendBuffer.data(), param.nTimeoutMs, 0, 0) < 0 ? -1 : 0;
    }
    int32_t SetServerOption(int32_t nKey, int32_t nValue, int32_t nLockMode) override
    {
        // The value goes to the log and is not stored, so QueryServerOption answers 0 even after
        // an option was set.
        Note("SetServerOption %d %d %d", nKey, nValue, nLockMode);
        return 0;
    }
    int32_t QueryServerOption(int32_t nKey) override
    {
        Note("QueryServerOption %d", nKey);
        return 0;
    }
    const stClassRow* GetClassRow(int32_t nJob, int32_t nLevel) override
    {
        // The key order is job first, then level, as in classRows; swapping them would find
        // another row or none.
        return Lookup(classRows, std::pair(nJob, nLevel));
    }
    // The text comes from jobNames, with the job number as the key.
    const char* GetTypeText(int32_t nJob) override { return LookupText(jobNames, nJob); }
    // Forwards to GetZoneName, so that both calls give the same text for the same zone.
    const char* GetZoneNameOf(int32_t nZone) override { return GetZoneName(nZone); }
    const char* GetZoneName(int32_t nZone) override { return LookupText(zoneNames, nZone); }
    // The pointer leads into serverTitle and can go stale once that string is changed.
    const char* GetServerTitle() override { return serverTitle.c_str(); }
    int32_t GetAccountNumber() override { return nAccountNumber; }
    bool GetAccountFlag() override { return bAccountFlag; }
    int32_t GetDebugMode(bool) override { return nDebugMode; }
    int32_t GetServerId() override { return nServerId; }
    uint8_t GetMapByte() override { return nMapByte; }
    void SetMapByte(uint8_t nValue) override { nMapByte = nValue; }
    void SetEnterCount(int32_t nCount) override { nEnterCount = nCount; }
    int32_t GetEnterCount() override { return nEnterCount; }
    // Nothing ends here: the caller carries on, and the log shows that quitting was asked for.
    void QuitGame() override { Note("QuitGame"); }

    // No other library calls these.
    void SetAccountBlock(const uint8_t*) override {}
    uint8_t* GetAccountBlock() override { return nullptr; }
    CServerList* GetServerList() override { return nullptr; }
    void SetRoleScroll(int32_t) override {}
    int32_t GetRoleScroll() override { return 0; }
    // Agrees with the answers around it: no roles, a selected index of -1 and null for any role.
    int32_t GetRoleCount() override { return 0; }
    int32_t GetSelectedIndex() override { return -1; }
    bool IsAddressChanged() override { return false; }
    std::string GetLastLoginText() override { return {}; }
    stRoleInfo* GetSelectedRole() override { return nullptr; }
    stRoleInfo* GetRole(int32_t) override { return nullptr; }
    bool DeleteRole(const char*) override { return false; }
    stRoleInfo* FindRole(const char*) override { return nullptr; }
    void SetNote(const char*) override {}
    void SetNoteString(const char*) override {}
    void SetValue(int32_t) override {}
    int32_t GetValue() override { return 0; }
    int32_t ForwardNet(int32_t, int32_t) override { return -1; }
    int32_t GetSessionId() override { return 0; }
    const void* GetItemRow(int32_t) override { return nullptr; }
    int32_t MapTypeCode(int32_t, int32_t) override { return -1; }
    const char* GetRoleZoneName() override { return nullptr; }
    const char* GetWorldLabel() override { return nullptr; }
    IAvatar* GetRolePreview(int32_t, int32_t, int32_t, int32_t, const int32_t*, bool, const int32_t*) override
    {
        return nullptr;
    }
    int32_t GetRowValueFiltered(int32_t, int32_t, int32_t) override { return 0; }
    int32_t GetRowValue(int32_t, int32_t, int32_t) override { return 0; }
    int32_t SelectRole(int32_t) override { return -1; }
    void SetSelectedLevel(int16_t) override {}
    void SetRoleSwitchLock(bool) override {}
    void SetSelectedPower(int32_t) override {}
    // The value is dropped. GetAccountFlag reports bAccountFlag, which has to be assigned
    // directly.
    void SetAccountFlag(bool) override {}
    void SetRelogin() override {}
    int32_t GetNetBarLevel() override { return 0; }
    bool SetPendingZone(int32_t) override { return false; }
    int32_t GetZoneWord() override { return -1; }
    void SetEntering(uint8_t) override {}
    uint8_t IsEntering() override { return 0; }
    int32_t MapTypeCodeByValue(int32_t, uint32_t) override { return -1; }
    // An empty string, where GetRoleZoneName and GetWorldLabel return null.
    const char* GetLauncherAddress() override { return ""; }
};

struct stHintCenter final : TNeighbour<IHintCenter> {
    TRecord<std::string> tips;   ///< "20503", "53000: text", "20501 row 5: text"
    std::function<void()> onTip; ///< what a tip's script does

    // Row 0 and a null format leave just the number in the record.
    int32_t ShowTipCode(int32_t nTipId) override { return ShowTip(0, nTipId, nullptr); }
    int32_t ShowTip(int32_t nRow, int32_t nTipId, const char* pszFormat, ...) override
    {
        // Row 0 is left out of the text. ShowTip(2, 100, "%d left", 3) is recorded as "100 row 2:
        // 3 left", and the same call with row 0 as "100: 3 left".
        std::string tip = nRow == 0 ? Format("%d", nTipId) : Format("%d row %d", nTipId, nRow);
        // A null format means that there is no text, so the variable arguments are not touched at
        // all.
        if (pszFormat) {
            va_list args;
            va_start(args, pszFormat);
            tip += ": " + FormatV(pszFormat, args);
            va_end(args);
        }
        // Recorded before onTip runs, so the callback finds its own tip in the record, and any tip
        // it shows in turn comes after it.
        tips.Add(std::move(tip));
        // Calling an empty std::function throws, hence the test.
        if (onTip)
            onTip();
        return 1;
    }
    void EnableTips(int32_t bOn) override { Note("EnableTips %d", bOn); }
    void HideRender() override { Note("HideRender"); }
    void ShowRender() override { Note("ShowRender"); }

    // No other library calls these.
    int32_t Render() override { return 0; }
    void AddAttackReminder(int32_t, int32_t, int32_t, const stPoint*, IActor*, int32_t) override {}
    void ShowScreenMask(int32_t) override {}
    void AddShowOff(int32_t, const char*, int32_t) override {}
    // Neither records the tip nor keeps the callback, so a tip shown this way does not appear in
    // tips and its callback is never run from here.
    int32_t ShowTipWithCallback(int32_t, int32_t, int32_t, MsgBoxCallback, int32_t, int32_t, int32_t, int32_t,
                                const char*, ...) override
    {
        return 0;
    }
    int32_t ShowTipEx(int32_t, int32_t, intptr_t, int32_t, const char*, ...) override { return 0; }
    void SetTipParamText(int32_t, int32_t, const char*) override {}
    void SetTipParamInt(int32_t, int32_t, int32_t) override {}
    const void* FindTableRow(int32_t, int32_t) override { return nullptr; }
    int32_t GetIndexedName(uint32_t, char*, int32_t*) override { return 0; }
    void HideFloatTips(int32_t) override {}
};

struct stLoadingMgr final : TNeighbour<ILoadingMgr> {
    void SetScreenFade(int32_t nMode, uint32_t dwRgb, uint32_t dwDurationMs) override
    {
        // The colour is logged as a decimal number: 0xFF0000 reads 16711680.
        Note("SetScreenFade %d %u %u", nMode, dwRgb, dwDurationMs);
    }
};

struct stPlayCore final : TNeighbour<IPlayCore> {
    std::array<int32_t, 2> windowSize{1024, 768};
    int32_t nRoundTripMs = 0;

    int32_t GetLoginNetValue() override { return nRoundTripMs; }
    // Fills the caller's array, which needs room for two numbers, and returns that same array so
    // that the call can be used inside an expression. Changing it does not change windowSize.
    int32_t* GetWindowSize(int32_t anSize[2]) override
    {
        std::copy(windowSize.begin(), windowSize.end(), anSize);
        return anSize;
    }

    // No other module calls these.
    int32_t GetRoleConfig(const char*) override { return 0; }
    bool SetRoleConfig(const char*, int32_t) override { return false; }
    int32_t GetMapId() override { return 0; }
    // There is no separate preset: the answer is the current windowSize.
    int32_t* GetScreenPreset(int32_t anSize[2]) override { return GetWindowSize(anSize); }
    int64_t GetServerSeconds() override { return 0; }
};

struct stClientDownload final : TNeighbour<IClientDownload> {
    bool IsMapReady(int32_t nMapId, bool bRemind) override
    {
        // Any map counts as ready, so the log is the only trace of which map was asked for. The
        // flag shows as 0 or 1.
        Note("IsMapReady %d %d", nMapId, bRemind);
        return true;
    }

    // No other module calls these.
    bool IsDownloadEnabled() override { return false; }
    bool IsLinkTargetReady(int32_t) override { return true; }
    bool Restart() override { return true; }
    int32_t ClearProgress() override { return 1; }
    bool IsRedVersion() override { return false; }
    bool Command(uint32_t, int32_t, int32_t, int32_t, int32_t) override { return true; }
};
