// MenuItem is one item of a menu as the system has it at this moment.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "core/rect.h"

namespace quilvo {

struct MenuItem : MENUITEMINFOW {
    // An item that does not exist reads as a plain one without text.
    MenuItem(HMENU itsMenu, int itsPosition);

    bool IsOwnerDrawn() const { return fType & MFT_OWNERDRAW; }
    bool IsSeparator() const { return fType & MFT_SEPARATOR; }
    bool IsDisabled() const { return fState & MFS_DISABLED; }
    bool IsChecked() const { return fState & MFS_CHECKED; }
    bool IsHighlighted() const { return fState & MFS_HILITE; }
    bool IsDefault() const { return fState & MFS_DEFAULT; }

    std::wstring Text() const;
    // Where the system has put it. The window is the one whose bar the menu is, or null for a popup.
    Rect ScreenRect(HWND window) const;

    // Has the application draw an item of its own over what the target shows in that rectangle. The application may
    // do anything meanwhile, so the caller must check that it is still attached.
    void DrawByApplication(HWND owner, HDC target, const Rect& rect) const;

    HMENU menu;
    int position;
};

// Empty for a null or destroyed menu.
std::vector<MenuItem> ItemsOf(HMENU menu);

// The width of an item's text in the owner window's font, or in the font that it is drawn with if that is more.
int GetMenuItemTextWidth(HWND owner, const MenuItem& item, HFONT drawnWith);

// Nothing for the HBMMENU_ values, which are no bitmaps.
SIZE SizeOfMenuBitmap(HBITMAP bitmap);

}  // namespace quilvo
