#include "core/dib_section.h"

#include <climits>
#include <cstdint>

namespace quilvo {

bool CDibSection::Create(int width, int height, int bitsPerPixel) {
    Destroy();
    if ((bitsPerPixel != 24 && bitsPerPixel != 32) || width <= 0 || height <= 0) return false;
    const std::int64_t stride = (std::int64_t{width} * bitsPerPixel + 31) / 32 * 4;
    if (stride > INT_MAX / height) return false;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = bitsPerPixel;
    info.bmiHeader.biCompression = BI_RGB;
    info.bmiHeader.biSizeImage = stride * height;

    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_) return false;
    info_ = info;
    bits_ = static_cast<BYTE*>(bits);
    stride_ = stride;
    return true;
}

BYTE* CDibSection::NextPixel() {
    if (!bitmap_ || cursor_.y == GetHeight()) {
        cursor_ = {};
        return nullptr;
    }
    BYTE* pixel = bits_ + (GetHeight() - 1 - cursor_.y) * stride_ + cursor_.x * (info_.bmiHeader.biBitCount / 8);
    if (++cursor_.x == GetWidth()) cursor_ = {0, cursor_.y + 1};
    return pixel;
}

}  // namespace quilvo
