/*
 * Keeps the account data that the login manager holds for others, and works out the debug mode,
 * the account number and the text about the last login. The setters ignore a null pointer, so
 * earlier values survive a call without data. GetAccountNumber depends on GetDebugMode, which
 * rereads its markers only now and then. BuildLastLoginText joins the login history to the net-bar
 * level and passes that level on to the login network module.
 */
#include "entrygate/login/LoginMgr.h"

#include "entrygate/login/AccountLogin.h"
#include "host/ILoginNet.h"
#include "host/INetEngine.h"
#include "kernel/Settings.h"

namespace {

constexpr int32_t CALLS_BETWEEN_MARKER_READS = 50;
constexpr uint32_t LAST_TEST_ACCOUNT = 10000;

/// A game master starts out unseen by the players.
void HideGameMaster(ILoginMgr& loginMgr)
{
    constexpr size_t COMMAND_ROOM = 500;

    // The body is built in place in the shared send buffer, a zero byte and then the text, so
    // nothing else may write there before SendMsg.
    uint8_t* pBody = loginMgr.GetSendBuffer();
    pBody[0] = 0;
    CopyText(reinterpret_cast<char*>(pBody + 1), COMMAND_ROOM, Unscramble(SCRAMBLED("gm hide")));
    loginMgr.SendMsg({MSG_GM_COMMAND});
}

} // namespace

// The caller must supply a full block, since the member's whole size is copied. memmove also
// allows a pointer into the member itself.
void CLoginMgr::SetAccountBlock(const uint8_t* pBlock)
{
    if (pBlock)
        std::memmove(m_abAccountBlock, pBlock, sizeof(m_abAccountBlock));
}

void CLoginMgr::SetNote(const char* pszText)
{
    if (pszText)
        CopyText(m_szNote, pszText);
}

void CLoginMgr::SetNoteString(const char* pszText)
{
    if (pszText)
        m_strNote = pszText;
}

void CLoginMgr::SetLauncherAddress(const char* pszAddress)
{
    if (!OrEmpty(pszAddress).empty())
        CopyText(m_szLauncherAddress, pszAddress);
}

int32_t CLoginMgr::GetAccountNumber()
{
    // The number is parsed only in debug mode and then kept, so a later change of g_strAccount has
    // no effect once it is not 0.
    if (m_nAccountNumber == 0 && !g_strAccount.empty() && GetDebugMode(false) >= 1)
        m_nAccountNumber = LeadingInt(g_strAccount);
    return m_nAccountNumber;
}

int32_t CLoginMgr::GetDebugMode(bool bForce)
{
    // The counter runs from 0 to 50 and the markers are read at 0, so one unforced call in 51
    // reads them and the rest return the stored mode. The mode is 0 without the debug marker, 1
    // with it alone and 2 with both.
    m_nDebugModeCalls = (m_nDebugModeCalls + 1) % (CALLS_BETWEEN_MARKER_READS + 1);
    if (bForce || m_nDebugModeCalls == 0)
        m_nDebugMode = !IsMarkerPresent(SETTING_DEBUG_MARKER) ? 0 : IsMarkerPresent(SETTING_PROBE_MARKER) ? 2 : 1;
    return m_nDebugMode;
}

void CLoginMgr::SetMapByte(uint8_t nValue)
{
    if (nValue != 0) {
        auto* pEngine = FindModule<INetEngine>();
        // Without the engine a value other than 0 is not stored and the old one stays; 0 is stored
        // in any case.
        if (!pEngine)
            return;
        if (pEngine->GetNetValue() > LAST_TEST_ACCOUNT)
            HideGameMaster(*this);
    }
    m_bMapByte = nValue;
}

void CLoginMgr::BuildLastLoginText(const stLoginHistory& history)
{
    m_LastLogin = DescribeLogins(history, m_IpTable);
    // Only the server knows the address under which the gateway lists the player's café.
    if (CAccountLogin* pAccount = CAccountLogin::GetInstance())
        m_nNetBarLevel = pAccount->QueryNetBar(platform::FormatAddress(history.nThisAddress));
    // Comes after the query, so that the module receives the level just found.
    if (auto* pLoginNet = FindModule<ILoginNet>())
        pLoginNet->SetNetBarLevel(GetNetBarLevel());
}
