// Building menus, finding their popups, and driving them with real input while the system's menu loop has the thread.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/picture.h"

namespace quilvo::test {

// A null text makes a separator.
struct MenuEntry {
    const wchar_t* text = nullptr;
    UINT id = 0;
    UINT state = 0;
    UINT type = 0;
    HMENU subMenu = nullptr;
    ULONG_PTR data = 0;
    HBITMAP bitmap = nullptr;
};

HMENU MakePopupMenu(std::initializer_list<MenuEntry> entries);
HMENU MakeMenuBar(std::initializer_list<MenuEntry> entries);

MENUITEMINFOW ItemInfo(HMENU menu, int position);
// The type, id, data, bitmap and text of every item, for comparing a menu with what it was.
std::string DescribeMenu(HMENU menu);

// The window that shows a popup menu; null while the menu is closed.
HWND PopupWindowOf(HMENU menu);
// What a whole window shows right now. Unlike Picture::OfWindow it dispatches nothing.
Picture Snapshot(HWND window);

// Runs a script side by side with the thread's message loops, the modal ones included. `start`, such as a call of
// TrackPopupMenu, runs outside the script. Any menu that is still open at the end is closed.
// A script may queue input and Await, but must not dispatch messages, enter a modal loop or use REQUIRE.
void RunMenuScript(const std::function<void()>& script, const std::function<void()>& start = nullptr);
// Within a script: lets the message loop run until the condition holds. False after a generous while.
[[nodiscard]] bool Await(const std::function<bool()>& condition);

// In screen coordinates.
void QueueClick(POINT point);
void QueueAltKey(BYTE key);

}  // namespace quilvo::test
