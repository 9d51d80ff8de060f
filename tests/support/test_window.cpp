#include "support/test_window.h"

#include <doctest/doctest.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <span>

#include "support/input.h"

namespace quilvo::test {

TestWindow::TestWindow(DWORD style, DWORD exStyle, HMENU menu) {
    WNDCLASSW windowClass{};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = WndProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    windowClass.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    windowClass.lpszClassName = L"TestWindow";
    RegisterClassW(&windowClass);

    MoveMouseAway();
    CreateWindowExW(exStyle, windowClass.lpszClassName, L"Test", style, 100, 100, 500, 400, nullptr, menu,
                    windowClass.hInstance, this);
    ShowWindow(window_, SW_SHOW);
    SetForegroundWindow(window_);
    PumpMessages();
}

TestWindow::~TestWindow() {
    onMessage = nullptr;
    if (IsWindow(window_)) DestroyWindow(window_);
}

HWND TestWindow::AddChild(const char* className, DWORD style, const Rect& rect, int id, const char* text,
                          DWORD exStyle) const {
    return CreateWindowExA(exStyle | WS_EX_NOPARENTNOTIFY, className, text, style | WS_CHILD | WS_VISIBLE, rect.left,
                           rect.top, rect.Width(), rect.Height(), window_, reinterpret_cast<HMENU>(id),
                           GetModuleHandleW(nullptr), nullptr);
}

std::vector<Message> TestWindow::Received(UINT id) const {
    std::vector<Message> messages;
    std::ranges::copy_if(received_, std::back_inserter(messages), [id](const Message& one) { return one.id == id; });
    return messages;
}

int TestWindow::Notifications(int controlId, UINT code) const {
    return std::ranges::count(notifications_, std::pair{controlId, code});
}

// The memory goes too, so that a test that counts the heap's bytes sees only the library's.
void TestWindow::ForgetMessages() {
    received_.clear();
    received_.shrink_to_fit();
    notifications_.clear();
    notifications_.shrink_to_fit();
}

void TestWindow::Log(const Message& message) {
    received_.push_back(message);
    if (message.id == WM_COMMAND) notifications_.emplace_back(LOWORD(message.wParam), HIWORD(message.wParam));
    // Some notifications are byte-packed, so the header may lie at any address.
    if (message.id == WM_NOTIFY) {
        NMHDR header{};
        std::memcpy(&header, reinterpret_cast<const void*>(message.lParam), sizeof header);
        notifications_.emplace_back(header.idFrom, header.code);
    }
}

LRESULT CALLBACK TestWindow::WndProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const Message message{id, wParam, lParam};
    if (id == WM_NCCREATE) {
        auto* created = static_cast<TestWindow*>(message.Data<CREATESTRUCTW>()->lpCreateParams);
        created->window_ = window;
        SetWindowLongW(window, GWL_USERDATA, ToParam(created));
    }
    if (auto* self = reinterpret_cast<TestWindow*>(GetWindowLongW(window, GWL_USERDATA))) {
        self->Log(message);
        if (const auto result = self->onMessage ? self->onMessage(message) : std::nullopt) return *result;
    }
    return DefWindowProcW(window, id, wParam, lParam);
}

bool IsSkinned(HWND window) {
    return GetPropA(window, "QUILVO_PROC") != nullptr;
}

// GetGuiResources answers 0 under Wine, so every handle value is tried.
int CountGdiObjects() {
    int count = 0;
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle) {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0) ++count;
    }
    return count;
}

size_t HeapInUse() {
    size_t total = 0;
    HANDLE heaps[32];
    for (const HANDLE heap : std::span{heaps, GetProcessHeaps(std::size(heaps), heaps)}) {
        // A checking heap holds the last blocks freed back as if they were in use; these push them out.
        for (int block = 0; block < 2048; ++block) HeapFree(heap, 0, HeapAlloc(heap, 0, 1));
        CHECK(HeapValidate(heap, 0, nullptr));
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        }
    }
    return total;
}

}  // namespace quilvo::test
