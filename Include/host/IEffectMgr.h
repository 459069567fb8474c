#pragma once

#include "host/Point.h"
#include "kernel/IModule.h"
#include "kernel/Rect.h"
#include "kernel/Scramble.h"

struct stImageDump;

constexpr int32_t NO_EFFECT_HANDLE = -1;

/// What an effect with a timeline of its own offers.
struct IEffectFunc {
    virtual void Start() = 0;
};

/// An effect lives until it is released, or until the placement or the attachment that took it over ends.
/// Releasing it right after its placement was destroyed is harmless.
struct IEffect {
    virtual void Release() = 0;                       // slot 0
    virtual stRect GetRect(bool bOnScreen) = 0;       // slot 15
    virtual bool IsFinished() = 0;                    // slot 21
    virtual int32_t GetAge() = 0;                     // slot 25, in milliseconds
    virtual void SetOffset(int32_t x, int32_t y) = 0; // slot 27
    virtual void SetScale(float fX, float fY) = 0;    // slot 35
    /// A popup's kind in the low byte, with its flags above.
    virtual int32_t GetPopupKind() = 0;              // slot 43
    virtual int32_t GetType() = 0;                   // slot 44
    virtual void MoveBy(int32_t dx, int32_t dy) = 0; // slot 45
    virtual void Draw() = 0;                         // slot 46
    virtual IEffectFunc* GetFunc() = 0;              // may be null
};

/// Makes effects, speech bubbles and combat popups, and places them on the screen. The makers give null on failure.
struct IEffectMgr : IModule {
    static const char* ModuleName() { return Unscramble(SCRAMBLED("EffectMgr")); }

    virtual IEffect* CreateEffect(const char* pszName, void* pOwner, int32_t nMode, float fAngle, int32_t nFlags,
                                  int32_t nPriority) = 0; // slot 3
    virtual IEffect* CreatePopup(int32_t nAmount, int32_t nPriority, int32_t nKind, stPoint start, stPoint offset,
                                 int32_t nValue, int32_t nLane, float fSpeed, int32_t nExtra) = 0; // slot 9
    virtual IEffect* CreateMarker(const char* pszName) = 0;                                        // slot 10
    /// Gives the placement's handle, which is above 0.
    virtual int32_t Place(IEffect* pEffect, int32_t x, int32_t y, bool bDrawn) = 0; // slot 22
    virtual void Destroy(int32_t nHandle) = 0;                                      // slot 24
    virtual void Move(int32_t nHandle, int32_t x, int32_t y) = 0;                   // slot 25
    virtual void DrawAt(int32_t nHandle, int32_t x, int32_t y) = 0;
    virtual void ToggleEffects() = 0;               // slot 33
    virtual void DumpImages(stImageDump& dump) = 0; // slot 37
    virtual void HideSkillEffects(bool bHide) = 0;
};
