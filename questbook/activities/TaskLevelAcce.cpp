#include "questbook/activities/TaskLevelAcce.h"

#include "kernel/Wire.h"
#include "modules/Send.h"
#include "questbook/panels/Binding.h"

namespace {

enum EOperation : uint8_t { OP_JOIN = 1, OP_OFFER = 2, OP_STAGES = 3, OP_CLAIM = 4 };

/// The first argument of lua_UpdateLevelAcce, and of UIE_OnFastLevelAcce75.
enum EScriptCode : int32_t {
    SHOW_TOO_EARLY = 0,
    SHOW_MEMBERSHIP = 1,
    SHOW_STAGE = 2,
    REQUEST_JOIN = 3,
    REQUEST_STAGES = 4,
    REQUEST_CLAIM = 5,
    SHOW_PANEL = 6,
};

constexpr const char* STAGES_UNFINISHED = "任务尚未完成，不能领取奖励";
constexpr const char* GUIDE_WINDOW = "UI.gameui.wgtNewGuide";
constexpr int32_t JOINING_LEVEL = 75;

int UpdateLevelAcce(CTaskLevelAcce& levelAcce, lua_State* L)
{
    if (LuaArgsAre(L, "??"))
        levelAcce.OnScriptRequest(LuaId(L, 1), LuaId(L, 2));
    return 0;
}

int32_t OnGuideQuery(CTaskLevelAcce& levelAcce, stGuideQuery& query, IControl*)
{
    if (!levelAcce.IsGuideShown())
        return 0;
    query.bGuideShown = true;
    return 1;
}

constexpr stLuaFunction LEVEL_ACCE_FUNCTIONS[] = {{"lua_UpdateLevelAcce", PartFunction<UpdateLevelAcce>}};

} // namespace

CTaskLevelAcce::CTaskLevelAcce(CQuestBook& book) : m_Host(book.Host()) {}

void CTaskLevelAcce::InitLevelAcce(int32_t nModuleId)
{
    RegisterLuaFunctions<LEVEL_ACCE_FUNCTIONS>(m_Host.pGameUI, nModuleId);
    if (m_Host.pGameUI)
        m_Host.pGameUI->RegisterHook(HOOK_GUIDE_QUERY, PART_HOOK<OnGuideQuery>, nModuleId, 0);
}

bool CTaskLevelAcce::IsGuideShown() const
{
    return GetProperty(m_Host.FindControl(GUIDE_WINDOW), UIP_VISIBLE) == 1.0;
}

void CTaskLevelAcce::OnScriptRequest(int32_t nRequest, int32_t nStage)
{
    if (nRequest == REQUEST_JOIN)
        Send(OP_JOIN);
    else if (nRequest == REQUEST_STAGES)
        RefreshQuietly();
    else if (nRequest == REQUEST_CLAIM)
        Claim(nStage);
}

void CTaskLevelAcce::Send(uint8_t nOperation, uint8_t nStage) const
{
    SendBodyPadded(m_Host.pLoginMgr, MSG_ACTIVITY, stActivityRequestWith{ACTIVITY_LEVEL_ACCE, nOperation, nStage});
}

void CTaskLevelAcce::RefreshQuietly()
{
    m_bQuietRefresh = true;
    Send(OP_STAGES);
}

/// The number after the last stage claims the reward for completing them all.
void CTaskLevelAcce::Claim(int32_t nStage) const
{
    if (nStage == STAGE_COUNT && std::ranges::count(m_StageStates, 0) > 0)
        m_Host.ShowFreeTip(STAGES_UNFINISHED);
    else if (nStage >= 0 && nStage <= STAGE_COUNT)
        Send(OP_CLAIM, static_cast<uint8_t>(nStage));
}

void CTaskLevelAcce::OnLevelAcceReply(const stLevelAcceReply& reply)
{
    if (reply.nOperation == OP_JOIN)
        m_Host.FireUIEvent(UIE_OnFastLevelAcce75, "%d,%d", SHOW_MEMBERSHIP, 1);
    else if (reply.nOperation == OP_OFFER && reply.nValue == 1)
        OnOffer();
    else if (reply.nOperation == OP_STAGES)
        OnStages(reply);
    else if (reply.nOperation == OP_CLAIM)
        RefreshQuietly();
}

void CTaskLevelAcce::OnOffer() const
{
    if (m_Host.Player() && m_Host.PlayerLevel() < JOINING_LEVEL)
        m_Host.FireUIEvent(UIE_OnFastLevelAcce75, "%d", SHOW_TOO_EARLY);
    else
        m_Host.FireUIEvent(UIE_OnFastLevelAcce75, "%d,%d", SHOW_MEMBERSHIP, 0);
}

void CTaskLevelAcce::OnStages(const stLevelAcceReply& reply)
{
    const bool bQuiet = std::exchange(m_bQuietRefresh, false);
    const auto stages = Counted(reply.aStages, reply.nValue);
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].nStage < 0 || stages[i].nStage >= STAGE_COUNT)
            continue;
        if (i < m_StageStates.size())
            m_StageStates[i] = stages[i].nState;
        m_Host.FireUIEvent(UIE_OnFastLevelAcce75, "%d,%d,%d", SHOW_STAGE, stages[i].nStage, stages[i].nState);
    }
    if (!bQuiet)
        m_Host.FireUIEvent(UIE_OnFastLevelAcce75, "%d", SHOW_PANEL);
}
