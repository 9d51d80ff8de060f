// A popup's life, its size and its place. The drawing is in skin_menu_paint.cpp.
#include "frames/skin_menu.h"

#include <algorithm>

#include "core/singleton.h"
#include "engine/attach_skin.h"
#include "engine/menu_manager.h"
#include "engine/paint_dc.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr UINT_PTR kPrintTimer = 0x6621;
constexpr UINT kPrintTimerMs = 100;
constexpr int kOpaque = 255;
constexpr int kTextPadding = 10;
constexpr int kArrowRoom = 10;
// The strip at the right in which the system would draw its own submenu arrows.
constexpr int kSystemArrowStrip = 20;

// Empty whenever no popup is skinned, so there is nothing to tear down.
constinit Singleton<CNodeList<HWND>> thePopups;

// How far a border reaches past the margin that the system leaves round the items.
int Overlap(int border) {
    return std::max(border - GetSystemMetrics(SM_CXFIXEDFRAME), 0);
}

}  // namespace

void CSkinMenu::AttachMenu(HWND window) {
    const CSkinResource& resource = GetSkinResource();
    const MenuSkinItem* item = resource.GetMenuItem(GetMenuManager().CurrentSkin());
    const bool isMainMenu = item && !item->mainMenuLabel.IsEmpty() && thePopups.Get().IsEmpty();
    if (isMainMenu) item = resource.GetMenuItem(item->mainMenuLabel);

    // Without a background the skin would hide the items from the system and then not draw them.
    const bool canBeDrawn = item && resource.GetImage(item->backgroundImage);
    if (const auto skin = AttachSkin<CSkinMenu>(window, item, canBeDrawn)) skin->isMainMenu_ = isMainMenu;
}

std::vector<std::shared_ptr<CSkinMenu>> CSkinMenu::All() {
    std::vector<std::shared_ptr<CSkinMenu>> skins;
    for (const HWND window : thePopups.Get()) {
        if (auto skin = SkinOf<CSkinMenu>(window)) skins.push_back(std::move(skin));
    }
    return skins;
}

std::shared_ptr<CSkinMenu> CSkinMenu::FindMenuSkinByMenu(HMENU menu) {
    for (const auto& skin : All()) {
        if (menu && skin->menu_ == menu) return skin;
    }
    return nullptr;
}

void CSkinMenu::ResolveSkinImages(const HsbShift& /*shift*/) {
    const CSkinResource& resource = GetSkinResource();
    background_ = resource.GetImage(item_.backgroundImage);
    overImage_ = resource.GetImage(item_.itemOverImage);
    separatorImage_ = resource.GetImage(item_.separatorImage);
    arrowImage_ = resource.GetImage(item_.arrowImage);
}

void CSkinMenu::OnAttached() {
    thePopups.Get().AddTailPos(window_);
}

void CSkinMenu::OnDetach() {
    thePopups.Get().RemoveFirst([&](HWND window) { return window == window_; });
    RestoreMenuItems();
}

LRESULT CSkinMenu::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_CREATE: return OnCreate(message);
    case MN_SIZEWINDOW: return OnSizeWindow(message);
    case WM_SIZE: return OnSize(message);
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_WINDOWPOSCHANGING: return OnWindowPosChanging(message);
    case WM_NCCALCSIZE: return OnNcCalcSize(message);
    case WM_NCPAINT: return OnNcPaint();
    default: return menu_ ? OnMessageWithMenu(message) : CSkinWnd::OnMessage(message);
    }
}

LRESULT CSkinMenu::OnMessageWithMenu(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint(message);
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<HDC>(message.wParam));
    case WM_PRINT: return OnPrint(message);
    case WM_KEYDOWN: return OnKeyDown(message);
    case MN_SELECTITEM: return OnSelectItem(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

LRESULT CSkinMenu::OnCreate(const Message& message) {
    const LRESULT result = CallOldProc(message);
    ApplyAlpha();
    LearnMenu();
    return result;
}

LRESULT CSkinMenu::OnSizeWindow(const Message& message) {
    LearnMenu();
    return CallOldProc(message);
}

void CSkinMenu::LearnMenu() {
    const auto shown = reinterpret_cast<HMENU>(Send(MN_GETHMENU));
    if (shown != menu_) {
        RestoreMenuItems();
        menu_ = IsMenu(shown) ? shown : nullptr;
        owner_ = nullptr;
    }
    ConvertMenuItems();
}

// Windows answers a change to an item of an open popup with MN_SIZEWINDOW, which leads back here.
void CSkinMenu::ConvertMenuItems() {
    if (!IsAttached() || std::exchange(converting_, true)) return;
    quilvo::ConvertMenuItems(menu_, MenuKind::Popup);
    converting_ = false;
}

void CSkinMenu::RestoreMenuItems() {
    if (std::exchange(converting_, true)) return;
    quilvo::RestoreMenuItems(menu_, MenuKind::Popup);
    converting_ = false;
}

// The system's fading is done with the same layering, and would leave the popup opaque.
void CSkinMenu::ApplyAlpha() const {
    if (item_.backgroundAlpha >= kOpaque) return;
    BOOL animated = FALSE;
    SystemParametersInfoA(SPI_GETMENUANIMATION, 0, &animated, 0);
    if (animated) SystemParametersInfoA(SPI_SETMENUANIMATION, 0, nullptr, 0);
    RealSetWindowLongA(window_, GWL_EXSTYLE, static_cast<LONG>(ExStyle() | WS_EX_LAYERED));
    SetLayeredWindowAttributes(window_, 0, static_cast<BYTE>(item_.backgroundAlpha), LWA_ALPHA);
}

void CSkinMenu::MeasureItem(HWND owner, const MenuItemRecord& record, MEASUREITEMSTRUCT& request) {
    owner_ = owner;
    const MenuItem item{record.menu, record.position};
    int height = overImage_ ? overImage_->GetHeight() : GetSystemMetrics(SM_CYMENU);
    if (item.IsSeparator()) height = separatorImage_ ? separatorImage_->GetHeight() : 0;
    int padding = std::max(item_.grid.left, 0) + kTextPadding + (item.hSubMenu ? kArrowRoom : 0);

    if (CountsFromWindowCorner()) {  // thick borders lie over the items there
        const Margins& border = item_.borderWidth;
        padding += Overlap(border.left) + Overlap(border.right);
        if (item.position == 0) height += Overlap(border.top);
        if (item.position == GetMenuItemCount(menu_) - 1 && !isMainMenu_) height += Overlap(border.bottom);
    }
    request.itemHeight = height;
    request.itemWidth = GetMenuItemTextWidth(owner, item, FontOf(item)) + padding;
}

// The system draws an item when its highlight changes or the popup scrolls.
void CSkinMenu::OnSystemDrawItem(HWND owner, const DRAWITEMSTRUCT& request) {
    owner_ = owner;
    const MenuItemRecord* record = FindMenuItemRecord(request.itemID, request.itemData);
    if (record && CountsFromWindowCorner()) {
        unreportedScroll_ = SystemItemRect({menu_, record->position}).top - request.rcItem.top;
    }
    Redraw();
}

Rect CSkinMenu::ItemRect(const MenuItem& item) const {
    const Rect rect = SystemItemRect(item);
    if (!CountsFromWindowCorner()) return rect;
    const Margins& border = item_.borderWidth;
    Rect shown = rect.Offset(-border.left, -border.top - unreportedScroll_);
    if (item.position == 0) shown.top += Overlap(border.top);
    shown.left = std::max(shown.left, 0L);
    shown.right = std::min(shown.right, GetClientRect().right);
    return shown;
}

LRESULT CSkinMenu::OnWindowPosChanging(const Message& message) {
    if (auto* position = message.Data<WINDOWPOS>()) {
        if (isMainMenu_ && !(position->flags & SWP_NOSIZE)) GrowByBorders(*position);
        if (!(position->flags & SWP_NOMOVE)) MoveBelowMenuBar(*position);
    }
    return CallOldProc(message);
}

// A later change that merely repeats the grown size must not grow it again.
void CSkinMenu::GrowByBorders(WINDOWPOS& position) {
    if (position.cx == grownSize_.cx && position.cy == grownSize_.cy) return;
    const Margins& border = item_.borderWidth;
    position.cx += border.left + border.right - 2 * GetSystemMetrics(SM_CXBORDER);
    position.cy += border.top + border.bottom - 2 * GetSystemMetrics(SM_CYBORDER);
    grownSize_ = {position.cx, position.cy};
}

void CSkinMenu::MoveBelowMenuBar(WINDOWPOS& position) const {
    const std::optional<POINT> wanted = GetMenuManager().GetMenuPosition(menu_);
    if (!wanted || !menu_) return;
    const SIZE size = position.flags & SWP_NOSIZE ? GetWindowRect().Size() : SIZE{position.cx, position.cy};
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromPoint(*wanted, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& screen = monitor.rcMonitor;
    position.x = std::max(screen.left, std::min(wanted->x, screen.right - size.cx));
    position.y = std::max(screen.top, std::min(wanted->y, screen.bottom - size.cy));
}

LRESULT CSkinMenu::OnNcCalcSize(const Message& message) const {
    auto* rects = message.Data<RECT>();  // NCCALCSIZE_PARAMS starts with three
    if (!rects) return 0;
    rects[0] = Rect{rects[0]}.Deflated(item_.borderWidth);
    if (message.wParam) rects[1] = rects[0];
    return 0;
}

LRESULT CSkinMenu::OnSize(const Message& message) {
    BuildBackground();
    UpdateRegion();
    return CallOldProc(message);
}

LRESULT CSkinMenu::OnNcPaint() const {
    DrawBorder(WindowDC{window_});
    return 1;
}

// Until the owner is known the system has to paint, because only its requests tell who the owner is.
LRESULT CSkinMenu::OnPaint(const Message& message) {
    LRESULT result = 0;
    if (owner_) {
        const PaintDC validated{window_};
    } else {
        result = CallOldProc(message);
    }
    Paint();
    return result;
}

LRESULT CSkinMenu::OnEraseBkgnd(HDC dc) {
    Paint(dc, {});
    const Rect client = GetClientRect();
    ExcludeClipRect(dc, client.right - kSystemArrowStrip, client.top, client.right, client.bottom);
    return 1;
}

// The picture that the system fades or slides in.
LRESULT CSkinMenu::OnPrint(const Message& message) {
    const LRESULT result = owner_ ? 0 : CallOldProc(message);
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    DrawBorder(dc);
    Paint(dc, {item_.borderWidth.left, item_.borderWidth.top});
    SetTimer(window_, kPrintTimer, kPrintTimerMs, nullptr);
    return result;
}

LRESULT CSkinMenu::OnSelectItem(const Message& message) {
    const int item = message.wParam > MAXWORD ? -1 : static_cast<int>(message.wParam);
    const LRESULT result = CallOldProc(message);
    if (std::exchange(selectedItem_, item) != item) Paint();
    return result;
}

LRESULT CSkinMenu::OnKeyDown(const Message& message) {
    const LRESULT result = CallOldProc(message);
    Paint();
    return result;
}

}  // namespace quilvo
