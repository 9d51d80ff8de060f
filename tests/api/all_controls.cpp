#include "api/all_controls.h"

#include <commctrl.h>
#include <doctest/doctest.h>

#include <string>
#include <utility>

#include "quilvo.h"
#include "support/input.h"
#include "support/menus.h"

namespace quilvo::test {
namespace {

constexpr char kPaneClass[] = "AllControlsPane";
// Any class whose name holds this is skinned as a docking bar.
constexpr char kControlBarClass[] = "AfxControlBar42s";

enum : UINT { kCommandOpen = 40001, kCommandSave, kCommandQuit };

void RegisterClasses() {
    static bool registered = false;
    if (std::exchange(registered, true)) return;
    LoadLibraryA("riched20.dll");
    for (const char* name : {kPaneClass, kControlBarClass}) {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        windowClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
        windowClass.lpszClassName = name;
        RegisterClassA(&windowClass);
    }
}

HMENU MakeMenus() {
    return MakeMenuBar({{L"&File", 0, 0, 0, MakePopupMenu({{L"&Open", kCommandOpen}, {}, {L"&Quit", kCommandQuit}})},
                        {L"&Edit", 0, 0, 0, MakePopupMenu({{L"&Save", kCommandSave, MFS_CHECKED}})}});
}

void SetRange(HWND window, int bar, int maximum) {
    SCROLLINFO info{sizeof info, SIF_RANGE | SIF_PAGE | SIF_POS, 0, maximum, 10, 5, 0};
    SetScrollInfo(window, bar, &info, TRUE);
}

void AddButtons(HWND toolbar, int count) {
    SendMessageA(toolbar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    for (int index = 0; index < count; ++index) {
        const BYTE style = index == 2 ? BTNS_SEP : index == 3 ? BTNS_CHECK : BTNS_BUTTON;
        const TBBUTTON button{I_IMAGENONE, 100 + index, TBSTATE_ENABLED, style, {}, 0, -1};
        SendMessageA(toolbar, TB_ADDBUTTONSA, 1, ToParam(&button));
    }
}

}  // namespace

AllControls::AllControls(Skinning how)
    : scrollSheet_(CreateBitmap(240, 48, 1, 1, nullptr)),
      window_(WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL | WS_CLIPCHILDREN, 0, MakeMenus()) {
    RegisterClasses();
    MoveWindow(window_, 100, 100, 760, 560, TRUE);
    SetRange(window_, SB_VERT, 100);
    SetRange(window_, SB_HORZ, 100);

    Add("Button", BS_PUSHBUTTON | WS_TABSTOP, {10, 10, 90, 34}, "Push");
    Add("Button", BS_AUTOCHECKBOX, {100, 10, 180, 34}, "Check");
    Add("Button", BS_AUTORADIOBUTTON, {190, 10, 270, 34}, "Radio");
    Add("Static", SS_LEFT | SS_NOTIFY, {280, 10, 360, 34}, "A static text");
    edit_ = Add("Edit", ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, {370, 10, 470, 34}, "Edit");
    Add(HOTKEY_CLASSA, 0, {480, 10, 580, 34});
    Add(WC_IPADDRESSA, 0, {590, 10, 720, 34});

    const HWND dropDown = Add(WC_COMBOBOXA, CBS_DROPDOWN | WS_VSCROLL, {10, 44, 150, 200});
    dropList_ = Add(WC_COMBOBOXA, CBS_DROPDOWNLIST | WS_VSCROLL, {160, 44, 300, 200});
    Add(DATETIMEPICK_CLASSA, DTS_SHORTDATEFORMAT, {310, 44, 430, 68});
    Add(DATETIMEPICK_CLASSA, DTS_UPDOWN | DTS_TIMEFORMAT, {440, 44, 560, 68});
    const HWND trackbar = Add(TRACKBAR_CLASSA, TBS_AUTOTICKS, {570, 44, 720, 74});

    Add("Button", BS_GROUPBOX, {10, 80, 200, 180}, "Group");
    Add("Button", BS_AUTOCHECKBOX, {20, 110, 190, 134}, "Inside the group");
    Add("Edit", ES_MULTILINE | WS_VSCROLL | WS_HSCROLL | WS_BORDER, {210, 80, 360, 180},
        "Many lines\r\nof text\r\nthat need\r\nscroll bars\r\nboth ways, being a good deal wider than the "
        "edit\r\n6\r\n7");
    const HWND listBox = Add("ListBox", LBS_NOTIFY | WS_VSCROLL | WS_BORDER, {370, 80, 480, 180});
    Add("RichEdit20A", ES_MULTILINE | WS_VSCROLL | WS_BORDER, {490, 80, 640, 180},
        "Rich text\r\nover\r\nmany\r\nlines\r\nto\r\nscroll\r\nthrough");
    const HWND upDown = Add(UPDOWN_CLASSA, UDS_ARROWKEYS, {650, 80, 670, 120});
    const HWND upright = Add(WC_SCROLLBARA, SBS_VERT, {680, 80, 696, 176});
    const HWND progress = Add(PROGRESS_CLASSA, 0, {600, 380, 720, 400});

    const HWND list = Add(WC_LISTVIEWA, LVS_REPORT | WS_BORDER, {10, 190, 260, 300});
    const HWND tree =
        Add(WC_TREEVIEWA, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | WS_BORDER, {270, 190, 420, 300});
    const HWND tabs = Add(WC_TABCONTROLA, 0, {430, 190, 620, 300});
    const HWND pane = Add(kPaneClass, WS_VSCROLL | WS_HSCROLL | WS_BORDER, {630, 190, 720, 300});

    AddButtons(Add(TOOLBARCLASSNAMEA, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER, {10, 310, 300, 336}), 5);
    const HWND rebar = Add(REBARCLASSNAMEA, CCS_NOPARENTALIGN | CCS_NODIVIDER | WS_CLIPCHILDREN, {310, 310, 600, 340});
    const HWND across = Add(WC_SCROLLBARA, SBS_HORZ, {10, 350, 300, 366});
    Add(kControlBarClass, 0, {310, 350, 600, 380});
    const HWND status = Add(STATUSCLASSNAMEA, SBARS_SIZEGRIP, {});

    if (how == Skinning::ByInit) REQUIRE(Quilvo_Init(window_, 1) == 1);

    for (const HWND combo : {dropDown, dropList_}) {
        for (const char* text : {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten"}) {
            SendMessageA(combo, CB_ADDSTRING, 0, ToParam(text));
        }
        SendMessageA(combo, CB_SETCURSEL, 1, 0);
    }
    for (int row = 0; row < 30; ++row)
        SendMessageA(listBox, LB_ADDSTRING, 0, ToParam(("Row " + std::to_string(row)).c_str()));
    SendMessageA(trackbar, TBM_SETRANGE, TRUE, MAKELPARAM(0, 100));
    SendMessageA(trackbar, TBM_SETPOS, TRUE, 30);
    SendMessageA(upDown, UDM_SETRANGE32, 0, 10);
    SendMessageA(progress, PBM_SETPOS, 40, 0);
    SetRange(upright, SB_CTL, 50);
    SetRange(across, SB_CTL, 50);
    SetRange(pane, SB_VERT, 100);
    SetRange(pane, SB_HORZ, 100);
    if (how != Skinning::None) Quilvo_SetScrollBarSkin(pane, scrollSheet_);

    for (int column = 0; column < 3; ++column) {
        LVCOLUMNA heading{};
        heading.mask = LVCF_TEXT | LVCF_WIDTH;
        heading.cx = 90;
        heading.pszText = const_cast<char*>("Column");
        SendMessageA(list, LVM_INSERTCOLUMNA, column, ToParam(&heading));
    }
    for (int row = 0; row < 20; ++row) {
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>("Cell");
        SendMessageA(list, LVM_INSERTITEMA, 0, ToParam(&item));
        item.iSubItem = 1;
        SendMessageA(list, LVM_SETITEMTEXTA, row, ToParam(&item));
    }
    for (int branch = 0; branch < 5; ++branch) {
        TVINSERTSTRUCTA insert{};
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char*>("Branch");
        insert.hParent = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_INSERTITEMA, 0, ToParam(&insert)));
        insert.item.pszText = const_cast<char*>("Leaf");
        for (int leaf = 0; leaf < 3; ++leaf) SendMessageA(tree, TVM_INSERTITEMA, 0, ToParam(&insert));
        SendMessageA(tree, TVM_EXPAND, TVE_EXPAND, ToParam(insert.hParent));
    }
    // More tabs than fit, so that the control shows its arrows.
    for (int index = 0; index < 12; ++index) {
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<char*>("A wide tab");
        SendMessageA(tabs, TCM_INSERTITEMA, index, ToParam(&tab));
    }
    const HWND banded =
        Add(TOOLBARCLASSNAMEA, CCS_NORESIZE | CCS_NODIVIDER | CCS_NOPARENTALIGN, {0, 0, 80, 26}, "", rebar);
    AddButtons(banded, 3);
    REBARBANDINFOA band{};
    band.cbSize = REBARBANDINFOA_V6_SIZE;
    band.fMask = RBBIM_STYLE | RBBIM_CHILD | RBBIM_CHILDSIZE | RBBIM_SIZE;
    band.fStyle = RBBS_GRIPPERALWAYS;
    band.hwndChild = banded;
    band.cxMinChild = 80;
    band.cyMinChild = 26;
    band.cx = 150;
    SendMessageA(rebar, RB_INSERTBANDA, static_cast<WPARAM>(-1), ToParam(&band));
    const int ends[] = {150, 300, -1};
    SendMessageA(status, SB_SETPARTS, std::size(ends), ToParam(ends));
    SendMessageA(status, SB_SETTEXTA, 0, ToParam("Ready"));
    SendMessageA(status, SB_SETTEXTA, 1, ToParam("Busy"));
    PumpMessages();
}

AllControls::~AllControls() {
    MoveMouseAway();
}

HWND AllControls::Add(const char* className, DWORD style, const Rect& place, const char* text, HWND parent) {
    // As a dialog makes them.
    const HWND child =
        CreateWindowExA(WS_EX_NOPARENTNOTIFY, className, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                        place.Width(), place.Height(), parent ? parent : HWND{window_},
                        reinterpret_cast<HMENU>(children_.size() + 100), GetModuleHandleA(nullptr), nullptr);
    REQUIRE(child != nullptr);
    children_.push_back(child);
    return child;
}

void AllControls::Paint() const {
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpMessages();
}

void AllControls::Hover() const {
    for (const HWND child : children_) {
        if (IsWindowVisible(child)) MoveMouse(child, ClientRectOf(child).Center());
    }
    const Rect frame = WindowRectOf(window_);
    MoveMouse(nullptr, {frame.right - 20, frame.top + 12});
    MoveMouse(nullptr, {frame.left + 60, frame.top + 12});
    MoveMouseAway();
}

bool AllControls::Use() const {
    Click(children_[0], {10, 10});
    Click(children_[1], {8, 12});
    Click(edit_, {10, 10});
    TypeText("ab");

    // A skin may have put the drop list anywhere, even under another control.
    const Rect list = ClientRectOf(dropList_);
    POINT arrow{list.right - 6, list.Height() / 2};
    ClientToScreen(dropList_, &arrow);
    bool dropped = false;
    if (WindowFromPoint(arrow) == dropList_) {
        Click(nullptr, arrow);
        dropped = WaitUntil([&] { return SendMessageA(dropList_, CB_GETDROPPEDSTATE, 0, 0) != 0; });
        PressKey(VK_ESCAPE);
        dropped = dropped && WaitUntil([&] { return SendMessageA(dropList_, CB_GETDROPPEDSTATE, 0, 0) == 0; });
    }

    const HMENU popup = GetSubMenu(GetMenu(window_), 0);
    bool opened = false;
    RunMenuScript([&] { opened = Await([&] { return PopupWindowOf(popup) != nullptr; }); },
                  [&] { TrackPopupMenu(popup, TPM_RETURNCMD, 300, 300, 0, window_, nullptr); });
    return dropped && opened && !PopupWindowOf(popup);
}

void AllControls::Resize(int width, int height) const {
    MoveWindow(window_, 100, 100, width, height, TRUE);
    PumpMessages();
}

Footprint TakeFootprint() {
    PumpMessages();
    return {CountGdiObjects(), HeapInUse()};
}

void RunRound(Skinning how) {
    const AllControls window{how};
    window.Paint();
    window.Hover();
    CHECK(window.Use());
}

int SystemGdiCostPerRound() {
    RunRound(Skinning::None);
    const int first = TakeFootprint().gdiObjects;
    RunRound(Skinning::None);
    RunRound(Skinning::None);
    return (TakeFootprint().gdiObjects - first) / 2;
}

SampleSkin::SampleSkin() {
    REQUIRE(Quilvo_LoadSkinResourceFromFolder("skin") == 1);
}

SampleSkin::~SampleSkin() {
    UnstallQuilvo();
}

}  // namespace quilvo::test
