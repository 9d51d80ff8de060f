#include "support/menus.h"

#include "core/handles.h"
#include "support/input.h"

namespace quilvo::test {
namespace {

constexpr DWORD kPatienceMs = 15000;

// The script is a fiber, which a timer resumes from whichever loop is dispatching.
struct {
    const std::function<void()>* body = nullptr;
    void* fiber = nullptr;
    void* loops = nullptr;
} theScript;

void CALLBACK ScriptMain(void* /*unused*/) {
    (*theScript.body)();
    theScript.body = nullptr;
    SwitchToFiber(theScript.loops);
}

void CALLBACK ResumeScript(HWND /*window*/, UINT /*message*/, UINT_PTR /*timer*/, DWORD /*time*/) {
    if (theScript.body) SwitchToFiber(theScript.fiber);
    if (!theScript.body) EndMenu();
}

HMENU Fill(HMENU menu, std::initializer_list<MenuEntry> entries) {
    for (const MenuEntry& entry : entries) {
        MENUITEMINFOW info{};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_DATA | MIIM_BITMAP;
        if (entry.text) info.fMask |= MIIM_STRING;
        info.fType = entry.text ? entry.type : MFT_SEPARATOR;
        info.fState = entry.state;
        info.wID = entry.id;
        info.hSubMenu = entry.subMenu;
        info.dwItemData = entry.data;
        info.dwTypeData = const_cast<wchar_t*>(entry.text);
        info.hbmpItem = entry.bitmap;
        InsertMenuItemW(menu, GetMenuItemCount(menu), TRUE, &info);
    }
    return menu;
}

}  // namespace

HMENU MakePopupMenu(std::initializer_list<MenuEntry> entries) {
    return Fill(CreatePopupMenu(), entries);
}

HMENU MakeMenuBar(std::initializer_list<MenuEntry> entries) {
    return Fill(CreateMenu(), entries);
}

MENUITEMINFOW ItemInfo(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_BITMAP;
    GetMenuItemInfoW(menu, position, TRUE, &info);
    return info;
}

std::string DescribeMenu(HMENU menu) {
    std::string description;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        const MENUITEMINFOW info = ItemInfo(menu, position);
        char text[100] = "";
        GetMenuStringA(menu, position, text, sizeof text, MF_BYPOSITION);
        char line[200];
        wsprintfA(line, "[%x %u %lx %p %s]", info.fType, info.wID, info.dwItemData, info.hbmpItem, text);
        description += line;
    }
    return description;
}

HWND PopupWindowOf(HMENU menu) {
    for (HWND window = nullptr; (window = FindWindowExA(nullptr, window, "#32768", nullptr));) {
        const auto shown = reinterpret_cast<HMENU>(SendMessageW(window, MN_GETHMENU, 0, 0));
        if (shown == menu && IsWindowVisible(window)) return window;
    }
    return nullptr;
}

Picture Snapshot(HWND window) {
    Rect bounds;
    if (!GetWindowRect(window, &bounds)) return {0, 0, kBlack};
    return Picture::Of(WindowDC{window}, bounds.AtOrigin());
}

void RunMenuScript(const std::function<void()>& script, const std::function<void()>& start) {
    theScript = {&script, CreateFiber(0, ScriptMain, nullptr), ConvertThreadToFiber(nullptr)};
    const UINT_PTR timer = SetTimer(nullptr, 0, USER_TIMER_MINIMUM, ResumeScript);
    if (start) start();
    while (!WaitUntil([] { return !theScript.body; })) continue;
    KillTimer(nullptr, timer);
    DeleteFiber(theScript.fiber);
    ConvertFiberToThread();
}

// A timer is only dispatched from an otherwise empty queue, so all input that the script has queued is handled by then.
bool Await(const std::function<bool()>& condition) {
    for (const DWORD start = GetTickCount(); GetTickCount() - start < kPatienceMs;) {
        SwitchToFiber(theScript.loops);
        if (condition()) return true;
    }
    return false;
}

void QueueClick(POINT point) {
    QueueMouseMove(nullptr, point);
    QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
}

void QueueAltKey(BYTE key) {
    keybd_event(VK_MENU, 0, 0, 0);
    QueueKey(key);
    keybd_event(VK_MENU, 0, KEYEVENTF_KEYUP, 0);
}

}  // namespace quilvo::test
