// Finds the pixels of a bitmap that have its colour key, and turns the others into a window region.
#pragma once

#include <windows.h>

#include <bit>

#include "core/handles.h"
#include "core/rect.h"

namespace quilvo {

// What the fourth byte of a 32-bit pixel means to the comparison with the key.
enum class TopByte {
    Ignored,    // as with GetPixel
    MustBeZero  // a pixel that has one never matches
};

// Recognises the key among the pixels of a bitmap of that depth, after GDI has widened them to 32 bits.
class ColorKeyMatcher {
public:
    ColorKeyMatcher(COLORREF key, int bitCount, TopByte topByte = TopByte::Ignored);

    bool operator()(RGBQUAD pixel) const { return ((std::bit_cast<DWORD>(pixel) ^ key_) & significantBits_) == 0; }

private:
    DWORD key_;
    DWORD significantBits_;
};

// The pixels within `area` whose colour differs from the key, in the bitmap's coordinates. What lies outside the
// bitmap is left out. Null when the bitmap cannot be read.
Region CreateColorKeyRegion(HBITMAP bitmap, COLORREF key, const Rect& area, TopByte topByte = TopByte::Ignored);

}  // namespace quilvo
