#include "frames/skin_frame.h"

#include <algorithm>

#include "engine/nc_scroll.h"
#include "engine/scroll_geometry.h"
#include "engine/skin_engine.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

// Undocumented: the themed system's requests to draw its menu bar, caption and frame.
constexpr UINT WM_UAHDRAWMENUITEM = 0x0092;
constexpr UINT WM_NCUAHDRAWCAPTION = 0x00AE;
constexpr UINT WM_NCUAHDRAWFRAME = 0x00AF;

// Undocumented: marks the moves that minimise, maximise or restore a window, whose places the system keeps.
constexpr UINT SWP_STATECHANGED = 0x8000;

constexpr POINT kIconOrigin{5, 8};

Margins NonNegative(const Margins& margins) {
    return {std::max(margins.left, 0), std::max(margins.top, 0), std::max(margins.right, 0),
            std::max(margins.bottom, 0)};
}

// The caption, borders and menu bar that the system would give the window.
Margins SystemMargins(DWORD style, DWORD exStyle, bool hasMenu = false) {
    Rect frame;
    AdjustWindowRectEx(&frame, style, hasMenu, exStyle);
    return {-frame.left, -frame.top, frame.right, frame.bottom};
}

}  // namespace

CSkinFrame::CSkinFrame(HWND window)
    : CSkinFrameBase(window), isAfxFrame_(ClassNameOf(window).find("Afx:") != std::string::npos) {
    UpdateWindowInfo();
}

void CSkinFrame::SetSkinItem(const WindowSkinItem& item) {
    item_ = item;
    item_.borderWidth = NonNegative(item.borderWidth);
    item_.borderOffset = NonNegative(item.borderOffset);
    item_.captionHeight = std::max(item.captionHeight, 0);
    menuBar_.SetSkinItem(GetSkinResource().GetMenuBarItem(item.menuBarLabel));
    CSkinWnd::SetSkinItem(item_);
}

void CSkinFrame::ApplySkin() {
    SetFontByName(item_.font);
    RequestLayout();
}

void CSkinFrame::ResolveSkinImages(const HsbShift& shift) {
    SetItemsHSB(shift);
    backgroundColor_ = ShiftColor(item_.backgroundColor, shift);
    backgroundBrush_.Reset(CreateSolidBrush(backgroundColor_));

    const CSkinResource& skin = GetSkinResource();
    close_.images = skin.GetImages(item_.closeButton.images);
    maximize_.images = skin.GetImages(item_.maxButton.images);
    minimize_.images = skin.GetImages(item_.minButton.images);
    help_.images = skin.GetImages(item_.helpButton.images);
    restoreImages_ = skin.GetImages(item_.restoreImages);
    backgroundImage_ = skin.GetImage(item_.backgroundImage);
    if (backgroundImage_ && backgroundImage_->IsEmpty()) backgroundImage_ = nullptr;
    scrollBarImage_ = skin.GetImage(item_.scrollBarImage);
    AttachNcScrollBars(false);
    menuBar_.ResolveImages();

    frameBitmap_.reset();
    clientBackground_.reset();
    ForgetGeometry();
}

// A window that is being created is fitted once it has its size, just before the application sees WM_CREATE.
void CSkinFrame::OnAttached() {
    fitPending_ = true;
    if (!IsBeingCreated()) FitWindowToSkin();
}

void CSkinFrame::OnReattached() {
    NotifyFrameChanged(window_);
    RepaintAfterFrameChange();
}

void CSkinFrame::OnDetach() {
    menuBar_.Detach();
    SetSizingBorder(true);
    RemoveRegion();
}

LRESULT CSkinFrame::OnMessage(const Message& message) {
    if (const auto answer = menuBar_.OnMessage(message)) return *answer;
    switch (message.id) {
    case WM_CREATE:
    case WM_SKIN_REFRESH: return OnCreate(message);
    case WM_NCDESTROY: return OnNcDestroy(message);
    case WM_STYLECHANGED: return OnStyleChanged(message);
    case WM_NCCALCSIZE: return OnNcCalcSize(message);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(message);
    case WM_WINDOWPOSCHANGED: return OnWindowPosChanged(message);
    case WM_SIZE: return OnSize(message);
    case WM_GETMINMAXINFO: return OnGetMinMaxInfo(message);

    case WM_NCPAINT: SendRefreshOnce(); return OnNcPaint(message);
    case WM_ACTIVATE:
    case WM_NCACTIVATE:
    case WM_MDIACTIVATE: return OnActivate(message);
    case WM_SETTEXT:
    case WM_SETICON: return OnCaptionChange(message);
    case WM_SYSKEYDOWN: return OnSysKeyDown(message);
    case WM_NCUAHDRAWCAPTION:
    case WM_NCUAHDRAWFRAME: return 0;
    case WM_UAHDRAWMENUITEM: return GetSkinEngine().VersionFlag() ? 0 : CallOldProc(message);

    case WM_NCHITTEST: return OnNcHitTest(message);
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_NCMOUSEMOVE: return OnNcMouseMove(message);
    case WM_NCMOUSELEAVE: return OnNcMouseLeave(message);
    case WM_NCLBUTTONDOWN: return OnNcLButtonDown(message);
    case WM_NCLBUTTONUP: return OnNcLButtonUp(message);
    case WM_NCLBUTTONDBLCLK: return OnNcLButtonDblClk(message);
    case WM_NCRBUTTONDOWN:
    case WM_NCRBUTTONDBLCLK: return OnNcRButtonDown(message);
    case WM_NCRBUTTONUP: return OnNcRButtonUp(message);
    case WM_POPUPSYSTEMMENU: return OnPopupSystemMenu(message);
    case WM_INITMENU:
    case WM_INITMENUPOPUP: return OnInitMenu(message);
    case WM_SYSCOMMAND: return OnSysCommand(message);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP: return OnClientMouse(message);

    case WM_PAINT: return PaintsClientArea() ? OnPaint() : CallOldProc(message);
    case WM_ERASEBKGND: return OnEraseBackground(message);
    case WM_SKIN_DRAWBACKGROUND: return OnDrawChildBackground(message);
    case WM_SKIN_REGISTERLAYOUT: return OnRegisterLayout(message);
    case WM_CTLCOLOREDIT: return OnCtlColorEdit(message);
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSTATIC: return OnCtlColorStatic(message);
    case WM_DRAWITEM: return ForwardDrawItem(message);
    case WM_MEASUREITEM: return ForwardMeasureItem(message);
    case WM_VKEYTOITEM: return ForwardVKeyToItem(message);
    case WM_NOTIFY: return ForwardNotify(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// The window takes its new shape before WM_CREATE, so that the application lays out for the real client area. It is
// not told: few windows survive a WM_SIZE that early, and the system sends one afterwards anyway.
LRESULT CSkinFrame::OnCreate(const Message& message) {
    if (fitPending_) {
        beforeCreate_ = message.id == WM_CREATE;
        FitWindowToSkin();
        beforeCreate_ = false;
    }
    return message.id == WM_SKIN_REFRESH && refreshSent_ ? 0 : CallOldProc(message);
}

// A dying window needs neither its shape nor its style back.
LRESULT CSkinFrame::OnNcDestroy(const Message& message) {
    regionSet_ = false;
    sizingBorderRemoved_ = false;
    return CSkinWnd::OnMessage(message);
}

LRESULT CSkinFrame::OnStyleChanged(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (IsAttached() && UpdateWindowInfo()) NotifyFrameChanged(window_, SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
    return result;
}

// The proposed rectangle may have been tampered with for the sake of skinned scroll bars; the position has not.
LRESULT CSkinFrame::OnNcCalcSize(const Message& message) {
    ConvertMenuBarItems();  // the system is about to measure them
    const LRESULT result = CallOldProc(message);
    auto* params = message.Data<NCCALCSIZE_PARAMS>();
    if (!message.wParam || !params || !params->lppos || !IsAttached()) return result;

    UpdateWindowInfo();
    ForgetGeometry();
    const WINDOWPOS& place = *params->lppos;
    const Rect window = Rect::FromSize(place.x, place.y, place.cx, place.cy);
    Rect client = window.Deflated(NonClientMargins());
    client.left = std::min(client.left, window.right);
    client.top = std::min(client.top, window.bottom);
    client.right = std::max(client.right, client.left);
    client.bottom = std::max(client.bottom, client.top);
    params->rgrc[0] = client;
    return result;
}

// The program's own handler and the system's limits have their say first.
LRESULT CSkinFrame::OnWindowPosChanging(const Message& message) {
    if (beforeCreate_) return 0;
    const LRESULT result = CallOldProc(message);
    auto* place = message.Data<WINDOWPOS>();
    if (place && IsAttached() && KeepsClientArea() && HasCaption() && !(style_ & WS_CHILD)) {
        KeepClientAreaAsMeant(*place);
    }
    return result;
}

// A program gives a window without a sizing border the outer rectangle that the system's frame needs round the client
// area it wants, placed so that the client area lies where it wants it. The skin's frame goes round the same client
// area at the same place. A value that equals the window's own was read from the window and stands, as in the
// system's move loop, a move with the window's own size or a placement put back; so does a move alone, which a
// program works out from the window as it is. The system places a window that it minimises, maximises or restores,
// and one that it moves while the frame holds its caption back.
void CSkinFrame::KeepClientAreaAsMeant(WINDOWPOS& place) {
    if ((place.flags & (SWP_NOSIZE | SWP_STATECHANGED)) || (Style() & (WS_MINIMIZE | WS_MAXIMIZE))) return;
    if (paintLock_ > 0) return;
    const Rect now = GetWindowRect();
    const bool newWidth = place.cx != now.Width();
    const bool newHeight = place.cy != now.Height();
    if (!newWidth && !newHeight) return;

    const Margins system = SystemNonClientMargins();
    const Margins skin = NonClientMargins();
    if (newWidth) place.cx = std::max(place.cx - system.left - system.right, 0) + skin.left + skin.right;
    if (newHeight) place.cy = std::max(place.cy - system.top - system.bottom, 0) + skin.top + skin.bottom;
    if (place.flags & SWP_NOMOVE) return;
    if (place.x != now.left) place.x += system.left - skin.left;
    if (place.y != now.top) place.y += system.top - skin.top;
}

// The region is brought up to date here, because the old one would hide what a larger window has to paint.
LRESULT CSkinFrame::OnWindowPosChanged(const Message& message) {
    if (beforeCreate_) return 0;
    const LRESULT result = CallOldProc(message);
    if (!IsAttached()) return result;
    if (!(Style() & (WS_MAXIMIZE | WS_MINIMIZE))) SetSizingBorder(true);
    SkinScrollBars();
    if (IsVisible()) UpdateGeometry();
    if (paintLock_ == 0 && !isAfxFrame_) LayoutChildren();
    return result;
}

LRESULT CSkinFrame::OnSize(const Message& message) {
    if (paintLock_ > 0) {
        heldBackSize_ = message;
        return 1;
    }
    const LRESULT result = CallOldProc(message);
    RepaintMdiFrame();
    return result;
}

void CSkinFrame::FitWindowToSkin() {
    fitPending_ = false;
    const SIZE size = CalcSkinWindowSize();
    SetWindowPos(window_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | SWP_NOSENDCHANGING);
    SkinScrollBars();
    RepaintAfterFrameChange();
}

// A window gets its scroll styles whenever the application first gives a bar a range.
void CSkinFrame::SkinScrollBars() {
    if (HasSystemScrollBars()) AttachNcScrollBars(true);
}

bool CSkinFrame::HasSystemScrollBars() const {
    return (Style() & (WS_HSCROLL | WS_VSCROLL)) && !NcScrollIsInstalled(window_);
}

// A window without a sizing border keeps the client area that its program laid out. A dialog also grows by what the
// skin adds to the system's frame, and never ends up with less room for its controls. A resizable window keeps its
// outer size, which its program may have saved from an earlier run and would otherwise see grow from run to run.
SIZE CSkinFrame::CalcSkinWindowSize() {
    SIZE size = GetWindowRect().Size();
    if (!(style_ & WS_CAPTION) || (style_ & (WS_MAXIMIZE | WS_MINIMIZE))) return size;

    // The bar counts its rows in the menu. A resizable dialog keeps the size that it has always had here.
    if (KeepsClientArea()) ConvertMenuBarItems();
    const SIZE client = GetClientRect().Size();
    const Margins margins = NonClientMargins();
    const SIZE kept{client.cx + margins.left + margins.right, client.cy + margins.top + margins.bottom};
    const bool isDialog = ClassNameOf(window_) == "#32770";
    if (KeepsClientArea() && !isDialog) return kept;

    const Margins& border = item_.borderWidth;
    const SIZE extra{border.left + border.right - 2 * GetSystemMetrics(SM_CXFRAME),
                     border.top + border.bottom - 2 * GetSystemMetrics(SM_CYFRAME)};
    if (GetSkinEngine().VersionFlag() && !sizingMode_) size = {size.cx - extra.cx, size.cy - extra.cy};
    if (!isDialog) return size;
    return {std::max(size.cx + extra.cx, kept.cx),
            std::max(size.cy + extra.cy + item_.captionHeight - GetSystemMetrics(SM_CYCAPTION), kept.cy)};
}

// True when a style has changed. Under the lock the window's styles are not the application's, and are not read.
// The scroll styles are left out, because skinned bars take them off around every paint.
bool CSkinFrame::UpdateWindowInfo() {
    if (paintLock_ > 0) return false;
    const DWORD style = (Style() & ~(WS_HSCROLL | WS_VSCROLL)) | (sizingBorderRemoved_ ? WS_THICKFRAME : 0);
    const DWORD exStyle = ExStyle();
    if (style == style_ && exStyle == exStyle_) return false;
    style_ = style;
    exStyle_ = exStyle;
    UpdateCaptionKind();
    UpdateSizingMode();
    ForgetGeometry();
    return true;
}

void CSkinFrame::UpdateCaptionKind() {
    const bool hasBorder = (style_ & (WS_BORDER | WS_THICKFRAME | DS_MODALFRAME)) ||
                           (exStyle_ & (WS_EX_STATICEDGE | WS_EX_CLIENTEDGE | WS_EX_WINDOWEDGE));
    CaptionKind kind = hasBorder ? CAPTION_BORDER : CAPTION_NONE;
    if ((style_ & WS_CAPTION) == WS_CAPTION) kind = exStyle_ & WS_EX_TOOLWINDOW ? CAPTION_TOOL : CAPTION_NORMAL;
    if (IsMdiChild() && (style_ & WS_MAXIMIZE)) kind = CAPTION_NONE;
    if (std::exchange(captionKind_, kind) != kind) frameBitmap_.reset();
}

void CSkinFrame::UpdateSizingMode() {
    sizingMode_ = GetSkinEngine().VersionFlag() && (style_ & (isAfxFrame_ ? WS_MINIMIZEBOX : WS_THICKFRAME));
}

// Brings the rectangles, the frame bitmap and the region into step with the window. Setting the region makes the
// system paint the frame, which comes back here, so it is done last.
void CSkinFrame::UpdateGeometry() {
    UpdateWindowInfo();
    const Rect window = GetWindowRect().AtOrigin();
    if (std::exchange(windowRect_, window) != window) {
        frameBitmap_.reset();
        ForgetGeometry();
    }
    if (!layoutIsCurrent_ && !menuHidden_) LayoutNcParts();
    if (frameBitmap_ || !IsAttached()) return;
    RenderFrame();
    UpdateRegion();
}

void CSkinFrame::LayoutNcParts() {
    layoutIsCurrent_ = true;
    const bool hasSystemMenu = HasCaption() && (style_ & WS_SYSMENU);
    icon_ = hasSystemMenu && captionKind_ == CAPTION_NORMAL ? GetWindowIcon(window_) : nullptr;
    if (!IsAttached()) return;

    const SIZE iconSize{GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
    iconRect_ = icon_ ? Rect::FromSize(kIconOrigin, iconSize) : Rect{};
    close_.rect = minimize_.rect = maximize_.rect = help_.rect = {};
    if (hasSystemMenu) LayoutCaptionButtons();

    const int indent = captionKind_ == CAPTION_NORMAL ? kIconOrigin.x : 3;
    textRect_ = Rect(icon_ ? iconRect_.right + 4 : indent, 0, windowRect_.right - 2, CaptionHeight());
    for (const CaptionButton* button : Buttons()) {
        if (!button->rect.IsEmpty()) textRect_.right = std::min(textRect_.right, button->rect.left);
    }
    LayoutMenuBar();
}

// From right to left. A button without an image has no width, and the others keep their gaps to it.
void CSkinFrame::LayoutCaptionButtons() {
    int edge = windowRect_.right;
    const auto place = [&edge](CaptionButton& button, int gap, int top) {
        const SIZE size = button.images.normal ? button.images.normal->GetSize() : SIZE{};
        edge -= gap + size.cx;
        button.rect = Rect::FromSize({edge, top}, size);
    };
    place(close_, item_.closeButton.offset.x, item_.closeButton.offset.y);
    if (captionKind_ != CAPTION_NORMAL) return;

    if (style_ & (WS_MAXIMIZEBOX | WS_MINIMIZEBOX)) {
        const POINT offset = item_.maxButton.offset;
        if ((style_ & WS_MAXIMIZEBOX) || !item_.hideDisabledMax) place(maximize_, offset.x, offset.y);
        place(minimize_, item_.minButton.offset.x, offset.y);
    }
    if ((exStyle_ & WS_EX_CONTEXTHELP) && maximize_.rect.IsEmpty() && minimize_.rect.IsEmpty()) {
        place(help_, item_.helpButton.offset.x, item_.helpButton.offset.y);
    }
}

// A maximised MDI child keeps the system's frame, which the MDI client has placed just out of sight.
Margins CSkinFrame::NonClientMargins() {
    Margins margins;
    if (captionKind_ != CAPTION_NONE) {
        margins = item_.borderWidth;
        margins.top += CaptionHeight();
    } else if (IsMdiChild()) {
        margins = SystemMargins(Style(), exStyle_);
    }
    margins.top += MenuBarHeight();
    const DWORD style = Style();
    const int bar = scrollBarImage_ || NcScrollIsInstalled(window_) ? kScrollBarSize : GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_VSCROLL) (exStyle_ & WS_EX_LEFTSCROLLBAR ? margins.left : margins.right) += bar;
    if (style & WS_HSCROLL) margins.bottom += bar;
    return margins;
}

// What the program reckons with: the system's frame, one row of its menu bar and its scroll bars.
Margins CSkinFrame::SystemNonClientMargins() const {
    const bool hasMenu = !(style_ & WS_CHILD) && ::GetMenu(window_);
    Margins margins = SystemMargins(style_, exStyle_, hasMenu);
    const DWORD style = Style();
    if (style & WS_VSCROLL)
        (exStyle_ & WS_EX_LEFTSCROLLBAR ? margins.left : margins.right) += GetSystemMetrics(SM_CXVSCROLL);
    if (style & WS_HSCROLL) margins.bottom += GetSystemMetrics(SM_CYHSCROLL);
    return margins;
}

Rect CSkinFrame::CaptionBand() const {
    const Rect inner = windowRect_.Deflated(item_.borderWidth);
    return Rect::FromSize(inner.left, inner.top, inner.Width(), CaptionHeight());
}

HICON CSkinFrame::GetWindowIcon(HWND window) {
    LRESULT icon = SendMessageW(window, WM_GETICON, ICON_SMALL2, 0);
    if (!icon) icon = SendMessageW(window, WM_GETICON, ICON_SMALL, 0);
    if (!icon) icon = GetClassLongW(window, GCL_HICON);
    if (!icon) icon = SendMessageW(window, WM_GETICON, ICON_BIG, 0);
    return reinterpret_cast<HICON>(icon);
}

}  // namespace quilvo
