#include "resources/pixel_image.h"

#include "resources/dib_layout.h"

namespace quilvo {

PixelImage::PixelImage(LONGLONG width, LONGLONG height) {
    if (!IsSaneImageSize(width, height)) return;
    bounds_ = Rect(0, 0, static_cast<int>(width), static_cast<int>(height));
    const BITMAPINFO format{DibHeader(bounds_.Width(), -bounds_.Height(), 32), {}};
    void* pixels = nullptr;
    bitmap_.Reset(CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &pixels, nullptr, 0));
    pixels_ = static_cast<RGBQUAD*>(pixels);
}

}  // namespace quilvo
