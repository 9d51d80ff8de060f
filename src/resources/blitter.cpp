#include "resources/blitter.h"

#include "core/gdi_utils.h"
#include "resources/color_key_region.h"
#include "resources/pixel_image.h"

namespace quilvo {
namespace {

// Up to this size it is cheaper to key a whole bitmap once than each of its parts.
constexpr LONGLONG kSmallBitmapPixels = 8192;

bool BlendPixels(HDC dc, const Rect& target, HDC sourceDC, const Rect& source) {
    constexpr BLENDFUNCTION kPerPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return AlphaBlend(dc, target.left, target.top, target.Width(), target.Height(), sourceDC, source.left, source.top,
                      source.Width(), source.Height(), kPerPixel);
}

}  // namespace

// An area of the bitmap with its key turned into alpha. Blending from it shows what TransparentBlt would, which may
// build a mask anew on every call. It lasts no longer than the blitter: applications recolour the skin's bitmaps.
struct Blitter::KeyedCopy {
    KeyedCopy(const Blitter& from, const Rect& sourceArea, COLORREF colorKey)
        : area(sourceArea), key(colorKey), image(area.Width(), area.Height()), dc(image.GetHandle()) {
        Blit(dc, image.GetBounds(), from.source_, area.TopLeft());
        GdiFlush();
        const ColorKeyMatcher isKey{key, from.info_.bmBitsPixel};
        for (RGBQUAD& pixel : image.Pixels()) {
            pixel = isKey(pixel) ? RGBQUAD{} : RGBQUAD{pixel.rgbBlue, pixel.rgbGreen, pixel.rgbRed, kOpaque};
        }
    }

    const Rect area;
    const COLORREF key;
    const PixelImage image;
    const BitmapView dc;
};

Blitter::Blitter(HDC target, HBITMAP source) : target_(target), source_(source, target) {
    GetObjectA(source, sizeof info_, &info_);
}

Blitter::~Blitter() = default;

bool Blitter::Copy(POINT at, const Rect& source, DWORD operation) const {
    return Stretch(Rect::FromSize(at, source.Size()), source, operation);
}

bool Blitter::Stretch(Rect target, Rect source, DWORD operation) const {
    if (!Clip(target, source)) return false;
    if (target.AtOrigin() == source.AtOrigin()) {
        return BitBlt(target_, target.left, target.top, target.Width(), target.Height(), source_, source.left,
                      source.top, operation);
    }
    return StretchBlt(target_, target.left, target.top, target.Width(), target.Height(), source_, source.left,
                      source.top, source.Width(), source.Height(), operation);
}

bool Blitter::Keyed(Rect target, Rect source, COLORREF key) const {
    if (!Clip(target, source)) return false;
    if (!keyed_ || keyed_->key != key || source.Intersection(keyed_->area) != source) {
        const bool whole = LONGLONG{info_.bmWidth} * info_.bmHeight <= kSmallBitmapPixels;
        keyed_ = std::make_unique<KeyedCopy>(*this, whole ? Bounds() : source, key);
    }
    return BlendPixels(target_, target, keyed_->dc, source.Offset(-keyed_->area.left, -keyed_->area.top));
}

bool Blitter::Blend(Rect target, Rect source) const {
    return Clip(target, source) && BlendPixels(target_, target, source_, source);
}

// AlphaBlend refuses a source that reaches outside its bitmap, so it is cut here for all operations alike.
bool Blitter::Clip(Rect& target, Rect& source) const {
    const Rect inside = source.Intersection(Bounds());
    if (target.IsEmpty() || inside.IsEmpty()) return false;
    if (inside == source) return true;

    const auto x = [&](int column) {
        return target.left + MulDiv(column - source.left, target.Width(), source.Width());
    };
    const auto y = [&](int row) { return target.top + MulDiv(row - source.top, target.Height(), source.Height()); };
    target = Rect(x(inside.left), y(inside.top), x(inside.right), y(inside.bottom));
    source = inside;
    return !target.IsEmpty();
}

}  // namespace quilvo
