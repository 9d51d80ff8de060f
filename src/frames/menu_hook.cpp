#include "frames/menu_hook.h"

#include <algorithm>

#include "core/memory_access.h"
#include "engine/menu_manager.h"
#include "engine/skin_engine.h"
#include "engine/subclass.h"
#include "frames/skin_menu.h"

namespace quilvo {
namespace {

// On a menu's owner, for the length of one message: the procedure that MenuOwnerDispatch has replaced.
constexpr char QUILVO_INSTALL[] = "QUILVO_INSTALL";
constexpr char kPopupClass[] = "#32768";
constexpr UINT kApplicationItemPadding = 15;

LRESULT CallOwner(HWND owner, const Message& message) {
    return Subclass{owner}.CallPrevious(message);
}

// A bar's items go on to the owner's frame skin, which answers for them with or without this hook.
LRESULT MenuOwnerMeasureItem(HWND owner, const Message& message, MEASUREITEMSTRUCT& request) {
    const MenuItemRecord* record = FindMenuItemRecord(request.itemID, request.itemData);
    if (const auto popup = record ? CSkinMenu::FindMenuSkinByMenu(record->menu) : nullptr) {
        popup->MeasureItem(owner, *record, request);
        return TRUE;
    }
    const UINT padding = record ? 0 : kApplicationItemPadding;
    const LRESULT result = CallOwner(owner, message);
    request.itemWidth += padding;
    return result;
}

LRESULT MenuOwnerDrawItem(HWND owner, const Message& message, DRAWITEMSTRUCT& request) {
    const auto popup = CSkinMenu::FindMenuSkinByMenu(reinterpret_cast<HMENU>(request.hwndItem));
    if (!popup || request.hDC == GetMenuManager().OwnerDrawDC()) return CallOwner(owner, message);

    popup->OnSystemDrawItem(owner, request);
    SuppressMenuDrawing(request);
    if (FindMenuItemRecord(request.itemID, request.itemData)) return TRUE;

    // The application hears of the request, but its picture is taken when the popup paints.
    const CreatedDC discarded{CreateCompatibleDC(nullptr)};
    const HDC menuDC = std::exchange(request.hDC, discarded);
    const LRESULT result = CallOwner(owner, message);
    request.hDC = menuDC;
    return result;
}

// Where a popup's window is created before the application is told to prepare the menu, the items are converted
// already. The application gets them as it left them, and whatever it makes of them is converted afterwards.
LRESULT MenuOwnerPrepare(HWND owner, const Message& message) {
    auto unshown = CSkinMenu::All();
    std::erase_if(unshown, [](const auto& popup) { return popup->IsVisible(); });
    for (const auto& popup : unshown) popup->RestoreMenuItems();
    const LRESULT result = CallOwner(owner, message);
    for (const auto& popup : unshown) popup->ConvertMenuItems();
    return result;
}

bool IsPreparation(UINT id) {
    return id == WM_ENTERMENULOOP || id == WM_INITMENU || id == WM_INITMENUPOPUP;
}

LRESULT MenuOwnerDispatch(HWND owner, const Message& message) {
    const auto previous = reinterpret_cast<LONG>(RemovePropA(owner, QUILVO_INSTALL));
    if (!previous) return CallClassProc(owner, message);
    ExchangeProcedure(owner, previous);

    if (auto* request = MenuMeasureRequest(message)) return MenuOwnerMeasureItem(owner, message, *request);
    if (auto* request = MenuDrawRequest(message)) return MenuOwnerDrawItem(owner, message, *request);
    return IsPreparation(message.id) ? MenuOwnerPrepare(owner, message) : CallOwner(owner, message);
}

// A hook can watch a message but not answer it, so the window is subclassed for the one message that is on its way.
void InterceptMessage(HWND owner) {
    if (GetPropA(owner, QUILVO_INSTALL)) return;
    const LONG previous = ExchangeProcedure(owner, kWindowProcedure<&MenuOwnerDispatch>);
    if (previous && !SetPropA(owner, QUILVO_INSTALL, reinterpret_cast<HANDLE>(previous))) {
        ExchangeProcedure(owner, previous);
    }
}

void WatchMessage(HWND window, const Message& message) {
    switch (message.id) {
    case WM_NCCREATE:
    case MN_SIZEWINDOW:
        if (ClassNameOf(window) == kPopupClass) CSkinMenu::AttachMenu(window);
        break;
    case WM_MENUSELECT:  // the system draws an item that is not owner-drawn without a word to anybody else
        for (const auto& popup : CSkinMenu::All()) popup->Redraw();
        break;
    case WM_UNINITMENUPOPUP:  // where an application frees its item data, possibly before the window is gone
        if (const auto popup = CSkinMenu::FindMenuSkinByMenu(reinterpret_cast<HMENU>(message.wParam))) {
            popup->RestoreMenuItems();
        }
        break;
    default:
        if (IsPreparation(message.id) || MenuMeasureRequest(message) || MenuDrawRequest(message)) {
            InterceptMessage(window);
        }
    }
}

// The other hooks go first: a message that one of them sent to the window would use up the subclass.
LRESULT CALLBACK MenuHookProc(int code, WPARAM wParam, LPARAM lParam) {
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    if (code == HC_ACTION && FindMenuManager()) {
        const auto& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        WatchMessage(sent.hwnd, {sent.message, sent.wParam, sent.lParam});
    }
    return result;
}

}  // namespace

bool EnableMenuSkin(bool enable) {
    if (!enable) {
        for (const auto& popup : CSkinMenu::All()) GetSkinEngine().UnsubclassWindow(popup->Window());
    }
    return GetMenuManager().EnableSkin(enable, MenuHookProc);
}

// The hook sees these for every window of the thread, whoever sent them. A menu's come with wParam 0, and both
// requests are written to.
MEASUREITEMSTRUCT* MenuMeasureRequest(const Message& message) {
    const bool isMenu = message.id == WM_MEASUREITEM && message.wParam == 0;
    auto* request = isMenu ? WritableAt<MEASUREITEMSTRUCT>(message.lParam) : nullptr;
    return request && request->CtlType == ODT_MENU && request->CtlID == 0 ? request : nullptr;
}

DRAWITEMSTRUCT* MenuDrawRequest(const Message& message) {
    const bool isMenu = message.id == WM_DRAWITEM && message.wParam == 0;
    auto* request = isMenu ? WritableAt<DRAWITEMSTRUCT>(message.lParam) : nullptr;
    return request && request->CtlType == ODT_MENU ? request : nullptr;
}

// The system adds a submenu's arrow even to an owner-drawn item, after the owner has answered.
void SuppressMenuDrawing(const DRAWITEMSTRUCT& request) {
    const RECT& item = request.rcItem;
    ExcludeClipRect(request.hDC, item.left, item.top, item.right, item.bottom);
}

}  // namespace quilvo
