// LoadBudget counts what one skin load is about to take of the process, so that a package beyond reason is refused
// whole instead of leaving the application without handles or address space. The application's own windows draw
// from the same quotas (10,000 GDI and 10,000 USER objects a process by default) and the same 2 GB.
#pragma once

#include <cstdint>

#include "resources/skin_image.h"

namespace quilvo {

// Both lie far above any skin drawn by hand, which holds some hundreds of images and a few dozen fonts.
// Fonts, bitmaps and cursors of the skin's own; a decoded image counts two, for the bitmap that GetBitmap may make.
inline constexpr int kMaxSkinHandles = 4000;
// Decoded pixels at four bytes each, whatever their depth in the file.
inline constexpr uint64_t kMaxSkinPixelBytes = uint64_t{256} << 20;

class LoadBudget {
public:
    void SpendHandles(int count) {
        handles_ += count;
        over_ = over_ || handles_ > kMaxSkinHandles;
    }

    // An image that did not decode holds nothing.
    void SpendImage(const CSkinImage& image) {
        if (image.IsEmpty()) return;
        SpendHandles(2);
        pixelBytes_ += uint64_t{4} * static_cast<unsigned>(image.GetWidth()) * static_cast<unsigned>(image.GetHeight());
        over_ = over_ || pixelBytes_ > kMaxSkinPixelBytes;
    }

    // Stays so for the rest of the load.
    bool IsOver() const { return over_; }

private:
    int handles_ = 0;
    uint64_t pixelBytes_ = 0;
    bool over_ = false;
};

}  // namespace quilvo
