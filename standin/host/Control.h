/*
 * Stores a widget's properties in a map keyed by id and selector, so a value written with SetAttr
 * comes back from GetAttr. The simple getters answer from plain public fields, which code holding
 * the concrete type sets directly.
 */
#pragma once

#include "host/IControl.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

/// A widget that remembers its properties.
class CControl final : public IControl {
public:
    struct stProperty {
        double dValue = 0;
        std::string strValue;
    };

    std::map<std::pair<int32_t, int32_t>, stProperty> properties; ///< by property id and selector
    stRect rect{};
    int32_t nControlId = 0;
    int32_t nIndex = 0;
    int32_t nLayer = 0;
    uint8_t nAlpha = 255;
    bool bChecked = false;

    // Looks without inserting, unlike Number and Text.
    bool Has(int32_t nAttr, int32_t nParam = 0) const { return properties.contains({nAttr, nParam}); }
    /// To read or to set; either makes the property exist.
    double& Number(int32_t nAttr, int32_t nParam = 0) { return properties[{nAttr, nParam}].dValue; }
    std::string& Text(int32_t nAttr = UIP_TEXT, int32_t nParam = 0) { return properties[{nAttr, nParam}].strValue; }

    void SetAttr(const stUiAttr* pAttr) override
    {
        Number(pAttr->nAttr, pAttr->nParam) = pAttr->dValue;
        Text(pAttr->nAttr, pAttr->nParam) = pAttr->strValue;
    }

    void GetAttr(stUiAttr* pAttr) override
    {
        // An unset property leaves the caller's values untouched, so whatever they held acts as
        // the default. Without this check the reads below would insert an entry.
        if (!Has(pAttr->nAttr, pAttr->nParam))
            return;
        pAttr->dValue = Number(pAttr->nAttr, pAttr->nParam);
        pAttr->strValue = Text(pAttr->nAttr, pAttr->nParam);
    }

    void* GetUserData(size_t nSize) override
    {
        // The block grows and never shrinks, with new bytes zeroed. Growing may move it, which
        // invalidates pointers given out earlier.
        if (m_UserData.size() < nSize)
            m_UserData.resize(nSize);
        return m_UserData.data();
    }

    bool IsChecked() override { return bChecked; }
    stRect GetRect() override { return rect; }
    int32_t GetLayer() override { return nLayer; }
    int32_t GetControlId() override { return nControlId; }
    int32_t GetIndex() override { return nIndex; }
    uint8_t GetAlpha() override { return nAlpha; }

private:
    std::vector<uint8_t> m_UserData;
};
