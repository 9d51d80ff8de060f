#include "frames/menu_item.h"

#include <algorithm>

#include "core/gdi_utils.h"
#include "core/window_utils.h"
#include "engine/menu_manager.h"

namespace quilvo {
namespace {

UINT DrawStateOf(const MenuItem& item) {
    return (item.IsChecked() ? ODS_CHECKED : 0) | (item.IsHighlighted() ? ODS_SELECTED : 0) |
           (item.IsDisabled() ? ODS_GRAYED | ODS_DISABLED : 0) | (item.IsDefault() ? ODS_DEFAULT : 0);
}

int TextWidth(HDC dc, const std::wstring& text, HFONT font) {
    const Selected withFont{dc, font};
    SIZE extent{};
    GetTextExtentPointW(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent.cx;
}

}  // namespace

MenuItem::MenuItem(HMENU itsMenu, int itsPosition) : MENUITEMINFOW{}, menu(itsMenu), position(itsPosition) {
    cbSize = sizeof(MENUITEMINFOW);
    fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_CHECKMARKS | MIIM_DATA | MIIM_STRING | MIIM_BITMAP;
    GetMenuItemInfoW(menu, position, TRUE, this);
}

std::wstring MenuItem::Text() const {
    std::wstring text(cch, L'\0');
    if (cch != 0) GetMenuStringW(menu, position, text.data(), static_cast<int>(cch) + 1, MF_BYPOSITION);
    text.resize(lstrlenW(text.c_str()));
    return text;
}

Rect MenuItem::ScreenRect(HWND window) const {
    Rect rect;
    GetMenuItemRect(window, menu, position, &rect);
    return rect;
}

// The application gets a DC of the item's size, so that nothing it does there can reach the other items.
void MenuItem::DrawByApplication(HWND owner, HDC target, const Rect& rect) const {
    if (rect.IsEmpty()) return;
    const BitmapDC canvas{target, rect.Size()};
    Blit(canvas, rect.AtOrigin(), target, rect.TopLeft());
    SetTextColor(canvas, GetTextColor(target));
    SetBkColor(canvas, GetSysColor(COLOR_MENU));
    SetBkMode(canvas, TRANSPARENT);
    {
        const SavedDC state{canvas};
        SelectObject(canvas, GetMenuManager().MenuFont());
        DRAWITEMSTRUCT request{.CtlType = ODT_MENU,
                               .CtlID = 0,
                               .itemID = wID,
                               .itemAction = ODA_DRAWENTIRE,
                               .itemState = DrawStateOf(*this),
                               .hwndItem = reinterpret_cast<HWND>(menu),
                               .hDC = canvas,
                               .rcItem = rect.AtOrigin(),
                               .itemData = dwItemData};
        GetMenuManager().SetOwnerDrawDC(canvas);
        SendMessageW(owner, WM_DRAWITEM, 0, ToParam(&request));
        if (CSkinMenuManager* manager = FindMenuManager()) manager->SetOwnerDrawDC(nullptr);
    }
    Blit(target, rect, canvas, {});
}

std::vector<MenuItem> ItemsOf(HMENU menu) {
    std::vector<MenuItem> items;
    const int count = menu && IsMenu(menu) ? GetMenuItemCount(menu) : 0;
    items.reserve(std::max(count, 0));
    for (int position = 0; position < count; ++position) items.emplace_back(menu, position);
    return items;
}

int GetMenuItemTextWidth(HWND owner, const MenuItem& item, HFONT drawnWith) {
    const std::wstring text = item.Text();
    const auto ownersFont = reinterpret_cast<HFONT>(SendMessageW(owner, WM_GETFONT, 0, 0));
    const ClientDC dc{nullptr};
    return std::max(TextWidth(dc, text, ownersFont), TextWidth(dc, text, drawnWith));
}

SIZE SizeOfMenuBitmap(HBITMAP bitmap) {
    BITMAP description{};
    if (GetObjectType(bitmap) == OBJ_BITMAP) GetObjectW(bitmap, sizeof description, &description);
    return {description.bmWidth, description.bmHeight};
}

}  // namespace quilvo
