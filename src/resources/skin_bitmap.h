// CSkinBitmap owns a BMP image and its colour key, and draws it.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "core/rect.h"
#include "resources/bytes.h"

namespace quilvo {

inline constexpr COLORREF kDefaultColorKey = RGB(255, 0, 255);

// Without a bitmap the size is 0 by 0 and nothing is drawn. No drawing leaves the target DC changed.
class CSkinBitmap : Pinned {
public:
    CSkinBitmap() = default;
    // Takes ownership.
    explicit CSkinBitmap(HBITMAP bitmap) { Attach(bitmap); }

    // Takes ownership. A null handle is refused and the current bitmap stays.
    bool Attach(HBITMAP bitmap);
    bool Delete();

    // A file becomes a DIB section, a file image in memory a bitmap in the screen's format. A failure leaves none.
    bool LoadFile(const char* path);
    bool LoadFromFolder(const char* folder, const char* fileName);
    bool CreateFromDibFile(ByteSpan bytes, HDC screen);

    HBITMAP GetHandle() const { return bitmap_; }
    int GetWidth() const { return info_.bmWidth; }
    int GetHeight() const { return info_.bmHeight; }
    Rect GetBounds() const { return {0, 0, GetWidth(), GetHeight()}; }
    COLORREF GetColorKey() const { return colorKey_; }
    void SetColorKey(COLORREF key) { colorKey_ = key; }

    bool Draw(HDC dc, POINT at, const Rect& source, DWORD operation = SRCCOPY) const;
    bool DrawStretched(HDC dc, const Rect& target, const Rect& source, DWORD operation = SRCCOPY) const;
    bool DrawTransparent(HDC dc, POINT at, const Rect& source) const;

    // One of `count` frames that lie side by side, counted from 0, with the colour key.
    void DrawFrame(HDC dc, POINT at, int index, int count) const;

    // The colour key applies to the corners only.
    bool DrawNineGrid(HDC dc, const Rect& target, const Margins& margins) const;
    // Opaque throughout.
    bool DrawNineGridPart(HDC dc, const Rect& target, const Margins& margins, const Rect& source) const;

    // Every pixel that differs from the key.
    Region CreateRegion(COLORREF key) const;

private:
    void UpdateInfo();

    Bitmap bitmap_;
    BITMAP info_{};
    COLORREF colorKey_ = kDefaultColorKey;
};

}  // namespace quilvo
