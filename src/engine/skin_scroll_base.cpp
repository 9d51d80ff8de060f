#include "engine/skin_scroll_base.h"

#include "resources/skin_image.h"

namespace quilvo {
namespace {

constexpr UINT_PTR kHoverTimer = 26148;
constexpr UINT kHoverInterval = 150;

constexpr int kMinThumbLength = 16;
// How far beside the bar the cursor can stray and still drag the thumb.
constexpr int kDragReach = 96;
constexpr Margins kCellMargins{2, 2, 2, 2};

}  // namespace

CSkinScrollBase::CSkinScrollBase(HWND window)
    : CSkinWnd(window), CScrollBars(window, {.delayId = 26146, .repeatId = 26147, .delay = 500}) {}

void CSkinScrollBase::OnDetach() {
    CancelPress();
    KillTimer(window_, kHoverTimer);
    if (!destroyed_) SyncScrollInfo();
}

LRESULT CSkinScrollBase::OnMessage(const Message& message) {
    if (TrackPress(message)) return 0;
    switch (message.id) {
    case WM_SKIN_REFRESH: return OnRefresh();
    case WM_NCCALCSIZE: return OnNcCalcSize(message);
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE: return OnMouseMove(message);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: return PressAt(PointOf(message)) ? 0 : PassOn(message);
    case WM_TIMER: return message.wParam == kHoverTimer ? OnHoverTimer() : PassOn(message);
    case WM_NCDESTROY: destroyed_ = true; return CSkinWnd::OnMessage(message);
    default: return PassOn(message);
    }
}

LRESULT CSkinScrollBase::PassOn(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (IsAttached()) FollowSystem(message.id);
    return result;
}

// The window was measured for the system's bars.
LRESULT CSkinScrollBase::OnRefresh() {
    if (std::exchange(refreshSent_, true)) return 0;
    NotifyFrameChanged(window_, SWP_NOREDRAW | SWP_NOOWNERZORDER | SWP_NOSENDCHANGING | SWP_DEFERERASE);
    return 0;
}

LRESULT CSkinScrollBase::OnNcCalcSize(const Message& message) {
    MakeRoomForBars(message);
    return CallOldProc(message);
}

// Told that the mouse is on a bar, the system would draw its own hot bar there.
LRESULT CSkinScrollBase::OnMouseMove(const Message& message) {
    const POINT point = PointOf(message);
    HoverAt(point);
    return BarAt(point) ? 0 : PassOn(message);
}

// A dropped list holds the capture and is never told that the mouse has left, so a timer looks.
void CSkinScrollBase::WatchForLeave() {
    SetTimer(window_, kHoverTimer, kHoverInterval, nullptr);
}

LRESULT CSkinScrollBase::OnHoverTimer() {
    KillTimer(window_, kHoverTimer);
    if (WindowFromPoint(CursorPosIn(nullptr)) == window_) {
        HoverAt(CursorPosIn(window_));
    } else {
        EndHover();
    }
    return 0;
}

bool CSkinScrollBase::IsWithinReach(const ScrollBarLayout& layout, POINT cursor) const {
    const Rect reach = layout.bar.Inflated(kDragReach, kDragReach);
    return layout.vertical ? cursor.x >= reach.left && cursor.x <= reach.right
                           : cursor.y >= reach.top && cursor.y <= reach.bottom;
}

ScrollThumb CSkinScrollBase::PlaceThumb(const Bar& bar, int trackLength) const {
    const ScrollState& state = bar.state;
    const bool isInFrame = ShownStyles() & bar.Style();
    if (!state.CanScroll() && (isInFrame || (!state.Range() && !IsLive(bar)))) return {};

    const int share = state.page ? static_cast<int>(Scale(state.page - 1, trackLength, state.Range())) : 0;
    const int length = std::min(std::max(share, kMinThumbLength), trackLength);
    if (isInFrame && length == trackLength) return {};
    // What a short thumb is given beyond its share is taken from the way that it travels.
    const int offset = static_cast<int>(Scale(state.Offset(), trackLength - (length - share), state.Range()));
    return {std::min(offset, trackLength - length), length};
}

void CSkinScrollBase::DrawBar(HDC dc, const Bar& bar, const ScrollBarLayout& layout) const {
    const auto draw = [&](const Rect& place, ScrollCell cell, ScrollLook look) {
        if (place.IsEmpty()) return;
        scrollBarImage_->DrawNineGridPart(dc, place, kCellMargins, ScrollCellRect(layout.vertical, cell, look));
    };
    FillSolidRect(dc, layout.bar.AtOrigin(), RGB(255, 255, 255));  // for an image with transparency
    draw(layout.Track(), ScrollCell::Track, ScrollLook::Normal);
    draw(layout.Thumb(), ScrollCell::Thumb, LookOf(bar, ScrollPart::Thumb));
    draw(layout.FirstArrow(), ScrollCell::FirstArrow, LookOf(bar, ScrollPart::FirstArrow));
    draw(layout.SecondArrow(), ScrollCell::SecondArrow, LookOf(bar, ScrollPart::SecondArrow));
}

void CSkinScrollBase::DrawNcBorder(HDC dc, COLORREF color) const {
    const bool hasBorder = Style() & WS_BORDER || ExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE | WS_EX_WINDOWEDGE);
    if (hasBorder && IsVisible()) DrawFrameRing(dc, GetWindowRect().AtOrigin(), InnerRect(), color);
}

}  // namespace quilvo
