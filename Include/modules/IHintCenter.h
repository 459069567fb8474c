#pragma once

#include "host/Point.h"
#include "kernel/IModule.h"

struct IActor;

/// The tip whose whole text is its argument.
constexpr int32_t TIP_FREE_TEXT = 53000;

/// The icon and label of a scrolling notice. ShowTipEx takes its address for a tip of that route.
struct stNoticeHead {
    int32_t nIconKind;
    int32_t nIconId;
    const char* pszLabel;
};

struct stMsgBoxCallback {
    int32_t nUserValue;
    uint8_t nAnswer;
    int32_t nTipId;
    int32_t anParams[4];
};
static_assert(sizeof(stMsgBoxCallback) == 28);

using MsgBoxCallback = void (*)(stMsgBoxCallback record);

/// Shows tips by id, each in the form that the tip table gives it. A tip's formatted arguments, split at spaces, fill
/// its placeholders; without arguments the stored parameters of row nRow do. The results are 1 for a tip that was
/// shown.
struct IHintCenter : IModule, IEventListener, IUpdateAble, IRenderAble {
    static const char* ModuleName() { return "HintCenter"; }

    virtual void AddAttackReminder(int32_t nKind, int32_t nValue, int32_t nAmount, const stPoint* pPosition,
                                   IActor* pActor, int32_t nExtra) = 0; // slot 17
    virtual void ShowScreenMask(int32_t nVariant) = 0;
    virtual void AddShowOff(int32_t nValue, const char* pszText, int32_t nSeconds) = 0;
    virtual int32_t ShowTipCode(int32_t nTipId) = 0; // slot 20
    virtual int32_t ShowTip(int32_t nRow, int32_t nTipId, const char* pszFormat, ...) = 0;
    virtual int32_t ShowTipWithCallback(int32_t nRow, int32_t nTipId, int32_t nUserValue, MsgBoxCallback pfnCallback,
                                        int32_t p1, int32_t p2, int32_t p3, int32_t p4, const char* pszFormat, ...) = 0;
    /// What the two further arguments mean depends on the tip's route; the first may be an address.
    virtual int32_t ShowTipEx(int32_t nRow, int32_t nTipId, intptr_t nRouteArg, int32_t nBoxArg, const char* pszFormat,
                              ...) = 0;
    virtual void SetTipParamText(int32_t nRow, int32_t nColumn, const char* pszText) = 0;
    virtual void SetTipParamInt(int32_t nRow, int32_t nColumn, int32_t nValue) = 0;
    virtual const void* FindTableRow(int32_t nFirstKey, int32_t nSecondKey) = 0;
    /// The destination has room for 20 bytes.
    virtual int32_t GetIndexedName(uint32_t nIndex, char* pszOut, int32_t* pnLength) = 0;
    virtual void EnableTips(int32_t bOn) = 0;
    virtual void HideFloatTips(int32_t nMode) = 0;
    virtual void HideRender() = 0; // slot 30
    virtual void ShowRender() = 0;
};
