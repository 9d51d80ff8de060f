#include "controls/skin_framed_input.h"

#include "engine/nc_scroll.h"
#include "engine/skin_engine.h"

namespace quilvo {

LRESULT CSkinFramedInput::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_NCPAINT: return OnNcPaint(message);
    case WM_MOUSEMOVE: TrackMouseHover(); break;
    case WM_MOUSEHOVER: SetFrameOver(true); break;
    case WM_MOUSELEAVE:
        hover_ = false;
        SetFrameOver(false);
        break;
    default: break;
    }
    return CSkinWnd::OnMessage(message);
}

LRESULT CSkinFramedInput::OnNcPaint(const Message& message) {
    if (!HasFrame()) return CallOldProc(message);
    PaintFrame();
    return 0;
}

void CSkinFramedInput::PaintFrame() {
    const Rect inner = PaintNcScrollBars(window_);
    if (IsVisible()) frame_.Paint(window_, WindowDC{window_}, inner, frameOver_);
}

void CSkinFramedInput::SetFrameOver(bool over) {
    if (std::exchange(frameOver_, over) != over && HasFrame() && frame_.HasImage()) PaintFrame();
}

ControlState CSkinFramedInput::DropButtonState(bool hot, bool pressed) const {
    if (!IsEnabled()) return ControlState::Disabled;
    if (!hot) return ControlState::Normal;
    return pressed ? ControlState::Down : ControlState::Over;
}

// With either value of wParam, the data begins with the rectangle.
LRESULT CSkinFramedInput::MakeRoomForFrame(const Message& calcSize) {
    if (auto* rect = calcSize.Data<RECT>()) InflateRect(rect, -FramePainter::kThickness, -FramePainter::kThickness);
    return 0;
}

EditSkinItem CSkinFramedInput::MakeFieldItem(const CRefString& font, COLORREF textColor) {
    EditSkinItem item;
    item.font = font;
    item.textColor = textColor;
    item.disabledBackgroundColor = GetSysColor(COLOR_BTNFACE);
    return item;
}

}  // namespace quilvo
