// AllControls is an application's busiest window: a menu bar, scroll bars of its own, and a child of every kind that
// the library skins, each given something to show. Tests make it, use it as a person would, and throw it away.
#pragma once

#include <windows.h>

#include <vector>

#include "core/handles.h"
#include "support/test_window.h"

namespace quilvo::test {

// Unskinned, the window calls nothing of the library.
enum class Skinning { None, ByHook, ByInit };

class AllControls : Pinned {
public:
    // By the hook, which must be on, the window is skinned as it is made; by Quilvo_Init once it is filled.
    explicit AllControls(Skinning how);
    ~AllControls();

    operator HWND() const { return window_; }
    const std::vector<HWND>& Children() const { return children_; }

    // Paints the whole window, its frame and every child, now.
    void Paint() const;
    // Moves the mouse over every child and the caption.
    void Hover() const;
    // Clicks the buttons, types into the edit, opens and closes the drop list and a popup menu. False when the list or
    // the menu did not open and close.
    [[nodiscard]] bool Use() const;
    void Resize(int width, int height) const;

private:
    HWND Add(const char* className, DWORD style, const Rect& place, const char* text = "", HWND parent = nullptr);

    Bitmap scrollSheet_;  // the pane's scroll bars draw from it until the window goes
    TestWindow window_;
    std::vector<HWND> children_;
    HWND edit_ = nullptr;
    HWND dropList_ = nullptr;
};

// What the process holds: its live GDI objects and the bytes in use on its heaps.
struct Footprint {
    int gdiObjects = 0;
    size_t heapBytes = 0;
};

Footprint TakeFootprint();

// Makes the window, paints it, moves the mouse over it, uses it and destroys it.
void RunRound(Skinning how);

// Some of the system's own controls keep a GDI object for good when they are destroyed. This is what a round costs
// without the library.
int SystemGdiCostPerRound();

// Loads the sample skin beside the program, and shuts the library down when it goes.
class SampleSkin : Pinned {
public:
    SampleSkin();
    ~SampleSkin();
};

}  // namespace quilvo::test
