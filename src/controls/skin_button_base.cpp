#include "controls/skin_button_base.h"

#include "engine/paint_dc.h"

namespace quilvo {

LRESULT CSkinButtonBase::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown(message);
    case WM_LBUTTONUP: return OnLButtonUp(message);
    case WM_CAPTURECHANGED: return OnCaptureChanged(message);
    case WM_KILLFOCUS: return OnKillFocus(message);
    case WM_SETFOCUS:
    case WM_ENABLE:
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_UPDATEUISTATE:
    case BM_SETSTYLE:
    case BM_SETSTATE: return CallOldProcNoRedraw(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

LRESULT CSkinButtonBase::OnPaint() {
    UpdateState();
    const Rect client = GetClientRect();
    const PaintDC screen{window_};
    const CMemoryDC dc{screen, client};
    Draw(dc, client);
    return 1;
}

LRESULT CSkinButtonBase::OnMouseMove(const Message& message) {
    if (TrackMouseHover(TME_LEAVE)) Redraw();
    RelayToolTip(message);
    ItemsOnMouseMove(message.Point());
    return CallOldProc(message);
}

LRESULT CSkinButtonBase::OnMouseLeave(const Message& message) {
    hover_ = false;
    Redraw();
    return CallOldProc(message);
}

// The control draws its pressed look on the BM_SETSTATE and WM_SETFOCUS that it sends itself, which are muted.
// Whether a press has begun is the control's to say: the second press of a double click only notifies the parent of
// a BS_NOTIFY button or a plain radio button, and an application's own procedure may keep a press from the control.
// The skin looks pressed while the control holds the capture, which brings back the release or WM_CAPTURECHANGED.
LRESULT CSkinButtonBase::OnLButtonDown(const Message& message) {
    const bool itemTook = ItemsOnLButtonDown(message.Point());
    const LRESULT result = CallOldProc(message);
    pressed_ = !itemTook && GetCapture() == window_;
    Redraw();
    UpdateWindow(window_);
    return result;
}

// A click on an event item is not a click on the button. Losing the capture ends the control's press in silence.
LRESULT CSkinButtonBase::OnLButtonUp(const Message& message) {
    if (ItemsOnLButtonUp(message.Point())) {
        if (GetCapture() == window_) ReleaseCapture();
        return 0;
    }
    pressed_ = false;
    Redraw();
    return CallOldProc(message);
}

// Not muted: a button that loses the focus while it is pushed clicks, and the application may then hide it.
LRESULT CSkinButtonBase::OnKillFocus(const Message& message) {
    const LRESULT result = CallOldProc(message);
    Redraw();
    UpdateWindow(window_);
    return result;
}

LRESULT CSkinButtonBase::OnCaptureChanged(const Message& message) {
    if (std::exchange(pressed_, false)) Redraw();
    return CallOldProc(message);
}

}  // namespace quilvo
