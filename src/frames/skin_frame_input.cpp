// How CSkinFrame answers the mouse and the system commands.
#include <algorithm>

#include "engine/api_hooks.h"
#include "engine/skin_engine.h"
#include "frames/skin_frame.h"

namespace quilvo {
namespace {

// The low bits of a system command are the system's own.
constexpr WPARAM kCommandMask = 0xFFF0;
// A taller system caption is a themed one, which menus and context help leave alone.
constexpr int kTallestClassicCaption = 20;

bool IsButtonCode(LRESULT code) {
    return code == HTCLOSE || code == HTMINBUTTON || code == HTMAXBUTTON || code == HTHELP;
}

bool IsSizingCode(LRESULT code) {
    return code >= HTSIZEFIRST && code <= HTSIZELAST;
}

const char* SizingCursor(LRESULT code) {
    switch (code) {
    case HTLEFT:
    case HTRIGHT: return IDC_SIZEWE;
    case HTTOP:
    case HTBOTTOM: return IDC_SIZENS;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return IDC_SIZENWSE;
    default: return IDC_SIZENESW;
    }
}

// A missing item has every bit of its state set.
bool CanClose(HWND window) {
    return !(GetMenuState(GetSystemMenu(window, FALSE), SC_CLOSE, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
}

// The system lets its own borders hang over the edges of the screen, which would cut into the skin's caption.
void MaximizeToWorkArea(HWND window, MINMAXINFO& limits) {
    MONITORINFO monitor{sizeof monitor, {}, {}, 0};
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return;
    const Rect work = Rect{monitor.rcWork}.Offset(-monitor.rcMonitor.left, -monitor.rcMonitor.top);
    limits.ptMaxPosition = work.TopLeft();
    limits.ptMaxSize = {work.Width(), work.Height()};
}

}  // namespace

POINT CSkinFrame::ToWindowPoint(POINT onScreen) const {
    const Rect window = GetWindowRect();
    const LONG x = exStyle_ & WS_EX_LAYOUTRTL ? window.right - 1 - onScreen.x : onScreen.x - window.left;
    return {x, onScreen.y - window.top};
}

LRESULT CSkinFrame::OnNcHitTest(const Message& message) {
    if (!layoutIsCurrent_) UpdateGeometry();
    const POINT point = ToWindowPoint(message.Point());
    if (menuBar_.HitTest(point)) return HT_TITLEMENUBAR;
    for (const CaptionButton* button : Buttons()) {
        if (button->rect.Contains(point)) return button->hitCode;
    }
    if (iconRect_.Contains(point)) return HTSYSMENU;

    const bool isSizable = GetSkinEngine().VersionFlag() ? sizingMode_ : (style_ & WS_THICKFRAME) != 0;
    if (isSizable && captionKind_ != CAPTION_NONE) {
        if (const LRESULT zone = HitTestSizingZones(point)) return zone;
    }

    // The system answers for a caption, buttons and a menu bar that are not where the skin has them.
    const LRESULT code = CallOldProc(message);
    const bool isSystemPart = IsButtonCode(code) || code == HTMENU || code == HTSYSMENU;
    if (CaptionBand().Contains(point) && (isSystemPart || code == HTNOWHERE || code == HTBORDER)) return HTCAPTION;
    return isSystemPart ? HTNOWHERE : code;
}

// The lower corners reach twice as far as the borders, to make them easier to catch.
LRESULT CSkinFrame::HitTestSizingZones(POINT point) const {
    if (!windowRect_.Contains(point)) return HTNOWHERE;
    if (CaptionBand().Contains(point)) return HTCAPTION;
    const Rect inner = windowRect_.Deflated(item_.borderWidth);
    if (style_ & (WS_MAXIMIZE | WS_MINIMIZE)) return inner.Contains(point) ? HTNOWHERE : HTBORDER;

    const Rect core = inner.Deflated(item_.borderWidth);
    if (point.y < inner.top) return point.x < inner.left ? HTTOPLEFT : point.x < inner.right ? HTTOP : HTTOPRIGHT;
    if (point.y >= core.bottom && point.x < core.left) return HTBOTTOMLEFT;
    if (point.y >= core.bottom && point.x >= core.right) return HTBOTTOMRIGHT;
    if (point.y >= inner.bottom) return HTBOTTOM;
    if (point.x < inner.left) return HTLEFT;
    return point.x >= inner.right ? HTRIGHT : HTNOWHERE;
}

void CSkinFrame::SetButtonState(LRESULT hot, LRESULT pressed) {
    if (hot == hotButton_ && pressed == pressedButton_) return;
    hotButton_ = hot;
    pressedButton_ = pressed;
    DrawCaption();
}

// Zero for a button that is disabled.
UINT CSkinFrame::CommandOfButton(LRESULT hitCode) const {
    switch (hitCode) {
    case HTMINBUTTON: return !(style_ & WS_MINIMIZEBOX) ? 0 : IsIconic(window_) ? SC_RESTORE : SC_MINIMIZE;
    case HTMAXBUTTON: return !(style_ & WS_MAXIMIZEBOX) ? 0 : IsZoomed(window_) ? SC_RESTORE : SC_MAXIMIZE;
    case HTCLOSE: return (style_ & WS_SYSMENU) && CanClose(window_) ? SC_CLOSE : 0;
    case HTHELP: return (style_ & DS_CONTEXTHELP) || (exStyle_ & WS_EX_CONTEXTHELP) ? SC_CONTEXTHELP : 0;
    default: return 0;
    }
}

LRESULT CSkinFrame::OnNcMouseMove(const Message& message) {
    TrackMouseHover(TME_LEAVE | TME_NONCLIENT);
    const LRESULT code = message.wParam;
    SetButtonState(IsButtonCode(code) ? code : HTNOWHERE, pressedButton_);
    return CallOldProc(message);
}

LRESULT CSkinFrame::OnNcMouseLeave(const Message& message) {
    hover_ = false;
    SetButtonState(HTNOWHERE, HTNOWHERE);
    return CallOldProc(message);
}

LRESULT CSkinFrame::OnNcLButtonDown(const Message& message) {
    const LRESULT code = message.wParam;
    if (IsButtonCode(code)) {
        SetButtonState(code, code);
        return 0;
    }
    if (code == HTSYSMENU) {
        if (captionKind_ != CAPTION_NONE) OpenSystemMenuAtIcon(message.lParam);
        return 0;
    }
    if (code == HTCAPTION && !IsMdiChild() && !isAfxFrame_) return CallOldProcNoFrame(message);
    if (!sizingMode_ || (code != HTCAPTION && !IsSizingCode(code))) return CallOldProc(message);

    const POINT point = ToWindowPoint(message.Point());
    if (code != HTCAPTION) {
        Send(WM_SYSCOMMAND, SC_SIZE + WMSZ_LEFT + (code - HTLEFT), MAKELPARAM(point.x, point.y));
    } else if (!IsZoomed(window_)) {
        Send(WM_SYSCOMMAND, SC_MOVE + HTCAPTION, MAKELPARAM(point.x, point.y));
    }
    return 0;
}

LRESULT CSkinFrame::OnNcLButtonUp(const Message& message) {
    const LRESULT code = message.wParam;
    const bool wasPressed = code == pressedButton_;
    SetButtonState(HTNOWHERE, HTNOWHERE);
    if (!IsButtonCode(code)) return CallOldProc(message);
    if (const UINT command = wasPressed ? CommandOfButton(code) : 0) Send(WM_SYSCOMMAND, command, message.lParam);
    return 0;
}

// A quick second click on a button is a click like the first.
LRESULT CSkinFrame::OnNcLButtonDblClk(const Message& message) {
    const LRESULT code = message.wParam;
    if (IsButtonCode(code)) return OnNcLButtonDown(message);
    if (code == HTSYSMENU) {
        if (CommandOfButton(HTCLOSE)) Send(WM_CLOSE);
        return 0;
    }
    const UINT command = code == HTCAPTION && !IsIconic(window_) ? CommandOfButton(HTMAXBUTTON) : 0;
    if (!command) return CallOldProc(message);
    Send(WM_SYSCOMMAND, command, message.lParam);
    return 0;
}

LRESULT CSkinFrame::OnClientMouse(const Message& message) {
    switch (message.id) {
    case WM_LBUTTONDOWN: ItemsOnLButtonDown(message.Point()); break;
    case WM_LBUTTONUP: ItemsOnLButtonUp(message.Point()); break;
    default: ItemsOnMouseMove(message.Point()); break;
    }
    return CallOldProc(message);
}

LRESULT CSkinFrame::OnSysCommand(const Message& message) {
    switch (message.wParam & kCommandMask) {
    case SC_MAXIMIZE: SetSizingBorder(false); break;
    case SC_RESTORE:
        if (!IsIconic(window_)) SetSizingBorder(true);
        break;
    case SC_MOUSEMENU:
    case SC_KEYMENU:
    case SC_CONTEXTHELP:
        if (GetSystemMetrics(SM_CYCAPTION) <= kTallestClassicCaption) return CallOldProcNoFrame(message);
        break;
    default: break;
    }
    DrawCaption();
    const LRESULT result = CallOldProc(message);
    if (!(Style() & (WS_MAXIMIZE | WS_MINIMIZE))) SetSizingBorder(true);
    RepaintNonClient();
    return result;
}

// A maximised window goes without WS_THICKFRAME. Only a bit that was taken away is given back.
void CSkinFrame::SetSizingBorder(bool on) {
    if (on) {
        if (!sizingBorderRemoved_) return;
        RealSetWindowLongA(window_, GWL_STYLE, Style() | WS_THICKFRAME);
        sizingBorderRemoved_ = false;
    } else if (sizingMode_ && (Style() & WS_THICKFRAME)) {
        sizingBorderRemoved_ = true;
        RealSetWindowLongA(window_, GWL_STYLE, Style() & ~WS_THICKFRAME);
    }
}

LRESULT CSkinFrame::OnSetCursor(const Message& message) {
    if (ItemsOnSetCursor()) return TRUE;
    const LRESULT code = LOWORD(message.lParam);
    if (!IsSizingCode(code)) return CallOldProc(message);
    SetCursor(LoadCursorA(nullptr, SizingCursor(code)));
    return 0;
}

LRESULT CSkinFrame::OnGetMinMaxInfo(const Message& message) const {
    auto* limits = message.Data<MINMAXINFO>();
    if (limits && HasCaption() && !(style_ & WS_CHILD)) MaximizeToWorkArea(window_, *limits);
    const LRESULT result = CallOldProc(message);
    if (!limits || IsMdiChild()) return result;

    if (item_.minSize.cx && item_.minSize.cy) limits->ptMinTrackSize = {item_.minSize.cx, item_.minSize.cy};
    if (captionKind_ != CAPTION_NONE) {
        limits->ptMinTrackSize.y = std::max<LONG>(limits->ptMinTrackSize.y, item_.captionHeight);
    }
    if (item_.maxSize.cx && item_.maxSize.cy) limits->ptMaxTrackSize = {item_.maxSize.cx, item_.maxSize.cy};
    return result;
}

}  // namespace quilvo
