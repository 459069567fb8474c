#pragma once

#include "host/ISceneMgr.h"
#include "standin/host/modules/Actors.h"

#include <deque>

struct stEffect final : IEffect, IEffectFunc {
    std::string name; ///< empty for a popup
    int32_t nMode = 0;
    int32_t nPriority = 0;
    int32_t nAmount = 0;
    int32_t nPopupKind = 0;
    int32_t nType = 0;
    int32_t nAge = 0;
    int32_t nHandle = NO_EFFECT_HANDLE; ///< while it is placed or attached
    int32_t nDrawCount = 0;
    stPoint position;
    stPoint offset;
    stPoint size{40, 20};
    float fScaleX = 1;
    float fScaleY = 1;
    IAvatar* pAvatar = nullptr; ///< for a marker
    bool bAttached = false;
    bool bStarted = false;
    bool bFinished = false;
    bool bReleased = false;
    bool bDestroyed = false;

    bool IsAlive() const { return !bReleased && !bDestroyed; }

    /// A second release is a fault of the caller's, and ends the process.
    void Release() override;
    stRect GetRect(bool) override { return {position.nX + offset.nX, position.nY + offset.nY, size.nX, size.nY}; }
    bool IsFinished() override { return bFinished; }
    int32_t GetAge() override { return nAge; }
    void SetOffset(int32_t x, int32_t y) override { offset = {x, y}; }
    void SetScale(float fX, float fY) override
    {
        fScaleX = fX;
        fScaleY = fY;
    }
    int32_t GetPopupKind() override { return nPopupKind; }
    int32_t GetType() override { return nType; }
    void MoveBy(int32_t dx, int32_t dy) override { offset = {offset.nX + dx, offset.nY + dy}; }
    void Draw() override { ++nDrawCount; }
    IEffectFunc* GetFunc() override { return this; }
    void Start() override { bStarted = true; }
};

struct stEffectMgr final : THostModule<IEffectMgr>, stCallLog {
    std::deque<stEffect> made; ///< every effect so far, oldest first
    int32_t nPopupType = 0;
    int32_t nLastHandle = 0;
    bool bRefuses = false;
    bool bSkillEffectsHidden = false;

    /// The newest with that name, or null.
    stEffect* Find(std::string_view name);
    /// The names of those that are neither released nor destroyed, nor the scene's to end.
    std::vector<std::string> Held() const;
    /// Forgets all but those, so that a long run does not grow. Only for when no library points at an effect.
    void ForgetEnded();

    IEffect* CreateEffect(const char* pszName, void*, int32_t nMode, float, int32_t, int32_t nPriority) override;
    IEffect* CreatePopup(int32_t nAmount, int32_t nPriority, int32_t nKind, stPoint start, stPoint offset, int32_t,
                         int32_t, float, int32_t) override;
    IEffect* CreateMarker(const char* pszName) override { return CreateEffect(pszName, nullptr, 0, 0, 0, 0); }
    int32_t Place(IEffect* pEffect, int32_t x, int32_t y, bool) override;
    void Destroy(int32_t nHandle) override;
    void Move(int32_t nHandle, int32_t x, int32_t y) override;
    void DrawAt(int32_t nHandle, int32_t x, int32_t y) override;
    void ToggleEffects() override { Note("ToggleEffects"); }
    void DumpImages(stImageDump&) override { Note("DumpImages"); }
    void HideSkillEffects(bool bHide) override { bSkillEffectsHidden = bHide; }

private:
    stEffect* Placed(int32_t nHandle);
};

struct stSceneMgr final : THostModule<ISceneMgr> {
    explicit stSceneMgr(stActorMgr& actorMgr) : actors(actorMgr) {}

    stActorMgr& actors;
    int32_t nLastHandle = 0;
    bool bRefuses = false;

    IAvatar* FindAvatar(int32_t nSceneId) override;
    int32_t AttachMarker(IEffect* pEffect, IAvatar* pAvatar, int32_t, bool, bool, int32_t) override;
    int32_t Attach(IEffect* pEffect, ISceneNode* pNode) override;

private:
    int32_t TakeOver(stEffect& effect);
};
