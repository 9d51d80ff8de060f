// Blitter draws parts of one bitmap on one DC, through a single source DC however many parts there are.
#pragma once

#include <windows.h>

#include <memory>

#include "core/handles.h"
#include "core/rect.h"

namespace quilvo {

// Every operation skips an empty or inverted rectangle, and cuts off what a source rectangle has outside the bitmap
// together with the matching part of the target. The result tells whether anything was drawn.
class Blitter : Pinned {
public:
    // A null bitmap draws nothing. The bitmap must not be selected into another DC.
    Blitter(HDC target, HBITMAP source);
    ~Blitter();

    bool Copy(POINT at, const Rect& source, DWORD operation = SRCCOPY) const;

    // In the target's current stretch mode.
    bool Stretch(Rect target, Rect source, DWORD operation = SRCCOPY) const;

    // Leaves out the pixels of the key colour.
    bool Keyed(Rect target, Rect source, COLORREF key) const;

    // For a source of 32-bit pixels with premultiplied alpha.
    bool Blend(Rect target, Rect source) const;

private:
    struct KeyedCopy;

    Rect Bounds() const { return {0, 0, info_.bmWidth, info_.bmHeight}; }
    bool Clip(Rect& target, Rect& source) const;

    HDC target_;
    BITMAP info_{};
    BitmapView source_;
    mutable std::unique_ptr<KeyedCopy> keyed_;
};

// Sets a DC's stretch mode for a scope.
class StretchMode : Pinned {
public:
    StretchMode(HDC dc, int mode) : dc_(dc), previous_(SetStretchBltMode(dc, mode)) {}
    ~StretchMode() { SetStretchBltMode(dc_, previous_); }

private:
    HDC dc_;
    int previous_;
};

}  // namespace quilvo
