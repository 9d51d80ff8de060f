#include "engine/paint_redirect.h"

#include "core/window_utils.h"
#include "engine/api_hooks.h"

namespace quilvo {
namespace {

constexpr char kRedirectProp[] = "QUILVO_A";

PaintRedirect* Find(HWND window) {
    return static_cast<PaintRedirect*>(GetLocalProp(window, kRedirectProp));
}

}  // namespace

void PaintRedirect::Install(HWND window, Mode mode, const Rect& clip) {
    mode_ = mode;
    clip_ = clip;
    if (window == window_) return;
    Remove();
    if (SetPropA(window, kRedirectProp, this)) window_ = window;
}

void PaintRedirect::Remove() {
    // By now the property may belong to a newer skin of the same window.
    if (window_ && Find(window_) == this) RemovePropA(window_, kRedirectProp);
    // A paint that is still open will end with the memory DC in its PAINTSTRUCT, which gives nothing back.
    for (const auto& open : captures_) RealReleaseDC(window_, open.value.paintDC);
    captures_.RemoveAll();
    window_ = nullptr;
}

PaintRedirect* PaintRedirect::Of(HWND window) {
    PaintRedirect* redirect = Find(window);
    return redirect && LocalWindowThread(window) == GetCurrentThreadId() ? redirect : nullptr;
}

HDC PaintRedirect::RedirectedBeginPaint(PAINTSTRUCT& paint) {
    const HWND window = window_;
    const HDC dc = RealBeginPaint(window, &paint);
    if (!dc || Find(window) != this) return dc;  // BeginPaint sends messages, and those can take the skin away
    switch (mode_) {
    case Mode::Capture: return Capture(paint);
    case Mode::ClipToRect: IntersectClipRect(dc, clip_.left, clip_.top, clip_.right, clip_.bottom); break;
    case Mode::ClipOutRect: ExcludeClipRect(dc, clip_.left, clip_.top, clip_.right, clip_.bottom); break;
    }
    return dc;
}

BOOL PaintRedirect::RedirectedEndPaint(PAINTSTRUCT paint) {
    if (const PaintCapture* capture = captures_.Lookup(paint.hdc)) {
        captures_.RemoveKey(std::exchange(paint.hdc, capture->paintDC));
    }
    return RealEndPaint(window_, &paint);
}

// Nobody ever sees the bitmap, so it is not worth filling from the screen. It has the client's size all the same,
// because controls skip the items, and the notifications, of whatever their DC clips away.
HDC PaintRedirect::Capture(PAINTSTRUCT& paint) {
    const Rect client = ClientRectOf(window_);
    if (client.IsEmpty()) return paint.hdc;
    PaintCapture capture{paint.hdc, Bitmap{CreateCompatibleBitmap(paint.hdc, client.Width(), client.Height())},
                         CreatedDC{CreateCompatibleDC(paint.hdc)}};
    const HDC memory = capture.memoryDC;
    if (!memory) return paint.hdc;
    SelectObject(memory, capture.bitmap);
    IntersectClipRect(memory, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right + 1, paint.rcPaint.bottom + 1);
    captures_.AddTail(memory, std::move(capture));
    return paint.hdc = memory;
}

}  // namespace quilvo
