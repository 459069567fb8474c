#pragma once

#include <cstdint>

/// The right and bottom edges lie just outside the rectangle.
struct stRect {
    constexpr stRect() = default;
    constexpr stRect(int32_t x, int32_t y, int32_t width, int32_t height) : nX(x), nY(y), nWidth(width), nHeight(height)
    {
    }
    bool operator==(const stRect&) const = default;

    int32_t nX = 0;
    int32_t nY = 0;
    int32_t nWidth = 0;
    int32_t nHeight = 0;
};

enum RectRelation : int32_t {
    RECT_DISJOINT = 0,     ///< also when they only touch
    RECT_FIRST_INSIDE = 1, ///< also when they are equal
    RECT_SECOND_INSIDE = 2,
    RECT_OVERLAPPING = 3,
};

RectRelation GetRectRelation(const stRect& a, const stRect& b);

/// All zero when they are disjoint.
stRect GetRectIntersection(const stRect& a, const stRect& b);

/// The smallest rectangle that holds both.
stRect GetRectUnion(const stRect& a, const stRect& b);
