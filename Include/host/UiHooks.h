#pragma once

#include "kernel/Guard.h"

#include <cstddef>
#include <cstdint>

class CVar;
struct IControl;

/// When the UI calls a hook, and the record that it passes. A hook registered with key 0 hears every control; a
/// module is called once for each occasion, however many of its registrations match.
enum EHookKind : int32_t {
    HOOK_LINK_PARSE = 5,     ///< stLinkParse
    HOOK_LINK_MEASURE = 6,   ///< stControlRecord
    HOOK_LINK_DRAW = 7,      ///< stControlRecord
    HOOK_LINK_CLICK = 8,     ///< stLinkRecord
    HOOK_LINK_LEAVE = 9,     ///< stControlRecord
    HOOK_STATE_QUERY = 10,   ///< stStateQuery
    HOOK_SLOT_CLICK = 13,    ///< stSlotClick
    HOOK_SLOT_RCLICK = 15,   ///< stSlotClick
    HOOK_ITEM_DROP = 16,     ///< stItemDrop
    HOOK_DRAW_ITEM = 17,     ///< stDrawItem, every frame
    HOOK_DRAW_CONTROL = 22,  ///< stControlRecord, every frame
    HOOK_VALUES_LOAD = 23,   ///< stControlRecord; the values are the table on top of the Lua stack
    HOOK_VALUES_SAVE = 24,   ///< stControlRecord; the hook pushes a table and returns 1
    HOOK_VALUES_LAYOUT = 25, ///< stLayoutValues
    HOOK_LINE_CHILDREN = 26, ///< stLineChildren
    HOOK_LINE_PATH = 27,     ///< stLinePath
    HOOK_TOOLTIP = 31,       ///< stTooltip
    HOOK_BOX_ANSWER = 33,    ///< stBoxAnswer
    HOOK_GUIDE_QUERY = 38,   ///< stGuideQuery
    HOOK_LINK_HOVER = 40,    ///< stLinkRecord
};

/// The control is null where the occasion has none.
using HookCallback = int32_t (*)(void* pRecord, IControl* pControl);

struct stControlRecord {
    int32_t nControl;
};

struct stLayoutValues {
    int32_t nControl;
    CVar* pValues; ///< a table, read from the layout file
};

/// A text element that a module may claim as a link.
struct stLinkParse {
    const char* pszText;
    int32_t nLength;
    int32_t nKind;
    int32_t nSubKind;
    bool bHasText;
};

struct stLinkRecord {
    int32_t nControl;
    int32_t nElement;
    int32_t nClickKind; ///< 0 when there is nothing to act on
    uint8_t reserved[16];
    char szLink[1280];
};
static_assert(offsetof(stLinkRecord, szLink) == 28);

struct stStateQuery {
    int32_t nControl;
    int32_t nIndex;
    uint8_t reserved[16];
    uint8_t bCanClick;
    uint8_t bHasTooltip;
    uint8_t bCanDrag;
    uint8_t reserved2;
    uint8_t bCanUse;
};
static_assert(offsetof(stStateQuery, bHasTooltip) == 25 && offsetof(stStateQuery, bCanUse) == 28);

struct stSlotClick {
    int32_t nControl;
    int32_t nSlot;
};

struct stItemDrop {
    int32_t nFromContainer;
    int32_t nFromSlot;
    uint8_t reserved[8];
    int32_t nToContainer;
    int32_t nToSlot;
    uint8_t reserved2[8];
    int32_t nCount;
};
static_assert(offsetof(stItemDrop, nCount) == 32);

enum EItemState : uint8_t {
    ITEM_STATE_SELECTED = 0x04,
    ITEM_STATE_EXPANDED = 0x10,
};

/// One item, line or slot of a control, to be drawn.
struct stDrawItem {
    int32_t nX;
    int32_t nY;
    int32_t nWidth;
    int32_t nHeight;
    int32_t nControl;
    int32_t nIndex;
    uint8_t nState; ///< EItemState bits
    uint8_t reserved[11];
    int32_t nFlags; ///< negative while the slot is not lit
};
static_assert(offsetof(stDrawItem, nFlags) == 36);

constexpr int32_t MAX_LINE_KEYS = 64;

struct stLineChildren {
    int32_t nKey;
    int32_t anLayout[4];
    int32_t reserved[4];
    int32_t nCount;
    int32_t anChildren[MAX_LINE_KEYS];
};

struct stLinePath {
    int32_t nKey;
    int32_t nCount;
    int32_t anKeys[MAX_LINE_KEYS];
};

struct stTooltip {
    int32_t nControl;
    int32_t nIndex;
    uint8_t reserved[20];
    char szText[4096];
};
static_assert(offsetof(stTooltip, szText) == 28);

struct stBoxAnswer {
    int32_t nBoxKind;
    uint8_t nAnswer; ///< non-zero: accepted
    uint8_t reserved[3];
    int32_t anValues[5]; ///< as given to ShowMessageBox
};
static_assert(offsetof(stBoxAnswer, anValues) == 8);

struct stGuideQuery {
    uint8_t bGuideShown;
};

namespace detail {
template <class TRecord>
int32_t CallHook(int32_t (*pfnHandler)(TRecord&, IControl*), void* pRecord, IControl* pControl)
{
    return pfnHandler(*static_cast<TRecord*>(pRecord), pControl);
}
} // namespace detail

/// The callback for a handler `int32_t Handler(TRecord&, IControl*)`. No exception gets past it to the host.
template <auto Handler>
int32_t Hook(void* pRecord, IControl* pControl) noexcept
{
    return pRecord ? Guarded([&] { return detail::CallHook(Handler, pRecord, pControl); }) : 0;
}
