#pragma once

#include "kernel/Rect.h"
#include "kernel/UiAttr.h"

#include <cstddef>

/// Property ids of stUiAttr.
enum EUiProperty : int32_t {
    UIP_POSITION = 34,
    UIP_SIZE = 36,
    UIP_ALPHA = 42,
    UIP_FLASH = 45,
    UIP_GREYED = 53,
    UIP_ENABLED = 205,
    UIP_VISIBLE = 209,
    UIP_VALUE = 302,
    UIP_PRESSED = 303,
    UIP_HIGHLIGHTED = 304,
    UIP_TEXT = 400,
    UIP_TOOLTIP = 406,
    UIP_RICH_TEXT = 409,
    UIP_PICTURE = 413,
};

/// A widget of the user interface; the host owns it.
struct IControl {
    virtual bool IsChecked() = 0;                    // slot 5
    virtual stRect GetRect() = 0;                    // slot 25
    virtual int32_t GetLayer() = 0;                  // slot 31; negative while it belongs to no panel
    virtual void SetAttr(const stUiAttr* pAttr) = 0; // slot 35
    virtual void GetAttr(stUiAttr* pAttr) = 0;       // slot 36
    /// The id under which hooks know the control.
    virtual int32_t GetControlId() = 0;
    /// Which of several controls with the same id this is.
    virtual int32_t GetIndex() = 0;
    virtual uint8_t GetAlpha() = 0;
    /// A block that the host keeps with the control for a module's use, made or grown zero-filled.
    virtual void* GetUserData(size_t nSize) = 0;
};

inline void SetProperty(IControl* pControl, EUiProperty eProperty, double dValue)
{
    const stUiAttr attr(eProperty, dValue);
    if (pControl)
        pControl->SetAttr(&attr);
}

inline void SetTextProperty(IControl* pControl, EUiProperty eProperty, const char* pszText)
{
    const stUiAttr attr(eProperty, 0, -1.0, pszText);
    if (pControl)
        pControl->SetAttr(&attr);
}

/// 0 without the control.
inline double GetProperty(IControl* pControl, EUiProperty eProperty, int32_t nParam = 0)
{
    stUiAttr attr(eProperty, nParam, 0.0, "");
    if (pControl)
        pControl->GetAttr(&attr);
    return attr.dValue;
}
