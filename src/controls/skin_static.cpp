#include "controls/skin_static.h"

#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "engine/skin_frame_base.h"
#include "resources/skin_icon.h"

namespace quilvo {

bool CSkinStatic::Accepts(HWND window) {
    switch (StyleOf(window) & SS_TYPEMASK) {
    case SS_GRAYRECT:
    case SS_WHITERECT:
    case SS_BLACKFRAME:
    case SS_SIMPLE:
    case SS_OWNERDRAW:
    case SS_BITMAP:
    case SS_ENHMETAFILE: return false;
    default: return ExStyleOf(window) & WS_EX_NOPARENTNOTIFY;
    }
}

void CSkinStatic::SetSkinItem(const StaticSkinItem& item) {
    item_ = item;
    CSkinWnd::SetSkinItem(item);
}

void CSkinStatic::SetCursorName(const CRefString& name) {
    item_.cursor = name;
    ApplySkin();
}

void CSkinStatic::SetRecordToolTip(const CRefString& text) {
    item_.toolTip = text;
    ApplySkin();
}

void CSkinStatic::ApplySkin() {
    ApplyDecorations(item_.toolTip, item_.font, item_.cursor);
    RequestLayout();
}

// Without SS_NOTIFY a static is transparent to the mouse, and would have no tool tip, cursor or hover.
void CSkinStatic::OnAttached() {
    RealSetWindowLongA(window_, GWL_STYLE, Style() | SS_NOTIFY);
    NotifyFrameChanged(window_);
}

void CSkinStatic::OnDetach() {
    if (!(styleAtAttachment_ & SS_NOTIFY)) RealSetWindowLongA(window_, GWL_STYLE, Style() & ~SS_NOTIFY);
}

LRESULT CSkinStatic::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return IsPaintedBySkin() ? OnPaint() : CallOldProc(message);
    case WM_ERASEBKGND: return IsPaintedBySkin() ? 1 : CallOldProc(message);
    case WM_ENABLE:
    case WM_SETTEXT:
    case STM_SETICON:
    case STM_SETIMAGE: return IsPaintedBySkin() ? CallOldProcNoRedraw(message) : CallOldProc(message);
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_MOUSEMOVE:
    case WM_MOUSELEAVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: TrackMouse(message); return CallOldProc(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// A static's items get no mouse messages of their own; they follow the state of the whole window.
void CSkinStatic::TrackMouse(const Message& message) {
    if (message.id == WM_MOUSEMOVE) RelayToolTip(message);
    if (!HasItems()) return;
    switch (message.id) {
    case WM_MOUSELEAVE: return ClearHover();
    case WM_LBUTTONDOWN: return SetPressed();
    case WM_LBUTTONUP: return ClearPressed();
    default:
        if (TrackMouseHover()) Redraw();
    }
}

HBRUSH CSkinStatic::OnCtlColor(HDC dc, HBRUSH frameBrush) {
    if (!frameBrush || HasItems()) return nullptr;
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, IsEnabled() ? item_.textColor : item_.disabledTextColor);
    return frameBrush;
}

bool CSkinStatic::IsPaintedBySkin() {
    return HasItems() || ParentPaintsClientArea(window_);
}

LRESULT CSkinStatic::OnPaint() {
    UpdateState();
    const Rect client = GetClientRect();
    const PaintDC screen{window_};
    const CMemoryDC dc{screen, client};
    CSkinEngine::DrawParentBack(window_, dc, client, WM_CTLCOLORSTATIC);
    if (!IsAttached()) return 1;  // the parent's answer may have taken the skin away

    // An icon's window text is the name of its resource.
    const bool isIcon = (styleAtAttachment_ & SS_TYPEMASK) == SS_ICON;
    if (isIcon) DrawIcon(dc);
    DrawItems(dc, client);
    if (!isIcon) DrawLabel(dc, client);
    return 1;
}

void CSkinStatic::DrawIcon(HDC dc) const {
    LRESULT icon = Send(STM_GETICON);
    if (!icon) icon = Send(STM_GETIMAGE, IMAGE_CURSOR);
    CSkinIcon{reinterpret_cast<HICON>(icon)}.Draw(dc, {});
}

void CSkinStatic::DrawLabel(HDC dc, const Rect& client) const {
    UINT format = DT_WORDBREAK | DT_EXPANDTABS;
    if (styleAtAttachment_ & SS_CENTER) format |= DT_CENTER;
    if (styleAtAttachment_ & SS_RIGHT) format |= DT_RIGHT;
    if (styleAtAttachment_ & SS_NOPREFIX) format |= DT_NOPREFIX;

    const Selected withFont{dc, font_ ? font_ : reinterpret_cast<HFONT>(Send(WM_GETFONT))};
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, item_.textColor);
    DrawTextIn(dc, TextOf(window_), client, format);
}

}  // namespace quilvo
