#include "support/picture.h"

#include <doctest/doctest.h>

#include "core/handles.h"
#include "support/input.h"

namespace quilvo::test {
namespace {

COLORREF SwapRedAndBlue(COLORREF color) {
    return RGB(GetBValue(color), GetGValue(color), GetRValue(color));
}

BITMAPINFOHEADER HeaderFor(int width, int height, WORD bitsPerPixel) {
    return {sizeof(BITMAPINFOHEADER), width, height, 1, bitsPerPixel, BI_RGB, 0, 0, 0, 0, 0};
}

bool HasPaintPending(HWND window) {
    if (GetUpdateRect(window, nullptr, FALSE)) return true;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (IsWindowVisible(child) && HasPaintPending(child)) return true;
    }
    return false;
}

// Wine keeps a top-level window's pixels in a buffer and shows them later, so they are read through its DC.
Picture OfScreenArea(HWND window, const Rect& area) {
    const HWND root = GetAncestor(window, GA_ROOT);
    Rect rootRect;
    GetWindowRect(root, &rootRect);
    const HDC dc = GetDCEx(root, nullptr, DCX_WINDOW | DCX_CACHE);
    Picture picture = Picture::Of(dc, area.Offset(-rootRect.left, -rootRect.top));
    ReleaseDC(root, dc);
    return picture;
}

}  // namespace

Picture::Picture(int width, int height, COLORREF color)
    : width_(width), height_(height), pixels_(width * height, color) {}

Picture Picture::Of(HDC dc, const Rect& area) {
    Picture picture{area.Width(), area.Height(), kBlack};
    const BITMAPINFO info{HeaderFor(area.Width(), -area.Height(), 32), {}};
    void* bits = nullptr;
    const Bitmap bitmap{CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0)};
    if (!bitmap) return picture;
    BitBlt(BitmapView{bitmap, dc}, 0, 0, area.Width(), area.Height(), dc, area.left, area.top, SRCCOPY);
    GdiFlush();
    const auto* pixels = static_cast<const COLORREF*>(bits);
    std::transform(pixels, pixels + picture.pixels_.size(), picture.pixels_.begin(), SwapRedAndBlue);
    return picture;
}

Picture Picture::OfClient(HWND window) {
    PumpMessages();
    Rect area;
    GetClientRect(window, &area);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&area), 2);
    return OfScreenArea(window, area);
}

Picture Picture::OfWindow(HWND window) {
    PumpMessages();
    Rect area;
    GetWindowRect(window, &area);
    return OfScreenArea(window, area);
}

COLORREF Picture::At(int x, int y) const {
    return Bounds().Contains({x, y}) ? pixels_[y * width_ + x] : CLR_INVALID;
}

int Picture::Count(COLORREF color) const {
    return std::ranges::count(pixels_, color);
}

Rect Picture::BoundsOf(COLORREF color) const {
    Rect bounds{width_, height_, 0, 0};
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (pixels_[y * width_ + x] != color) continue;
            bounds = {std::min<int>(bounds.left, x), std::min<int>(bounds.top, y), std::max<int>(bounds.right, x + 1),
                      y + 1};
        }
    }
    return bounds.IsEmpty() ? Rect{} : bounds;
}

Picture& Picture::Fill(const Rect& area, COLORREF color) {
    const Rect inside = area.Intersection(Bounds());
    for (int y = inside.top; y < inside.bottom; ++y) {
        std::fill_n(pixels_.begin() + y * width_ + inside.left, inside.Width(), color);
    }
    return *this;
}

std::string Picture::ToBmp() const {
    std::string rows;
    for (int y = height_ - 1; y >= 0; --y) {
        for (int x = 0; x < width_; ++x) {
            const COLORREF pixel = SwapRedAndBlue(At(x, y));
            rows.append(reinterpret_cast<const char*>(&pixel), 3);
        }
        rows.resize((rows.size() + 3) / 4 * 4);
    }
    const BITMAPINFOHEADER info = HeaderFor(width_, height_, 24);
    constexpr DWORD kPixelOffset = sizeof(BITMAPFILEHEADER) + sizeof info;
    const BITMAPFILEHEADER file{'B' | 'M' << 8, kPixelOffset + rows.size(), 0, 0, kPixelOffset};
    return std::string{reinterpret_cast<const char*>(&file), sizeof file} +
           std::string{reinterpret_cast<const char*>(&info), sizeof info} + rows;
}

COLORREF ClientPixel(HWND window, int x, int y) {
    return Picture::OfClient(window).At(x, y);
}

COLORREF WindowPixel(HWND window, int x, int y) {
    return Picture::OfWindow(window).At(x, y);
}

// A window of another thread may have validated itself already and still be painting. Its thread answers a message
// only once it has done so, and a paint that another window's has caused is found on the next look.
bool WaitForPainting(HWND window) {
    constexpr UINT kAnswerMs = 5000;
    return WaitUntil([&] {
        for (int look = 0; look < 2; ++look) {
            if (HasPaintPending(window)) return false;
            DWORD_PTR ignored = 0;
            SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, kAnswerMs, &ignored);
        }
        return !HasPaintPending(window);
    });
}

int StalePixels(HWND window) {
    CHECK(WaitForPainting(window));
    const Picture shown = Picture::OfWindow(window);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    CHECK(WaitForPainting(window));
    const Picture fresh = Picture::OfWindow(window);
    int stale = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) stale += shown.At(x, y) != fresh.At(x, y);
    }
    return stale;
}

HIMAGELIST FlatIcons(COLORREF color) {
    const HIMAGELIST icons = ImageList_Create(16, 16, ILC_COLOR24, 1, 0);
    const ClientDC screen{nullptr};
    const Bitmap bitmap{CreateCompatibleBitmap(screen, 16, 16)};
    {
        const BitmapView canvas{bitmap, screen};
        const Brush brush{CreateSolidBrush(color)};
        const RECT all{0, 0, 16, 16};
        FillRect(canvas, &all, brush);
    }
    ImageList_Add(icons, bitmap, nullptr);
    return icons;
}

}  // namespace quilvo::test
