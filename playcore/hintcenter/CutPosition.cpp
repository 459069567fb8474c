#include "playcore/hintcenter/CutPosition.h"

#include "kernel/CharStr.h"

#include <algorithm>

namespace {

constexpr int32_t LAST_POSITION = 32;

struct stWalk {
    int32_t nPos = 0;
    bool bAfterPair = false;
    bool bPairBeforeThat = false;
};

int32_t CutBeforePair(const stWalk& walk, int32_t nLimit)
{
    if (walk.bAfterPair)
        return walk.nPos - 2;
    if (walk.nPos < nLimit)
        return walk.nPos - 1;
    return walk.nPos - (walk.bPairBeforeThat ? 3 : 2);
}

int32_t CutBeforeByte(const stWalk& walk, const std::string& strText)
{
    const bool bWouldSplitPair = !walk.bAfterPair && walk.nPos >= 3 && IsLeadByteAt(strText.c_str(), walk.nPos - 3);
    return walk.nPos - (bWouldSplitPair ? 3 : 2);
}

} // namespace

int32_t CutPosition(const std::string& strText, int32_t nLimit)
{
    const auto nLength = static_cast<int32_t>(strText.size());
    stWalk walk;
    while (walk.nPos < nLength && walk.nPos <= LAST_POSITION) {
        const bool bPair = static_cast<uint8_t>(strText[walk.nPos]) >= 0x80;
        if (bPair && walk.nPos + 2 > nLimit)
            return std::max(CutBeforePair(walk, nLimit), 0);
        if (!bPair && walk.nPos >= std::max(nLimit, 2))
            return CutBeforeByte(walk, strText);
        walk = {walk.nPos + (bPair ? 2 : 1), bPair, walk.bAfterPair};
    }
    return std::min(walk.nPos, nLength);
}
