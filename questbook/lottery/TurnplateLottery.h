#pragma once

#include "host/IDisplay.h"
#include "host/IEffectMgr.h"
#include "host/IGameUI.h"
#include "host/IItemMgr.h"
#include "host/IRecordLoader.h"
#include "kernel/ModuleHelper.h"
#include "modules/IHintCenter.h"
#include "modules/ILoginMgr.h"
#include "modules/ITurnplateLottery.h"
#include "questbook/lottery/Wheel.h"

struct stLotteryReply;

/// The roulette draw. The player starts and stops the wheel, but it is the server that chooses the prize.
class CTurnplateLottery : public TModule<CTurnplateLottery, ITurnplateLottery> {
public:
    ~CTurnplateLottery() override { ResetWheel(); }

    static EventMap GetClassEventMap();
    int32_t Update(int32_t) override { return 0; }

    void LoadWheel();
    void ResetWheel();
    void StartTurn(bool bFiveDraw);
    void StopTurn() { m_Wheel.AskToStop(Now()); }
    /// Empty while the wheel turns.
    std::string_view TipAt(int32_t nPosition) const;
    int32_t GetDrawsLeft() const { return m_nDrawsLeft; }
    /// -1 without a bag.
    int32_t GetFreeBagSlots() const;
    /// Moves the wheel on, and draws it in a window with that origin.
    void DrawWindow(stPoint origin);

private:
    /// An effect that is drawn only when it is told to.
    struct stPlacedEffect {
        IEffect* pEffect = nullptr;
        int32_t nHandle = NO_EFFECT_HANDLE;
    };

    int32_t OnModuleInit(const stEvent* pEvent);
    int32_t OnModuleStop(const stEvent* pEvent);
    int32_t OnOpenFeature(const stEvent* pEvent);
    int32_t OnReply(const stEvent* pEvent);
    void OnRefused(int32_t nTipId);
    void OnDrawn(const stLotteryReply& reply);

    uint32_t Now() const { return GetHost() ? static_cast<uint32_t>(GetHost()->GetTime()) : 0; }
    void Send(uint8_t nOperation) const;
    void Fire(int32_t nEventId) const;
    void ShowResult();
    void HideResult();
    stPlacedEffect MakeEffect(const char* pszName, int32_t nMode) const;
    void DrawEffect(const stPlacedEffect& effect, stPoint at) const;
    void ReleaseEffect(stPlacedEffect& effect) const;

    bool m_bRunning = false;
    IGameUI* m_pUI = nullptr;
    ILoginMgr* m_pLoginMgr = nullptr;
    IDisplay* m_pImageLib = nullptr;
    IRecordLoader* m_pTables = nullptr;
    IEffectMgr* m_pEffects = nullptr;
    IHintCenter* m_pHintCenter = nullptr;
    IItemMgr* m_pItems = nullptr;
    IDataTable* m_pSingleTable = nullptr;
    IDataTable* m_pFiveTable = nullptr;
    CWheel m_Wheel;
    ImagePtr m_pPointerImage;
    ImagePtr m_pBackImage;
    stPlacedEffect m_SpinEffect;
    stPlacedEffect m_ResultEffect; ///< these two exist while a result is shown
    stPlacedEffect m_GrandEffect;
    bool m_bFiveDraw = false;
    bool m_bGrandPrize = false;
    int32_t m_nDrawsLeft = 0;
};
