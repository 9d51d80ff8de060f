#include "support/input.h"

namespace quilvo::test {
namespace {

constexpr DWORD kPatienceMs = 15000;

void QueueStampedButton(DWORD eventFlags, DWORD time) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = eventFlags;
    input.mi.time = time;
    SendInput(1, &input, sizeof input);
}

// A press counts as a double click by its time stamp, so a fresh press is stamped well after the last one.
DWORD QueueFreshPress() {
    static DWORD lastPress = 0;
    const DWORD earliest = lastPress + 2 * GetDoubleClickTime();
    lastPress = GetTickCount() > earliest ? GetTickCount() : earliest;
    QueueStampedButton(MOUSEEVENTF_LEFTDOWN, lastPress);
    return lastPress;
}

}  // namespace

void PumpMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

bool WaitUntil(const std::function<bool()>& condition) {
    const DWORD start = GetTickCount();
    for (;;) {
        PumpMessages();
        if (condition()) return true;
        if (GetTickCount() - start > kPatienceMs) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

void QueueMouseMove(HWND window, POINT point) {
    if (window) ClientToScreen(window, &point);
    SetCursorPos(point.x, point.y);
    mouse_event(MOUSEEVENTF_MOVE, 0, 0, 0, 0);
}

void QueueMouseButton(DWORD eventFlags) {
    mouse_event(eventFlags, 0, 0, 0, 0);
}

void QueueKey(BYTE key) {
    const bool isNavigation = key >= VK_PRIOR && key <= VK_DELETE;
    const DWORD flags = isNavigation ? KEYEVENTF_EXTENDEDKEY : 0;
    keybd_event(key, 0, flags, 0);
    keybd_event(key, 0, flags | KEYEVENTF_KEYUP, 0);
}

void MoveMouse(HWND window, POINT point) {
    QueueMouseMove(window, point);
    PumpMessages();
}

void MoveMouseAway() {
    MoveMouse(nullptr, {GetSystemMetrics(SM_CXSCREEN) - 2, GetSystemMetrics(SM_CYSCREEN) - 2});
}

void PressMouse() {
    QueueFreshPress();
    PumpMessages();
}

void DoublePressMouse() {
    const DWORD first = QueueFreshPress();
    QueueStampedButton(MOUSEEVENTF_LEFTUP, first);
    QueueStampedButton(MOUSEEVENTF_LEFTDOWN, first + 1);
    PumpMessages();
}

void ReleaseMouse() {
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    PumpMessages();
}

void Click(HWND window, POINT point) {
    MoveMouse(window, point);
    QueueFreshPress();
    ReleaseMouse();
}

void Drag(HWND window, POINT from, POINT to) {
    MoveMouse(window, from);
    QueueFreshPress();
    QueueMouseMove(window, to);
    ReleaseMouse();
}

void PressKey(BYTE key) {
    QueueKey(key);
    PumpMessages();
}

void TypeText(std::string_view text) {
    for (const char character : text) {
        const SHORT scan = VkKeyScanA(character);
        const bool shifted = HIBYTE(scan) & 1;
        if (shifted) keybd_event(VK_SHIFT, 0, 0, 0);
        QueueKey(LOBYTE(scan));
        if (shifted) keybd_event(VK_SHIFT, 0, KEYEVENTF_KEYUP, 0);
        PumpMessages();
    }
}

}  // namespace quilvo::test
