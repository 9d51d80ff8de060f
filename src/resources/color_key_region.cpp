#include "resources/color_key_region.h"

#include <algorithm>
#include <array>

#include "resources/bytes.h"
#include "resources/dib_layout.h"

namespace quilvo {
namespace {

// Joins rectangles into a region a batch at a time, so that no bitmap, however speckled, needs a large buffer.
class RegionBuilder {
public:
    explicit RegionBuilder(const Rect& bounds) : bounds_(bounds) {}

    void Add(const Rect& rect) {
        if (count_ == batch_.rects.size()) Flush();
        batch_.rects[count_++] = rect;
    }

    Region Finish() {
        Flush();
        return std::move(region_);
    }

private:
    struct Batch {
        RGNDATAHEADER header;
        std::array<RECT, 512> rects;
    };

    void Flush() {
        if (count_ == 0) return;
        const DWORD size = count_ * sizeof(RECT);
        batch_.header = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, std::exchange(count_, 0), size, bounds_};
        const Region part{ExtCreateRegion(nullptr, sizeof(RGNDATAHEADER) + size, reinterpret_cast<RGNDATA*>(&batch_))};
        CombineRgn(region_, region_, part, RGN_OR);
    }

    Rect bounds_;
    Region region_{CreateRectRgn(0, 0, 0, 0)};
    Batch batch_{};
    DWORD count_ = 0;
};

DWORD SignificantBits(int bitCount, TopByte topByte) {
    if (bitCount == 16) return 0x00F8FCF8;
    return bitCount == 32 && topByte == TopByte::MustBeZero ? 0xFFFFFFFF : 0x00FFFFFF;
}

}  // namespace

ColorKeyMatcher::ColorKeyMatcher(COLORREF key, int bitCount, TopByte topByte)
    : key_(GetRValue(key) << 16 | GetGValue(key) << 8 | GetBValue(key)),
      significantBits_(SignificantBits(bitCount, topByte)) {}

Region CreateColorKeyRegion(HBITMAP bitmap, COLORREF key, const Rect& area, TopByte topByte) {
    BITMAP info{};
    if (!GetObjectA(bitmap, sizeof info, &info) || !IsSaneImageSize(info.bmWidth, info.bmHeight)) return {};
    const Rect part = area.Intersection(Rect(0, 0, info.bmWidth, info.bmHeight));
    RegionBuilder region{part};
    if (part.IsEmpty()) return region.Finish();

    // GetDIBits reads whole rows, and counts them from the bottom.
    const Buffer<RGBQUAD> pixels(info.bmWidth * part.Height());
    BITMAPINFO format{DibHeader(info.bmWidth, info.bmHeight, 32), {}};
    if (pixels.empty() || !GetDIBits(ClientDC{nullptr}, bitmap, info.bmHeight - part.bottom, part.Height(),
                                     pixels.data(), &format, DIB_RGB_COLORS)) {
        return {};
    }

    const ColorKeyMatcher isKey{key, info.bmBitsPixel, topByte};
    for (int y = part.top; y < part.bottom; ++y) {
        const RGBQUAD* row = pixels.data() + (part.bottom - 1 - y) * info.bmWidth;
        const RGBQUAD* end = row + part.right;
        for (const RGBQUAD* run = std::find_if_not(row + part.left, end, isKey); run != end;) {
            const RGBQUAD* gap = std::find_if(run, end, isKey);
            region.Add(Rect(run - row, y, gap - row, y + 1));
            run = std::find_if_not(gap, end, isKey);
        }
    }
    return region.Finish();
}

}  // namespace quilvo
