/*
 * Declares the interface through which other modules read the account's login and role state and
 * send to the game server. All senders share one buffer: they get it from GetSendBuffer, write a
 * packed body at its start, then call SendMsg with the message number. SendBody and SendBodyPadded
 * in Send.h follow that order, so nothing else may write to the buffer between the two steps.
 * Roles are reached as the selected one, by index or by name.
 */
#pragma once

#include "kernel/IModule.h"
#include "modules/RoleInfo.h"

#include <string>

class CServerList;
struct IAvatar;

// SendBody rejects a larger body at compile time, and SendBodyPadded zeroes this many bytes, so
// the buffer that GetSendBuffer returns must be at least this long.
constexpr int32_t SEND_BUFFER_SIZE = 15210;
constexpr int32_t SEND_TIMEOUT_MS = 10000;
constexpr int32_t ACCOUNT_BLOCK_SIZE = 382;

// SendBody builds this as {nMsgId}, which leaves the timeout at 10000 ms and both flags false. The
// message number must therefore stay the first member.
struct stSendParam {
    int32_t nMsgId = 0;
    int32_t nTimeoutMs = SEND_TIMEOUT_MS;
    bool bAltEntry = false;
    bool bNoSession = false;
};

#pragma pack(push, 1)
/// What a job has at one level.
struct stClassRow {
    int16_t nLevel;
    uint8_t reserved[2];
    int32_t nExperience; ///< needed for the next level
    int32_t nMaxHealth;
    int32_t nMaxMana;
    int16_t anStats[4];
    uint8_t reserved2[28];
};
#pragma pack(pop)
// 2 + 2 + 3 × 4 + 4 × 2 + 28 = 52 bytes. A newly named field has to take its bytes from a reserved
// array, or the fields after it shift.
static_assert(sizeof(stClassRow) == 52);

/// The login state, and every module's way to the game server (see Send.h). What is missing gives null or -1.
struct ILoginMgr : IModule, IEventListener, IUpdateAble {
    static const char* ModuleName() { return "LoginMgr"; }

    // Declaration order fixes the slot numbers from here on, so inserting, removing or reordering
    // a virtual method renumbers the ones after it.
    virtual void SetAccountBlock(const uint8_t* pBlock) = 0; // slot 17
    virtual uint8_t* GetAccountBlock() = 0;
    virtual CServerList* GetServerList() = 0;
    virtual void SetRoleScroll(int32_t nFirstShown) = 0; // slot 20
    virtual int32_t GetRoleScroll() = 0;
    virtual int32_t GetRoleCount() = 0;
    virtual int32_t GetSelectedIndex() = 0;
    virtual bool IsAddressChanged() = 0;
    // Returned by value, so the caller owns the text, and both sides of the call must agree on the
    // layout of std::string.
    virtual std::string GetLastLoginText() = 0;
    virtual stRoleInfo* GetSelectedRole() = 0;
    virtual stRoleInfo* GetRole(int32_t nIndex) = 0;
    virtual bool DeleteRole(const char* pszName) = 0;
    virtual stRoleInfo* FindRole(const char* pszName) = 0;
    virtual void SetNote(const char* pszText) = 0; // slot 30
    virtual void SetNoteString(const char* pszText) = 0;
    virtual void SetValue(int32_t nValue) = 0;
    virtual int32_t GetValue() = 0;
    /// Sends the body that lies in the send buffer: 0, or -1.
    virtual int32_t SendMsg(stSendParam param) = 0;
    virtual int32_t ForwardNet(int32_t nOption, int32_t nValue) = 0;
    virtual int32_t SetServerOption(int32_t nKey, int32_t nValue, int32_t nLockMode) = 0;
    virtual int32_t QueryServerOption(int32_t nKey) = 0;
    /// SEND_BUFFER_SIZE bytes, which still hold the message before.
    virtual uint8_t* GetSendBuffer() = 0;
    virtual int32_t GetSessionId() = 0;
    virtual const stClassRow* GetClassRow(int32_t nJob, int32_t nLevel) = 0; // slot 40
    virtual const void* GetItemRow(int32_t nItemId) = 0;
    virtual int32_t MapTypeCode(int32_t nType, int32_t nBand) = 0;
    virtual const char* GetTypeText(int32_t nJob) = 0;
    virtual const char* GetZoneNameOf(int32_t nZone) = 0;
    virtual const char* GetRoleZoneName() = 0;
    /// 0 outside debug mode.
    virtual int32_t GetAccountNumber() = 0;
    virtual const char* GetServerTitle() = 0;
    virtual const char* GetWorldLabel() = 0;
    virtual const char* GetZoneName(int32_t nZone) = 0;
    /// Both lists have ROLE_EQUIP_SLOTS entries; the values may be null.
    virtual IAvatar* GetRolePreview(int32_t nJob, int32_t nSex, int32_t nLook, int32_t nLook2, const int32_t* pnEquip,
                                    bool bWearAll, const int32_t* pnValues) = 0; // slot 50
    virtual int32_t GetRowValueFiltered(int32_t nKey, int32_t nKey2, int32_t nNumber) = 0;
    virtual int32_t GetRowValue(int32_t nKey, int32_t nKey2, int32_t nNumber) = 0;
    virtual int32_t SelectRole(int32_t nIndex) = 0;
    // The parameter is 16 bits wide, like stRoleInfo::nLevel; an int of 40000 would arrive as
    // -25536.
    virtual void SetSelectedLevel(int16_t nLevel) = 0;
    virtual void SetRoleSwitchLock(bool bLocked) = 0;
    virtual void SetSelectedPower(int32_t nPower) = 0;
    virtual void SetAccountFlag(bool bFlag) = 0;
    virtual bool GetAccountFlag() = 0;
    /// 0, 1 or 2.
    virtual int32_t GetDebugMode(bool bForce) = 0;
    virtual void SetRelogin() = 0; // slot 60
    virtual int32_t GetNetBarLevel() = 0;
    virtual bool SetPendingZone(int32_t nZone) = 0;
    virtual int32_t GetServerId() = 0;
    virtual int32_t GetZoneWord() = 0;
    virtual uint8_t GetMapByte() = 0;
    virtual void SetMapByte(uint8_t nValue) = 0;
    virtual void SetEntering(uint8_t bEntering) = 0;
    virtual uint8_t IsEntering() = 0;
    virtual int32_t MapTypeCodeByValue(int32_t nType, uint32_t nValue) = 0;
    virtual void QuitGame() = 0; // slot 70
    virtual void SetEnterCount(int32_t nCount) = 0;
    virtual int32_t GetEnterCount() = 0;
    // This is slot 73, the last one; a method added after it leaves the earlier numbers unchanged.
    virtual const char* GetLauncherAddress() = 0;
};
