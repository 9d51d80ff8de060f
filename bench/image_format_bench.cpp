// What PNG images cost a repaint against BMP ones: a frame full of controls that draw images is repainted with the
// sample skin, and with a copy of it whose PNG images are BMP files with the colour key where they were transparent.
#include <windows.h>

#include <commctrl.h>
#include <quilvo.h>

#include <cstdio>

#include "bench.h"

namespace bench {
namespace {

constexpr int kRepaints = 10;
constexpr double kGoal = 1.5;

HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, const RECT& place) {
    return CreateWindowExW(0, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// Caption buttons, push buttons, check boxes, radio buttons, a trackbar, a progress bar, arrows and tabs.
void AddControls(HWND frame) {
    for (int row = 0; row < 3; ++row) {
        const int top = 10 + 34 * row;
        Child(frame, L"Button", L"Button", BS_PUSHBUTTON, {10, top, 110, top + 28});
        Child(frame, L"Button", L"Check box", BS_AUTOCHECKBOX, {120, top, 240, top + 24});
        Child(frame, L"Button", L"Radio button", BS_AUTORADIOBUTTON, {250, top, 370, top + 24});
    }
    const HWND slider = Child(frame, TRACKBAR_CLASSW, L"", TBS_HORZ, {10, 120, 250, 150});
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
    SendMessageW(slider, TBM_SETPOS, TRUE, 40);
    const HWND progress = Child(frame, PROGRESS_CLASSW, L"", 0, {10, 160, 250, 180});
    SendMessageW(progress, PBM_SETPOS, 60, 0);
    Child(frame, UPDOWN_CLASSW, L"", 0, {260, 120, 280, 160});
    const HWND tabs = Child(frame, WC_TABCONTROLW, L"", 0, {10, 190, 400, 400});
    for (int i = 0; i < 4; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<wchar_t*>(L"Page");
        TabCtrl_InsertItem(tabs, i, &item);
    }
}

// The whole frame, caption and children, with one copy of the sample skin, which is gone again afterwards.
double RepaintTimeWith(const char* folder) {
    if (!Quilvo_LoadSkinResourceFromFolder(folder) || !Quilvo_EnableHookSkin(TRUE)) return 0;
    const HWND frame = CreateFrame();
    AddControls(frame);
    PumpMessages();
    const bool skinned = IsSkinned(frame);
    const double time = !skinned ? 0 : BestTime([frame] {
        for (int i = 0; i < kRepaints; ++i) {
            RedrawWindow(frame, nullptr, nullptr,
                         RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
        }
    });
    DestroyWindow(frame);
    UnstallQuilvo();
    return time;
}

}  // namespace
}  // namespace bench

using namespace bench;

// The sample skin and its copy lie beside the program.
int main() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&classes);
    const double bitmaps = RepaintTimeWith("skin_bmp");
    const double images = RepaintTimeWith("skin");
    if (!bitmaps || !images) {
        std::fprintf(stderr, "The sample skin or its copy beside the program did not load.\n");
        return 1;
    }
    Report("images: repaint of a frame of controls, PNG against BMP", images / bitmaps, kGoal);
    return 0;
}
