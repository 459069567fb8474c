#pragma once

#include <cstdint>
#include <string>

/// One property of a UI control, on its way to the control or back from it.
struct stUiAttr {
    stUiAttr() = default;
    stUiAttr(int32_t nProperty, double dNumber) : nAttr(nProperty), dValue(dNumber) {}
    stUiAttr(int32_t nProperty, int32_t nSelector, double dNumber, const char* pszText)
        : nAttr(nProperty), nParam(nSelector), dValue(dNumber), strValue(pszText ? pszText : "")
    {
    }

    int32_t nAttr = 10; ///< which property
    int32_t nParam = 0; ///< a second selector, for the properties that need one
    double dValue = -1.0;
    std::string strValue;
};
