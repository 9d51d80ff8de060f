#include "resources/skin_bitmap.h"

#include "core/ref_string.h"
#include "resources/blitter.h"
#include "resources/color_key_region.h"
#include "resources/dib_layout.h"
#include "resources/nine_grid.h"

namespace quilvo {
namespace {

constexpr int kMaxJoinedPathLength = 255;

// The pixels of a BMP file, or null unless its headers, its colour table and all its rows lie inside the bytes.
const BYTE* FindPixels(ByteSpan file) {
    const auto header = ReadAt<BITMAPFILEHEADER>(file, 0);
    const auto layout = header ? ReadDibLayout(file.subspan(sizeof *header)) : std::nullopt;
    if (!layout) return nullptr;
    // Some writers leave the offset out; the pixels then follow the colour table.
    const size_t offset = header->bfOffBits ? header->bfOffBits : sizeof *header + layout->infoSize;
    return Holds(file, offset, layout->pixelSize) ? file.data() + offset : nullptr;
}

}  // namespace

bool CSkinBitmap::Attach(HBITMAP bitmap) {
    if (!bitmap) return false;
    if (bitmap != bitmap_) bitmap_.Reset(bitmap);
    UpdateInfo();
    return true;
}

bool CSkinBitmap::Delete() {
    if (!bitmap_) return false;
    bitmap_.Reset();
    UpdateInfo();
    return true;
}

void CSkinBitmap::UpdateInfo() {
    if (!bitmap_ || !GetObjectA(bitmap_, sizeof info_, &info_)) info_ = {};
}

bool CSkinBitmap::LoadFile(const char* path) {
    Delete();
    // LoadImage maps the file and trusts its header.
    if (!FindPixels(ReadWholeFile(path))) return false;
    return Attach(
        static_cast<HBITMAP>(LoadImageA(nullptr, path, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE | LR_CREATEDIBSECTION)));
}

bool CSkinBitmap::LoadFromFolder(const char* folder, const char* fileName) {
    if (!folder || !fileName) return false;
    const CRefString path = CRefString{folder} + "\\" + fileName;
    return path.GetLength() <= kMaxJoinedPathLength && LoadFile(path);
}

bool CSkinBitmap::CreateFromDibFile(ByteSpan bytes, HDC screen) {
    Delete();
    const BYTE* pixels = FindPixels(bytes);
    if (!pixels) return false;
    const BYTE* info = bytes.data() + sizeof(BITMAPFILEHEADER);
    return Attach(CreateDIBitmap(screen, reinterpret_cast<const BITMAPINFOHEADER*>(info), CBM_INIT, pixels,
                                 reinterpret_cast<const BITMAPINFO*>(info), DIB_RGB_COLORS));
}

bool CSkinBitmap::Draw(HDC dc, POINT at, const Rect& source, DWORD operation) const {
    return Blitter{dc, bitmap_}.Copy(at, source, operation);
}

bool CSkinBitmap::DrawStretched(HDC dc, const Rect& target, const Rect& source, DWORD operation) const {
    const StretchMode smooth{dc, HALFTONE};
    return Blitter{dc, bitmap_}.Stretch(target, source, operation);
}

bool CSkinBitmap::DrawTransparent(HDC dc, POINT at, const Rect& source) const {
    return Blitter{dc, bitmap_}.Keyed(Rect::FromSize(at, source.Size()), source, colorKey_);
}

void CSkinBitmap::DrawFrame(HDC dc, POINT at, int index, int count) const {
    if (index < 0 || index >= count) return;
    const int left = static_cast<int>(LONGLONG{index} * GetWidth() / count);
    DrawTransparent(dc, at, Rect::FromSize(left, 0, GetWidth() / count, GetHeight()));
}

// The order of the cells shows where the target is smaller than the margins and they overlap.
bool CSkinBitmap::DrawNineGrid(HDC dc, const Rect& target, const Margins& margins) const {
    using enum NineGrid::Cell;
    if (!bitmap_) return false;
    const NineGrid grid{target, margins, GetBounds()};
    const Blitter blitter{dc, bitmap_};
    for (const auto cell : {Center, Left, Top, Right, Bottom}) blitter.Stretch(grid.Target(cell), grid.Source(cell));
    for (const auto cell : {TopLeft, TopRight, BottomRight, BottomLeft}) {
        blitter.Keyed(grid.Target(cell), grid.Source(cell), colorKey_);
    }
    return true;
}

bool CSkinBitmap::DrawNineGridPart(HDC dc, const Rect& target, const Margins& margins, const Rect& source) const {
    using enum NineGrid::Cell;
    if (!bitmap_) return false;
    const NineGrid grid{target, margins, source};
    const Blitter blitter{dc, bitmap_};
    for (const auto cell : {Top, Right, Bottom, Left, TopLeft, TopRight, BottomRight, BottomLeft, Center}) {
        blitter.Stretch(grid.Target(cell), grid.Source(cell));
    }
    return true;
}

Region CSkinBitmap::CreateRegion(COLORREF key) const {
    return CreateColorKeyRegion(bitmap_, key, GetBounds(), TopByte::MustBeZero);
}

}  // namespace quilvo
