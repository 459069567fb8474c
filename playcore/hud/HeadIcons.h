#pragma once

#include "playcore/GameHost.h"

struct IControl;

/// Draws the pictures that stand for actors and items. Without the item module there are no icons.
class CHeadIcons {
public:
    explicit CHeadIcons(CGameHost& host) : m_Host(host) {}

    void DrawHeroHead(IActor& hero, const stRect& rect);
    void DrawTargetHead(const stRect& rect);
    void DrawTargetOfTarget(const stRect& rect);
    void DrawItemMark(IControl& control, const stRect& rect);
    static void DrawPortrait(IActor* pActor, const stRect& rect);

private:
    IImage* Icon(int32_t nKind, int32_t nId, bool bMarked = false);
    IImage* NpcIcon(IActor& npc);
    IImage* TargetIcon(IActor& target);
    IImage* SmallIcon(IActor& actor);
    IActor* Target();
    bool CanUse(IItem& item);

    CGameHost& m_Host;
    int64_t m_llLoggedGid = 0; ///< the last target that came without a head
};
