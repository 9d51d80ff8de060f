#include "controls/skin_bar.h"

#include <utility>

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
// When the frame is invalid too, BeginPaint sends WM_NCPAINT first; painting the whole bar over both at once then
// spares composing it twice.
LRESULT CSkinBar::OnPaint(const Message& message) {
    const WindowDC screen{window_};
    const bool hasUpdate = ClipToUpdateRect(window_, screen, true);
    const bool outerWaiting = std::exchange(frameWaiting_, false);
    const bool outerInPaint = std::exchange(inPaint_, true);
    const LRESULT result = CallOldProc(message);
    inPaint_ = outerInPaint;
    const bool frameWaiting = std::exchange(frameWaiting_, outerWaiting);
    if (frameWaiting) AddNonClientToClip(window_, screen);
    if ((hasUpdate || frameWaiting) && IsVisible()) PaintOver(screen);
    return result;
}

LRESULT CSkinBar::OnNcPaint() {
    if (inPaint_) {
        frameWaiting_ = true;
        return 0;
    }
    const WindowDC screen{window_};
    ClipToNonClient(window_, screen);
    PaintOver(screen);
    return 0;
}

}  // namespace quilvo
