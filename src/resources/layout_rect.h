// LayoutRect places a window inside its frame, or an owner-draw item inside its owner.
#pragma once

#include "core/rect.h"

namespace quilvo {

// A negative x1 or y1 counts from the parent's far edge, and so does an x2 or y2 that is not positive.
// A positive width or height overrides x2 or y2. All zero fills the parent.
struct LayoutRect {
    int x1 = 0;
    int x2 = 0;
    int y1 = 0;
    int y2 = 0;
    int width = 0;
    int height = 0;

    // A size alone never moves a window.
    constexpr bool PlacesWindow() const { return x1 != 0 || x2 != 0 || y1 != 0 || y2 != 0; }

    constexpr Rect Place(const Rect& parent) const {
        const int left = x1 + (x1 < 0 ? parent.right : parent.left);
        const int top = y1 + (y1 < 0 ? parent.bottom : parent.top);
        const int right = width > 0 ? left + width : x2 + (x2 > 0 ? parent.left : parent.right);
        const int bottom = height > 0 ? top + height : y2 + (y2 > 0 ? parent.top : parent.bottom);
        return {left, top, right, bottom};
    }

    bool operator==(const LayoutRect&) const = default;
};

}  // namespace quilvo
