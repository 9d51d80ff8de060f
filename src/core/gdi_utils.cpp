#include "core/gdi_utils.h"

#include "core/window_utils.h"

namespace quilvo {
namespace {

constexpr int kGlyphSize = 8;

// The glyphs side by side in the order of SkinGlyph, a blank between each two.
constexpr std::string_view kGlyphRows[kGlyphSize] = {
    "........ ........ ........ ........ ..###### ........ .##...## ........ ##..##..",
    "..#..... ........ ......#. ..####.. .......# ........ .###.### ######## .##..##.",
    "..##.... #######. .....##. .######. ######.# ........ ..#####. ######## ..##..##",
    "..###... .#####.. #...###. .######. ######.# ######## ...###.. ##....## .##..##.",
    "..####.. ..###... ##.###.. .######. ##..##.# ######## ...###.. ##....## ##..##..",
    "..###... ...#.... #####... .######. ##..##.# ........ ..#####. ##....## ........",
    "..##.... ........ .###.... ..####.. ######.. ........ .###.### ######## ........",
    "..#..... ........ ..#..... ........ ######.. ........ .##...## ######## ........",
};

void Subtract(HRGN region, const Rect& rect) {
    CombineRgn(region, region, CreateRegion(rect), RGN_DIFF);
}

void ClipToRing(HDC dc, const Rect& outer, const Rect& inner) {
    const Region ring = CreateRegion(outer);
    Subtract(ring, inner);
    SelectClipRgn(dc, ring);
}

Rect WithFarEdges(const Rect& rect) {
    return {rect.left, rect.top, rect.right + 1, rect.bottom + 1};
}

}  // namespace

Rect ClientToWindow(HWND window, const Rect& rect) {
    const Rect bounds = WindowRectOf(window);
    return MapRect(window, nullptr, rect).Offset(-bounds.left, -bounds.top);
}

void FillSolidRect(HDC dc, const Rect& rect, COLORREF color) {
    const COLORREF previous = GetBkColor(dc);
    CDCBase{dc}.FillSolidRect(rect, color);
    SetBkColor(dc, previous);
}

int DrawTextIn(HDC dc, std::wstring_view text, Rect rect, UINT format) {
    return text.empty() ? 0 : DrawTextW(dc, text.data(), text.size(), &rect, format);
}

SIZE SizeOfBitmap(HBITMAP bitmap) {
    BITMAP info{};
    GetObjectA(bitmap, sizeof info, &info);
    return {info.bmWidth, info.bmHeight};
}

void Blit(HDC target, const Rect& to, HDC source, POINT from) {
    if (!to.IsEmpty()) BitBlt(target, to.left, to.top, to.Width(), to.Height(), source, from.x, from.y, SRCCOPY);
}

bool DrawGlyph(HDC dc, const Rect& box, SkinGlyph glyph, COLORREF color) {
    if (glyph < GLYPH_ARROW_RIGHT || glyph > GLYPH_CHEVRON) return false;
    const int firstColumn = (glyph - GLYPH_ARROW_RIGHT) * (kGlyphSize + 1);
    const POINT corner{box.Center().x - kGlyphSize / 2, box.Center().y - kGlyphSize / 2};
    for (int y = 0; y < kGlyphSize; ++y) {
        for (int x = 0; x < kGlyphSize; ++x) {
            if (kGlyphRows[y][firstColumn + x] == '#') SetPixelV(dc, corner.x + x, corner.y + y, color);
        }
    }
    return true;
}

void DrawFrameRing(HDC dc, const Rect& outer, const Rect& inner, COLORREF color) {
    if (outer == inner) return;
    if (!inner.IsEmpty()) ClipToRing(dc, outer, inner);
    const Pen pen{CreatePen(PS_SOLID, 1, color)};
    const Selected withPen{dc, pen};
    const Selected withBrush{dc, GetStockObject(WHITE_BRUSH)};
    Rectangle(dc, outer.left, outer.top, outer.right, outer.bottom);
    if (!inner.IsEmpty()) SelectClipRgn(dc, nullptr);
}

Region CreateRegion(const Rect& rect) {
    return Region{CreateRectRgnIndirect(&rect)};
}

Region CreateRegionWithoutChildren(HWND window) {
    const Rect bounds = WindowRectOf(window);
    Region region = CreateRegion(WithFarEdges(bounds.AtOrigin()));
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child) || (ExStyleOf(child) & WS_EX_TRANSPARENT)) continue;
        Subtract(region, WindowRectOf(child).Offset(-bounds.left, -bounds.top));
    }
    return region;
}

void ClipToRect(HDC dc, const Rect& rect) {
    SelectClipRgn(dc, CreateRegion(WithFarEdges(rect)));
}

void ClipToNonClient(HWND window, HDC dc) {
    ClipToRing(dc, WindowRectOf(window).AtOrigin(), ClientToWindow(window, ClientRectOf(window)));
}

void AddNonClientToClip(HWND window, HDC dc) {
    const Region clip = CreateRegion({});
    if (GetClipRgn(dc, clip) != 1) return ClipToNonClient(window, dc);
    const Region ring = CreateRegion(WindowRectOf(window).AtOrigin());
    Subtract(ring, ClientToWindow(window, ClientRectOf(window)));
    CombineRgn(clip, clip, ring, RGN_OR);
    SelectClipRgn(dc, clip);
}

bool ClipToUpdateRect(HWND window, HDC dc, bool withoutChildren) {
    Rect update;
    if (!GetUpdateRect(window, &update, FALSE)) return false;
    const Region clip = CreateRegion(ClientToWindow(window, update));
    if (withoutChildren) CombineRgn(clip, clip, CreateRegionWithoutChildren(window), RGN_AND);
    SelectClipRgn(dc, clip);
    return true;
}

}  // namespace quilvo
