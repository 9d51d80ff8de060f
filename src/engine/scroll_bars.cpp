// The state, the layout and the painting of CScrollBars. The mouse is in scroll_bars_input.cpp.
#include "engine/scroll_bars.h"

#include <cstddef>

#include "core/gdi_utils.h"
#include "engine/api_hooks.h"

namespace quilvo {
namespace {

// Old programs pass a SCROLLINFO that ends before nTrackPos.
bool IsValid(const SCROLLINFO* info) {
    return info && (info->cbSize == sizeof *info || info->cbSize == offsetof(SCROLLINFO, nTrackPos));
}

std::optional<ScrollState> SystemState(HWND window, int bar) {
    SCROLLINFO info = ScrollState{}.ToInfo();
    if (!RealGetScrollInfo(window, bar, &info)) return std::nullopt;
    ScrollState state;
    state.Apply(info);
    return state;
}

// What user32 makes up for a bar when it first needs to know about it.
bool IsInitial(const ScrollState& state) {
    return state == ScrollState{} || state == ScrollState{.max = 100};
}

UINT SystemDisabledArrows(HWND window, bool vertical) {
    SCROLLBARINFO info{};
    info.cbSize = sizeof info;
    GetScrollBarInfo(window, vertical ? OBJID_VSCROLL : OBJID_HSCROLL, &info);
    const auto isOff = [&](ScrollPart arrow) {
        return info.rgstate[static_cast<int>(arrow)] & STATE_SYSTEM_UNAVAILABLE;
    };
    return (isOff(ScrollPart::FirstArrow) ? ESB_DISABLE_LTUP : 0) |
           (isOff(ScrollPart::SecondArrow) ? ESB_DISABLE_RTDN : 0);
}

// On these an edit or a list box may have its bars drawn again although nothing about them has changed.
bool MayRedrawBars(UINT message) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_SIZE:
    case WM_SETTEXT:
    case WM_SETFONT:
    case WM_SETREDRAW:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CUT:
    case WM_PASTE:
    case WM_CLEAR:
    case WM_UNDO:
    case EM_UNDO:
    case EM_REPLACESEL:
    case EM_SETMARGINS:
    case EM_SETRECT:
    case LB_RESETCONTENT:
    case LB_SETITEMHEIGHT:
    case LB_SETHORIZONTALEXTENT: return true;
    default: return false;
    }
}

bool HasLeftBar(HWND window) {
    return ExStyleOf(window) & WS_EX_LEFTSCROLLBAR;
}

bool IsMirrored(HWND window) {
    return ExStyleOf(window) & WS_EX_LAYOUTRTL;
}

// Where the client area starts in the window DC, which counts from the right in a mirrored window.
POINT ClientOrigin(HWND window) {
    const Rect frame = WindowRectOf(window);
    const Rect client = MapRect(window, nullptr, ClientRectOf(window));
    return {IsMirrored(window) ? frame.right - client.right : client.left - frame.left, client.top - frame.top};
}

}  // namespace

int CScrollBars::SetInfo(int which, const SCROLLINFO* info, bool redraw) {
    Bar* bar = Current(which);
    if (!bar || !IsValid(info)) return 0;
    setBySystem_ = false;
    const ScrollState before = bar->state;
    bar->state.Apply(*info);
    bar->dirty |= bar->state != before;
    if (which != SB_CTL && (bar->state != before || info->fMask & SIF_DISABLENOSCROLL))
        UpdatePresence(*bar, info->fMask);
    if (redraw && bar->dirty) Repaint(*bar);
    return bar->state.pos;
}

bool CScrollBars::GetInfo(int which, SCROLLINFO* info) {
    const Bar* bar = Current(which);
    if (!bar || !IsValid(info)) return false;
    if (info->fMask & SIF_RANGE) GetRange(which, &info->nMin, &info->nMax);
    if (info->fMask & SIF_PAGE) info->nPage = bar->state.page;
    if (info->fMask & SIF_POS) info->nPos = bar->state.pos;
    if (info->fMask & SIF_TRACKPOS && info->cbSize == sizeof *info) {
        info->nTrackPos = bar->drag ? bar->drag->pos : bar->state.pos;
    }
    return info->fMask & SIF_ALL;
}

int CScrollBars::SetPos(int which, int pos, bool redraw) {
    const int previous = GetPos(which);
    const SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, pos, 0};
    SetInfo(which, &info, redraw);
    return previous;
}

int CScrollBars::GetPos(int which) {
    const Bar* bar = Current(which);
    return bar ? bar->state.pos : 0;
}

bool CScrollBars::SetRange(int which, int min, int max, bool redraw) {
    if (!Find(which)) return false;
    const SCROLLINFO info{sizeof info, SIF_RANGE, min, max, 0, 0, 0};
    SetInfo(which, &info, redraw);
    return true;
}

bool CScrollBars::GetRange(int which, int* min, int* max) {
    const Bar* bar = Current(which);
    if (!bar || !min || !max) return false;
    *min = bar->state.min;
    *max = bar->state.max;
    return true;
}

CScrollBars::Bar* CScrollBars::Find(int which) {
    return which == SB_HORZ || which == SB_VERT ? &bars_[which] : nullptr;
}

CScrollBars::Bar* CScrollBars::Current(int which) {
    Bar* bar = Find(which);
    if (bar) Adopt(*bar);
    return bar;
}

// A bar with nothing to scroll is hidden, or disabled if the caller prefers. Only a range brings a hidden one back.
void CScrollBars::UpdatePresence(Bar& bar, UINT mask) {
    if (!(mask & (SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL))) return;
    const bool canScroll = bar.state.CanScroll();
    const bool isShown = ShownStyles() & bar.Style();
    const bool staysShown = isShown && (canScroll || mask & SIF_DISABLENOSCROLL);
    const bool appears = !isShown && canScroll && mask & SIF_RANGE;
    if (appears || mask & SIF_DISABLENOSCROLL) {
        const UINT arrows = canScroll ? ESB_ENABLE_BOTH : ESB_DISABLE_BOTH;
        bar.dirty |= std::exchange(bar.disabledArrows, arrows) != arrows;
    }
    if (isShown != (staysShown || appears)) RealShowScrollBar(host_, bar.id, !isShown);
}

// The edit and the list box that are built into user32 set their bars without calling any patched function.
// Whatever has changed in user32's own state is therefore newer than ours.
void CScrollBars::Adopt(Bar& bar) {
    const auto now = SystemState(host_, bar.id);
    const auto before = std::exchange(bar.system, now);
    if (!now || now == before || (!before && IsInitial(*now))) return;
    bar.state = *now;
    bar.disabledArrows = SystemDisabledArrows(host_, bar.IsVertical());
    setBySystem_ = true;
    overdrawn_ = true;
}

void CScrollBars::FollowSystem(UINT message) {
    for (Bar& bar : bars_) Adopt(bar);
    const bool overdrawn = std::exchange(overdrawn_, false) || (setBySystem_ && MayRedrawBars(message));
    // The system's bars may be thicker than ours, so the border needs painting too.
    if (overdrawn && ShownStyles() & (WS_HSCROLL | WS_VSCROLL) && CanPaint()) SendMessageW(host_, WM_NCPAINT, 1, 0);
}

void CScrollBars::TakeStateFromSystem() {
    for (Bar& bar : bars_) {
        bar.system = SystemState(host_, bar.id);
        bar.state = bar.system.value_or(ScrollState{});
        bar.disabledArrows = SystemDisabledArrows(host_, bar.IsVertical());
    }
}

// Setting a range shows or hides a bar as user32 sees fit, which need not be as the application left it.
void CScrollBars::GiveStateToSystem() {
    const DWORD styles = ShownStyles();
    for (Bar& bar : bars_) {
        Adopt(bar);
        const bool isShown = styles & bar.Style();
        if (!isShown && bar.state == bar.system.value_or(ScrollState{})) continue;
        const UINT arrows = bar.disabledArrows;
        SCROLLINFO info = bar.state.ToInfo();
        if (isShown) info.fMask |= SIF_DISABLENOSCROLL;
        RealSetScrollInfo(host_, bar.id, &info, FALSE);
        RealEnableScrollBar(host_, bar.id, arrows);
        RealShowScrollBar(host_, bar.id, isShown);
    }
}

// With either value of wParam, the data begins with the rectangle. It is not mirrored.
void CScrollBars::MakeRoomForBars(const Message& calcSize) const {
    auto* proposed = calcSize.Data<RECT>();
    if (!proposed) return;
    const DWORD styles = ShownStyles();
    if (styles & WS_HSCROLL) proposed->bottom += GetSystemMetrics(SM_CYHSCROLL) - kScrollBarSize;
    if (!(styles & WS_VSCROLL)) return;
    const int excess = GetSystemMetrics(SM_CXVSCROLL) - kScrollBarSize;
    if (HasLeftBar(host_) != IsMirrored(host_)) {
        proposed->left -= excess;
    } else {
        proposed->right += excess;
    }
}

Rect CScrollBars::BarRect(const Bar& bar) const {
    if (!(ShownStyles() & bar.Style())) return {};
    const Rect client = ClientRectOf(host_);
    if (!bar.IsVertical()) return Rect::FromSize(0, client.bottom, client.right, kScrollBarSize);
    return Rect::FromSize(HasLeftBar(host_) ? -kScrollBarSize : client.right, 0, kScrollBarSize, client.bottom);
}

Rect CScrollBars::InnerRect() const {
    return ClientWithBars(host_, ShownStyles(), {kScrollBarSize, kScrollBarSize});
}

// A dragged thumb stays with the cursor, whatever the application makes of the position meanwhile.
ScrollBarLayout CScrollBars::Layout(const Bar& bar) const {
    ScrollBarLayout layout{BarRect(bar), bar.IsVertical(), {}};
    if (layout.bar.IsEmpty()) return layout;
    layout.thumb = PlaceThumb(bar, layout.TrackLength());
    if (bar.drag) layout.thumb.offset = std::min(bar.drag->thumbOffset, layout.Room());
    return layout;
}

void CScrollBars::PaintBars(HDC windowDC) {
    if (!CanPaint()) return;
    for (Bar& bar : bars_) {
        Adopt(bar);
        PaintBar(windowDC, bar);
    }
}

void CScrollBars::Repaint(Bar& bar) {
    if (!BarRect(bar).IsEmpty() && CanPaint()) PaintBar(WindowDC{host_}, bar);
}

void CScrollBars::PaintBar(HDC windowDC, Bar& bar) {
    const ScrollBarLayout layout = Layout(bar);
    if (layout.bar.IsEmpty()) return;
    bar.dirty = false;
    const BitmapDC buffer{windowDC, layout.bar.Size()};
    DrawBar(buffer, bar, layout);
    const POINT origin = ClientOrigin(host_);
    Blit(windowDC, layout.bar.Offset(origin.x, origin.y), buffer, {});
}

Rect ClientWithBars(HWND window, DWORD styles, SIZE thickness) {
    Rect rect = Rect::FromSize(ClientOrigin(window), ClientRectOf(window).Size());
    if (styles & WS_HSCROLL) rect.bottom += thickness.cy;
    if (!(styles & WS_VSCROLL)) return rect;
    if (HasLeftBar(window)) {
        rect.left -= thickness.cx;
    } else {
        rect.right += thickness.cx;
    }
    return rect;
}

}  // namespace quilvo
