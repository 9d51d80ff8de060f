#include "resources/blitter.h"

namespace quilvo {
namespace {

Rect BoundsOf(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    return Rect(0, 0, info.bmWidth, info.bmHeight);
}

}  // namespace

Blitter::Blitter(HDC target, HBITMAP source) : target_(target), bounds_(BoundsOf(source)), source_(source, target) {}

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
    return Clip(target, source) &&
           TransparentBlt(target_, target.left, target.top, target.Width(), target.Height(), source_, source.left,
                          source.top, source.Width(), source.Height(), key);
}

bool Blitter::Blend(Rect target, Rect source) const {
    constexpr BLENDFUNCTION kPerPixel{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    return Clip(target, source) &&
           AlphaBlend(target_, target.left, target.top, target.Width(), target.Height(), source_, source.left,
                      source.top, source.Width(), source.Height(), kPerPixel);
}

// TransparentBlt and AlphaBlend refuse a source that reaches outside its bitmap, so it is cut here for all alike.
bool Blitter::Clip(Rect& target, Rect& source) const {
    const Rect inside = source.Intersection(bounds_);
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
