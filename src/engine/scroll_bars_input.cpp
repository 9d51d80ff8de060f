// The mouse on CScrollBars. A press runs no message loop of its own: it captures the mouse and waits for messages.
#include <utility>

#include "engine/scroll_bars.h"

namespace quilvo {
namespace {

constexpr UINT kRepeatInterval = 50;

int ScrollCodeOf(ScrollPart part) {
    switch (part) {
    case ScrollPart::FirstArrow: return SB_LINEUP;
    case ScrollPart::PageBefore: return SB_PAGEUP;
    case ScrollPart::PageAfter: return SB_PAGEDOWN;
    default: return SB_LINEDOWN;
    }
}

bool HasLooks(ScrollPart part) {
    return part == ScrollPart::FirstArrow || part == ScrollPart::Thumb || part == ScrollPart::SecondArrow;
}

}  // namespace

void CScrollBars::Notify(const Bar& bar, int code, int pos) {
    SendMessageW(host_, MessageOf(bar), MAKEWPARAM(code, pos), 0);
}

POINT CScrollBars::PointOf(const Message& mouse) const {
    POINT point = mouse.Point();
    if (mouse.id < WM_MOUSEFIRST) ScreenToClient(host_, &point);
    return point;
}

const CScrollBars::Bar* CScrollBars::BarAt(POINT point) const {
    for (const Bar& bar : bars_) {
        if (BarRect(bar).Contains(point)) return &bar;
    }
    return nullptr;
}

CScrollBars::Spot CScrollBars::SpotAt(POINT point) const {
    const Bar* bar = BarAt(point);
    return bar && IsLive(*bar) ? Spot{bar->id, Layout(*bar).PartAt(point)} : Spot{};
}

ScrollLook CScrollBars::LookOf(const Bar& bar, ScrollPart part) const {
    if (!IsLive(bar)) return part == ScrollPart::Thumb ? ScrollLook::Normal : ScrollLook::Disabled;
    if (hot_ != Spot{bar.id, part}) return ScrollLook::Normal;
    return press_ ? ScrollLook::Pressed : ScrollLook::Hot;
}

void CScrollBars::SetHot(Spot spot) {
    const Spot old = std::exchange(hot_, spot);
    if (old == spot) return;
    for (Bar& bar : bars_) {
        if ((old.bar == bar.id && HasLooks(old.part)) || (spot.bar == bar.id && HasLooks(spot.part))) Repaint(bar);
    }
}

void CScrollBars::HoverAt(POINT point) {
    if (press_ || !CanPaint()) return;
    SetHot(SpotAt(point));
    if (hot_ != Spot{}) WatchForLeave();
}

void CScrollBars::EndHover() {
    if (!press_) SetHot({});
}

// Everything is in place before the first message goes out, so that its handler can end the press in any way.
bool CScrollBars::PressAt(POINT point) {
    const Spot spot = SpotAt(point);
    if (spot == Spot{} || press_) return BarAt(point) != nullptr;

    const bool takesCapture = GetCapture() != host_;  // a combo box's list has it already, and must keep it
    if (takesCapture) SetCapture(host_);
    Bar& bar = bars_[spot.bar];
    const ScrollBarLayout layout = Layout(bar);
    SetHot(spot);
    press_ = {spot, point, layout.AlongTrack(point) - layout.thumb.offset, takesCapture};
    Repaint(bar);
    if (spot.part == ScrollPart::Thumb) {
        bar.drag = {layout.thumb.offset, bar.state.pos};
        Notify(bar, SB_THUMBTRACK, bar.state.pos);
    } else {
        SetTimer(host_, timers_.delayId, timers_.delay, nullptr);
        Step();
    }
    return true;
}

bool CScrollBars::TrackPress(const Message& message) {
    if (!press_) return false;
    switch (message.id) {
    case WM_MOUSEMOVE: OnPressMoved(message.Point()); return true;
    case WM_LBUTTONUP:
        press_->cursor = message.Point();
        Release();
        return true;
    case WM_CAPTURECHANGED:
        if (message.Data<HWND__>() != host_) {
            press_->tookCapture = false;
            Release();
        }
        return false;
    case WM_TIMER:
        if (message.wParam == timers_.delayId) {
            KillTimer(host_, timers_.delayId);
            SetTimer(host_, timers_.repeatId, kRepeatInterval, nullptr);
        } else if (message.wParam != timers_.repeatId) {
            return false;
        }
        Step();
        return true;
    default: return false;
    }
}

void CScrollBars::OnPressMoved(POINT cursor) {
    press_->cursor = cursor;
    const Spot held = press_->spot;
    if (held.part == ScrollPart::Thumb) {
        DragThumb(bars_[held.bar], cursor, press_->grip);
    } else {
        SetHot(SpotAt(cursor) == held ? held : Spot{});
    }
}

// The position is worked out only when the thumb moves: in a long range, many positions share one pixel.
void CScrollBars::DragThumb(Bar& bar, POINT cursor, int grip) {
    const ScrollBarLayout layout = Layout(bar);
    if (!bar.drag || layout.Room() <= 0 || !IsWithinReach(layout, cursor)) return;
    const int offset = std::clamp(layout.AlongTrack(cursor) - grip, 0, layout.Room());
    if (std::exchange(bar.drag->thumbOffset, offset) == offset) return;

    const int pos = static_cast<int>(bar.state.min + Scale(offset, bar.state.Travel(), layout.Room()));
    bar.dirty = true;
    if (std::exchange(bar.drag->pos, pos) != pos) Notify(bar, SB_THUMBTRACK, pos);
    if (bar.dirty) Repaint(bar);
}

// Scrolls once, unless the cursor has left the held part or the thumb has come to lie under it.
void CScrollBars::Step() {
    const Spot held = press_->spot;
    if (SpotAt(press_->cursor) == held) Notify(bars_[held.bar], ScrollCodeOf(held.part), 0);
}

// The drag outlasts the messages, whose handlers ask for SIF_TRACKPOS.
void CScrollBars::Release() {
    const Press press = *press_;
    Bar& bar = bars_[press.spot.bar];
    const auto drag = bar.drag;
    CancelPress();
    bar.drag = drag;
    if (drag) Notify(bar, SB_THUMBPOSITION, drag->pos);
    Notify(bar, SB_ENDSCROLL, 0);
    bar.drag.reset();
    Repaint(bar);
    HoverAt(press.cursor);
}

void CScrollBars::CancelPress() {
    const auto press = std::exchange(press_, std::nullopt);
    if (!press) return;
    hot_ = {};
    bars_[press->spot.bar].drag.reset();
    KillTimer(host_, timers_.delayId);
    KillTimer(host_, timers_.repeatId);
    if (press->tookCapture && GetCapture() == host_) ReleaseCapture();
}

}  // namespace quilvo
