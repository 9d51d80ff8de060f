// CDibSection is a true-colour bitmap whose pixels both GDI and the code can reach.
#pragma once

#include <windows.h>

#include "core/handles.h"

namespace quilvo {

// The memory is bottom-up. GDI batches its drawing, so call GdiFlush before reading what it drew.
class CDibSection {
public:
    // Accepts 24 or 32 bits per pixel and a positive size. The previous bitmap goes in any case.
    bool Create(int width, int height, int bitsPerPixel);
    void Destroy() { *this = {}; }

    HBITMAP GetBitmap() const { return bitmap_; }
    const BITMAPINFO& GetInfo() const { return info_; }
    BYTE* GetBits() const { return bits_; }
    int GetWidth() const { return info_.bmiHeader.biWidth; }
    int GetHeight() const { return info_.bmiHeader.biHeight; }
    int GetStride() const { return stride_; }

    // Each pixel's blue, green and red bytes in reading order, then one null, after which it starts again.
    BYTE* NextPixel();

private:
    Bitmap bitmap_;
    BITMAPINFO info_{};
    BYTE* bits_ = nullptr;
    int stride_ = 0;
    POINT cursor_{};
};

}  // namespace quilvo
