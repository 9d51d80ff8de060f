// Real mouse and keyboard input, and waiting for what it causes.
#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

namespace quilvo::test {

// Dispatches until the queue is empty.
void PumpMessages();

// Dispatches messages until the condition holds. False when it still does not after a generous while.
[[nodiscard]] bool WaitUntil(const std::function<bool()>& condition);

// These only queue their input. A press that starts a modal loop needs its release queued before anything is pumped.
// Points are in the window's client coordinates, or on the screen for a null window.
void QueueMouseMove(HWND window, POINT point);
void QueueMouseButton(DWORD eventFlags);
void QueueKey(BYTE key);

// These dispatch the input too.
void MoveMouse(HWND window, POINT point);
void MoveMouseAway();
void PressMouse();
// The first click of a double click, and the second press, held.
void DoublePressMouse();
void ReleaseMouse();
// Never taken for the second half of a double click.
void Click(HWND window, POINT point);
void Drag(HWND window, POINT from, POINT to);
void PressKey(BYTE key);
void TypeText(std::string_view text);

}  // namespace quilvo::test
