/*
 * Writes a chat message when a tip has no record or an empty text. A missing record is explained
 * by the range its id falls in, an empty text by a message that quotes the id, with special
 * wording for two ids. A tip that has both a record and a text produces nothing.
 */
#include "playcore/hintcenter/TipDiagnostics.h"

#include "host/IChatMgr.h"
#include "kernel/Text.h"

namespace {

constexpr int32_t TIP_UNKNOWN_ERROR = -1;
constexpr int32_t TIP_NO_RIGHT_CLICK = 20701;

// Who hands out which ids. Those from 48000 to 50000 are signals, and need no record.
constexpr uint32_t FIRST_SCRIPT_TIP = 46000;
constexpr uint32_t FIRST_SIGNAL = 48000;
constexpr uint32_t LAST_SIGNAL = 50000;

void ExplainEmptyText(IChatMgr& chat, int32_t nTipId)
{
    if (nTipId == TIP_NO_RIGHT_CLICK) {
        chat.AddWarningText("/C20收到一个提示内容为空的错误提示，错误码:/C00/C17 20701 /C00/C20\n"
                            "提示意思是“该物品不能通过右键使用”，该错误码太常见了，所以加个说明\n/C00");
    } else if (nTipId == TIP_UNKNOWN_ERROR) {
        chat.AddWarningText("/C20收到一个后台的错误提示，二进制错误码为32个1，\n"
                            "转换为整型为/C00/C17 -1 /C00/C20，转换为无符号整型为/C00/C17 4294967295 /C00/C20。\n"
                            "具体代表什么意思，前台童鞋也不懂，猜测是未知错误。\n"
                            "本错误解释权归后台童鞋所有,如果游戏过程没有出现异常，请直接无视\n/C00");
    } else {
        chat.AddWarningText("/C20收到一个提示内容为空的错误提示，错误码：/C00/C17 %u /C00/C20\n"
                            "如果游戏过程没有出现异常，请直接无视。\n"
                            "想打沙锅的童鞋可以到“系统提示表.xls”中找答案。\n/C00",
                            static_cast<uint32_t>(nTipId));
    }
}

void ExplainMissingRecord(IChatMgr& chat, uint32_t nTipId)
{
    if (nTipId == 0)
        return;
    // The tests run upwards, so each branch relies on the one before: 45999 is reported as a
    // back-end tip, 47999 as a script tip and 50001 as a front-end tip, while 48000 to 50000 match
    // none and stay silent.
    if (nTipId < FIRST_SCRIPT_TIP)
        chat.AddSystemText(Unscramble(SCRAMBLED("提示表中没有后台提示：%u")), nTipId);
    else if (nTipId < FIRST_SIGNAL)
        chat.AddSystemText(Unscramble(SCRAMBLED("提示表中没有脚本提示：%u")), nTipId);
    else if (nTipId > LAST_SIGNAL)
        chat.AddSystemText(Unscramble(SCRAMBLED("提示表中没有前台提示：%u")), nTipId);
}

} // namespace

void ExplainMissingTip(IChatMgr& chat, const stTipRecord* pRecord, int32_t nTipId)
{
    // Id -1 is kept out of the range test, because as unsigned it is 4294967295 and would pass for
    // a front-end tip.
    if (!pRecord && nTipId != TIP_UNKNOWN_ERROR)
        ExplainMissingRecord(chat, static_cast<uint32_t>(nTipId));
    else if (!pRecord || OrEmpty(pRecord->pszText).empty())
        ExplainEmptyText(chat, nTipId);
}
