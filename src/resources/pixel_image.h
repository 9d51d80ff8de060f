// PixelImage is what the image kit's decoders fill: a DIB section of 32-bit pixels.
#pragma once

#include <windows.h>

#include <span>

#include "core/dib_section.h"
#include "core/rect.h"

namespace quilvo {

// The fourth byte of a pixel, rgbReserved, is its alpha.
inline constexpr BYTE kOpaque = 255;

class PixelImage {
public:
    PixelImage() = default;
    // All zeros; empty for a size that is not sane, or when memory ran out.
    PixelImage(LONGLONG width, LONGLONG height);

    bool IsEmpty() const { return !GetHandle(); }
    HBITMAP GetHandle() const { return section_.GetBitmap(); }
    Rect GetBounds() const { return IsEmpty() ? Rect{} : Rect{0, 0, section_.GetWidth(), section_.GetHeight()}; }

    // All of them, in the order of memory.
    std::span<RGBQUAD> Pixels() const;
    // Counted from the top.
    std::span<RGBQUAD> Row(int y) const;

private:
    CDibSection section_;
};

}  // namespace quilvo
