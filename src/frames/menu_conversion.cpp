#include "frames/menu_conversion.h"

#include <algorithm>
#include <vector>

#include "core/lists.h"
#include "core/singleton.h"

namespace quilvo {
namespace {

// Greater item data beside a bitmap is taken for a pointer that the application needs to draw the bitmap.
constexpr ULONG_PTR kLargestPlainData = 8096;

// Empty whenever no menu is skinned, so there is nothing to tear down.
constinit Singleton<CNodeList<MenuItemRecord>> theRecords;

MenuItemRecord* Find(UINT id, ULONG_PTR data) {
    return theRecords.Get().FindFirst(
        [=](const MenuItemRecord& record) { return record.id == id && record.data == data; });
}

MenuItemRecord* Find(const MenuItem& item) {
    MenuItemRecord* record = item.IsOwnerDrawn() ? Find(item.wID, item.dwItemData) : nullptr;
    return record && record->menu == item.menu ? record : nullptr;
}

void Forget(const MenuItemRecord& record) {
    theRecords.Get().RemoveFirst([&](const MenuItemRecord& other) { return &other == &record; });
}

// MFT_BITMAP can be read along with the type but not written; it follows from the bitmap.
bool Write(const MenuItem& item, UINT type, ULONG_PTR data, HBITMAP bitmap) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_DATA | (bitmap != item.hbmpItem ? MIIM_BITMAP : 0);
    info.fType = type & ~MFT_BITMAP;
    info.dwItemData = data;
    info.hbmpItem = bitmap;
    return SetMenuItemInfoW(item.menu, item.position, TRUE, &info);
}

bool IsConvertible(const MenuItem& item, MenuKind kind) {
    if (item.IsOwnerDrawn()) return false;
    if (kind == MenuKind::Popup) return !item.hbmpItem || item.dwItemData <= kLargestPlainData;
    // The MDI client knows its icon and buttons by these.
    return !item.hbmpItem || item.hbmpItem > HBMMENU_MBAR_MINIMIZE_D;
}

void Convert(const MenuItem& item, MenuKind kind) {
    // Separators and submenus often have neither id nor data, and so may those that the application draws.
    const bool isAnonymous = (item.wID == 0 || item.IsSeparator()) && item.dwItemData == 0;
    const bool needsStandIn = isAnonymous || Find(item.wID, item.dwItemData);
    const HBITMAP taken = kind == MenuKind::Popup ? item.hbmpItem : nullptr;

    MenuItemRecord& record = theRecords.Get().AddTailPos(
        {kind, item.menu, item.position, item.wID, item.dwItemData, item.dwItemData, taken});
    if (needsStandIn) record.data = reinterpret_cast<ULONG_PTR>(&record);
    if (!Write(item, item.fType | MFT_OWNERDRAW, record.data, taken ? nullptr : item.hbmpItem)) Forget(record);
}

// Data or a bitmap that the application has given the item meanwhile stays.
bool GiveBack(const MenuItem& item, const MenuItemRecord& record) {
    const ULONG_PTR data = item.dwItemData == record.data ? record.savedData : item.dwItemData;
    const HBITMAP bitmap = item.hbmpItem || !item.IsOwnerDrawn() ? item.hbmpItem : record.savedBitmap;
    return Write(item, item.fType & ~MFT_OWNERDRAW, data, bitmap);
}

// Finds the record's item after the application has changed its type, its id or its data, if it still exists.
// An item that the application has made owner-drawn for itself has lost its text.
void GiveBackAltered(const MenuItemRecord& record) {
    const auto hasStandIn = [&](const MenuItem& item) {
        return record.data != record.savedData && item.dwItemData == record.data;
    };
    const auto isRenumbered = [&](const MenuItem& item) {
        return IsDrawnByApplication(item) && (item.cch != 0 || item.IsSeparator()) &&
               (item.wID == record.id || (item.position == record.position && item.dwItemData == record.data));
    };
    const std::vector<MenuItem> items = ItemsOf(record.menu);
    auto found = std::ranges::find_if(items, hasStandIn);
    if (found == items.end()) found = std::ranges::find_if(items, isRenumbered);
    if (found != items.end()) GiveBack(*found, record);
}

// Afterwards each record of the menu belongs to an item that is as the conversion left it, and has its position.
void CatchUp(HMENU menu) {
    std::vector<const MenuItemRecord*> unclaimed;
    for (const MenuItemRecord& record : theRecords.Get()) {
        if (record.menu == menu) unclaimed.push_back(&record);
    }
    if (unclaimed.empty()) return;

    for (const MenuItem& item : ItemsOf(menu)) {
        MenuItemRecord* record = Find(item);
        if (record && std::erase(unclaimed, record)) record->position = item.position;
    }
    for (const MenuItemRecord* record : unclaimed) {
        GiveBackAltered(*record);
        Forget(*record);
    }
}

}  // namespace

void ConvertMenuItems(HMENU menu, MenuKind kind) {
    if (kind == MenuKind::Popup) {
        RestoreMenuItems(menu, MenuKind::Bar);
    } else {
        CatchUp(menu);
    }
    for (const MenuItem& item : ItemsOf(menu)) {
        if (IsConvertible(item, kind)) Convert(item, kind);
    }
}

void RestoreMenuItems(HMENU menu, MenuKind kind) {
    CatchUp(menu);
    for (const MenuItem& item : ItemsOf(menu)) {
        const MenuItemRecord* record = Find(item);
        if (record && record->kind == kind && GiveBack(item, *record)) Forget(*record);
    }
}

const MenuItemRecord* FindMenuItemRecord(UINT id, ULONG_PTR data) {
    return Find(id, data);
}

const MenuItemRecord* FindMenuItemRecord(const MenuItem& item) {
    return Find(item);
}

}  // namespace quilvo
