/*
 * Handles the login server's reply and tells the player what it means. OnLoginReply reads the code
 * in the head and picks a handler, which gets the same body as the struct for that code. An
 * accepted login passes the roles on to the login manager, while a refusal ends in a message box,
 * an update offer or, for a ban with a time limit, a script dialog. A ban also sets g_bBanned,
 * which stops the login countdown in RunTimers.
 */
#include "entrygate/login/AccountLogin.h"

#include "entrygate/net/UpdateCheck.h"
#include "entrygate/net/UpdateConfig.h"
#include "host/IDataTable.h"
#include "host/IDownloadLogic.h"
#include "kernel/UIEvents.h"
#include "kernel/Wire.h"

namespace {

constexpr uint16_t CLIENT_PROTOCOL_VERSION = 1155;
constexpr uint8_t BAN_FOR_GOOD = 18;
constexpr uint8_t BAN_BY_OWNER = 100;

#pragma pack(push, 1)
// Rows of the ban table are read through this struct, so order, sizes and packing must match its
// data: 132 bytes, with the text from byte 4.
struct stBanReasonRow {
    int32_t nReason;
    char szText[128];
};
#pragma pack(pop)

constexpr stCodeText REFUSALS[] = {
    {REPLY_STILL_ONLINE, SCRAMBLED("该账号仍在游戏中，请稍后再登录")},
    {REPLY_SERVER_CLOSED, SCRAMBLED("服务器尚未开放，请留意官方公告")},
};

// The update server is asked first, and the question with BUTTON_UPDATE comes up only if that
// succeeds and a newer version is offered.
void OfferUpdate(IGameUI& gameUI, uint8_t nReason)
{
    if (QueryUpdateServer(nReason) != UPDATE_OK)
        ShowStoredBox(&gameUI, BOX_PLAIN, SCRAMBLED("客户端版本过低，且无法连接更新服务器"));
    else if (IsNewerVersionOffered())
        ShowStoredBox(&gameUI, BOX_QUESTION, SCRAMBLED("发现新版本，是否立即更新？"), BUTTON_UPDATE);
    else
        ShowStoredBox(&gameUI, BOX_PLAIN, SCRAMBLED("客户端版本过低，新版本尚未发布，请稍后再试"));
}

// With the client at 1155, a server at 1154 is itself behind, one at 1155 disagrees only about the
// files, and one at 1156 means that the client is older, so an update is looked for.
void OnWrongVersion(IGameUI& gameUI, const stVersionReply& reply)
{
    if (reply.nServerVersion < CLIENT_PROTOCOL_VERSION)
        ShowStoredBox(&gameUI, BOX_PLAIN, SCRAMBLED("该服务器尚未更新，请选择其它服务器"));
    else if (reply.nServerVersion == CLIENT_PROTOCOL_VERSION)
        ShowBox(&gameUI, BOX_PLAIN, Format(Unscramble(SCRAMBLED("客户端文件与版本%d不符")), reply.nServerVersion));
    else
        OfferUpdate(gameUI, reply.nUpdateReason);
}

void OnLocked(IGameUI& gameUI, const stLockReply& reply)
{
    ShowBox(&gameUI, BOX_PLAIN, Unscramble(SCRAMBLED("账号已被锁定：")) + std::string(TextOf(reply.szReason)));
}

} // namespace

int32_t CAccountLogin::OnLoginReply(const stEvent* pEvent)
{
    const auto* pHead = BodyOf<stReplyHead>(pEvent);
    IGameUI* pGameUI = GetGameUI();
    if (!pHead || !pGameUI)
        return EVENT_HANDLED;

    switch (pHead->nCode) {
    case REPLY_OK:
        OnAccepted(*pGameUI, BodyOf<stLoginReply>(pEvent)->roles);
        break;
    case REPLY_ACCOUNT_BANNED:
        OnBanned(*pGameUI, *BodyOf<stBanReply>(pEvent));
        break;
    case REPLY_ACCOUNT_LOCKED:
        OnLocked(*pGameUI, *BodyOf<stLockReply>(pEvent));
        break;
    case REPLY_WRONG_VERSION:
        OnWrongVersion(*pGameUI, *BodyOf<stVersionReply>(pEvent));
        break;
    case REPLY_SERVER_TEXT:
        ShowBox(pGameUI, BOX_PLAIN, TextOf(BodyOf<stLoginReply>(pEvent)->szText));
        break;
    default:
        ShowStoredBox(pGameUI, BOX_PLAIN, TextOfCode(REFUSALS, pHead->nCode, SCRAMBLED("登录失败，请稍后再试")));
    }
    return EVENT_HANDLED;
}

void CAccountLogin::OnAccepted(IGameUI& gameUI, const stRoleListBlock& roles)
{
    const auto tell = [this](IModule* pTarget, ELoginEvent eCode, intptr_t nParam) {
        if (pTarget)
            GetModuleMgr()->SendEventTo(GetId(), pTarget->GetId(), EVC_LOGIN, eCode, nParam);
    };
    // The role list goes before the state, so the manager is sent the roles before it is told that
    // the account was accepted.
    tell(GetLoginMgr(), EV_LOGIN_ROLELIST, AsParam(&roles));
    tell(GetLoginMgr(), EV_LOGIN_STATE, LOGIN_ACCOUNT_ACCEPTED);

    // A reduced client keeps the box up while it fetches the role screen.
    int32_t bStillFetching = false;
    // Passes the flag's address, so that the download module can write its answer there. Without
    // that module the flag stays false and the box closes.
    tell(FindModule<IDownloadLogic>(), EV_LOGIN_STATE, AsParam(&bStillFetching));
    if (!bStillFetching)
        gameUI.CloseMessageBox();
}

void CAccountLogin::OnBanned(IGameUI& gameUI, const stBanReply& ban)
{
    g_bBanned = true;
    if (ban.nReason == BAN_FOR_GOOD) {
        ShowStoredBox(&gameUI, BOX_REFUSAL, SCRAMBLED("该账号已被永久封停，如有疑问请联系客服"));
        return;
    }
    gameUI.CloseMessageBox();
    gameUI.FireUIEvent(UIE_OnOpenBlockRemindDlg, "'%s'", BanText(ban).c_str());
}

/// As it must stand between the quotes of a Lua string.
std::string CAccountLogin::BanText(const stBanReply& ban) const
{
    const std::string strTime =
        Escaped(FormatDuration(SCRAMBLED("账号已被封停，距离解封还有%d天%d小时%d分%d秒"), ban.nSeconds));
    if (!m_pBanTable)
        return strTime;
    const auto* pRow = RowByKey<stBanReasonRow>(m_pBanTable, ban.nReason);
    // A reason without a row shows its number, so 42 would read 封停码:42. Reason 100 goes on to a
    // built-in text instead, which a row in the table would override.
    if (!pRow && ban.nReason != BAN_BY_OWNER)
        return Format("%s\\n封停码:%d", strTime.c_str(), ban.nReason);
    // The separator is a backslash and an n, for Lua to read as a line break, so it is added after
    // the parts are escaped; escaping the whole would spoil it.
    return Format("%s\\n封停原因：%s", strTime.c_str(), Escaped(pRow ? TextOf(pRow->szText) : "自助封停").c_str());
}
