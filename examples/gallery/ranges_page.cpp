// The Ranges page: trackbars, progress bars, up-down controls and scroll bars.
#include <initializer_list>

#include "gallery.h"

namespace gallery {
namespace {

struct Setting {
    int id;
    int position;
};

constexpr Setting kTrackbars[] = {{IDC_VOLUME, 64}, {IDC_BRIGHTNESS, 35}, {IDC_BALANCE, 50},
                                  {IDC_BASS, 30},   {IDC_MIDDLE, 65},     {IDC_TREBLE, 45}};
constexpr Setting kUpDowns[] = {{IDC_COPIES_SPIN, 3}, {IDC_MARGIN_SPIN, 12}};
constexpr Setting kScrollBars[] = {{IDC_SCROLL_ACROSS, 20}, {IDC_SCROLL_UPRIGHT, 10}, {IDC_SCROLL_LOCKED, 0}};
constexpr int kScrollPage = 30;
constexpr int kPausedAt = 40;

void ShowVolume(HWND page) {
    const LRESULT volume = SendDlgItemMessage(page, IDC_VOLUME, TBM_GETPOS, 0, 0);
    for (const int id : {IDC_PROGRESS, IDC_PROGRESS_TEXT, IDC_LEVEL})
        SendDlgItemMessage(page, id, PBM_SETPOS, volume, 0);
}

void OnInitDialog(HWND page) {
    for (const auto& [id, position] : kTrackbars) SendDlgItemMessage(page, id, TBM_SETPOS, TRUE, position);
    for (const auto& [id, position] : kUpDowns) {
        SendDlgItemMessage(page, id, UDM_SETRANGE32, 1, 99);
        SendDlgItemMessage(page, id, UDM_SETPOS32, 0, position);
    }
    for (const auto& [id, position] : kScrollBars) {
        const SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, 99, kScrollPage, position, 0};
        SetScrollInfo(GetDlgItem(page, id), SB_CTL, &info, FALSE);
    }
    EnableWindow(GetDlgItem(page, IDC_SCROLL_LOCKED), FALSE);  // Giving a scroll bar a range enables it.
    SendDlgItemMessage(page, IDC_PAUSED, PBM_SETPOS, kPausedAt, 0);
    ShowVolume(page);
}

// A scroll bar only asks to be moved.
void MoveScrollBar(HWND scrollBar, int request) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_POS | SIF_TRACKPOS;
    GetScrollInfo(scrollBar, SB_CTL, &info);
    switch (request) {
    case SB_LINEUP: --info.nPos; break;
    case SB_LINEDOWN: ++info.nPos; break;
    case SB_PAGEUP: info.nPos -= kScrollPage; break;
    case SB_PAGEDOWN: info.nPos += kScrollPage; break;
    case SB_THUMBTRACK: info.nPos = info.nTrackPos; break;
    default: return;
    }
    info.fMask = SIF_POS;
    SetScrollInfo(scrollBar, SB_CTL, &info, TRUE);
}

void OnScroll(HWND page, HWND control, int request) {
    const int id = GetDlgCtrlID(control);
    if (id == IDC_VOLUME) ShowVolume(page);
    if (id == IDC_SCROLL_ACROSS || id == IDC_SCROLL_UPRIGHT) MoveScrollBar(control, request);
}

}  // namespace

INT_PTR CALLBACK RangesPageProc(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(page); return FALSE;
    case WM_HSCROLL:
    case WM_VSCROLL: OnScroll(page, reinterpret_cast<HWND>(lParam), LOWORD(wParam)); return TRUE;
    default: return FALSE;
    }
}

}  // namespace gallery
