#include "core/memory_dc.h"

#include <cstdlib>

#include "core/gdi_utils.h"

namespace quilvo {
namespace {

// A side is negative where the mapping turns its axis round.
SIZE DeviceSize(HDC dc, Rect rect) {
    LPtoDP(dc, reinterpret_cast<POINT*>(&rect), 2);
    return rect.Size();
}

// Scales and turns the axes as the source does, with the logical origin in the corner that they then run from.
void CopyMapping(HDC dc, HDC source, SIZE deviceSize) {
    const DWORD layout = GetLayout(source);
    const bool mirrored = layout != GDI_ERROR && (layout & LAYOUT_RTL);
    if (mirrored) SetLayout(dc, layout);

    SIZE window{};
    SIZE viewport{};
    GetWindowExtEx(source, &window);
    GetViewportExtEx(source, &viewport);
    SetMapMode(dc, GetMapMode(source));
    SetWindowExtEx(dc, window.cx, window.cy, nullptr);
    SetViewportExtEx(dc, viewport.cx, viewport.cy, nullptr);
    SetViewportOrgEx(dc, mirrored ? 0 : std::max(-deviceSize.cx, 0L), std::max(-deviceSize.cy, 0L), nullptr);
}

}  // namespace

int CDCBase::DrawText(const CRefString& text, RECT* rect, UINT format) const {
    return ::DrawTextA(dc_, text, text.GetLength(), rect, format);
}

SIZE CDCBase::GetTextExtent(const char* text, int count) const {
    SIZE size{};
    GetTextExtentPoint32A(dc_, text, count, &size);
    return size;
}

void CDCBase::FillSolidRect(const Rect& rect, COLORREF color) const {
    SetBkColor(dc_, color);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
}

BitmapDC::BitmapDC(HDC reference, int width, int height, bool copyClip)
    : CDCBase(nullptr),
      size_{width, height},
      bitmap_(CreateCompatibleBitmap(reference, std::max(width, 1), std::max(height, 1))),
      view_(bitmap_, reference) {
    dc_ = view_;
    if (!copyClip) return;
    const Region clip = CreateRegion({});
    if (GetClipRgn(reference, clip) == 1) SelectClipRgn(dc_, clip);
}

CMemoryDC::CMemoryDC(HDC target, const Rect& rect) : CDCBase(nullptr), target_(target), rect_(rect) {
    const SIZE size = DeviceSize(target, rect);
    dc_ = buffer_.emplace(target, std::abs(size.cx), std::abs(size.cy));
    if (GetMapMode(target) != MM_TEXT) CopyMapping(dc_, target, size);
    SetWindowOrgEx(dc_, rect.left, rect.top, nullptr);
    FillSolidRect(rect, GetBkColor(target));
}

void CMemoryDC::Finish() {
    if (!buffer_) return;
    Blit(target_, rect_, dc_, rect_.TopLeft());
    dc_ = nullptr;
    buffer_.reset();
}

}  // namespace quilvo
