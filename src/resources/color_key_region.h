// Turns the colour key of a bitmap into a window region.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "core/rect.h"

namespace quilvo {

// What the fourth byte of a 32-bit pixel means to the comparison with the key.
enum class TopByte {
    Ignored,    // as with GetPixel
    MustBeZero  // a pixel that has one never matches
};

// The pixels within `area` whose colour differs from the key, in the bitmap's coordinates. What lies outside the
// bitmap is left out. Null when the bitmap cannot be read.
Region CreateColorKeyRegion(HBITMAP bitmap, COLORREF key, const Rect& area, TopByte topByte = TopByte::Ignored);

}  // namespace quilvo
