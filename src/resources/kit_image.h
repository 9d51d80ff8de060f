// CKitImage is a decoded PNG, JPEG or ICO image, kept with premultiplied alpha so that GDI blends straight from it.
#pragma once

#include <windows.h>

#include "core/rect.h"
#include "resources/blitter.h"
#include "resources/nine_grid.h"
#include "resources/pixel_image.h"

namespace quilvo {

class CKitImage {
public:
    // Takes a decoder's pixels, which have straight alpha.
    explicit CKitImage(PixelImage image);

    Rect GetBounds() const { return image_.GetBounds(); }

    // Both stretch without smoothing.
    void Draw(HDC dc, const Rect& target, const Rect& source) const;
    void DrawNineGrid(HDC dc, const NineGrid& grid) const;

    // An opaque bitmap of the image laid over white. It is made on first use, and stays the image's.
    HBITMAP GetBitmap() const;

private:
    void DrawPiece(const Blitter& blitter, const Rect& target, const Rect& source) const;
    bool HasUniformAlpha(const Rect& area, BYTE alpha) const;

    PixelImage image_;
    bool opaque_ = true;
    mutable PixelImage flat_;
};

}  // namespace quilvo
