// What the gallery's source files share.
#pragma once

#include <windows.h>

#include <commctrl.h>
#include <quilvo.h>
#include <windowsx.h>

#include <iterator>

#include "resource.h"

namespace gallery {

INT_PTR CALLBACK ButtonsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK InputsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK RangesPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ListsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK ItemsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

struct Page {
    const wchar_t* title;
    int dialog;
    DLGPROC procedure;
};

inline constexpr Page kPages[] = {
    {L"Buttons", IDD_BUTTONS, ButtonsPageProc}, {L"Inputs", IDD_INPUTS, InputsPageProc},
    {L"Ranges", IDD_RANGES, RangesPageProc},    {L"Lists", IDD_LISTS, ListsPageProc},
    {L"Items", IDD_ITEMS, ItemsPageProc},
};
inline constexpr int kPageCount = std::size(kPages);

inline constexpr const wchar_t* kCities[] = {
    L"Amsterdam", L"Bergen",     L"Cape Town", L"Dublin",    L"Edinburgh", L"Florence",  L"Geneva",
    L"Helsinki",  L"Istanbul",   L"Jaipur",    L"Kyoto",     L"Lisbon",    L"Melbourne", L"Nairobi",
    L"Oslo",      L"Prague",     L"Quebec",    L"Reykjavik", L"Santiago",  L"Tallinn",   L"Utrecht",
    L"Valencia",  L"Wellington", L"Xi'an",     L"York",      L"Zurich",
};

// Creates the main window, hidden, with all its pages. Null if that fails.
HWND CreateMainWindow();

// Brings the page of that index to the front and returns it.
HWND ShowPage(HWND mainWindow, int index);

// Puts a text in the status bar of the main window, given any window inside it.
void SetStatus(HWND window, const wchar_t* text);

// Visits every page and the About dialog, reports what is wrong on the standard error, and says whether all was well.
bool RunSelfTest(HWND mainWindow, bool skinned);

// Ends a self-test that is still running at its deadline: it prints the step that did not finish and stops the
// program with a failure, so that a hang says where it was instead of lasting until whoever runs the program gives
// up on it. The destructor, once the run is over, calls it off.
class SelfTestDeadline {
public:
    SelfTestDeadline();
    ~SelfTestDeadline();
    SelfTestDeadline(const SelfTestDeadline&) = delete;
    SelfTestDeadline& operator=(const SelfTestDeadline&) = delete;

    // Names what the program does next, for that report: a step, and the window it concerns or null. Both are kept
    // as they are given, so they are literals.
    static void Step(const wchar_t* step, const wchar_t* subject = nullptr);

private:
    HANDLE finished_;
    HANDLE watch_;
};

inline HINSTANCE Program() {
    return GetModuleHandle(nullptr);
}

inline HICON SmallIcon(int id) {
    return static_cast<HICON>(LoadImage(Program(), MAKEINTRESOURCE(id), IMAGE_ICON, 16, 16, LR_SHARED));
}

inline HIMAGELIST CreateIconList() {
    return ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
}

}  // namespace gallery
