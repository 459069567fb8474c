#pragma once

#include "modules/IHintCenter.h"
#include "playcore/hintcenter/TipHost.h"
#include "playcore/hintcenter/TipRecord.h"

#include <string>

/// The tips that are message boxes, and the one callback that may be waiting for an answer.
class CTipBoxes {
public:
    explicit CTipBoxes(const stTipHost& host) : m_Host(host) {}

    static bool IsBox(int32_t nRouteType);
    static bool TakesCallback(int32_t nRouteType) { return IsBox(nRouteType) && nRouteType != ROUTE_BOX_WARNING; }

    void Open(const std::string& strText, const stTipRecord& record, int32_t nRow, int32_t nFirstValue,
              int32_t nSecondValue) const;
    /// Replaces a callback that is still waiting.
    void SetCallback(MsgBoxCallback pfnCallback, const stMsgBoxCallback& record);
    /// The answer goes to the callback, or else out as an event of the sender's.
    void OnAnswer(const stBoxAnswer& answer, IModule& sender);

private:
    const stTipHost& m_Host;
    MsgBoxCallback m_pfnCallback = nullptr;
    stMsgBoxCallback m_Pending{};
};
