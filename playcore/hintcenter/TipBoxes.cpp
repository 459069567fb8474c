/*
 * Opens the message boxes for the tip routes listed in one table and passes their answers on. That
 * table decides whether a route is a box at all, and which kind and caption it gets. A callback is
 * held in a single slot that is not tied to any particular box, so the next answer to arrive uses
 * it up. With no callback waiting, the answer goes out as an event instead.
 */
#include "playcore/hintcenter/TipBoxes.h"

#include "kernel/EventIds.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr int32_t BOX_KIND_OWN_STYLE = 23;

struct stBoxForm {
    int32_t nRouteType;
    int32_t nBoxKind;
    const char* pszCaption;
};

constexpr stBoxForm BOX_FORMS[] = {
    {ROUTE_BOX_WAIT, 12, SCRAMBLED("请稍候")},  {ROUTE_BOX_PROGRESS, 13, SCRAMBLED("处理中")},
    {ROUTE_BOX_OK, 4, SCRAMBLED("提示")},       {ROUTE_BOX_CONFIRM, 2, SCRAMBLED("确认")},
    {ROUTE_BOX_QUESTION, 2, SCRAMBLED("询问")}, {ROUTE_BOX_STYLED, 2, SCRAMBLED("请选择")},
    {ROUTE_BOX_WARNING, 14, SCRAMBLED("警告")},
};

const stBoxForm* FormOf(int32_t nRouteType)
{
    const auto* pFound = std::ranges::find(BOX_FORMS, nRouteType, &stBoxForm::nRouteType);
    return pFound == std::end(BOX_FORMS) ? nullptr : pFound;
}

} // namespace

bool CTipBoxes::IsBox(int32_t nRouteType)
{
    return FormOf(nRouteType) != nullptr;
}

void CTipBoxes::Open(const std::string& strText, const stTipRecord& record, int32_t nRow, int32_t nFirstValue,
                     int32_t nSecondValue) const
{
    const stBoxForm* pForm = FormOf(record.nRouteType);
    if (!pForm || !m_Host.pGameUI)
        return;
    const bool bOwnStyle =
        record.nRouteType == ROUTE_BOX_STYLED && record.pszBoxStyle && std::strlen(record.pszBoxStyle) < TIP_TEXT_LIMIT;
    // A styled record whose style string is null or too long still opens, as kind 2 with
    // BOX_STYLE, like a confirm box.
    m_Host.pGameUI->ShowMessageBox(strText.c_str(), Unscramble(pForm->pszCaption),
                                   bOwnStyle ? BOX_KIND_OWN_STYLE : pForm->nBoxKind, 0, nRow, record.nKey, nFirstValue,
                                   nSecondValue, bOwnStyle ? record.pszBoxStyle : BOX_STYLE);
}

void CTipBoxes::SetCallback(MsgBoxCallback pfnCallback, const stMsgBoxCallback& record)
{
    m_pfnCallback = pfnCallback;
    m_Pending = record;
}

void CTipBoxes::OnAnswer(const stBoxAnswer& answer, IModule& sender)
{
    // Cleared first, so that the callback can ask the next question.
    if (const MsgBoxCallback pfnCallback = std::exchange(m_pfnCallback, nullptr)) {
        m_Pending.nAnswer = answer.nAnswer;
        pfnCallback(std::exchange(m_Pending, {}));
    } else {
        // Value 0 of the answer is not passed on; the event carries value 1, the answer itself,
        // then values 2 and 3.
        sender.SendEvent(EVC_TIP, EV_TIP_BOX_ANSWERED, answer.anValues[1], answer.nAnswer, answer.anValues[2],
                         answer.anValues[3]);
    }
}
