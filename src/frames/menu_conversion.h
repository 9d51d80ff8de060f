// Makes a menu's items owner-drawn, which is the only way to keep the system from drawing them, and turns them back.
//
// WM_MEASUREITEM names an item by nothing but its id and its data. An item keeps its data when that pair is enough to
// tell it from all others, as it nearly always is; otherwise the address of its record stands in for the data.
// Item data is only ever compared, so whatever the application does to its menus, no freed record is read.
#pragma once

#include <windows.h>

#include "frames/menu_item.h"

namespace quilvo {

enum class MenuKind { Bar, Popup };

struct MenuItemRecord {
    MenuKind kind;
    HMENU menu;
    int position;
    UINT id;
    ULONG_PTR data;  // what the item has while it is converted
    ULONG_PTR savedData;
    HBITMAP savedBitmap;  // of a popup's item; those of a bar keep theirs
};

// Catches up with whatever the application has added, changed or removed since the last call. A popup takes over the
// items of a bar, but not the other way round.
void ConvertMenuItems(HMENU menu, MenuKind kind);
// The menu may have been destroyed.
void RestoreMenuItems(HMENU menu, MenuKind kind);

// Null for an item that is not converted. A record lasts until its menu is next converted or restored.
const MenuItemRecord* FindMenuItemRecord(UINT id, ULONG_PTR data);
const MenuItemRecord* FindMenuItemRecord(const MenuItem& item);

inline bool IsDrawnByApplication(const MenuItem& item) {
    return item.IsOwnerDrawn() && !FindMenuItemRecord(item);
}

}  // namespace quilvo
