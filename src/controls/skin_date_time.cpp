#include "controls/skin_date_time.h"

#include <commctrl.h>

#include "controls/skin_spin.h"
#include "engine/attach_skin.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kFrame = FramePainter::kThickness;

// While its calendar is open the control draws its own button at moments that no message announces.
constexpr UINT_PTR kDroppedTimer = 7601;
constexpr UINT kDroppedInterval = 10;

}  // namespace

void CSkinDateTime::ResolveSkinImages(const HsbShift& shift) {
    frame_.Resolve(item_, shift);
    buttonImages_ = GetSkinResource().GetImages(item_.buttonImages);
}

void CSkinDateTime::OnReady() {
    SkinUpDown();
    CSkinFramedInput::OnReady();
}

void CSkinDateTime::OnDetach() {
    KillTimer(window_, kDroppedTimer);
    redirect_.Remove();
}

void CSkinDateTime::OnNotify(const NMHDR& notification, LRESULT /*answer*/) {
    switch (notification.code) {
    case DTN_DROPDOWN: SetTimer(window_, kDroppedTimer, kDroppedInterval, nullptr); break;
    case DTN_CLOSEUP:
        KillTimer(window_, kDroppedTimer);
        pressed_ = false;  // the calendar may have taken the release
        [[fallthrough]];
    case DTN_DATETIMECHANGE: DrawDropButton(); break;
    default: break;
    }
}

LRESULT CSkinDateTime::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_NCCALCSIZE: return MakeRoomForFrame(message);
    case WM_PAINT: return OnPaint(message);
    case WM_SETFOCUS: return PassOnAndDrawButton(message);
    case WM_TIMER: return message.wParam == kDroppedTimer ? PassOnAndDrawButton(message) : CallOldProc(message);
    case WM_MOUSEMOVE: return OnMouseMove(message.Point());
    case WM_LBUTTONDOWN: SetPressed(); break;
    case WM_LBUTTONUP: ClearPressed(); break;
    case WM_MOUSELEAVE:
        pressed_ = false;
        SetButtonHot(false);
        break;
    default: break;
    }
    return CSkinFramedInput::OnMessage(message);
}

LRESULT CSkinDateTime::OnPaint(const Message& message) {
    if (const HWND upDown = UpDown(); upDown && !FromWindow(upDown)) SkinUpDown();  // the style can change
    const Rect hidden = HasDropButton() ? ButtonStrip().Offset(-kFrame, -kFrame) : Rect{};
    if (IsAttached()) redirect_.Install(window_, PaintRedirect::Mode::ClipOutRect, hidden);
    return PassOnAndDrawButton(message);
}

// The control is not told, or it would draw its own hot button.
LRESULT CSkinDateTime::OnMouseMove(POINT point) {
    TrackMouseHover();
    SetButtonHot(CalcDropButtonRect().Offset(-kFrame, -kFrame).Contains(point));
    return 0;
}

LRESULT CSkinDateTime::PassOnAndDrawButton(const Message& message) {
    const LRESULT result = CallOldProc(message);
    DrawDropButton();
    return result;
}

void CSkinDateTime::SetButtonHot(bool hot) {
    if (std::exchange(buttonHot_, hot) != hot) DrawDropButton();
}

void CSkinDateTime::PaintFrame() {
    CSkinFramedInput::PaintFrame();
    DrawDropButton();
}

HWND CSkinDateTime::UpDown() const {
    return Style() & DTS_UPDOWN ? FindWindowExA(window_, nullptr, UPDOWN_CLASSA, nullptr) : nullptr;
}

void CSkinDateTime::SkinUpDown() const {
    if (const HWND upDown = UpDown()) {
        AttachOrReskin<CSkinSpin>(upDown, GetSkinResource().GetSpinButtonItem(SpinButtonLabel()));
    }
}

bool CSkinDateTime::HasDropButton() const {
    return (Style() & DTS_TIMEFORMAT) != DTS_TIMEFORMAT && !UpDown();
}

Rect CSkinDateTime::ButtonStrip() const {
    Rect strip = GetWindowRect().AtOrigin().Inflated(-kFrame, -kFrame);
    strip.left = std::max(strip.left, strip.right - GetSystemMetrics(SM_CXHSCROLL));
    return strip;
}

Rect CSkinDateTime::CalcDropButtonRect() const {
    const Rect bounds = GetWindowRect().AtOrigin();
    const SIZE size = buttonImages_.normal ? buttonImages_.normal->GetSize() : SIZE{};
    const POINT corner{bounds.right - kFrame - size.cx, std::max(0L, (bounds.bottom - size.cy) / 2)};
    return Rect::FromSize(corner, size);
}

void CSkinDateTime::DrawDropButton() const {
    if (!IsVisible() || !HasDropButton()) return;
    const CSkinImage* image = buttonImages_[DropButtonState(buttonHot_, pressed_)];
    const POINT corner = CalcDropButtonRect().TopLeft();
    const Rect strip = ButtonStrip();
    const WindowDC screen{window_};
    CMemoryDC dc{screen, strip};
    FillSolidRect(dc, strip, RGB(255, 255, 255));
    if (!image) return;
    image->DrawTransparent(dc, corner);
    dc.Finish();

    // What a large image has beyond the strip.
    const SavedDC saved{screen};
    ExcludeClipRect(screen, strip.left, strip.top, strip.right, strip.bottom);
    image->DrawTransparent(screen, corner);
}

}  // namespace quilvo
