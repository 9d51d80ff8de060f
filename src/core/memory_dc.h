// Off-screen device contexts: CMemoryDC copies itself to its target, BitmapDC is blitted by its user.
#pragma once

#include <windows.h>

#include <optional>

#include "core/handles.h"
#include "core/rect.h"
#include "core/ref_string.h"

namespace quilvo {

// A device context to draw on, which it does not own. It converts to the handle, so it passes straight to GDI.
class CDCBase : Pinned {
public:
    explicit CDCBase(HDC dc) : dc_(dc) {}
    virtual ~CDCBase() = default;

    operator HDC() const { return dc_; }

    int DrawText(const CRefString& text, RECT* rect, UINT format) const;
    HGDIOBJ SelectObject(HGDIOBJ object) const { return ::SelectObject(dc_, object); }
    int SetBkMode(int mode) const { return ::SetBkMode(dc_, mode); }
    COLORREF SetTextColor(COLORREF color) const { return ::SetTextColor(dc_, color); }
    SIZE GetTextExtent(const char* text, int count) const;

    // The colour stays behind as the background colour.
    void FillSolidRect(const Rect& rect, COLORREF color) const;

protected:
    HDC dc_;
};

// A new bitmap in the reference's format, selected into a memory DC. What it holds at first is undefined.
class BitmapDC : public CDCBase {
public:
    BitmapDC(HDC reference, int width, int height, bool copyClip = false);
    BitmapDC(HDC reference, SIZE size, bool copyClip = false) : BitmapDC(reference, size.cx, size.cy, copyClip) {}

    SIZE Size() const { return size_; }
    HBITMAP GetBitmap() const { return bitmap_; }

private:
    SIZE size_;
    Bitmap bitmap_;
    BitmapView view_;
};

// Stands in for a rectangle of the target, in the target's own logical coordinates, so that a painting reaches the
// screen in one blit and does not flicker. It starts out filled with the target's background colour.
class CMemoryDC : public CDCBase {
public:
    CMemoryDC(HDC target, const Rect& rect);
    ~CMemoryDC() override { Finish(); }

    // Copies the painting to the target now instead of at the end of the scope. Nothing can be drawn afterwards.
    void Finish();

private:
    HDC target_;
    Rect rect_;
    std::optional<BitmapDC> buffer_;
};

}  // namespace quilvo
