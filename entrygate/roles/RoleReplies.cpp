#include "entrygate/roles/ActorLogin.h"

#include "entrygate/loading/LoadingMgr.h"
#include "host/IActorMgr.h"
#include "kernel/Wire.h"
#include "modules/Send.h"

namespace {

constexpr const char* TEXT_NAME_TAKEN = SCRAMBLED("该名字已被使用");
constexpr const char* TEXT_NAME_FORBIDDEN = SCRAMBLED("名字中含有不能使用的字符");

constexpr stCodeText CREATION_REFUSALS[] = {
    {REPLY_SERVER_FULL, SCRAMBLED("本服务器人数已经爆满，请选择其它服务器创建角色")},
    {REPLY_NAME_TAKEN, TEXT_NAME_TAKEN},
    {REPLY_TOO_MANY_ROLES, SCRAMBLED("角色数量已达上限")},
    {REPLY_CREATION_CLOSED, SCRAMBLED("本服务器暂时不能创建角色")},
    {REPLY_NAME_FORBIDDEN, TEXT_NAME_FORBIDDEN},
    {REPLY_NAME_RESERVED, TEXT_NAME_TAKEN},
};

constexpr stCodeText NAME_VERDICTS[] = {
    {REPLY_OK, SCRAMBLED("该名字可以使用")},
    {REPLY_NAME_FORBIDDEN, TEXT_NAME_FORBIDDEN},
    {REPLY_NAME_IN_USE, TEXT_NAME_TAKEN},
    {REPLY_NAME_TAKEN, TEXT_NAME_TAKEN},
};

constexpr stCodeText DELETION_REFUSALS[] = {
    {REPLY_OK, SCRAMBLED("找不到要删除的角色")},
    {REPLY_ROLE_LEADS_GUILD, SCRAMBLED("该角色是行会会长，不能删除")},
};

std::string QueueText(const stQueueReply& status)
{
    constexpr int32_t MINUTE = 60;
    const bool bSoon = status.nWaitSeconds <= MINUTE;
    const char* pszFormat = bSoon ? SCRAMBLED("当前排队%d人，您排在第%d位，预计等待%d秒")
                                  : SCRAMBLED("当前排队%d人，您排在第%d位，预计等待%d分钟");
    return Format(Unscramble(pszFormat), status.nQueueLength, status.nPlace + 1,
                  bSoon ? +status.nWaitSeconds : status.nWaitSeconds / MINUTE + 1);
}

} // namespace

int32_t CActorLogin::OnServerMessage(const stEvent* pEvent)
{
    struct stReplyRow {
        int32_t nMsgId;
        void (CActorLogin::*pfnHandler)(const stEvent*);
    };
    static constexpr stReplyRow REPLIES[] = {
        {MSG_ENTER_WORLD, &CActorLogin::OnEnterReply},  {MSG_CREATE_ROLE, &CActorLogin::OnCreateReply},
        {MSG_DELETE_ROLE, &CActorLogin::OnDeleteReply}, {MSG_CHECK_NAME, &CActorLogin::OnNameReply},
        {MSG_ENTRY_QUEUE, &CActorLogin::OnQueueReply},
    };

    // The connection's own events share the class, and have numbers where a message has its header.
    if (pEvent->nCode >= EV_NET_CONNECTED || !IsInState(STATE_ROLE_SELECTION))
        return EVENT_CONTINUE;
    const auto* pRow = std::ranges::find(REPLIES, MessageIdOf(pEvent), &stReplyRow::nMsgId);
    if (pRow == std::end(REPLIES)) {
        if (m_bEntered)
            GetModuleMgr()->ForwardEvent(pEvent, 0);
    } else if (BodyOf<stReplyHead>(pEvent)) {
        (this->*pRow->pfnHandler)(pEvent);
    }
    return EVENT_CONTINUE;
}

void CActorLogin::TellLoginMgr(ELoginEvent eCode, intptr_t nParam)
{
    if (ILoginMgr* pLoginMgr = GetLoginMgr())
        GetModuleMgr()->SendEventTo(GetId(), pLoginMgr->GetId(), EVC_LOGIN, eCode, nParam);
}

IControl* CActorLogin::FindControl(const char* pszScrambledPath) const
{
    IGameUI* pGameUI = GetGameUI();
    return pGameUI ? pGameUI->FindControl(Unscramble(pszScrambledPath)) : nullptr;
}

void CActorLogin::OnEnterReply(const stEvent* pEvent)
{
    SetLoadingWait(false);
    IGameUI* pGameUI = GetGameUI();
    if (pGameUI)
        pGameUI->CloseAllBoxes();

    switch (BodyOf<stReplyHead>(pEvent)->nCode) {
    case REPLY_OK:
        OnEntered(pEvent);
        break;
    case REPLY_ROLE_BANNED:
        ShowBox(pGameUI, BOX_REFUSAL,
                FormatDuration(SCRAMBLED("角色已被封停，距离解封还有%d天%d小时%d分%d秒"),
                               BodyOf<stBanReply>(pEvent)->nSeconds));
        break;
    case REPLY_ROLE_LOCKED:
        ShowBox(pGameUI, BOX_RESTART,
                Unscramble(SCRAMBLED("角色已被锁定：")) + std::string(TextOf(BodyOf<stLockReply>(pEvent)->szReason)));
        break;
    case REPLY_STILL_ONLINE:
        ShowStoredBox(pGameUI, BOX_RESTART, SCRAMBLED("该角色仍在游戏中，请重新登录"));
        break;
    }
}

void CActorLogin::OnEntered(const stEvent* pEvent)
{
    const auto& reply = *BodyOf<stEnterWorldReply>(pEvent);
    TellLoginMgr(EV_LOGIN_STATE, LOGIN_ROLE_IN_WORLD);
    if (ILoginMgr* pLoginMgr = GetLoginMgr()) {
        if (pLoginMgr->GetMapByte() == 0 || reply.nGmLevel > pLoginMgr->GetMapByte()) {
            pLoginMgr->SetAccountFlag(reply.nGmLevel != 0);
            pLoginMgr->SetMapByte(reply.nGmLevel);
        }
        pLoginMgr->SetEnterCount(0);
    }
    if (m_pActorMgr)
        m_pActorMgr->SetEntryPosition(reply.nX, reply.nY);
    GetModuleMgr()->ForwardEvent(pEvent, 0);
    m_bEntered = true;
}

void CActorLogin::OnCreateReply(const stEvent* pEvent)
{
    const auto& reply = *BodyOf<stCreateRoleReply>(pEvent);
    m_bCreateSent = false;
    if (reply.nCode == REPLY_OK) {
        TellLoginMgr(EV_LOGIN_NEWROLE, AsParam(&reply.role));
        ShowStoredPanel(GetGameUI(), PANEL_ROLES);
    } else if (const char* pszRefusal = TextOfCode(CREATION_REFUSALS, reply.nCode)) {
        ShowStoredBox(GetGameUI(), BOX_REFUSAL, pszRefusal);
    }
}

void CActorLogin::OnDeleteReply(const stEvent* pEvent)
{
    const auto& reply = *BodyOf<stDeleteRoleReply>(pEvent);
    ILoginMgr* pLoginMgr = GetLoginMgr();
    // Cut as the list's names are, or a name that fills its field would never be found.
    const std::string strName(ClipText(TextOf(reply.szName), sizeof(stRoleInfo::szName) - 1));
    if (reply.nCode == REPLY_OK && pLoginMgr && pLoginMgr->DeleteRole(strName.c_str())) {
        ShowRolePanel();
        ShowBox(GetGameUI(), BOX_REFUSAL, Format(Unscramble(SCRAMBLED("角色%s已删除")), strName.c_str()));
    } else {
        ShowStoredBox(GetGameUI(), BOX_REFUSAL, TextOfCode(DELETION_REFUSALS, reply.nCode, SCRAMBLED("删除角色失败")));
    }
}

void CActorLogin::OnNameReply(const stEvent* pEvent)
{
    const int32_t nCode = BodyOf<stReplyHead>(pEvent)->nCode;
    const bool bUsable = nCode == REPLY_OK;
    SetTextProperty(FindControl(SCRAMBLED("UI.createrole.nameHint")), UIP_RICH_TEXT,
                    Unscramble(TextOfCode(NAME_VERDICTS, nCode)));
    IControl* pMark = FindControl(SCRAMBLED("UI.createrole.nameMark"));
    SetProperty(pMark, UIP_ENABLED, bUsable);
    SetTextProperty(pMark, UIP_PICTURE, Unscramble(SCRAMBLED("res\\uires\\role\\namemark.tga")));

    // Whatever the verdict: the server refuses a bad name again, and that refusal has a box.
    if (g_bAutoCreate && !m_bCreateSent)
        SendCreation();
}

void CActorLogin::OnQueueReply(const stEvent* pEvent)
{
    const auto& reply = *BodyOf<stQueueReply>(pEvent);
    if (reply.nResult != REPLY_OK)
        return;
    if (reply.nKind == QUEUE_STATUS) {
        m_QueueTicket = {reply.nIdLow, reply.nIdHigh, reply.nSerial};
        ShowQueue(QueueText(reply));
    } else if (reply.nKind == QUEUE_YOUR_TURN) {
        m_QueueTicket = {reply.nIdLow, reply.nIdHigh, reply.nTurnSerial};
        ShowQueue(Unscramble(SCRAMBLED("已经轮到您了，请确认进入游戏")));
    }
}

void CActorLogin::ShowQueue(const std::string& strText)
{
    if (IControl* pPanel = FindControl(SCRAMBLED("UI.selectrole.queue")); pPanel && pPanel->GetLayer() >= 0)
        SetProperty(pPanel, UIP_VISIBLE, 1);
    SetTextProperty(FindControl(SCRAMBLED("UI.selectrole.queue.text")), UIP_TEXT, strText.c_str());
}
