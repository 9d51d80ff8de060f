// The questions that skins keep asking about a window, answered with values instead of out-parameters.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/rect.h"

namespace quilvo {

// The character set of a message's texts. A window procedure knows it from the procedure that user32 called; a
// message that the library makes up itself speaks whatever the procedure that it is handed to speaks.
enum class TextSet : BYTE { Any, Ansi, Unicode };

// A window message's arguments.
struct Message {
    UINT id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    TextSet text = TextSet::Any;

    // The signed coordinates that a mouse message packs into lParam.
    POINT Point() const { return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}; }

    // The structure that lParam points to; may be null.
    template <class T>
    T* Data() const {
        return reinterpret_cast<T*>(lParam);
    }
};

// Passes a pointer or a handle as a message argument.
inline LPARAM ToParam(const void* pointer) {
    return reinterpret_cast<LPARAM>(pointer);
}

DWORD StyleOf(HWND window);
DWORD ExStyleOf(HWND window);
std::string ClassNameOf(HWND window);
Rect ClientRectOf(HWND window);
Rect WindowRectOf(HWND window);

// A window's direct children, from the top of the z-order down.
std::vector<HWND> ChildrenOf(HWND window);

// A window's text. Captions are read and drawn as UTF-16, which loses nothing for ANSI and Unicode windows alike.
std::wstring TextOf(HWND window);

// Converts text of the active code page.
std::wstring Widen(std::string_view text);

// Converts a rectangle between two windows' client coordinates; a null window is the screen.
Rect MapRect(HWND from, HWND to, Rect rect);

// The mouse cursor in a window's client coordinates; a null window is the screen.
POINT CursorPosIn(HWND window);

// Makes the system measure and repaint the non-client area, leaving position, order and activation alone.
void NotifyFrameChanged(HWND window, UINT moreFlags = 0);

// Asks for WM_MOUSELEAVE from the client area, unless that request stands already. A control that takes the capture
// may have ended an earlier one.
void AskForMouseLeave(HWND window);

// True for a living window of this process.
bool IsLocalWindow(HWND window);
// The thread that owns a living window of this process; 0 for any other window.
DWORD LocalWindowThread(HWND window);

// A window property that holds a pointer. Properties are visible across processes, and another process's
// pointer means nothing here, so such a window counts as not having it.
void* GetLocalProp(HWND window, const char* name);

}  // namespace quilvo
