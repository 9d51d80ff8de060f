#include "controls/skin_bar.h"

#include "resources/skin_image.h"

namespace quilvo {
namespace {

constexpr int kDropSpan = 9;

}  // namespace

void CSkinBar::DrawDropImage(HDC dc, const CSkinImage& image, const Rect& bounds, bool vertical) {
    const SIZE size = image.GetSize();
    const POINT at = vertical ? POINT{(bounds.Width() - size.cx) / 2, (kDropSpan - size.cy) / 2}
                              : POINT{(kDropSpan - size.cx) / 2, (bounds.Height() - size.cy) / 2};
    image.DrawTransparent(dc, at);
}

void CSkinBar::OnAttached() {
    if (painting_.offScreen) redirect_.Install(window_, PaintRedirect::Mode::Capture);
}

void CSkinBar::OnDetach() {
    redirect_.Remove();
}

LRESULT CSkinBar::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint(message);
    case WM_ERASEBKGND: return 1;
    case WM_NCPAINT: return painting_.nonClient ? OnNcPaint() : CallOldProc(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// The update region is read before the control's own paint validates it. Without one there is nothing to repaint.
LRESULT CSkinBar::OnPaint(const Message& message) {
    const WindowDC screen{window_};
    const bool hasUpdate = ClipToUpdateRect(window_, screen, true);
    const LRESULT result = CallOldProc(message);
    if (hasUpdate && IsVisible()) PaintOver(screen);
    return result;
}

LRESULT CSkinBar::OnNcPaint() {
    const WindowDC screen{window_};
    ClipToNonClient(window_, screen);
    PaintOver(screen);
    return 0;
}

}  // namespace quilvo
