// TestWindow is a visible, active top-level window that stands in for an application and logs what it is told.
#pragma once

#include <windows.h>

#include <functional>
#include <optional>
#include <vector>

#include "core/handles.h"
#include "core/window_utils.h"

namespace quilvo::test {

class TestWindow : Pinned {
public:
    explicit TestWindow(DWORD style = WS_OVERLAPPEDWINDOW, DWORD exStyle = 0, HMENU menu = nullptr);
    ~TestWindow();

    operator HWND() const { return window_; }

    // A visible child, as a dialog would create it.
    HWND AddChild(const char* className, DWORD style, const Rect& rect, int id, const char* text = "",
                  DWORD exStyle = 0) const;

    // The messages of that kind which reached the window's own procedure.
    std::vector<Message> Received(UINT id) const;
    // How often a control sent that WM_COMMAND or WM_NOTIFY code.
    int Notifications(int controlId, UINT code) const;
    void ForgetMessages();

    // Sees every message first; a result keeps it from DefWindowProc.
    std::function<std::optional<LRESULT>(const Message&)> onMessage;

private:
    static LRESULT CALLBACK WndProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam);
    void Log(const Message& message);

    HWND window_ = nullptr;
    std::vector<Message> received_;
    std::vector<std::pair<int, UINT>> notifications_;
};

bool IsSkinned(HWND window);

// The live GDI objects of the process.
int CountGdiObjects();

// The bytes allocated on all the heaps of the process. Fails the test when a heap is damaged.
size_t HeapInUse();

}  // namespace quilvo::test
