#include "controls/frame_painter.h"

#include "core/gdi_utils.h"
#include "core/window_utils.h"
#include "engine/skin_engine.h"
#include "resources/blitter.h"
#include "resources/nine_grid.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

void Tile(const Blitter& blitter, const Rect& target, const Rect& tile, COLORREF key) {
    if (tile.IsEmpty()) return;
    for (int y = target.top; y < target.bottom; y += tile.Height()) {
        for (int x = target.left; x < target.right; x += tile.Width()) {
            const Rect piece = Rect::FromSize({x, y}, tile.Size()).Intersection(target);
            blitter.Keyed(piece, Rect::FromSize(tile.TopLeft(), piece.Size()), key);
        }
    }
}

}  // namespace

void FramePainter::Resolve(const FramedSkinItem& item, const HsbShift& shift) {
    margins_ = {std::max(item.marginLeft, 0), kThickness, std::max(item.marginRight, 0), kThickness};
    borderColor_ = ShiftColor(item.borderColor, shift);
    normal_ = FindImage(item.frameNormal);
    over_ = FindImage(item.frameOver);
}

// An image that is all margins has nothing to repeat along the edges.
const CSkinImage* FramePainter::FindImage(const CRefString& name) const {
    const CSkinImage* image = GetSkinResource().GetImage(name);
    return image && !image->GetBounds().Deflated(margins_).IsEmpty() ? image : nullptr;
}

void FramePainter::Paint(HWND window, HDC dc, const Rect& inner, bool over) const {
    const Rect bounds = WindowRectOf(window).AtOrigin();
    if (!HasImage()) return DrawFrameRing(dc, bounds, inner, borderColor_);

    const BitmapDC buffer{dc, bounds.Size()};
    const SavedDC saved{dc};
    if (!inner.IsEmpty()) {
        for (const HDC each : {dc, HDC{buffer}})
            ExcludeClipRect(each, inner.left, inner.top, inner.right, inner.bottom);
    }
    FillSolidRect(buffer, bounds, borderColor_);
    CSkinEngine::DrawParentBackBehindWindow(window, buffer);
    // A border can be thicker than the image's edges.
    FillSolidRect(buffer, bounds.Deflated(margins_).Intersection(bounds), RGB(255, 255, 255));
    DrawEdges(buffer, bounds, over && over_ ? *over_ : *normal_);
    Blit(dc, bounds, buffer, {});
}

void FramePainter::DrawEdges(HDC dc, const Rect& bounds, const CSkinImage& image) const {
    using enum NineGrid::Cell;
    const NineGrid grid{bounds, margins_, image.GetBounds()};
    const Blitter blitter{dc, image.GetBitmap()};
    for (const auto cell : {Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight}) {
        Tile(blitter, grid.Target(cell), grid.Source(cell), image.GetTransparentColor());
    }
}

}  // namespace quilvo
