#include "engine/nc_scroll_record.h"

#include "core/gdi_utils.h"
#include "core/memory_access.h"
#include "engine/api_hooks.h"
#include "engine/skin_engine.h"

namespace quilvo {
namespace {

constexpr DWORD kScrollStyles = WS_HSCROLL | WS_VSCROLL;

constexpr int kMinThumbLength = 10;
constexpr int kThumbCap = 4;
constexpr int kThumbMiddle = kScrollBarSize - 2 * kThumbCap;
constexpr int kSizeBoxRow = 2 * kScrollBarSize;

bool IsRichEdit(HWND window) {
    const std::string name = ClassNameOf(window);
    return name == "RichEdit20A" || name == "RichEdit20W" || name == "RICHEDIT";
}

bool IsOnBar(const Message& nonClientMouse) {
    return nonClientMouse.wParam == HTHSCROLL || nonClientMouse.wParam == HTVSCROLL;
}

// Two caps with a repeated middle between them, and a grip where it fits between the caps.
void DrawThumb(HDC dc, HDC sheet, const ScrollBarLayout& layout, ScrollLook look) {
    const int length = layout.thumb.length;
    const auto draw = [&](int at, int size, ScrollCell cell, int from) {
        const Rect source = ScrollCellRect(layout.vertical, cell, look);
        Blit(dc, layout.Slice(layout.ArrowLength() + layout.thumb.offset + at, size), sheet,
             (layout.vertical ? source.Offset(0, from) : source.Offset(from, 0)).TopLeft());
    };
    const int endCap = length - kThumbCap;
    for (int at = kThumbCap; at < endCap; at += kThumbMiddle) {
        draw(at, std::min(kThumbMiddle, endCap - at), ScrollCell::Thumb, kThumbCap);
    }
    draw(0, kThumbCap, ScrollCell::Thumb, 0);
    draw(endCap, kThumbCap, ScrollCell::Thumb, kThumbCap + kThumbMiddle);
    if (length > kScrollBarSize + 2 * kThumbCap)
        draw((length - kScrollBarSize) / 2, kScrollBarSize, ScrollCell::Grip, 0);
}

}  // namespace

NcScrollRecord::NcScrollRecord(HWND window)
    : CScrollBars(window, {.delayId = 60000, .repeatId = 60001, .delay = 400}),
      window_(window),
      isRichEdit_(IsRichEdit(window)),
      chain_(window) {}

void NcScrollRecord::Start(HBITMAP bitmap) {
    TakeStateFromSystem();
    bitmap_ = bitmap;
    screenRect_ = WindowRectOf(window_);
    started_ = true;
}

void NcScrollRecord::Stop(bool windowLivesOn) {
    started_ = false;
    bitmap_ = nullptr;
    CancelPress();
    ShowHiddenStyles();
    if (windowLivesOn) GiveStateToSystem();
}

LRESULT NcScrollRecord::OnMessage(const Message& message) {
    if (!started_) return chain_.CallPrevious(message);
    if (TrackPress(message)) return 0;
    switch (message.id) {
    case WM_NCCALCSIZE: return OnNcCalcSize(message);
    case WM_NCHITTEST: return OnNcHitTest(message);
    case WM_NCPAINT: return IsWindowVisible(window_) ? OnNcPaint(message) : 0;
    case WM_NCACTIVATE: return OnNcPaint(message);
    case WM_NCMOUSEMOVE: return OnNcMouseMove(message);
    case WM_NCMOUSELEAVE: return OnNcMouseLeave(message);
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK: return OnNcLButtonDown(message);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONUP:
    case WM_NCRBUTTONDBLCLK: return IsOnBar(message) ? 0 : PassOn(message);
    case WM_MOUSEWHEEL: return OnMouseWheel(message);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(message);
    case WM_STYLECHANGING: return changingStyle_ ? 0 : PassOn(message);
    case WM_STYLECHANGED: return changingStyle_ ? 0 : OnStyleChanged(message);
    default: return PassOn(message);
    }
}

LRESULT NcScrollRecord::PassOn(const Message& message) {
    const LRESULT result = chain_.CallPrevious(message);
    if (started_) FollowSystem(message.id);
    return result;
}

// The system draws no bars for a window that seems to have none.
LRESULT NcScrollRecord::PassOnWithoutBars(const Message& message) {
    const DWORD style = StyleOf(window_);
    if (!(style & kScrollStyles)) return chain_.CallPrevious(message);
    hiddenStyles_ |= style & kScrollStyles;
    SetStyleQuietly(style & ~kScrollStyles);
    const LRESULT result = chain_.CallPrevious(message);
    ShowHiddenStyles();
    return result;
}

void NcScrollRecord::ShowHiddenStyles() {
    if (hiddenStyles_) SetStyleQuietly(StyleOf(window_) | hiddenStyles_);
    hiddenStyles_ = 0;
}

void NcScrollRecord::SetStyleQuietly(DWORD style) {
    changingStyle_ = true;
    RealSetWindowLongA(window_, GWL_STYLE, style);
    changingStyle_ = false;
}

LRESULT NcScrollRecord::OnNcCalcSize(const Message& message) {
    ShowHiddenStyles();  // in case a paint has led here
    MakeRoomForBars(message);
    return chain_.CallPrevious(message);
}

LRESULT NcScrollRecord::OnNcHitTest(const Message& message) {
    const POINT point = PointOf(message);
    if (const Bar* bar = BarAt(point)) return bar->IsVertical() ? HTVSCROLL : HTHSCROLL;
    return SizeBoxRect().Contains(point) ? HTGROWBOX : chain_.CallPrevious(message);
}

LRESULT NcScrollRecord::OnNcPaint(const Message& message) {
    const LRESULT result = PassOnWithoutBars(message);
    if (ShownStyles() & kScrollStyles && CanPaint()) Paint(WindowDC{window_});
    return result;
}

// Told that the mouse is on a bar, the system would draw its own hot bar there.
LRESULT NcScrollRecord::OnNcMouseMove(const Message& message) {
    HoverAt(PointOf(message));
    return chain_.CallPrevious({message.id, IsOnBar(message) ? HTBORDER : message.wParam, message.lParam});
}

LRESULT NcScrollRecord::OnNcMouseLeave(const Message& message) {
    EndHover();
    return PassOnWithoutBars(message);
}

LRESULT NcScrollRecord::OnNcLButtonDown(const Message& message) {
    if (!IsOnBar(message)) return PassOn(message);
    PressAt(PointOf(message));
    return 0;
}

// A window without a vertical bar hands the wheel to its parent, and a combo box's edit field changes the selection.
LRESULT NcScrollRecord::OnMouseWheel(const Message& message) {
    const bool scrolls =
        GetSkinEngine().VersionFlag() && ShownStyles() & WS_VSCROLL && ClassNameOf(GetParent(window_)) != "ComboBox";
    if (!scrolls) return PassOn(message);
    SendMessageW(window_, WM_VSCROLL, GET_WHEEL_DELTA_WPARAM(message.wParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
    return 0;
}

// An application may send the message itself with anything in lParam, and a window of its own would not read it.
LRESULT NcScrollRecord::OnStyleChanged(const Message& message) {
    const auto* styles = ReadableAt<STYLESTRUCT>(message.lParam);
    const bool isExStyle = static_cast<int>(message.wParam) == GWL_EXSTYLE;
    if (isExStyle && styles && (styles->styleOld ^ styles->styleNew) & WS_EX_LEFTSCROLLBAR) NotifyFrameChanged(window_);
    return PassOn(message);
}

LRESULT NcScrollRecord::OnWindowPosChanged(const Message& message) {
    const LRESULT result = PassOn(message);
    if (!started_) return result;
    const Rect before = std::exchange(screenRect_, WindowRectOf(window_));
    const bool hasGrown = before.Intersection(screenRect_) != screenRect_;
    if (hasGrown && (StyleOf(window_) & WS_CHILD)) RepaintSiblingsGrownOver(before);
    return result;
}

// A batch of DeferWindowPos may be carried out one window at a time, each told of its new place before the next one
// moves. A window that has grown then overlaps a sibling that is still to move, and a child without WS_CLIPSIBLINGS
// draws its bars over it: the control does so itself on WM_SIZE, and so does this record after it. The sibling
// would take those pixels along, so it paints that part again. Where a batch moves all its windows first, nothing
// overlaps any more by then.
void NcScrollRecord::RepaintSiblingsGrownOver(const Rect& before) const {
    const Rect client = MapRect(window_, nullptr, ClientRectOf(window_));
    for (const HWND sibling : ChildrenOf(GetParent(window_))) {
        const Rect place = WindowRectOf(sibling);
        const Rect overlap = screenRect_.Intersection(place);
        if (sibling == window_ || overlap.IsEmpty() || !IsWindowVisible(sibling)) continue;
        if (before.Intersection(overlap) == overlap) continue;  // it lay under the window before
        const Region area = CreateRegion(MapRect(nullptr, sibling, overlap));
        CombineRgn(area, area, CreateRegion(MapRect(nullptr, sibling, client)), RGN_DIFF);
        RedrawWindow(sibling, nullptr, area, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

void NcScrollRecord::WatchForLeave() {
    TRACKMOUSEEVENT tracking{sizeof tracking, TME_LEAVE | TME_NONCLIENT, window_, 0};
    TrackMouseEvent(&tracking);
}

// A rich edit is told to go there at once, because it does not follow a thumb that the system is not tracking.
void NcScrollRecord::Notify(const Bar& bar, int code, int pos) {
    CScrollBars::Notify(bar, isRichEdit_ && code == SB_THUMBTRACK ? SB_THUMBPOSITION : code, pos);
}

bool NcScrollRecord::EnableArrows(UINT which, UINT arrows) {
    bool changed = false;
    for (Bar& bar : bars_) {
        if (which != SB_BOTH && which != static_cast<UINT>(bar.id)) continue;
        const UINT now = arrows == ESB_ENABLE_BOTH ? arrows : bar.disabledArrows | (arrows & ESB_DISABLE_BOTH);
        if (std::exchange(bar.disabledArrows, now) == now) continue;
        changed = true;
        Repaint(bar);
    }
    return changed;
}

bool NcScrollRecord::IsLive(const Bar& bar) const {
    return bar.state.CanScroll() && bar.disabledArrows == ESB_ENABLE_BOTH;
}

// A bar that was given no page, as by SetScrollRange, has a square thumb.
ScrollThumb NcScrollRecord::PlaceThumb(const Bar& bar, int trackLength) const {
    const ScrollState& state = bar.state;
    const int share = static_cast<int>(Scale(state.page, trackLength, state.Range() + 1));
    const int length = state.page ? std::max(share, kMinThumbLength) : kScrollBarSize;
    if (!IsLive(bar) || length > trackLength) return {};
    return {static_cast<int>(Scale(state.Offset(), trackLength - length, state.Travel())), length};
}

Rect NcScrollRecord::SizeBoxRect() const {
    const Rect horizontal = BarRect(bars_[SB_HORZ]);
    const Rect vertical = BarRect(bars_[SB_VERT]);
    return {vertical.left, horizontal.top, vertical.right, horizontal.bottom};
}

void NcScrollRecord::Paint(HDC windowDC) {
    PaintBars(windowDC);
    const Rect box = SizeBoxRect();
    if (box.IsEmpty() || !CanPaint()) return;
    const bool isLeft = box.left < 0;
    const Rect inner = InnerRect();
    const POINT corner{isLeft ? inner.left : inner.right - box.Width(), inner.bottom - box.Height()};
    Blit(windowDC, Rect::FromSize(corner, box.Size()), BitmapView{bitmap_}, {isLeft ? kScrollBarSize : 0, kSizeBoxRow});
}

void NcScrollRecord::DrawBar(HDC dc, const Bar& bar, const ScrollBarLayout& layout) const {
    const BitmapView sheet{bitmap_};
    const Rect track = layout.Track();
    const Rect cell = ScrollCellRect(layout.vertical, ScrollCell::Track);
    SetStretchBltMode(dc, HALFTONE);
    StretchBlt(dc, track.left, track.top, track.Width(), track.Height(), sheet, cell.left, cell.top, cell.Width(),
               cell.Height(), SRCCOPY);
    if (layout.thumb.length) DrawThumb(dc, sheet, layout, LookOf(bar, ScrollPart::Thumb));

    const auto drawArrow = [&](const Rect& place, ScrollCell arrow, ScrollPart part) {
        Blit(dc, place, sheet, ScrollCellRect(layout.vertical, arrow, LookOf(bar, part)).TopLeft());
    };
    drawArrow(layout.FirstArrow(), ScrollCell::FirstArrow, ScrollPart::FirstArrow);
    drawArrow(layout.SecondArrow(), ScrollCell::SecondArrow, ScrollPart::SecondArrow);
}

}  // namespace quilvo
