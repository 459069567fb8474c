/*
 * Follows an effect from creation to its end. CreateEffect appends it to a deque, Place or one of
 * the scene manager's attach calls gives it a handle, and Release or Destroy marks it as ended.
 * Ending frees nothing: the record stays readable until ForgetEnded. Effects passed back in are
 * cast to stEffect, so they must come from this effect manager.
 */
#include "standin/host/modules/Effects.h"

#include <cstdio>
#include <cstdlib>

void stEffect::Release()
{
    // std::exchange sets the flag and returns its old value, so the first call passes and the
    // second one aborts.
    if (std::exchange(bReleased, true)) {
        std::fprintf(stderr, "Effect '%s' was released twice\n", name.c_str());
        std::abort();
    }
}

stEffect* stEffectMgr::Find(std::string_view name)
{
    // Searching from the back makes the newest win when several effects share a name.
    for (auto effect = made.rbegin(); effect != made.rend(); ++effect) {
        if (effect->name == name)
            return &*effect;
    }
    return nullptr;
}

std::vector<std::string> stEffectMgr::Held() const
{
    std::vector<std::string> names;
    for (const stEffect& effect : made) {
        if (effect.IsAlive() && !effect.bAttached)
            names.push_back(effect.name);
    }
    return names;
}

void stEffectMgr::ForgetEnded()
{
    std::erase_if(made, [](const stEffect& effect) { return !effect.IsAlive() || effect.bAttached; });
}

IEffect* stEffectMgr::CreateEffect(const char* pszName, void*, int32_t nMode, float, int32_t, int32_t nPriority)
{
    if (bRefuses)
        return nullptr;
    // Growing a deque at its end leaves existing elements where they are, so pointers handed out
    // earlier stay valid.
    stEffect& effect = made.emplace_back();
    effect.name = pszName;
    effect.nMode = nMode;
    effect.nPriority = nPriority;
    return &effect;
}

IEffect* stEffectMgr::CreatePopup(int32_t nAmount, int32_t nPriority, int32_t nKind, stPoint start, stPoint offset,
                                  int32_t, int32_t, float, int32_t)
{
    if (!CreateEffect("", nullptr, 0, 0, 0, nPriority))
        return nullptr;
    // CreateEffect has just appended the popup, so it is the last one.
    stEffect& popup = made.back();
    popup.nAmount = nAmount;
    popup.nPopupKind = nKind;
    popup.nType = nPopupType;
    popup.position = start;
    popup.offset = offset;
    return &popup;
}

int32_t stEffectMgr::Place(IEffect* pEffect, int32_t x, int32_t y, bool)
{
    auto& effect = static_cast<stEffect&>(*pEffect);
    effect.position = {x, y};
    return effect.nHandle = ++nLastHandle;
}

stEffect* stEffectMgr::Placed(int32_t nHandle)
{
    // Handles start at 1, so zero or less matches nothing. Attached effects are skipped because
    // the scene manager counts its handles separately, and the same number can be in use on both
    // sides.
    for (auto effect = made.rbegin(); nHandle > 0 && effect != made.rend(); ++effect) {
        if (effect->nHandle == nHandle && !effect->bAttached)
            return &*effect;
    }
    return nullptr;
}

void stEffectMgr::Destroy(int32_t nHandle)
{
    if (stEffect* pEffect = Placed(nHandle)) {
        // Without its handle the effect is no longer found by Placed, so a later Move or second
        // Destroy with that number does nothing.
        pEffect->nHandle = NO_EFFECT_HANDLE;
        pEffect->bDestroyed = true;
    }
}

void stEffectMgr::Move(int32_t nHandle, int32_t x, int32_t y)
{
    if (stEffect* pEffect = Placed(nHandle))
        pEffect->position = {x, y};
}

void stEffectMgr::DrawAt(int32_t nHandle, int32_t x, int32_t y)
{
    Move(nHandle, x, y);
    if (stEffect* pEffect = Placed(nHandle))
        pEffect->Draw();
}

IAvatar* stSceneMgr::FindAvatar(int32_t nSceneId)
{
    IActor* pActor = actors.FindActor(nSceneId);
    return pActor ? pActor->GetAvatar() : nullptr;
}

int32_t stSceneMgr::TakeOver(stEffect& effect)
{
    // From here on the effect belongs to the scene: Placed and Held pass over it, and its handle
    // from Place, if it had one, is replaced.
    effect.bAttached = true;
    return effect.nHandle = ++nLastHandle;
}

int32_t stSceneMgr::AttachMarker(IEffect* pEffect, IAvatar* pAvatar, int32_t, bool, bool, int32_t)
{
    if (bRefuses || !pAvatar)
        return NO_EFFECT_HANDLE;
    auto& effect = static_cast<stEffect&>(*pEffect);
    effect.pAvatar = pAvatar;
    return TakeOver(effect);
}

int32_t stSceneMgr::Attach(IEffect* pEffect, ISceneNode* pNode)
{
    if (bRefuses || !pNode)
        return NO_EFFECT_HANDLE;
    auto& effect = static_cast<stEffect&>(*pEffect);
    const int32_t nHandle = TakeOver(effect);
    // The node gets the name under the new handle, which is what its HoldsEffect looks up.
    static_cast<stSceneNode&>(*pNode).effects[nHandle] = effect.name;
    return nHandle;
}
