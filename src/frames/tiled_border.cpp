#include "frames/tiled_border.h"

#include <algorithm>

#include "core/gdi_utils.h"
#include "resources/blitter.h"
#include "resources/color_key_region.h"
#include "resources/nine_grid.h"
#include "resources/skin_image.h"

namespace quilvo {
namespace {

constexpr NineGrid::Cell kCorners[] = {NineGrid::TopLeft, NineGrid::BottomLeft, NineGrid::TopRight,
                                       NineGrid::BottomRight};

// Fills a strip with a tile as thick as it. What is drawn is doubled each time, so thin tiles cost few blits.
void Tile(HDC dc, const Blitter& image, const Rect& strip, const Rect& tile) {
    const SIZE first{std::min(tile.Width(), strip.Width()), std::min(tile.Height(), strip.Height())};
    if (!image.Copy(strip.TopLeft(), Rect::FromSize(tile.TopLeft(), first))) return;
    for (int done = first.cx; done < strip.Width(); done *= 2) {
        const Rect next = Rect::FromSize(strip.left + done, strip.top, done, strip.Height());
        Blit(dc, next.Intersection(strip), dc, strip.TopLeft());
    }
    for (int done = first.cy; done < strip.Height(); done *= 2) {
        const Rect next = Rect::FromSize(strip.left, strip.top + done, strip.Width(), done);
        Blit(dc, next.Intersection(strip), dc, strip.TopLeft());
    }
}

// Takes the key-coloured pixels of part of a bitmap out of a region, in which that part lies at `at`.
void RemoveKeyPixels(HRGN region, POINT at, HBITMAP bitmap, const Rect& part, COLORREF key) {
    const Region opaque = CreateColorKeyRegion(bitmap, key, part);
    if (!opaque || part.IsEmpty()) return;
    const Region holes = CreateRegion(part);
    if (CombineRgn(holes, holes, opaque, RGN_DIFF) == NULLREGION) return;
    OffsetRgn(holes, at.x - part.left, at.y - part.top);
    CombineRgn(region, region, holes, RGN_DIFF);
}

}  // namespace

void DrawTiledBorder(HDC dc, SIZE size, const CSkinImage& image, const Margins& widths, const Margins& corners) {
    const Blitter blitter{dc, image.GetBitmap()};
    const Rect window = Rect::FromSize({}, size);
    const Rect source = image.GetBounds();
    const auto tile = [&](const Margins& margins, NineGrid::Cell cell) {
        Rect piece = NineGrid{source, margins, {}}.Target(cell);
        piece.right = std::max(piece.right, piece.left + 1);
        piece.bottom = std::max(piece.bottom, piece.top + 1);
        Tile(dc, blitter, NineGrid{window, margins, {}}.Target(cell), piece);
    };
    const Margins columns{widths.left, corners.top, widths.right, corners.bottom};
    const Margins rows{corners.left, widths.top, corners.right, widths.bottom};
    for (const auto cell : {NineGrid::Left, NineGrid::Right}) tile(columns, cell);
    for (const auto cell : {NineGrid::Top, NineGrid::Bottom}) tile(rows, cell);

    const NineGrid grid{window, corners, source};
    for (const auto cell : kCorners) blitter.Copy(grid.Target(cell).TopLeft(), grid.Source(cell));
}

// Each band is copied out first, because pixels can only be read in whole rows.
Region CreateBorderRegion(HDC border, SIZE size, const Margins& widths, COLORREF key) {
    const Rect window = Rect::FromSize({}, size);
    const Rect inner = window.Deflated(widths);
    Region region = CreateRegion(window);
    for (const Rect& edge : {Rect(0, 0, inner.left + 1, size.cy), Rect(inner.right, 0, size.cx, size.cy),
                             Rect(0, 0, size.cx, inner.top + 1), Rect(0, inner.bottom, size.cx, size.cy)}) {
        const Rect band = edge.Intersection(window);
        if (band.IsEmpty()) continue;
        const Bitmap copy{CreateCompatibleBitmap(border, band.Width(), band.Height())};
        Blit(BitmapView{copy, border}, band.AtOrigin(), border, band.TopLeft());
        RemoveKeyPixels(region, band.TopLeft(), copy, band.AtOrigin(), key);
    }
    return region;
}

Region CreateCornerRegion(const CSkinImage& image, SIZE size, const Margins& corners) {
    const NineGrid grid{Rect::FromSize({}, size), corners, image.GetBounds()};
    Region region = CreateRegion(grid.target);
    for (const auto cell : kCorners) {
        const Rect piece = grid.Source(cell);
        if (piece.Intersection(grid.source) != piece) continue;
        RemoveKeyPixels(region, grid.Target(cell).TopLeft(), image.GetBitmap(), piece, image.GetTransparentColor());
    }
    return region;
}

}  // namespace quilvo
