// Rect is a RECT with the arithmetic that drawing code needs; it passes straight to any Win32 function.
#pragma once

#include <windows.h>

#include <algorithm>

namespace quilvo {

// Distances inwards from the four edges of a rectangle.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Margins&) const = default;
};

struct Rect : RECT {
    constexpr Rect() : Rect(0, 0, 0, 0) {}
    constexpr Rect(const RECT& other) : RECT(other) {}
    constexpr Rect(int x1, int y1, int x2, int y2) : Rect(RECT{x1, y1, x2, y2}) {}

    static constexpr Rect FromSize(int x, int y, int width, int height) { return {x, y, x + width, y + height}; }
    static constexpr Rect FromSize(POINT origin, SIZE size) { return FromSize(origin.x, origin.y, size.cx, size.cy); }

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr SIZE Size() const { return {Width(), Height()}; }
    constexpr POINT TopLeft() const { return {left, top}; }
    constexpr POINT Center() const { return {(left + right) / 2, (top + bottom) / 2}; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }

    constexpr bool Contains(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }

    [[nodiscard]] constexpr Rect Offset(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    [[nodiscard]] constexpr Rect AtOrigin() const { return Offset(-left, -top); }

    [[nodiscard]] constexpr Rect Inflated(int dx, int dy) const {
        return {left - dx, top - dy, right + dx, bottom + dy};
    }

    [[nodiscard]] constexpr Rect Deflated(const Margins& by) const {
        return {left + by.left, top + by.top, right - by.right, bottom - by.bottom};
    }

    [[nodiscard]] constexpr Rect Intersection(const Rect& other) const {
        const Rect common(std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                          std::min(bottom, other.bottom));
        return common.IsEmpty() ? Rect{} : common;
    }

    constexpr bool operator==(const Rect& other) const {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
};

}  // namespace quilvo
