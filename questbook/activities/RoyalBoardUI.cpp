// The royal board as the player meets it: Lua functions, clicks, questions and pictures.

#include "kernel/Wire.h"
#include "questbook/activities/TaskRoyalCards.h"
#include "questbook/panels/Binding.h"
#include "questbook/panels/Drawing.h"
#include "questbook/tasks/TaskNetworkLogic.h"
#include "questbook/texts/TaskResMgr.h"

namespace {

constexpr int32_t BOX_YES_NO = 1;
constexpr int32_t BOX_NOTICE = 5;
constexpr uint8_t ANSWER_YES = 1;

struct stQuestion {
    int32_t nId;
    const char* pszText;
};

// The ids come back with the player's answer, and OnRoyalBoxAnswer tells the questions apart by
// them, so they must differ.
constexpr stQuestion ASK_REFRESH{41, "你是否要刷新所有卡牌？"};
constexpr stQuestion ASK_GIVE_UP{42, "本次悬赏令领取次数已消耗，你确定要放弃此任务吗？"};
constexpr stQuestion ASK_CLAIM{43, "您的任务尚未领取奖励，是否立即领取奖励？"};
// Shown as a notice, which OnRoyalBoxAnswer ignores, so it needs no id of its own.
constexpr stQuestion TELL_UNFINISHED{0, "您的任务尚未完成，还不能接取新的悬赏令"};

constexpr const char* PRESTIGE_USED_UP = "今天的威望立即完成次数已耗尽";
constexpr const char* PRESTIGE_TOO_LOW = "您的威望值不足，不能立即完成任务";
constexpr const char* VIP_USED_UP = "今天的VIP立即完成次数已耗尽";
constexpr const char* NO_TASKS_LEFT = "你今天的皇榜任务数已经完成，不能再接取任务了";
constexpr const char* REFRESH_TOO_SOON = "您的刷新过于频繁";

constexpr int32_t PRESTIGE_PRICE = 20;
constexpr int32_t REFRESH_PAUSE_SECONDS = 30;
constexpr int32_t NO_GRADE = -1;
constexpr int32_t CLAIM_BOX = 1;

constexpr const char* REFRESH_EFFECT = "TX60_14087.eff";
constexpr int32_t EFFECT_PRIORITY = 80;
// Sent in the same event as a card's index, which runs from 0 to 3, so -1 cannot be mistaken for a
// card.
constexpr int32_t WHOLE_BOARD = -1;
constexpr int32_t EFFECT_INDEX = 10; ///< of the control that lies over all the cards

void ShowBox(const stTaskHost& host, const stQuestion& question, int32_t nKind = BOX_YES_NO)
{
    // The id is handed over twice; OnRoyalBoxAnswer reads it back from the second of the answer's
    // values.
    if (host.pGameUI)
        host.pGameUI->ShowMessageBox(question.pszText, BOX_CAPTION, nKind, question.nId, question.nId);
}

// The question is a template argument, so each one yields a function of its own that fits into the
// table below. It only asks: the action follows in OnRoyalBoxAnswer once the player agrees.
template <const stQuestion& QUESTION>
int Ask(CTaskRoyalCards& board, lua_State*)
{
    ShowBox(board.Book().Host(), QUESTION);
    return 0;
}

// Gives the script a card's key, state, grade and title, in that order. With wrong arguments it
// returns no values at all.
int GetRoyalTask(CTaskRoyalCards& board, lua_State* L)
{
    if (!LuaArgsAre(L, "n"))
        return 0;
    const stRoyalCard card = board.CardAt(LuaId(L, 1));
    const stServerVariantRow* pVariant = board.Book().ResMgr().FindServerVariantRow(card.nKey, ROYAL_TASK_ID);
    // The grade is withheld until the card is turned; until then the script gets -1.
    const bool bGraded = pVariant && card.nKey > 0 && card.nState != CARD_FACE_DOWN;
    return LuaPush(L, card.nKey, card.nState, bGraded ? pVariant->nGrade : NO_GRADE,
                   pVariant ? TextOf(pVariant->szTitle) : "");
}

int GetRoyalTaskDetail(CTaskRoyalCards& board, lua_State* L)
{
    if (!LuaArgsAre(L, "?"))
        return 0;
    const CTask* pTask = board.Book().FindTask(ROYAL_TASK_ID);
    // Without the task or its row the script still gets two values, an empty text and the status.
    const stServerTextRow* pRow = pTask ? board.Book().ResMgr().FindServerTextRow(pTask->GetServerValue()) : nullptr;
    return LuaPush(L, OrEmpty(pRow ? pRow->texts.pszOpening : nullptr), board.GetRoyalTaskStatus());
}

int DoTaskImmediate(CTaskRoyalCards& board, lua_State* L)
{
    // The number is the kind of claim. OfferImmediate only checks it and opens a box, so nothing
    // is claimed yet.
    if (LuaArgsAre(L, "n"))
        board.OfferImmediate(LuaInt(L, 1));
    return 0;
}

int GetTaskReward(CTaskRoyalCards& board, lua_State* L)
{
    if (LuaArgsAre(L, "n"))
        board.ClaimRoyalReward(LuaId(L, 1));
    return 0;
}

int CheckUnsubmitTask(CTaskRoyalCards& board, lua_State*)
{
    // Only a completed task is offered. This claim is free of the limits that OfferImmediate
    // checks, so its box opens at once.
    if (board.GetRoyalTaskStatus() == ROYAL_COMPLETE)
        board.OfferImmediate(CLAIM_EARNED);
    return 0;
}

int GetRemainImmTimes(CTaskRoyalCards& board, lua_State* L)
{
    // The script relies on this order: first the claims left for prestige, then those left as VIP.
    return LuaPush(L, board.ImmediateLeft(CLAIM_FOR_PRESTIGE), board.ImmediateLeft(CLAIM_AS_VIP));
}

int OpenRoyalRewardDlg(CTaskRoyalCards& board, lua_State* L)
{
    // Arguments of the wrong kind become -1, which neither opens nor closes the board.
    const int32_t nOpen = LuaArgsAre(L, "n") ? LuaId(L, 1) : -1;
    if (nOpen == 1)
        board.OpenBoard();
    else if (nOpen == 0)
        board.CloseBoard();
    return 0;
}

// The names are those the Lua scripts call, so renaming one here breaks the scripts that use it.
constexpr stLuaFunction ROYAL_FUNCTIONS[] = {
    {"lua_RefreshTaskCards", PartFunction<Ask<ASK_REFRESH>>},
    {"lua_GiveupCurrTask", PartFunction<Ask<ASK_GIVE_UP>>},
    {"lua_GetRoyalTask", PartFunction<GetRoyalTask>},
    {"lua_GetRoyalTaskDetail", PartFunction<GetRoyalTaskDetail>},
    {"lua_DoTaskImmediate", PartFunction<DoTaskImmediate>},
    {"lua_GetTaskReward", PartFunction<GetTaskReward>},
    {"lua_CheckUnsubmitTask", PartFunction<CheckUnsubmitTask>},
    {"lua_GetRemainImmTimes", PartFunction<GetRemainImmTimes>},
    {"lua_OpenRoyalRewardDlg", PartFunction<OpenRoyalRewardDlg>},
};

} // namespace

void CTaskRoyalCards::InitRoyalCards(int32_t nModuleId) const
{
    RegisterLuaFunctions<ROYAL_FUNCTIONS>(m_Host.pGameUI, nModuleId);
}

void CTaskRoyalCards::ResetActivityListDialog() const
{
    SetProperty(m_Host.FindControl("UI.gameui.activitylistdlg"), UIP_VISIBLE, 0.0);
}

// What the player does

void CTaskRoyalCards::OfferImmediate(int32_t nClaim) const
{
    // Tells the player the first reason against a claim, or else asks the interface to open the
    // claim box. The used-up count comes before the price, so a player who lacks both hears about
    // the count. A missing player counts as too poor. The price is only compared here, not
    // deducted.
    IActor* pPlayer = m_Host.Player();
    if (nClaim == CLAIM_FOR_PRESTIGE && ImmediateLeft(CLAIM_FOR_PRESTIGE) == 0)
        m_Host.ShowFreeTip(PRESTIGE_USED_UP);
    else if (nClaim == CLAIM_FOR_PRESTIGE && (!pPlayer || pPlayer->GetAttribute(ATTR_PRESTIGE) < PRESTIGE_PRICE))
        m_Host.ShowFreeTip(PRESTIGE_TOO_LOW);
    else if (nClaim == CLAIM_AS_VIP && ImmediateLeft(CLAIM_AS_VIP) == 0)
        m_Host.ShowFreeTip(VIP_USED_UP);
    else
        m_Host.FireUIEvent(UIE_ShowRoyalMsgBox, "%d,%d", CLAIM_BOX, nClaim);
}

bool CTaskRoyalCards::OnRoyalCardClick(const stSlotClick& click)
{
    // False leaves the click to others. For this control the answer is true even if the click
    // changes nothing.
    if (click.nControl != CONTROL_ROYAL_CARDS)
        return false;
    // A task in play is dealt with before any card may be turned, so the player must finish, claim
    // or give it up first. After that only a face-down card within range reacts.
    if (GetRoyalTaskStatus() == ROYAL_IN_PROGRESS)
        ShowBox(m_Host, TELL_UNFINISHED, BOX_NOTICE);
    else if (GetRoyalTaskStatus() == ROYAL_COMPLETE)
        ShowBox(m_Host, ASK_CLAIM);
    else if (click.nSlot >= 0 && click.nSlot < ROYAL_CARD_COUNT && m_Cards[click.nSlot].nState == CARD_FACE_DOWN)
        TurnCard(click.nSlot);
    return true;
}

void CTaskRoyalCards::TurnCard(int32_t nIndex)
{
    if (m_nAcceptedToday >= DailyMaximum())
        return m_Host.ShowFreeTip(NO_TASKS_LEFT);
    // The request names only the task, which is the same for all four cards, so the chosen card
    // has to be remembered here.
    m_nCurrentCard = nIndex;
    m_Book.NetLogic().SendAccept(ROYAL_TASK_ID);
    // The effect starts without waiting for the server's reply.
    m_Host.FireUIEvent(UIE_PlayRoyalCardEffect, "%d", nIndex);
}

void CTaskRoyalCards::OnRoyalBoxAnswer(const stBoxAnswer& answer)
{
    // Notices and every answer other than yes end here, so declining a question changes nothing.
    if (answer.nBoxKind != BOX_YES_NO || answer.nAnswer != ANSWER_YES)
        return;
    const int32_t nQuestion = answer.anValues[1];
    if (nQuestion == ASK_REFRESH.nId)
        OnRefreshConfirmed();
    else if (nQuestion == ASK_GIVE_UP.nId)
        m_Book.NetLogic().SendGiveUp(ROYAL_TASK_ID);
    else if (nQuestion == ASK_CLAIM.nId)
        ClaimRoyalReward(CLAIM_EARNED);
}

void CTaskRoyalCards::OnRefreshConfirmed()
{
    // The first refresh has no earlier time and passes. After one at second 1000, another is
    // refused at 1029 and allowed at 1030. The subtraction is done in 64 bits so that it cannot
    // overflow.
    if (m_nRefreshedAt && int64_t{ServerSeconds()} - *m_nRefreshedAt < REFRESH_PAUSE_SECONDS)
        return m_Host.ShowFreeTip(REFRESH_TOO_SOON);
    // Without the server's clock there is no time worth keeping, so none is stored to measure the
    // next pause from.
    if (m_Host.pClock)
        m_nRefreshedAt = ServerSeconds();
    if (m_nAcceptedToday < DailyMaximum())
        RequestNewBoard(true);
    else
        m_Host.ShowFreeTip(NO_TASKS_LEFT);
}

// What the player sees

void CTaskRoyalCards::OpenBoard()
{
    // The pictures are held only while the board is open; CloseBoard lets go of them again.
    m_pHoverImage = MakeImage(m_Host.pDisplay, "res/uires/questbook/royaltask/hover.gsa");
    m_pDoneImage = MakeImage(m_Host.pDisplay, "res/uires/questbook/royaltask/done.gsa");
    m_pGiveupImage = MakeImage(m_Host.pDisplay, "res/uires/questbook/royaltask/giveup.gsa");
}

void CTaskRoyalCards::CloseBoard()
{
    m_pHoverImage.reset();
    m_pDoneImage.reset();
    m_pGiveupImage.reset();
    // The effect is placed separately from the pictures, so it has to be released on its own.
    ReleaseRefreshEffect();
}

void CTaskRoyalCards::PlayRefreshEffect()
{
    IEffectMgr* pEffects = m_Host.pEffects;
    IEffect* pEffect =
        pEffects ? pEffects->CreateEffect(REFRESH_EFFECT, nullptr, EFFECT_ONCE, 0, 0, EFFECT_PRIORITY) : nullptr;
    // The old effect is released only once a new one exists, so a failed creation leaves the
    // handle as it was. The event below is fired in either case.
    if (pEffect) {
        if (IEffectFunc* pFunc = pEffect->GetFunc())
            pFunc->Start();
        ReleaseRefreshEffect();
        m_nEffectHandle = pEffects->Place(pEffect, 0, 0, true);
    }
    m_Host.FireUIEvent(UIE_PlayRoyalCardEffect, "%d", WHOLE_BOARD);
}

void CTaskRoyalCards::ReleaseRefreshEffect()
{
    // The handle is reset in the same step that passes it on, so a second call finds nothing to
    // destroy and drawing no longer uses it.
    if (m_nEffectHandle != NO_EFFECT_HANDLE)
        m_Host.pEffects->Destroy(std::exchange(m_nEffectHandle, NO_EFFECT_HANDLE));
}

/// A visitor from another server cannot turn cards, so none lights up.
bool CTaskRoyalCards::IsHovered(const stDrawItem& place) const
{
    IActor* pPlayer = m_Host.Player();
    if (!m_Host.pInput || !pPlayer || !m_Host.pLoginMgr || pPlayer->GetZone() != m_Host.pLoginMgr->GetServerId())
        return false;
    const stPoint mouse = m_Host.pInput->GetMousePosition();
    // The corner opposite the item's origin. Both edges count as inside.
    const stPoint end = PointIn(place, place.nWidth, place.nHeight);
    return mouse.nX >= place.nX && mouse.nX <= end.nX && mouse.nY >= place.nY && mouse.nY <= end.nY;
}

void CTaskRoyalCards::DrawRoyalCard(const stDrawItem& place) const
{
    const stPoint centre = CentreOf(place);
    // The control with index 10 draws the effect and then leaves at the range check below, since
    // it stands for no card.
    if (place.nIndex == EFFECT_INDEX && m_nEffectHandle != NO_EFFECT_HANDLE)
        m_Host.pEffects->DrawAt(m_nEffectHandle, centre.nX, centre.nY);
    if (place.nIndex < 0 || place.nIndex >= ROYAL_CARD_COUNT)
        return;
    // Accepted and completed cards get no picture here. A face-down card gets one only under the
    // mouse.
    const int32_t nState = m_Cards[place.nIndex].nState;
    if (nState == CARD_DONE)
        DrawCentred(m_pDoneImage, centre);
    else if (nState == CARD_GIVEN_UP)
        DrawCentred(m_pGiveupImage, centre);
    else if (nState == CARD_FACE_DOWN && IsHovered(place))
        DrawAt(m_pHoverImage, PointIn(place, -1, 0));
}
