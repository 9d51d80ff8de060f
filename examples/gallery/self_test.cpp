// --self-test: paints every page and the About dialog, and checks that they wear the skin.
#include <cstdio>

#include "gallery.h"

namespace gallery {
namespace {

// "surface" in skin.xml.
constexpr COLORREF kSkinBackground = RGB(247, 248, 251);

bool Check(bool condition, const wchar_t* subject, const char* complaint) {
    if (!condition) std::fprintf(stderr, "%ls: %s\n", subject, complaint);
    return condition;
}

void Paint(HWND window) {
    MSG message;
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE | PM_QS_POSTMESSAGE)) DispatchMessage(&message);
    RedrawWindow(GetAncestor(window, GA_ROOT), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

COLORREF BackgroundOf(HWND window) {
    const HDC dc = GetDC(window);
    const COLORREF color = GetPixel(dc, 2, 2);
    ReleaseDC(window, dc);
    return color;
}

bool CheckDialog(HWND dialog, const wchar_t* name, bool skinned) {
    if (!Check(IsWindowVisible(dialog), name, "is not showing")) return false;
    Paint(dialog);
    return Check((BackgroundOf(dialog) == kSkinBackground) == skinned, name, "has the wrong background");
}

}  // namespace

bool RunSelfTest(HWND mainWindow, bool skinned) {
    bool passed = true;
    for (int i = 0; i < kPageCount; ++i) passed &= CheckDialog(ShowPage(mainWindow, i), kPages[i].title, skinned);

    const HWND about = CreateDialog(Program(), MAKEINTRESOURCE(IDD_ABOUT), mainWindow, AboutDialogProc);
    ShowWindow(about, SW_SHOW);
    passed &= CheckDialog(about, L"About", skinned);
    DestroyWindow(about);

    return Check(Quilvo_GetLastError() == 0, L"The skin", "lacks a record") && passed;
}

}  // namespace gallery
