/*
 * Runs the client's side of a wheel draw: scripts start and stop the wheel, the window's draw hook
 * moves it on, and the server's reply decides where it comes to rest. DrawWindow drives a round:
 * it advances m_Wheel, sends the draw request when the wheel needs a result, and shows the outcome
 * when the wheel stops. In between, OnReply hands the wheel its slot through OnDrawn or OnRefused.
 * LoadWheel has to come before StartTurn, because a wheel without frames is neither moved nor
 * drawn.
 */
#include "questbook/lottery/TurnplateLottery.h"

#include "kernel/Lua.h"
#include "kernel/Wire.h"
#include "modules/Send.h"
#include "questbook/activities/ActivityMessages.h"
#include "questbook/panels/Drawing.h"

namespace {

constexpr const char* LOG_SOURCE = ".\\TurnplateLottery";
constexpr int32_t LINE_MODULE_MISSING = 184;

constexpr int32_t LOTTERY_FEATURE = 158;
constexpr int32_t LOTTERY_WINDOW = 118;

enum EOperation : uint8_t { OP_OPEN = 1, OP_SINGLE_DRAW = 2, OP_FIVE_DRAW = 3 };

/// The server sends these refusals under any kind.
enum ELotteryTip : int32_t { TIP_NO_DRAWS_LEFT = 24900, TIP_LOTTERY_CLOSED = 24916, TIP_NO_ROOM_FOR_PRIZE = 25073 };

constexpr int32_t EFFECT_PRIORITY = 100;

#pragma pack(push, 1)
// One row of either prize table, looked up by slot. Packing keeps the size at 4 + 9 + 1 + 256 =
// 270 bytes, where the alignment of nSlot would otherwise pad it to 272.
struct stLotteryRow {
    int32_t nSlot;
    uint8_t reserved[9];
    uint8_t bGrandPrize;
    char szTip[256];
};
#pragma pack(pop)
static_assert(offsetof(stLotteryRow, bGrandPrize) == 13 && offsetof(stLotteryRow, szTip) == 14);

// Lua calls plain functions that carry no object, so the target is a template argument and the
// instance is looked up at every call. Without an instance the script gets no return values.
template <int (*FUNCTION)(CTurnplateLottery&, lua_State*)>
int OnLottery(lua_State* L)
{
    CTurnplateLottery* pLottery = CTurnplateLottery::GetInstance();
    return pLottery ? FUNCTION(*pLottery, L) : 0;
}

template <void (CTurnplateLottery::*METHOD)()>
int Do(CTurnplateLottery& lottery, lua_State*)
{
    (lottery.*METHOD)();
    return 0;
}

template <int32_t (CTurnplateLottery::*METHOD)() const>
int Get(CTurnplateLottery& lottery, lua_State* L)
{
    return LuaPush(L, (lottery.*METHOD)());
}

int StartTurn(CTurnplateLottery& lottery, lua_State* L)
{
    lottery.StartTurn(LuaBool(L, 1));
    return 0;
}

int GetObjTip(CTurnplateLottery& lottery, lua_State* L)
{
    return LuaPush(L, lottery.TipAt(LuaInt(L, 1)));
}

constexpr stLuaFunction LOTTERY_FUNCTIONS[] = {
    {"LotteryDraw_Init", OnLottery<Do<&CTurnplateLottery::LoadWheel>>},
    {"LotteryDraw_Destroy", OnLottery<Do<&CTurnplateLottery::ResetWheel>>},
    {"LotteryDraw_StartTurn", OnLottery<StartTurn>},
    {"LotteryDraw_StopTurn", OnLottery<Do<&CTurnplateLottery::StopTurn>>},
    {"LotteryDraw_GetObjTip", OnLottery<GetObjTip>},
    {"LotteryDraw_UpdateNums", OnLottery<Get<&CTurnplateLottery::GetDrawsLeft>>},
    {"LotteryDraw_GetEmptySlotNums", OnLottery<Get<&CTurnplateLottery::GetFreeBagSlots>>},
};

// This is what makes the wheel tick: while the window is not drawn, the wheel does not advance and
// no draw is requested.
int32_t OnDrawControl(stControlRecord& record, IControl* pControl)
{
    CTurnplateLottery* pLottery = CTurnplateLottery::GetInstance();
    if (!pLottery || !pControl || record.nControl != LOTTERY_WINDOW)
        return 0;
    const stRect rect = pControl->GetRect();
    pLottery->DrawWindow({rect.nX, rect.nY});
    return 1;
}

// A picture that failed to load counts as zero frames. HasFrames is then false, which keeps
// DrawWindow away from the null image.
int32_t FramesOf(const ImagePtr& pImage)
{
    return pImage ? pImage->GetFrameCount() : 0;
}

} // namespace

EXPORT_MODULE(CreateTurnplateLottery, CTurnplateLottery)

CTurnplateLottery::EventMap CTurnplateLottery::GetClassEventMap()
{
    static constexpr EventRow ROWS[] = {
        {EVC_SYS, EV_SYS_MODULES_READY, &CTurnplateLottery::OnModuleInit},
        {EVC_SYS, EV_SYS_SHUTDOWN, &CTurnplateLottery::OnModuleStop},
        {EVC_UI_COMMAND, EV_UI_OPEN_FEATURE, &CTurnplateLottery::OnOpenFeature},
        {EVC_NETMSG, MSG_ACTIVITY, &CTurnplateLottery::OnReply},
    };
    return {ROWS};
}

int32_t CTurnplateLottery::OnModuleInit(const stEvent*)
{
    // A repeated event must not register the functions and the hook a second time.
    if (std::exchange(m_bRunning, true))
        return EVENT_CONTINUE;
    if (!FindAll(GetHost(), m_pUI, m_pLoginMgr, m_pImageLib, m_pTables, m_pEffects, m_pHintCenter, m_pItems))
        LogAssert(LOG_SOURCE, LINE_MODULE_MISSING);

    RegisterLuaFunctions<LOTTERY_FUNCTIONS>(m_pUI, GetId());
    if (m_pUI)
        m_pUI->RegisterHook(HOOK_DRAW_CONTROL, Hook<OnDrawControl>, GetId(), LOTTERY_WINDOW);
    if (m_pTables) {
        m_pSingleTable = m_pTables->GetTable("resbin\\pdt\\kr3_roulettedrawdesc.bin");
        m_pFiveTable = m_pTables->GetTable("resbin\\pdt\\kr3_roulettedraw_fivedesc.bin");
    }
    return EVENT_CONTINUE;
}

int32_t CTurnplateLottery::OnModuleStop(const stEvent*)
{
    // Must come before the pointers are cleared, because releasing the effects goes through
    // m_pEffects.
    ResetWheel();
    if (m_pUI)
        m_pUI->UnregisterAll(GetId());
    m_bRunning = false;
    m_pUI = nullptr;
    m_pLoginMgr = nullptr;
    m_pImageLib = nullptr;
    m_pTables = nullptr;
    m_pEffects = nullptr;
    m_pHintCenter = nullptr;
    m_pItems = nullptr;
    m_pSingleTable = m_pFiveTable = nullptr;
    return EVENT_CONTINUE;
}

// The server

int32_t CTurnplateLottery::OnOpenFeature(const stEvent* pEvent)
{
    if (!m_bRunning || IntParam(pEvent, 0) != LOTTERY_FEATURE)
        return EVENT_CONTINUE;
    // The reply brings the number of draws left, which OnDrawn stores and announces. The dialog
    // opens without waiting for it.
    Send(OP_OPEN);
    Fire(UIE_OnOpenTurnplateLotteryDlg);
    return EVENT_HANDLED;
}

int32_t CTurnplateLottery::OnReply(const stEvent* pEvent)
{
    const auto* pReply = BodyOf<stActivityReply>(pEvent);
    if (!m_bRunning || !pReply || pReply->nResult < 0)
        return EVENT_CONTINUE;
    const bool bOurs = pReply->nKind == ACTIVITY_LOTTERY;
    // Zero is success and a positive result is a tip code. For example, 24900 is taken as a
    // refusal under any kind, but 24901 only under ACTIVITY_LOTTERY.
    if (bOurs && pReply->nResult == 0)
        OnDrawn(pReply->lottery);
    else if (bOurs || IsAnyOf(pReply->nResult, {TIP_LOTTERY_CLOSED, TIP_NO_DRAWS_LEFT, TIP_NO_ROOM_FOR_PRIZE}))
        OnRefused(pReply->nResult);
    return EVENT_CONTINUE;
}

/// The wheel must stop somewhere.
void CTurnplateLottery::OnRefused(int32_t nTipId)
{
    // Slot 1 takes the place of a prize. Without any result, Advance would keep returning Turning
    // after the request.
    m_Wheel.SetResult(1);
    if (m_pHintCenter)
        m_pHintCenter->ShowTipCode(nTipId);
}

void CTurnplateLottery::OnDrawn(const stLotteryReply& reply)
{
    if (reply.nOperation == OP_SINGLE_DRAW || reply.nOperation == OP_FIVE_DRAW) {
        IDataTable* pPrizes = reply.nOperation == OP_FIVE_DRAW ? m_pFiveTable : m_pSingleTable;
        const auto* pPrize = RowByKey<stLotteryRow>(pPrizes, reply.nSlot);
        // Known before the wheel stops, yet nothing gives it away: m_GrandEffect is empty from
        // StartTurn until ShowResult. A slot without a row is no grand prize.
        m_bGrandPrize = pPrize && pPrize->bGrandPrize;
        m_Wheel.SetResult(reply.nSlot);
    } else if (reply.nOperation != OP_OPEN) {
        return;
    }
    m_nDrawsLeft = reply.nDrawsLeft;
    Fire(UIE_OnUpdateTurnplateLotteryNums);
}

void CTurnplateLottery::Send(uint8_t nOperation) const
{
    SendBody(m_pLoginMgr, MSG_ACTIVITY, stActivityRequest{ACTIVITY_LOTTERY, nOperation});
}

// The scripts

void CTurnplateLottery::Fire(int32_t nEventId) const
{
    if (m_pUI)
        m_pUI->FireUIEvent(nEventId, "");
}

void CTurnplateLottery::LoadWheel()
{
    // Releases the effects of an earlier load, whose handles would be lost when the members are
    // overwritten.
    ResetWheel();
    m_pPointerImage = MakeImage(m_pImageLib, "res\\uires\\RewardDlg\\pointer.gsa");
    m_pBackImage = MakeImage(m_pImageLib, "res\\uires\\RewardDlg\\back.gsa");
    m_Wheel = CWheel(FramesOf(m_pPointerImage), FramesOf(m_pBackImage));
    m_SpinEffect = MakeEffect("TX60_14174.eff", EFFECT_LOOPED);
}

void CTurnplateLottery::ResetWheel()
{
    // An empty wheel has no frames, so DrawWindow returns before it reaches the images dropped
    // below.
    m_Wheel = {};
    m_pPointerImage.reset();
    m_pBackImage.reset();
    ReleaseEffect(m_SpinEffect);
    HideResult();
}

void CTurnplateLottery::StartTurn(bool bFiveDraw)
{
    // Also forgets the last round's result. The kind of draw is only remembered here and is sent
    // once the wheel asks for a result.
    m_Wheel.Start(Now());
    m_bFiveDraw = bFiveDraw;
    HideResult();
}

std::string_view CTurnplateLottery::TipAt(int32_t nPosition) const
{
    // The ring can rest at any slot, so the window's position is first turned into the slot now
    // lying there.
    const auto* pRow = RowByKey<stLotteryRow>(m_pSingleTable, m_Wheel.SlotAt(nPosition));
    return pRow && !m_Wheel.IsTurning() ? TextOf(pRow->szTip) : "";
}

int32_t CTurnplateLottery::GetFreeBagSlots() const
{
    IItemContainer* pBag = ContainerOf(m_pItems, CONTAINER_BAG);
    return pBag ? pBag->GetFreeCount() : -1;
}

// The window

/// Without its pictures the wheel stands still, so that no draw is spent unseen.
void CTurnplateLottery::DrawWindow(stPoint origin)
{
    if (!m_Wheel.HasFrames())
        return;
    // A wheel at rest has no step to take. Turning then only means that the pictures are drawn as
    // they stand.
    const CWheel::EStep eStep = m_Wheel.IsTurning() ? m_Wheel.Advance(Now()) : CWheel::EStep::Turning;
    if (eStep == CWheel::EStep::Stopped) {
        // The pictures are left out of this one frame: the scripts called from here may have reset
        // the wheel, which drops both images.
        ShowResult();
    } else {
        const stPoint corner = Moved(origin, -58, -58);
        m_pBackImage->Draw(corner.nX, corner.nY, m_Wheel.BackFrame());
        m_pPointerImage->Draw(corner.nX, corner.nY, m_Wheel.PointerFrame());
    }
    DrawEffect(m_SpinEffect, Moved(origin, 78, 185));
    if (m_bGrandPrize)
        DrawEffect(m_GrandEffect, Moved(origin, 75, 178));
    else
        DrawEffect(m_ResultEffect, Moved(origin, 86, 186));
    // Advance reports this step once per start, so a round sends a single request.
    if (eStep == CWheel::EStep::NeedsResult)
        Send(m_bFiveDraw ? OP_FIVE_DRAW : OP_SINGLE_DRAW);
}

/// The scripts are told last, because they may close the window or start the wheel again.
void CTurnplateLottery::ShowResult()
{
    // The assignments overwrite nothing: StartTurn has emptied both effects, and a start leads to
    // Stopped at most once. Both are made, and m_bGrandPrize picks the one that DrawWindow shows.
    m_ResultEffect = MakeEffect("TX60_14175.eff", EFFECT_STILL);
    m_GrandEffect = MakeEffect("TX60_14176.eff", EFFECT_STILL);
    Fire(UIE_OnResultTurnplateLottery);
}

void CTurnplateLottery::HideResult()
{
    m_bGrandPrize = false;
    ReleaseEffect(m_ResultEffect);
    ReleaseEffect(m_GrandEffect);
}

CTurnplateLottery::stPlacedEffect CTurnplateLottery::MakeEffect(const char* pszName, int32_t nMode) const
{
    IEffectMgr* pEffects = m_pEffects;
    IEffect* pEffect = pEffects ? pEffects->CreateEffect(pszName, nullptr, nMode, 0, 0, EFFECT_PRIORITY) : nullptr;
    // The effect is kept with the handle by which it is later drawn and destroyed. On failure both
    // stay at their defaults, which DrawEffect and ReleaseEffect skip.
    return pEffect ? stPlacedEffect{pEffect, pEffects->Place(pEffect, 0, 0, false)} : stPlacedEffect{};
}

void CTurnplateLottery::DrawEffect(const stPlacedEffect& effect, stPoint at) const
{
    // No check of m_pEffects is needed: an effect can only have come from it, and OnModuleStop
    // releases the effects before clearing the pointer.
    if (effect.pEffect)
        m_pEffects->DrawAt(effect.nHandle, at.nX, at.nY);
}

void CTurnplateLottery::ReleaseEffect(stPlacedEffect& effect) const
{
    if (!effect.pEffect)
        return;
    m_pEffects->Destroy(effect.nHandle);
    effect.pEffect->Release();
    // Emptying the pair makes a second release do nothing, as when ResetWheel runs at the module's
    // stop and again in the destructor.
    effect = {};
}
