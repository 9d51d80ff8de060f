#include "controls/skin_spin.h"

#include <commctrl.h>

#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "engine/skin_frame_base.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kArrowGap = 2;

bool IsDateTimePicker(const std::string& className) {
    return className == DATETIMEPICK_CLASSA || className == "DTPicker20WndClass";
}

}  // namespace

void CSkinSpin::ResolveSkinImages(const HsbShift& /*shift*/) {
    const CSkinResource& skin = GetSkinResource();
    left_ = skin.GetImages(item_.left);
    right_ = skin.GetImages(item_.right);
    top_ = skin.GetImages(item_.top);
    bottom_ = skin.GetImages(item_.bottom);
}

LRESULT CSkinSpin::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_MOUSEMOVE: OnMouseMove(message.Point()); break;
    case WM_MOUSELEAVE: ClearHover(); break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: SetPressed(); break;
    case WM_LBUTTONUP: ClearPressed(); break;
    default: break;
    }
    return CSkinWnd::OnMessage(message);
}

void CSkinSpin::OnMouseMove(POINT point) {
    const POINT last = std::exchange(mouse_, point);
    const auto crossed = [&](const Rect& arrow) { return arrow.Contains(last) != arrow.Contains(point); };
    if (TrackMouseHover() || crossed(firstArrow_) || crossed(secondArrow_)) Redraw();
}

LRESULT CSkinSpin::OnPaint() {
    const std::string parentClass = ClassNameOf(GetParent());
    Rect client = GetClientRect();
    if (IsDateTimePicker(parentClass)) client = client.Deflated({.right = 1, .bottom = 1});

    const bool horizontal = Style() & UDS_HORZ;
    firstArrow_ = secondArrow_ = client;
    if (horizontal) {
        firstArrow_.right = client.Center().x - 1;
        secondArrow_.left = firstArrow_.right + kArrowGap;
    } else {
        firstArrow_.bottom = client.Center().y - 1;
        secondArrow_.top = firstArrow_.bottom + kArrowGap;
    }

    const PaintDC screen{window_};
    const CMemoryDC dc{screen, client};
    DrawBackground(dc, client, parentClass);
    DrawArrow(dc, firstArrow_, horizontal ? left_ : top_);
    DrawArrow(dc, secondArrow_, horizontal ? right_ : bottom_);
    return 1;
}

void CSkinSpin::DrawBackground(HDC dc, const Rect& client, const std::string& parentClass) const {
    if (IsDateTimePicker(parentClass)) {
        FillSolidRect(dc, client, RGB(255, 255, 255));
    } else if (parentClass != WC_TABCONTROLA) {
        CSkinEngine::DrawParentBack(window_, dc, client);
    } else if (const auto frame = SkinOf<CSkinFrameBase>(::GetParent(GetParent()))) {
        frame->DrawChildBackground(window_, dc, client);
    }
}

void CSkinSpin::DrawArrow(HDC dc, const Rect& arrow, const ArrowImages& images) const {
    ControlState state = ControlState::Normal;
    if (!IsEnabled()) {
        state = ControlState::Disabled;
    } else if (hover_ && arrow.Contains(mouse_)) {
        state = pressed_ ? ControlState::Down : ControlState::Over;
    }
    if (const CSkinImage* image = images.OrNormal(state)) image->DrawStretched(dc, arrow);
}

}  // namespace quilvo
