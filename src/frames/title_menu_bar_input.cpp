// How the menu bar follows the mouse, opens its popups and keeps step with the system's keyboard loop.
#include <algorithm>

#include "core/handles.h"
#include "engine/menu_manager.h"
#include "frames/menu_conversion.h"
#include "frames/menu_hook.h"
#include "frames/skin_frame.h"
#include "frames/title_menu_bar.h"

namespace quilvo {
namespace {

// An open popup has the mouse to itself but still dispatches timers, so these are how the bar sees the cursor.
constexpr UINT_PTR IDT_MENUBAR_TRACK = 0x6626;
constexpr UINT_PTR IDT_MENUBAR_OPEN = 0x6627;
constexpr UINT_PTR IDT_MENUBAR_HOVER = 0x6628;
constexpr UINT kTrackMs = 10;
constexpr UINT kHoverMs = 200;

MENUINFO StyleInfoOf(HMENU menu) {
    MENUINFO info{};
    info.cbSize = sizeof info;
    info.fMask = MIM_STYLE;
    GetMenuInfo(menu, &info);
    return info;
}

// Only the style of the menu that is tracked decides between WM_COMMAND and WM_MENUCOMMAND.
void TrackAsPartOfBar(HMENU popup, POINT at, HWND window, bool notifyByPosition) {
    const MENUINFO own = StyleInfoOf(popup);
    MENUINFO lent = own;
    lent.dwStyle |= MNS_NOTIFYBYPOS;
    if (notifyByPosition) SetMenuInfo(popup, &lent);
    TrackPopupMenu(popup, TPM_LEFTBUTTON, at.x, at.y, 0, window, nullptr);
    if (notifyByPosition) SetMenuInfo(popup, &own);
}

constexpr char kPopupMenuClass[] = "#32768";

BOOL CALLBACK FindPopupWindowOf(HWND window, LPARAM lParam) {
    auto& [menu, found] = *reinterpret_cast<std::pair<HMENU, HWND>*>(lParam);
    if (!IsWindowVisible(window) || ClassNameOf(window) != kPopupMenuClass) return TRUE;
    if (reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0)) != menu) return TRUE;
    found = window;
    return FALSE;
}

bool IsMenuShown(HMENU menu) {
    std::pair<HMENU, HWND> search{menu, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindPopupWindowOf, reinterpret_cast<LPARAM>(&search));
    return search.second != nullptr;
}

// The window for which this thread's menu loop runs. Some systems name the popup that has the mouse instead.
HWND MenuOwnerOfThread() {
    GUITHREADINFO thread{};
    thread.cbSize = sizeof thread;
    if (!GetGUIThreadInfo(GetCurrentThreadId(), &thread)) return nullptr;
    const HWND owner = thread.hwndMenuOwner;
    return owner && ClassNameOf(owner) == kPopupMenuClass ? GetWindow(owner, GW_OWNER) : owner;
}

struct Selection {
    HMENU menu;  // the innermost popup that is open
    std::optional<MenuItem> item;
};

Selection InnermostSelection(HMENU popup) {
    constexpr int kDeepest = 32;  // a menu can be made to hold itself
    Selection selection{popup, std::nullopt};
    for (int depth = 0; depth < kDeepest; ++depth) {
        const std::vector<MenuItem> items = ItemsOf(selection.menu);
        const auto hot = std::ranges::find_if(items, [](const MenuItem& item) { return item.IsHighlighted(); });
        selection.item = hot == items.end() ? std::nullopt : std::optional{*hot};
        if (!selection.item || !hot->hSubMenu || !IsMenuShown(hot->hSubMenu)) break;
        selection.menu = hot->hSubMenu;
    }
    return selection;
}

}  // namespace

void CTitleMenuBar::Detach() {
    for (const UINT_PTR timer : {IDT_MENUBAR_TRACK, IDT_MENUBAR_OPEN, IDT_MENUBAR_HOVER}) KillTimer(window_, timer);
    if (openPopup_ || inSystemLoop_) GetMenuManager().SetTracking(false);
    SetMenu(nullptr);
    bounds_ = {};
}

bool CTitleMenuBar::HitTest(POINT point) {
    if (!bounds_.Contains(point)) return false;
    if (!std::exchange(hoverTimerRunning_, true)) SetTimer(window_, IDT_MENUBAR_HOVER, kHoverMs, nullptr);
    return true;
}

std::optional<LRESULT> CTitleMenuBar::OnMessage(const Message& message) {
    const bool isOnBar = message.wParam == HT_TITLEMENUBAR;
    switch (message.id) {
    case WM_NCMOUSEMOVE:
        if (isOnBar) OnMouseMove(message.Point());
        break;
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONDBLCLK:
        if (!isOnBar) break;
        TrackMenuBarItem(message.Point());
        return 0;
    case WM_NCLBUTTONUP:
        if (!isOnBar) break;
        OnLButtonUp(message.Point());
        return 0;
    case WM_NCRBUTTONUP:
        if (isOnBar && tracking_) EndTracking();
        break;
    case WM_TIMER:
        OnTimer(message.wParam);
        if (!IsWindow(window_)) return 0;
        break;
    case WM_ENTERMENULOOP: OnEnterMenuLoop(message.wParam != 0); break;
    case WM_EXITMENULOOP: OnExitMenuLoop(); break;
    case WM_MENUSELECT: OnMenuSelect(message); break;
    case WM_MEASUREITEM: return OnMeasureItem(message) ? std::optional<LRESULT>{TRUE} : std::nullopt;
    case WM_DRAWITEM: return OnDrawItem(message) ? std::optional<LRESULT>{TRUE} : std::nullopt;
    default: break;
    }
    return std::nullopt;
}

Message CTitleMenuBar::AsFromSystemBar(Message message) const {
    if (!openPopup_ || reinterpret_cast<HMENU>(message.wParam) != openPopup_) return message;
    if (message.id == WM_INITMENU) {
        message.wParam = reinterpret_cast<WPARAM>(menu_);
    } else {
        message.lParam = MAKELPARAM(hotItem_, HIWORD(message.lParam));
    }
    return message;
}

void CTitleMenuBar::SetHot(int item, ControlState state) {
    if (item == kNoItem) state = ControlState::Normal;
    if (item == hotItem_ && state == hotState_) return;
    hotItem_ = item;
    hotState_ = state;
    frame_.RedrawNonClient();
}

void CTitleMenuBar::OnMouseMove(POINT onScreen) {
    const int item = MenuBarHitTest(onScreen);
    if (!tracking_ && item != hotItem_) SetHot(item, ControlState::Over);
}

void CTitleMenuBar::TrackMenuBarItem(POINT onScreen) {
    if (tracking_) EndTracking();
    const int item = MenuBarHitTest(onScreen);
    if (item == kNoItem || MenuItem{menu_, item}.IsDisabled()) return;
    SetHot(item, ControlState::Down);
    if (MenuItem{menu_, item}.hSubMenu) OpenHotItem();
}

void CTitleMenuBar::OnLButtonUp(POINT onScreen) {
    if (tracking_) EndTracking();
    const MenuItem item{menu_, MenuBarHitTest(onScreen)};
    SetHot(item.position, ControlState::Over);
    if (item.position == kNoItem || item.IsDisabled() || item.hSubMenu) return;
    if (NotifiesByPosition()) {
        SendMessageW(window_, WM_MENUCOMMAND, item.position, ToParam(item.menu));
    } else {
        SendMessageW(window_, WM_COMMAND, item.wID, 0);
    }
}

bool CTitleMenuBar::NotifiesByPosition() const {
    return StyleInfoOf(menu_).dwStyle & MNS_NOTIFYBYPOS;
}

void CTitleMenuBar::OnTimer(UINT_PTR timer) {
    if (timer == IDT_MENUBAR_TRACK) FollowCursor();
    if (timer == IDT_MENUBAR_HOVER) EndHoverIfLeft();
    if (timer == IDT_MENUBAR_OPEN && !openPopup_) {
        KillTimer(window_, IDT_MENUBAR_OPEN);
        SetHot(hotItem_, ControlState::Down);
        if (std::exchange(travelling_, false)) OpenHotItem();
    }
}

void CTitleMenuBar::FollowCursor() {
    const POINT cursor = CursorPosIn(nullptr);
    // The mouse may still rest on the item that a key has left.
    if (keyTravelCursor_ && keyTravelCursor_->x == cursor.x && keyTravelCursor_->y == cursor.y) return;
    keyTravelCursor_.reset();
    const int item = MenuBarHitTest(cursor);
    if (!tracking_ || item == kNoItem || item == hotItem_ || !IsMenuItemBefore(hotItem_, item)) return;
    // A popup that has been pushed up over the bar keeps the mouse.
    if (WindowFromPoint(cursor) != window_) return;
    TravelTo(item);
}

// The next popup cannot open until the loop of this one has ended, which is why it takes a second timer.
void CTitleMenuBar::TravelTo(int item) {
    KillTimer(window_, IDT_MENUBAR_TRACK);
    travelling_ = true;
    SetHot(item, ControlState::Down);
    SetTimer(window_, IDT_MENUBAR_OPEN, kTrackMs, nullptr);
    SendMessageW(window_, WM_CANCELMODE, 0, 0);
}

// TrackPopupMenu knows of no bar, so the arrow keys that would lead out of the popup to the next item of the system's
// own bar lead nowhere. They are taken here.
LRESULT CALLBACK CTitleMenuBar::FilterMenuKeys(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_MENU && message->message == WM_KEYDOWN) {
        const auto frame = SkinOf<CSkinFrame>(MenuOwnerOfThread());
        if (frame && frame->MenuBar().OnMenuKey(message->wParam)) return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

// Right leaves the popup unless it opens a submenu, and Left unless it closes one.
bool CTitleMenuBar::OnMenuKey(WPARAM key) {
    if ((key != VK_LEFT && key != VK_RIGHT) || !openPopup_) return false;
    const int step = key == VK_RIGHT ? 1 : -1;
    if (travelling_) {  // a key that follows quickly moves on from where the last one was going
        const int item = NextItemWithPopup(step);
        if (item != kNoItem) SetHot(item, ControlState::Down);
        return true;
    }
    const Selection selection = InnermostSelection(openPopup_);
    const bool opensSubmenu = selection.item && selection.item->hSubMenu && !selection.item->IsDisabled();
    if ((key == VK_RIGHT && opensSubmenu) || (key == VK_LEFT && selection.menu != openPopup_)) return false;

    const int item = NextItemWithPopup(step);
    if (item == kNoItem || item == hotItem_) return false;
    keyTravelCursor_ = CursorPosIn(nullptr);
    openedByKey_ = true;
    TravelTo(item);
    return true;
}

// Keys pass over the items that would open nothing: once a popup has closed, no menu loop is left to take them.
int CTitleMenuBar::NextItemWithPopup(int step) const {
    const int count = GetMenuItemCount(menu_);
    for (int i = 1; count > 0 && i < count; ++i) {
        const MenuItem item{menu_, ((hotItem_ + step * i) % count + count) % count};
        if (item.hSubMenu && !item.IsDisabled()) return item.position;
    }
    return kNoItem;
}

// The way down into a popup leads across the lower rows, to the right of its item.
bool CTitleMenuBar::IsMenuItemBefore(int a, int b) const {
    const Rect first = MenuItem{menu_, a}.ScreenRect(window_);
    const Rect second = MenuItem{menu_, b}.ScreenRect(window_);
    return first.bottom >= second.bottom || (second.left < first.left && second.right < first.left);
}

// The cursor may be resting on an item that has no popup, and tracking would then never end.
void CTitleMenuBar::EndHoverIfLeft() {
    if (openPopup_ || inSystemLoop_ || travelling_ || MenuBarHitTest(CursorPosIn(nullptr)) != kNoItem) return;
    KillTimer(window_, IDT_MENUBAR_HOVER);
    hoverTimerRunning_ = false;
    EndTracking();
}

// Tracking goes on over an item that opens nothing, so that the next one's popup does open.
// A key leads straight on to the next popup: in the pause that the timer leaves, the keys that follow would go to the
// focused control.
void CTitleMenuBar::OpenHotItem() {
    while (ShowHotItemPopup() && openedByKey_) {
        KillTimer(window_, IDT_MENUBAR_OPEN);
        travelling_ = false;
        SetHot(hotItem_, ControlState::Down);
    }
}

// True when the popup was closed to travel to another item.
bool CTitleMenuBar::ShowHotItemPopup() {
    const std::vector<PlacedItem> items = PlacedItems();
    if (hotItem_ == kNoItem || hotItem_ >= std::ssize(items) || !frame_.IsAttached()) {
        EndTracking();
        return false;
    }
    const PlacedItem& item = items[hotItem_];
    tracking_ = true;
    SetTimer(window_, IDT_MENUBAR_TRACK, kTrackMs, nullptr);
    if (!item.hSubMenu || item.IsDisabled()) return false;

    openPopup_ = item.hSubMenu;
    GetMenuManager().SetTracking(true);
    {
        const WindowsHook keys{SetWindowsHookExW(WH_MSGFILTER, FilterMenuKeys, nullptr, GetCurrentThreadId())};
        // The menu loop takes the key from the queue, as it would take the user's.
        if (std::exchange(openedByKey_, false) && GetMenuItemCount(item.hSubMenu) > 0) {
            PostMessageW(window_, WM_KEYDOWN, VK_DOWN, 0);
        }
        TrackAsPartOfBar(item.hSubMenu, GetMenuPopupPos(item), window_, NotifiesByPosition());
    }
    openPopup_ = nullptr;
    if (!frame_.IsAttached()) return false;

    GetMenuManager().SetTracking(false);
    if (travelling_) return true;
    DropClosingPress(item.position);
    EndTracking();
    return false;
}

// A press outside a popup closes it and stays in the queue. On the popup's own item it would open it again.
void CTitleMenuBar::DropClosingPress(int item) const {
    for (const UINT id : {WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK}) {
        MSG press;
        if (!PeekMessageW(&press, window_, id, id, PM_NOREMOVE) || press.message != id) continue;
        if (MenuBarHitTest(Message{id, 0, press.lParam}.Point()) == item)
            PeekMessageW(&press, window_, id, id, PM_REMOVE);
    }
}

void CTitleMenuBar::EndTracking() {
    tracking_ = travelling_ = openedByKey_ = false;
    keyTravelCursor_.reset();
    KillTimer(window_, IDT_MENUBAR_TRACK);
    SetHot(MenuBarHitTest(CursorPosIn(nullptr)), ControlState::Over);
}

void CTitleMenuBar::OnEnterMenuLoop(bool isPopupLoop) {
    SetMenu(menu_);
    StoreMenuPopupPositions();
    if (isPopupLoop) return;
    inSystemLoop_ = true;
    GetMenuManager().SetTracking(true);
}

void CTitleMenuBar::OnExitMenuLoop() {
    if (!std::exchange(inSystemLoop_, false)) return;
    GetMenuManager().SetTracking(false);
    EndTracking();
}

// The system draws the MDI icon and buttons itself, where its own bar would be, when the selection reaches or leaves
// them. The whole frame is therefore painted again.
void CTitleMenuBar::OnMenuSelect(const Message& message) {
    if (!inSystemLoop_ || !menu_) return;
    hotItem_ = kNoItem;
    for (const MenuItem& item : ItemsOf(menu_)) {
        if (item.IsHighlighted()) hotItem_ = item.position;
    }
    hotState_ = ControlState::Down;
    if (message.Data<HMENU__>() == menu_ || message.lParam == 0) frame_.RepaintNonClient();
}

bool CTitleMenuBar::OnMeasureItem(const Message& message) const {
    MEASUREITEMSTRUCT* request = MenuMeasureRequest(message);
    const MenuItemRecord* record = request ? FindMenuItemRecord(request->itemID, request->itemData) : nullptr;
    if (!record) return false;
    const MenuItem item{record->menu, record->position};
    request->itemWidth =
        GetMenuItemTextWidth(window_, item, GetMenuManager().MenuFont()) + SizeOfMenuBitmap(item.hbmpItem).cx;
    return true;
}

// Whoever's the item is, the system would have it drawn in the wrong place.
bool CTitleMenuBar::OnDrawItem(const Message& message) {
    const DRAWITEMSTRUCT* request = MenuDrawRequest(message);
    if (!request || !menu_ || reinterpret_cast<HMENU>(request->hwndItem) != menu_) return false;
    if (request->hDC == GetMenuManager().OwnerDrawDC()) return false;

    SuppressMenuDrawing(*request);
    if (const MenuItemRecord* record = FindMenuItemRecord(request->itemID, request->itemData)) {
        if (request->itemState & ODS_SELECTED) {
            SetHot(record->position, ControlState::Down);
        } else if (record->position == hotItem_ && !tracking_) {
            SetHot(kNoItem, ControlState::Normal);
        }
    }
    return true;
}

}  // namespace quilvo
