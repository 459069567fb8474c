/*
 * Copies the name that belongs to an attribute's index into the caller's buffer and reports its
 * length.
 */
#include "kernel/Wire.h"
#include "playcore/hintcenter/HintCenter.h"

namespace {

// The caller passes no size, so its buffer must have this many bytes; with the closing zero, names
// of up to 19 bytes fit.
constexpr size_t NAME_ROOM = 20;

/// The attributes' names. The table has room for those that the server does not use yet.
constexpr const char* INDEXED_NAMES[61] = {
    SCRAMBLED("等级"),     SCRAMBLED("体质"),     SCRAMBLED("灵性"),     SCRAMBLED("力量"),     SCRAMBLED("智力"),
    SCRAMBLED("生命上限"), SCRAMBLED("法力上限"), SCRAMBLED("生命回复"), SCRAMBLED("法力回复"), SCRAMBLED("移动速度"),
    SCRAMBLED("攻击速度"), SCRAMBLED("施法速度"), SCRAMBLED("命中"),     SCRAMBLED("闪避"),     SCRAMBLED("最小伤害"),
    SCRAMBLED("最大伤害"), SCRAMBLED("外功攻击"), SCRAMBLED("外功防御"), SCRAMBLED("外功攻防"), SCRAMBLED("内功攻击"),
    SCRAMBLED("内功防御"), SCRAMBLED("内功攻防"), SCRAMBLED("全部攻击"), SCRAMBLED("全部防御"), SCRAMBLED("暴击"),
    SCRAMBLED("暴击伤害"), SCRAMBLED("暴击抵抗"), SCRAMBLED("格挡"),     SCRAMBLED("穿透"),     SCRAMBLED("眩晕抗性"),
    SCRAMBLED("恐惧抗性"), SCRAMBLED("变形抗性"), SCRAMBLED("定身抗性"), SCRAMBLED("减速抗性"), SCRAMBLED("沉默抗性"),
    SCRAMBLED("治疗效果"), SCRAMBLED("幸运"),
};

} // namespace

int32_t CHintCenter::GetIndexedName(uint32_t nIndex, char* pszOut, int32_t* pnLength)
{
    // Entries 37 to 60 are null and count as unknown, like an index from 61 on; *pnLength then
    // stays as it was.
    if (nIndex >= std::size(INDEXED_NAMES) || !INDEXED_NAMES[nIndex])
        return 0;
    const std::string_view name = Unscramble(INDEXED_NAMES[nIndex]);
    // Set before the buffer is tested, so a call with a null pszOut still learns the length,
    // though it returns 0.
    if (pnLength)
        *pnLength = static_cast<int32_t>(name.size());
    if (!pszOut || name.size() >= NAME_ROOM)
        return 0;
    CopyText(pszOut, name.size() + 1, name);
    return 1;
}
