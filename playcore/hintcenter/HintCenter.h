#pragma once

#include "kernel/ModuleHelper.h"
#include "modules/IHintCenter.h"
#include "playcore/hintcenter/AttackReminder.h"
#include "playcore/hintcenter/RepeatFilter.h"
#include "playcore/hintcenter/ScreenOverlays.h"
#include "playcore/hintcenter/ScrollNotice.h"
#include "playcore/hintcenter/ShowOffBar.h"
#include "playcore/hintcenter/TipBoxes.h"
#include "playcore/hintcenter/TipParams.h"
#include "playcore/hintcenter/TipsReminder.h"

#include <unordered_set>

/// The tip centre: it looks a tip up by its id, fills in its parameters and hands it to the part that shows it.
/// HintCenter.cpp has the life cycle and the frame, TipDispatch.cpp a tip's way, HintScripts.cpp Lua and the hooks.
class CHintCenter : public TModule<CHintCenter, IHintCenter> {
public:
    static constexpr char LOG_SOURCE[] = "playcore\\hintcenter\\hintcenter";

    CHintCenter();
    ~CHintCenter() override;
    static EventMap GetClassEventMap();

    int32_t Update(int32_t nElapsedMs) override;
    int32_t Render() override;

    void AddAttackReminder(int32_t nKind, int32_t nValue, int32_t nAmount, const stPoint* pPosition, IActor* pActor,
                           int32_t nExtra) override;
    void ShowScreenMask(int32_t nVariant) override { m_Overlays.ShowMask(nVariant); }
    void AddShowOff(int32_t nValue, const char* pszText, int32_t nSeconds) override;
    int32_t ShowTipCode(int32_t nTipId) override { return ShowTipText(0, nTipId, {}); }
    int32_t ShowTip(int32_t nRow, int32_t nTipId, const char* pszFormat, ...) override;
    int32_t ShowTipWithCallback(int32_t nRow, int32_t nTipId, int32_t nUserValue, MsgBoxCallback pfnCallback,
                                int32_t p1, int32_t p2, int32_t p3, int32_t p4, const char* pszFormat, ...) override;
    int32_t ShowTipEx(int32_t nRow, int32_t nTipId, intptr_t nRouteArg, int32_t nBoxArg, const char* pszFormat,
                      ...) override;
    void SetTipParamText(int32_t nRow, int32_t nColumn, const char* pszText) override;
    void SetTipParamInt(int32_t nRow, int32_t nColumn, int32_t nValue) override;
    const void* FindTableRow(int32_t nFirstKey, int32_t nSecondKey) override
    {
        return m_Params.FindTableRow(nFirstKey, nSecondKey);
    }
    int32_t GetIndexedName(uint32_t nIndex, char* pszOut, int32_t* pnLength) override;
    void EnableTips(int32_t bOn) override { m_bTipsOn = bOn != 0; }
    void HideFloatTips(int32_t nMode) override;
    void HideRender() override { m_bVisible = false; }
    void ShowRender() override { m_bVisible = true; }

    /// ShowTip and ShowTipEx, for arguments that are a text already.
    int32_t ShowTipText(int32_t nRow, int32_t nTipId, std::string_view extra);
    int32_t ShowTipTextEx(int32_t nRow, int32_t nTipId, intptr_t nRouteArg, int32_t nBoxArg, std::string_view extra);

    const stTipRecord* FindTip(int32_t nTipId) const { return RowByKey<stTipRecord>(m_pTipTable, nTipId); }
    const stTipHost& GetTipHost() const { return m_Host; }

private:
    friend struct stHintScripts;

    /// One tip on its way to the player.
    struct stTip {
        const stTipRecord& record;
        int32_t nRow;
        intptr_t nRouteArg;
        int32_t nBoxArg;
        std::string strText; ///< with its parameters filled in
    };

    int32_t OnModulesReady(const stEvent* pEvent);
    int32_t OnShutdown(const stEvent* pEvent);
    int32_t OnNotice(const stEvent* pEvent);
    int32_t OnMapChange(const stEvent* pEvent);
    int32_t OnMapEntered(const stEvent* pEvent);
    int32_t OnIgnored(const stEvent*) { return EVENT_CONTINUE; }

    bool IsRunning() const { return m_pTipsReminder != nullptr; }
    void FindModules();
    void RegisterScripts();
    void Stop();
    void UpdateFiveTips(int32_t nElapsedMs);
    void RemindOfSlowFrames(int32_t nElapsedMs);

    int32_t Dispatch(int32_t nRow, int32_t nTipId, std::string_view extra, intptr_t nRouteArg, int32_t nBoxArg);
    const stTipRecord* FindTipOrExplain(int32_t nTipId) const;
    bool IsSkipped(int32_t nTipId) const;
    bool IsMountingRetried(std::string_view text);
    void Route(const stTip& tip);
    void QueueNotice(const stTip& tip);
    std::string DisplayTextOf(const stTip& tip) const;
    void WarnOfAttacker(int32_t nActorId);

    stTipHost m_Host;
    IDataTable* m_pTipTable = nullptr; ///< null before start-up and after stop, so that every tip is dropped

    // These three live from start-up to stop.
    std::unique_ptr<CAttackReminder> m_pAttackReminder;
    std::unique_ptr<CTipsReminder> m_pTipsReminder;
    std::unique_ptr<CScrollNotice> m_pScrollNotice;

    /// It runs scripts in the middle of its work, so it has to outlive a stop.
    const std::unique_ptr<CShowOffBar> m_pShowOffBar = std::make_unique<CShowOffBar>(m_Host);
    CTipParams m_Params{m_Host};
    CTipBoxes m_Boxes{m_Host};
    CScreenOverlays m_Overlays{m_Host};
    CRepeatFilter m_Repeats;
    std::unordered_set<int32_t> m_setShownTargets; ///< the attackers that the player was warned of in this fight
    int32_t m_nSpeakerId = 0;
    int64_t m_nFiveTipsMs = 0;
    bool m_bFiveTips = false;
    bool m_bTipsOn = true;
    bool m_bVisible = true;
};
