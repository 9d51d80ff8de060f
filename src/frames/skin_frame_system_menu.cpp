// How CSkinFrame opens the system menu. The system goes by its own idea of where the caption and the icon are, and
// needs help wherever the skin's differs.
#include "frames/skin_frame.h"

namespace quilvo {
namespace {

bool IsOnCaption(const Message& nonClientMouse) {
    return nonClientMouse.wParam == HTCAPTION || nonClientMouse.wParam == HTSYSMENU;
}

bool IsRightButtonDown() {
    return GetKeyState(VK_RBUTTON) < 0;
}

// The menu loop would take the release for a click beside the menu, and close it.
LRESULT CALLBACK DropReleaseOnIcon(int code, WPARAM wParam, LPARAM lParam) {
    const auto* message = reinterpret_cast<const MSG*>(lParam);
    if (code == MSGF_MENU && (message->message == WM_LBUTTONUP || message->message == WM_NCLBUTTONUP)) {
        const LPARAM point = MAKELPARAM(message->pt.x, message->pt.y);
        if (SendMessageW(message->hwnd, WM_NCHITTEST, 0, point) == HTSYSMENU) return TRUE;
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

}  // namespace

LRESULT CSkinFrame::OnInitMenu(const Message& message) {
    ++menusOpened_;
    return CallOldProc(menuBar_.AsFromSystemBar(message));
}

void CSkinFrame::OpenSystemMenuAtIcon(LPARAM point) const {
    const WindowsHook filter{SetWindowsHookExW(WH_MSGFILTER, DropReleaseOnIcon, nullptr, GetCurrentThreadId())};
    Send(WM_SYSCOMMAND, SC_MOUSEMENU + HTSYSMENU, point);
}

// The system may wait for the release itself, and then find no caption to show the menu for.
LRESULT CSkinFrame::OnNcRButtonDown(const Message& message) {
    const unsigned menusBefore = menusOpened_;
    const bool wasDown = IsRightButtonDown();
    const LRESULT result = CallOldProcNoFrame(message);
    if (IsOnCaption(message) && wasDown && !IsRightButtonDown() && menusOpened_ == menusBefore) {
        Send(WM_POPUPSYSTEMMENU, 0, message.lParam);
    }
    return result;
}

LRESULT CSkinFrame::OnNcRButtonUp(const Message& message) {
    if (IsOnCaption(message)) Send(WM_POPUPSYSTEMMENU, 0, message.lParam);
    return CallOldProc(message);
}

// Not every system answers this message.
LRESULT CSkinFrame::OnPopupSystemMenu(const Message& message) {
    GetSystemMenu(window_, FALSE);
    const unsigned menusBefore = menusOpened_;
    const LRESULT result = CallOldProcNoFrame(message);
    if (menusOpened_ == menusBefore && IsVisible() && IsEnabled()) TrackSystemMenu(message.Point());
    if (IsMdiChild()) GetSystemMenu(window_, TRUE);
    return result;
}

void CSkinFrame::TrackSystemMenu(POINT onScreen) const {
    const HMENU menu = style_ & WS_SYSMENU ? GetSystemMenu(window_, FALSE) : nullptr;
    if (!menu) return;
    const auto enable = [menu](UINT command, bool on) { EnableMenuItem(menu, command, on ? MF_ENABLED : MF_GRAYED); };
    const bool minimized = IsIconic(window_);
    const bool maximized = IsZoomed(window_);
    enable(SC_RESTORE, minimized || maximized);
    enable(SC_MOVE, !maximized);
    enable(SC_SIZE, (style_ & WS_THICKFRAME) && !minimized && !maximized);
    enable(SC_MINIMIZE, (style_ & WS_MINIMIZEBOX) && !minimized);
    enable(SC_MAXIMIZE, (style_ & WS_MAXIMIZEBOX) && !maximized);

    const UINT command =
        TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, onScreen.x, onScreen.y, 0, window_, nullptr);
    if (command) PostMessageW(window_, WM_SYSCOMMAND, command, 0);
}

}  // namespace quilvo
