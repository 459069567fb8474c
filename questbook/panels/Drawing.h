#pragma once

#include "host/IImage.h"
#include "host/Point.h"
#include "host/UiHooks.h"
#include "kernel/Scramble.h"
#include "questbook/tasks/Numbers.h"

/// The ids under which the UI's hooks know the controls that the task module draws or answers for.
/// A grid of items has the number of its container.
enum ETaskControl : int32_t {
    CONTROL_CHOICE_ICONS = 14,
    CONTROL_CHAPTER_SCREEN = 40,
    CONTROL_ACCEPT_REWARDS = 70,
    CONTROL_HAND_IN = 71,
    CONTROL_SUBMIT_REWARDS = 72,
    CONTROL_ACTIVITY_REWARDS = 85,
    CONTROL_ROYAL_REWARDS = 107,
    CONTROL_ROYAL_CARD_ITEMS = 108,
    CONTROL_ACCEPTED_LIST = 1006,
    CONTROL_FINISHED_LIST = 1007,
    CONTROL_OFFERED_LIST = 1008,
    CONTROL_ACTIVITY_LIST = 1220,
    CONTROL_ACTIVITY_DETAIL = 1222,
    CONTROL_WIDE_PROGRESS = 1223,
    CONTROL_NARROW_PROGRESS = 1224,
    CONTROL_FIXED_ICONS = 1561,
    CONTROL_ROYAL_CARDS = 1850,
};

enum EEffectMode : int32_t { EFFECT_ONCE = -1, EFFECT_STILL = 0, EFFECT_LOOPED = 1 };

constexpr int32_t PANEL_FONT_SIZE = 12;

constexpr stPoint Moved(stPoint point, int64_t dx, int64_t dy)
{
    return {ClampedInt32(point.nX + dx), ClampedInt32(point.nY + dy)};
}

/// A point that is given from the place's top left corner.
constexpr stPoint PointIn(const stDrawItem& place, int64_t dx, int64_t dy)
{
    return Moved({place.nX, place.nY}, dx, dy);
}

constexpr stPoint CentreOf(const stDrawItem& place)
{
    return PointIn(place, place.nWidth / 2, place.nHeight / 2);
}

// A missing image draws nothing.

inline void DrawAt(const ImagePtr& pImage, stPoint corner)
{
    if (pImage)
        pImage->Draw(corner.nX, corner.nY, 0);
}

inline void DrawCentred(const ImagePtr& pImage, stPoint centre)
{
    if (pImage)
        DrawAt(pImage, Moved(centre, -pImage->GetWidth() / 2, -pImage->GetHeight() / 2));
}
