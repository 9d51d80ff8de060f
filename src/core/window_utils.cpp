#include "core/window_utils.h"

#include <iterator>

namespace quilvo {

DWORD StyleOf(HWND window) {
    return GetWindowLongA(window, GWL_STYLE);
}

DWORD ExStyleOf(HWND window) {
    return GetWindowLongA(window, GWL_EXSTYLE);
}

std::string ClassNameOf(HWND window) {
    char name[257];  // the longest class name that Windows registers, and its terminator
    const int length = GetClassNameA(window, name, std::size(name));
    return {name, name + length};
}

Rect ClientRectOf(HWND window) {
    Rect rect;
    GetClientRect(window, &rect);
    return rect;
}

Rect WindowRectOf(HWND window) {
    Rect rect;
    GetWindowRect(window, &rect);
    return rect;
}

std::vector<HWND> ChildrenOf(HWND window) {
    std::vector<HWND> children;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        children.push_back(child);
    }
    return children;
}

std::wstring TextOf(HWND window) {
    std::wstring text(std::max(GetWindowTextLengthW(window), 0), L'\0');
    if (!text.empty()) text.resize(std::max(GetWindowTextW(window, text.data(), text.size() + 1), 0));
    return text;
}

std::wstring Widen(std::string_view text) {
    std::wstring wide(text.size(), L'\0');  // no code page makes more than one UTF-16 unit of a byte
    if (!text.empty()) wide.resize(MultiByteToWideChar(CP_ACP, 0, text.data(), text.size(), wide.data(), wide.size()));
    return wide;
}

Rect MapRect(HWND from, HWND to, Rect rect) {
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

POINT CursorPosIn(HWND window) {
    POINT point{};
    GetCursorPos(&point);
    if (window) ScreenToClient(window, &point);
    return point;
}

void NotifyFrameChanged(HWND window, UINT moreFlags) {
    SetWindowPos(window, nullptr, 0, 0, 0, 0,
                 SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED | moreFlags);
}

void AskForMouseLeave(HWND window) {
    TRACKMOUSEEVENT current{sizeof current, TME_QUERY, window, 0};
    TrackMouseEvent(&current);
    if (current.hwndTrack == window && (current.dwFlags & (TME_LEAVE | TME_NONCLIENT)) == TME_LEAVE) return;
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, window, 0};
    TrackMouseEvent(&request);
}

bool IsLocalWindow(HWND window) {
    return LocalWindowThread(window) != 0;
}

DWORD LocalWindowThread(HWND window) {
    DWORD process = 0;
    const DWORD thread = GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId() ? thread : 0;
}

void* GetLocalProp(HWND window, const char* name) {
    const DWORD error = GetLastError();  // the patched functions ask too, and their callers look at it afterwards
    void* value = GetPropA(window, name);
    SetLastError(error);
    return value && IsLocalWindow(window) ? value : nullptr;
}

}  // namespace quilvo
