// The main window: menus, a rebar with two toolbars, the tabs with their pages, and a status bar.
#include <initializer_list>

#include "gallery.h"

namespace gallery {
namespace {

constexpr int kMargin = 10;
constexpr int kPageNamePartWidth = 150;
constexpr int kSeparator = 0;

HWND pages[kPageCount];
HIMAGELIST toolIcons;
HIMAGELIST pageIcons;
SIZE smallestSize;

RECT BoundsIn(HWND parent, HWND child) {
    RECT bounds;
    GetWindowRect(child, &bounds);
    MapWindowRect(HWND_DESKTOP, parent, &bounds);
    return bounds;
}

void Place(HWND window, const RECT& bounds) {
    MoveWindow(window, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
}

// Open also offers the recent files, from an arrow of its own.
TBBUTTON ToolButton(int command) {
    TBBUTTON button{};
    button.idCommand = command;
    if (command == kSeparator) {
        button.fsStyle = BTNS_SEP;
    } else {
        button.iBitmap = ImageList_AddIcon(toolIcons, SmallIcon(command));
        button.fsState = command == IDM_PRINT ? 0 : TBSTATE_ENABLED;
        button.fsStyle = command == IDM_OPEN ? BTNS_DROPDOWN : BTNS_BUTTON;
    }
    return button;
}

void AddToolbar(HWND rebar, std::initializer_list<int> commands) {
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE | CCS_NOPARENTALIGN;
    const HWND toolbar = CreateWindow(TOOLBARCLASSNAME, nullptr, kStyle, 0, 0, 0, 0, rebar,
                                      reinterpret_cast<HMENU>(IDC_TOOLBAR), Program(), nullptr);
    SendMessage(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessage(toolbar, TB_SETEXTENDEDSTYLE, 0, TBSTYLE_EX_DRAWDDARROWS);
    SendMessage(toolbar, TB_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(toolIcons));
    for (const int command : commands) {
        const TBBUTTON button = ToolButton(command);
        SendMessage(toolbar, TB_ADDBUTTONS, 1, reinterpret_cast<LPARAM>(&button));
    }
    SendMessage(toolbar, TB_SETBUTTONSIZE, 0, MAKELPARAM(30, 28));

    SIZE size{};
    SendMessage(toolbar, TB_GETMAXSIZE, 0, reinterpret_cast<LPARAM>(&size));
    REBARBANDINFO band{};
    band.cbSize = sizeof band;
    band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE;
    band.fStyle = RBBS_CHILDEDGE | RBBS_GRIPPERALWAYS;
    band.hwndChild = toolbar;
    band.cxMinChild = band.cx = size.cx;
    band.cyMinChild = size.cy;
    SendMessage(rebar, RB_INSERTBAND, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
}

// The pages are children of the main window, laid over the tab control: a control takes its background from its
// parent's frame skin, and so does a page.
void AddPages(HWND window) {
    const HWND tabs = GetDlgItem(window, IDC_TABS);
    TabCtrl_SetPadding(tabs, 20, 7);
    pageIcons = CreateIconList();
    TabCtrl_SetImageList(tabs, pageIcons);
    for (int i = 0; i < kPageCount; ++i) {
        TCITEM tab{};
        tab.mask = TCIF_TEXT | TCIF_IMAGE;
        tab.pszText = const_cast<wchar_t*>(kPages[i].title);
        tab.iImage = ImageList_AddIcon(pageIcons, SmallIcon(IDM_PAGE_BUTTONS + i));
        TabCtrl_InsertItem(tabs, i, &tab);
        pages[i] = CreateDialog(Program(), MAKEINTRESOURCE(kPages[i].dialog), window, kPages[i].procedure);
    }
    SetWindowPos(tabs, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

void Arrange(HWND window) {
    const HWND rebar = GetDlgItem(window, IDC_REBAR);
    const HWND tabs = GetDlgItem(window, IDC_TABS);
    const HWND status = GetDlgItem(window, IDC_STATUS);
    if (!tabs || IsIconic(window)) return;

    RECT area;
    GetClientRect(window, &area);
    SendMessage(rebar, WM_SIZE, 0, 0);
    SendMessage(status, WM_SIZE, 0, 0);
    const int partEnds[] = {static_cast<int>(area.right) - kPageNamePartWidth, -1};
    SendMessage(status, SB_SETPARTS, std::size(partEnds), reinterpret_cast<LPARAM>(partEnds));

    if (GetWindowStyle(status) & WS_VISIBLE) area.bottom = BoundsIn(window, status).top;
    InflateRect(&area, -kMargin, -kMargin);
    area.top = BoundsIn(window, rebar).bottom + kMargin / 2;
    Place(tabs, area);
    TabCtrl_AdjustRect(tabs, FALSE, &area);
    for (const HWND page : pages) Place(page, area);
}

void OnInitDialog(HWND window) {
    SendMessage(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(SmallIcon(IDI_LOGO)));
    SendMessage(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(LoadIcon(Program(), MAKEINTRESOURCE(IDI_LOGO))));

    toolIcons = CreateIconList();
    const HWND rebar = GetDlgItem(window, IDC_REBAR);
    AddToolbar(rebar, {IDM_NEW, IDM_OPEN, IDM_SAVE, IDM_PRINT});
    AddToolbar(rebar, {IDM_UNDO, kSeparator, IDM_CUT, IDM_COPY, IDM_PASTE, kSeparator, IDM_ABOUT});
    AddPages(window);
    Arrange(window);
    SetStatus(window, L"Ready");

    const RECT bounds = BoundsIn(HWND_DESKTOP, window);
    smallestSize = {bounds.right - bounds.left, bounds.bottom - bounds.top};
}

// Returns whether the menu item is checked now.
bool ToggleCheck(HWND window, int command) {
    const HMENU menu = GetMenu(window);
    const bool checked = !(GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED);
    CheckMenuItem(menu, command, checked ? MF_CHECKED : MF_UNCHECKED);
    return checked;
}

void ToggleStatusBar(HWND window) {
    ShowWindow(GetDlgItem(window, IDC_STATUS), ToggleCheck(window, IDM_STATUS_BAR) ? SW_SHOW : SW_HIDE);
    Arrange(window);
}

void DescribeCommand(HWND window, int command) {
    wchar_t text[80];
    if (LoadString(Program(), command, text, std::size(text))) SetStatus(window, text);
}

void OnCommand(HWND window, int command) {
    switch (command) {
    case IDM_EXIT: DestroyWindow(window); break;
    case IDM_UNDO: SendMessage(GetFocus(), WM_UNDO, 0, 0); break;
    case IDM_CUT: SendMessage(GetFocus(), WM_CUT, 0, 0); break;
    case IDM_COPY: SendMessage(GetFocus(), WM_COPY, 0, 0); break;
    case IDM_PASTE: SendMessage(GetFocus(), WM_PASTE, 0, 0); break;
    case IDM_PAGE_BUTTONS:
    case IDM_PAGE_INPUTS:
    case IDM_PAGE_RANGES:
    case IDM_PAGE_LISTS:
    case IDM_PAGE_ITEMS: ShowPage(window, command - IDM_PAGE_BUTTONS); break;
    case IDM_STATUS_BAR: ToggleStatusBar(window); break;
    case IDM_MENU_IN_CAPTION: Quilvo_EnableTitleMenuBar(window, ToggleCheck(window, command)); break;
    case IDM_ABOUT: DialogBox(Program(), MAKEINTRESOURCE(IDD_ABOUT), window, AboutDialogProc); break;
    default: DescribeCommand(window, command); break;
    }
}

// The File menu's own "Open recent", under the button.
void ShowRecentFiles(HWND window, const NMTOOLBAR& button) {
    RECT below = button.rcButton;
    MapWindowRect(button.hdr.hwndFrom, HWND_DESKTOP, &below);
    const HMENU recent = GetSubMenu(GetSubMenu(GetMenu(window), 0), 2);
    TrackPopupMenu(recent, TPM_LEFTALIGN | TPM_TOPALIGN, below.left, below.bottom, 0, window, nullptr);
}

void OnNotify(HWND window, const NMHDR& notification) {
    if (notification.code == TBN_DROPDOWN) ShowRecentFiles(window, reinterpret_cast<const NMTOOLBAR&>(notification));
    if (notification.code == TCN_SELCHANGE) ShowPage(window, TabCtrl_GetCurSel(notification.hwndFrom));
    if (notification.code == RBN_HEIGHTCHANGE && IsWindowVisible(window)) Arrange(window);
}

// A click on the frame is left to the system, for the window menu.
bool OnContextMenu(HWND window, POINT at) {
    RECT client;
    GetClientRect(window, &client);
    MapWindowRect(window, HWND_DESKTOP, &client);
    const bool fromKeyboard = at.x == -1 && at.y == -1;
    if (fromKeyboard) at = {client.left, client.top};
    if (!PtInRect(&client, at)) return false;

    const HMENU menu = LoadMenu(Program(), MAKEINTRESOURCE(IDR_CONTEXT));
    TrackPopupMenu(GetSubMenu(menu, 0), TPM_RIGHTBUTTON, at.x, at.y, 0, window, nullptr);
    DestroyMenu(menu);
    return true;
}

void OnGetMinMaxInfo(MINMAXINFO& limits) {
    if (smallestSize.cx > 0) limits.ptMinTrackSize = {smallestSize.cx, smallestSize.cy};
}

void OnNcDestroy() {
    ImageList_Destroy(toolIcons);
    ImageList_Destroy(pageIcons);
    PostQuitMessage(0);
}

INT_PTR CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG: OnInitDialog(window); return TRUE;
    case WM_SIZE: Arrange(window); return TRUE;
    case WM_GETMINMAXINFO: OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam)); return TRUE;
    case WM_COMMAND: OnCommand(window, LOWORD(wParam)); return TRUE;
    case WM_NOTIFY: OnNotify(window, *reinterpret_cast<NMHDR*>(lParam)); return FALSE;
    case WM_CONTEXTMENU: return OnContextMenu(window, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_CLOSE: DestroyWindow(window); return TRUE;
    case WM_NCDESTROY: OnNcDestroy(); return FALSE;
    default: return FALSE;
    }
}

}  // namespace

HWND CreateMainWindow() {
    return CreateDialog(Program(), MAKEINTRESOURCE(IDD_MAIN), nullptr, MainWindowProc);
}

HWND ShowPage(HWND mainWindow, int index) {
    const HWND tabs = GetDlgItem(mainWindow, IDC_TABS);
    TabCtrl_SetCurSel(tabs, index);
    for (const HWND page : pages) {
        if (page != pages[index] && IsChild(page, GetFocus())) SetFocus(tabs);
        ShowWindow(page, page == pages[index] ? SW_SHOW : SW_HIDE);
    }
    CheckMenuRadioItem(GetMenu(mainWindow), IDM_PAGE_BUTTONS, IDM_PAGE_ITEMS, IDM_PAGE_BUTTONS + index, MF_BYCOMMAND);
    SendDlgItemMessage(mainWindow, IDC_STATUS, SB_SETTEXT, 1, reinterpret_cast<LPARAM>(kPages[index].title));
    return pages[index];
}

void SetStatus(HWND window, const wchar_t* text) {
    SendDlgItemMessage(GetAncestor(window, GA_ROOT), IDC_STATUS, SB_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
}

}  // namespace gallery
