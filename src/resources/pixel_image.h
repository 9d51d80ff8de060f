// PixelImage is what the image kit's decoders fill: a top-down DIB section of 32-bit pixels.
#pragma once

#include <windows.h>

#include <span>

#include "core/handles.h"
#include "core/rect.h"

namespace quilvo {

// The fourth byte of a pixel, rgbReserved, is its alpha.
inline constexpr BYTE kOpaque = 255;

class PixelImage {
public:
    PixelImage() = default;
    // All zeros; empty for a size that is not sane, or when memory ran out.
    PixelImage(LONGLONG width, LONGLONG height);

    bool IsEmpty() const { return !bitmap_; }
    Rect GetBounds() const { return IsEmpty() ? Rect{} : bounds_; }
    HBITMAP GetHandle() const { return bitmap_; }
    [[nodiscard]] Bitmap TakeHandle() { return std::move(bitmap_); }

    std::span<RGBQUAD> Pixels() const { return {pixels_, static_cast<size_t>(bounds_.right * GetBounds().bottom)}; }
    std::span<RGBQUAD> Row(int y) const { return Pixels().subspan(y * bounds_.right, bounds_.right); }

private:
    Bitmap bitmap_;
    RGBQUAD* pixels_ = nullptr;
    Rect bounds_;
};

}  // namespace quilvo
