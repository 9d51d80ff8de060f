/*
 * Premultiplies a decoded image once, then draws it piece by piece with the cheapest operation
 * that its alpha allows: a copy for solid pieces, nothing for clear ones, a blend for the rest.
 * The flattened copy for callers that need a plain bitmap is computed from the same premultiplied
 * pixels.
 */
#include "resources/kit_image.h"

#include <algorithm>

namespace quilvo {

CKitImage::CKitImage(PixelImage image) : image_(std::move(image)) {
    for (RGBQUAD& pixel : image_.Pixels()) {
        const BYTE alpha = pixel.rgbReserved;
        if (alpha == kOpaque) continue;
        // Rounds to nearest: channel 200 at alpha 128 becomes (25600 + 127) / 255 = 100. The
        // result never exceeds alpha, which GetBitmap relies on.
        const auto scale = [alpha](BYTE channel) { return static_cast<BYTE>((channel * alpha + 127) / 255); };
        pixel = {scale(pixel.rgbBlue), scale(pixel.rgbGreen), scale(pixel.rgbRed), alpha};
        opaque_ = false;
    }
}

void CKitImage::Draw(HDC dc, const Rect& target, const Rect& source) const {
    const StretchMode plain{dc, COLORONCOLOR};
    DrawPiece(Blitter{dc, image_.GetHandle()}, target, source);
}

void CKitImage::DrawNineGrid(HDC dc, const NineGrid& grid) const {
    using enum NineGrid::Cell;
    const StretchMode plain{dc, COLORONCOLOR};
    const Blitter blitter{dc, image_.GetHandle()};
    for (const auto cell : {TopLeft, TopRight, BottomLeft, BottomRight, Left, Top, Right, Bottom, Center}) {
        DrawPiece(blitter, grid.Target(cell), grid.Source(cell));
    }
}

// Blending costs several times what copying does, and the large pieces of a skin are mostly solid or clear.
void CKitImage::DrawPiece(const Blitter& blitter, const Rect& target, const Rect& source) const {
    // The flag spares a scan of the pixels when the whole image is solid.
    if (opaque_ || HasUniformAlpha(source, kOpaque)) {
        blitter.Stretch(target, source);
    } else if (!HasUniformAlpha(source, 0)) {
        blitter.Blend(target, source);
    }
}

bool CKitImage::HasUniformAlpha(const Rect& area, BYTE alpha) const {
    // Clipping keeps the row spans inside the image. An area without rows counts as uniform.
    const Rect part = area.Intersection(GetBounds());
    const auto differs = [alpha](const RGBQUAD& pixel) { return pixel.rgbReserved != alpha; };
    for (int y = part.top; y < part.bottom; ++y) {
        if (std::ranges::any_of(image_.Row(y).subspan(part.left, part.Width()), differs)) return false;
    }
    return true;
}

HBITMAP CKitImage::GetBitmap() const {
    if (!flat_.IsEmpty()) return flat_.GetHandle();
    flat_ = PixelImage{GetBounds().Width(), GetBounds().Height()};
    // Nothing is cached on failure, so the next call tries again.
    if (flat_.IsEmpty()) return nullptr;
    // The fourth byte is left zero, or the pixels would never match a colour key.
    std::ranges::transform(image_.Pixels(), flat_.Pixels().begin(), [](const RGBQUAD& pixel) {
        // White shows through by 255 - alpha: 100 at alpha 128 gives 227. No channel can pass 255,
        // being at most alpha.
        const auto overWhite = [&](BYTE channel) { return static_cast<BYTE>(channel + kOpaque - pixel.rgbReserved); };
        return RGBQUAD{overWhite(pixel.rgbBlue), overWhite(pixel.rgbGreen), overWhite(pixel.rgbRed), 0};
    });
    return flat_.GetHandle();
}

}  // namespace quilvo
