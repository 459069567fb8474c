#include "kernel/Rect.h"

#include <algorithm>

namespace {

int64_t Right(const stRect& rect)
{
    return int64_t{rect.nX} + rect.nWidth;
}

int64_t Bottom(const stRect& rect)
{
    return int64_t{rect.nY} + rect.nHeight;
}

stRect FromEdges(int32_t nLeft, int32_t nTop, int64_t nRight, int64_t nBottom)
{
    const auto Extent = [](int64_t n) { return static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)); };
    return {nLeft, nTop, Extent(nRight - nLeft), Extent(nBottom - nTop)};
}

bool AreDisjoint(const stRect& a, const stRect& b)
{
    return a.nX >= Right(b) || b.nX >= Right(a) || a.nY >= Bottom(b) || b.nY >= Bottom(a);
}

bool IsInside(const stRect& inner, const stRect& outer)
{
    return inner.nX >= outer.nX && inner.nY >= outer.nY && Right(inner) <= Right(outer) &&
           Bottom(inner) <= Bottom(outer);
}

} // namespace

RectRelation GetRectRelation(const stRect& a, const stRect& b)
{
    if (a != b && AreDisjoint(a, b))
        return RECT_DISJOINT;
    if (IsInside(a, b))
        return RECT_FIRST_INSIDE;
    return IsInside(b, a) ? RECT_SECOND_INSIDE : RECT_OVERLAPPING;
}

stRect GetRectIntersection(const stRect& a, const stRect& b)
{
    if (AreDisjoint(a, b))
        return {};
    return FromEdges(std::max(a.nX, b.nX), std::max(a.nY, b.nY), std::min(Right(a), Right(b)),
                     std::min(Bottom(a), Bottom(b)));
}

stRect GetRectUnion(const stRect& a, const stRect& b)
{
    return FromEdges(std::min(a.nX, b.nX), std::min(a.nY, b.nY), std::max(Right(a), Right(b)),
                     std::max(Bottom(a), Bottom(b)));
}
