/*
 * Allocates a 32-bit DIB section and hands out views of its pixels.
 */
#include "resources/pixel_image.h"

#include "resources/dib_layout.h"

namespace quilvo {

PixelImage::PixelImage(LONGLONG width, LONGLONG height) {
    if (IsSaneImageSize(width, height)) section_.Create(static_cast<int>(width), static_cast<int>(height), 32);
}

std::span<RGBQUAD> PixelImage::Pixels() const {
    const Rect bounds = GetBounds();
    return {reinterpret_cast<RGBQUAD*>(section_.GetBits()), static_cast<size_t>(bounds.Width() * bounds.Height())};
}

std::span<RGBQUAD> PixelImage::Row(int y) const {
    // Memory holds the bottom row first: with 10 rows, row 0 starts at 9 * width.
    return Pixels().subspan((section_.GetHeight() - 1 - y) * section_.GetWidth(), section_.GetWidth());
}

}  // namespace quilvo
