#include "engine/skin_scroll_bar.h"

#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {

void CSkinScrollBar::ResolveSkinImages(const HsbShift& /*shift*/) {
    scrollBarImage_ = GetSkinResource().GetImage(item_.scrollBarImage);
    sizeBoxImage_ = GetSkinResource().GetImage(item_.sizeBoxImage);
}

void CSkinScrollBar::OnAttached() {
    ReadScrollInfo();
    Redraw();
}

LRESULT CSkinScrollBar::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_CREATE: return OnCreate(message);
    case WM_SKIN_REFRESH: return OnRefresh();
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return 1;
    case WM_NCPAINT: return OnNcPaint(message);
    case WM_SETFOCUS: return OnSetFocus(message);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return OnLButtonDown(message);
    case WM_ENABLE:
    case SBM_ENABLE_ARROWS: Redraw(); break;  // over the look that the control is about to draw
    case WM_SKIN_SYNCSCROLLINFO: SyncScrollInfo(); return 0;
    case SBM_GETSCROLLBARINFO: SyncScrollInfo(); break;
    case SBM_SETSCROLLINFO: return SetInfo(SB_CTL, message.Data<SCROLLINFO>(), message.wParam);
    case SBM_GETSCROLLINFO: return GetInfo(SB_CTL, message.Data<SCROLLINFO>());
    case SBM_SETPOS: return SetPos(SB_CTL, message.wParam, message.lParam);
    case SBM_GETPOS: return GetPos(SB_CTL);
    case SBM_SETRANGE:
    case SBM_SETRANGEREDRAW: return OnSetRange(message);
    case SBM_GETRANGE: return GetRange(SB_CTL, reinterpret_cast<int*>(message.wParam), message.Data<int>());
    default: break;
    }
    return CSkinScrollBase::OnMessage(message);
}

CScrollBars::Bar* CSkinScrollBar::Find(int which) {
    return CScrollBars::Find(which == SB_CTL && !IsSizeBox() ? OwnBarId() : which);
}

Rect CSkinScrollBar::BarRect(const Bar& bar) const {
    return bar.id == OwnBarId() && !IsSizeBox() ? GetClientRect() : Rect{};
}

void CSkinScrollBar::Notify(const Bar& bar, int code, int pos) {
    SendMessageW(GetParent(), MessageOf(bar), MAKEWPARAM(code, pos), ToParam(window_));
}

void CSkinScrollBar::ReadScrollInfo() {
    SCROLLINFO info = ScrollState{}.ToInfo();
    CallOldProc({SBM_GETSCROLLINFO, 0, ToParam(&info)});
    SetInfo(SB_CTL, &info, false);
}

void CSkinScrollBar::SyncScrollInfo() {
    SCROLLINFO info = ScrollState{}.ToInfo();
    if (GetInfo(SB_CTL, &info)) CallOldProc({SBM_SETSCROLLINFO, FALSE, ToParam(&info)});
}

LRESULT CSkinScrollBar::OnCreate(const Message& message) {
    const LRESULT result = CallOldProc(message);
    ReadScrollInfo();
    OnRefresh();
    return result;
}

LRESULT CSkinScrollBar::OnRefresh() {
    refreshSent_ = true;
    if (!IsSizeBox()) Align();
    Redraw();
    return 0;
}

// A control that asked for the standard thickness at one side of its rectangle gets the skin's.
void CSkinScrollBar::Align() const {
    const Rect place = MapRect(nullptr, GetAncestor(window_, GA_PARENT), GetWindowRect());
    Rect aligned = place;
    LONG& first = OwnBarId() == SB_VERT ? aligned.left : aligned.top;
    LONG& second = OwnBarId() == SB_VERT ? aligned.right : aligned.bottom;
    static_assert(SBS_LEFTALIGN == SBS_TOPALIGN && SBS_RIGHTALIGN == SBS_BOTTOMALIGN);
    if (styleAtAttachment_ & SBS_LEFTALIGN) {
        second = first + kScrollBarSize;
    } else if (styleAtAttachment_ & SBS_RIGHTALIGN) {
        first = second - kScrollBarSize;
    }
    if (aligned != place) MoveWindow(window_, aligned.left, aligned.top, aligned.Width(), aligned.Height(), TRUE);
}

LRESULT CSkinScrollBar::OnPaint() {
    SendRefreshOnce();
    const PaintDC dc{window_};
    if (IsSizeBox()) {
        PaintSizeBox(dc);
    } else {
        Paint(WindowDC{window_});
    }
    return 0;
}

void CSkinScrollBar::PaintSizeBox(HDC dc) const {
    if (!IsVisible()) return;
    const Rect client = GetClientRect();
    const CMemoryDC buffer{dc, client};
    buffer.FillSolidRect(client, GetSysColor(COLOR_BTNFACE));
    CSkinEngine::DrawParentBack(window_, buffer, client);
    if (!sizeBoxImage_) return;
    const Rect shown = ShownPart(client);
    const SIZE size = sizeBoxImage_->GetSize();
    sizeBoxImage_->DrawTransparent(buffer, {shown.right - size.cx, shown.bottom - size.cy});
}

// A dialog may place its grip by the system's metrics rather than by the control's own size, which leaves a part of
// the control beyond the client area. The image goes into the corner of what the client area shows, so that none of
// it is cut off at the frame.
Rect CSkinScrollBar::ShownPart(const Rect& client) const {
    const HWND parent = GetAncestor(window_, GA_PARENT);
    if (!(Style() & WS_CHILD) || !parent) return client;
    const Rect shown = client.Intersection(MapRect(parent, window_, ClientRectOf(parent)));
    return shown.IsEmpty() ? client : shown;
}

LRESULT CSkinScrollBar::OnNcPaint(const Message& message) {
    SendRefreshOnce();
    CallOldProc(message);  // a border, if the control has one
    Paint(WindowDC{window_});
    Send(WM_SKIN_NCPAINTED, message.wParam, message.lParam);
    return 0;
}

// The control would blink a caret where it believes its own thumb to be.
LRESULT CSkinScrollBar::OnSetFocus(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (HasFocus()) DestroyCaret();
    return result;
}

LRESULT CSkinScrollBar::OnLButtonDown(const Message& message) {
    if (Style() & WS_TABSTOP && !IsSizeBox()) SetFocus(window_);
    return IsAttached() ? CSkinScrollBase::OnMessage(message) : 0;
}

// The answer is the previous position if the new range has moved it.
LRESULT CSkinScrollBar::OnSetRange(const Message& message) {
    const int previous = GetPos(SB_CTL);
    SetRange(SB_CTL, message.wParam, message.lParam, message.id == SBM_SETRANGEREDRAW);
    return GetPos(SB_CTL) != previous ? previous : 0;
}

}  // namespace quilvo
