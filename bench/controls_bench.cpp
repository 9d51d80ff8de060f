// What the sample skin adds to the repaint of each kind of control: the same control, with the same contents, is
// repainted in a skinned frame and in a frame that the hook never saw. The program has the common controls 6 manifest,
// the controls that an application of today gets.
#include <windows.h>

#include <commctrl.h>
#include <quilvo.h>
#include <richedit.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "bench.h"

namespace bench {
namespace {

constexpr int kRepaints = 20;
// Each kind may cost twice its unskinned self, and all of them together no more than unskinned.
constexpr double kKindGoal = 2;
constexpr double kMeanGoal = 1;
constexpr int kFrameWidth = 640;  // the two frames stand side by side, so that neither covers the other

HWND Child(HWND parent, const wchar_t* className, const wchar_t* text, DWORD style, int width, int height,
           DWORD exStyle = 0) {
    return CreateWindowExW(exStyle, className, text, WS_CHILD | WS_VISIBLE | style, 20, 20, width, height, parent,
                           nullptr, GetModuleHandleW(nullptr), nullptr);
}

void AddColumns(HWND list) {
    for (int i = 0; i < 3; ++i) {
        std::wstring title = L"Column " + std::to_wstring(i);
        LVCOLUMNW column{};
        column.mask = LVCF_TEXT | LVCF_WIDTH;
        column.pszText = title.data();
        column.cx = 100;
        ListView_InsertColumn(list, i, &column);
    }
}

HWND CreateListView(HWND parent) {
    const HWND list = Child(parent, WC_LISTVIEWW, L"", WS_BORDER | LVS_REPORT, 320, 240);
    AddColumns(list);
    for (int row = 0; row < 50; ++row) {
        std::wstring text = L"Row " + std::to_wstring(row);
        LVITEMW item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = text.data();
        ListView_InsertItem(list, &item);
        ListView_SetItemText(list, row, 1, text.data());
    }
    return list;
}

HWND CreateListBox(HWND parent) {
    const HWND list = Child(parent, L"ListBox", L"", WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT, 200, 240);
    for (int row = 0; row < 50; ++row) {
        const std::wstring text = L"Row " + std::to_wstring(row);
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    return list;
}

HWND CreateComboBox(HWND parent) {
    const HWND combo = Child(parent, L"ComboBox", L"", CBS_DROPDOWN | WS_VSCROLL, 200, 200);
    for (int row = 0; row < 10; ++row) {
        const std::wstring text = L"Choice " + std::to_wstring(row);
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
    }
    SendMessageW(combo, CB_SETCURSEL, 3, 0);
    return combo;
}

HWND CreateTreeView(HWND parent) {
    const HWND tree =
        Child(parent, WC_TREEVIEWW, L"", WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT, 240, 240);
    for (int i = 0; i < 10; ++i) {
        std::wstring text = L"Branch " + std::to_wstring(i);
        TVINSERTSTRUCTW insert{};
        insert.hParent = TVI_ROOT;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = text.data();
        const auto branch = TreeView_InsertItem(tree, &insert);
        for (int j = 0; j < 3; ++j) {
            std::wstring leaf = L"Leaf " + std::to_wstring(j);
            insert.hParent = branch;
            insert.item.pszText = leaf.data();
            TreeView_InsertItem(tree, &insert);
        }
        TreeView_Expand(tree, branch, TVE_EXPAND);
    }
    return tree;
}

// Only the header of a list view has a skin.
HWND CreateHeader(HWND parent) {
    const HWND list = Child(parent, WC_LISTVIEWW, L"", WS_BORDER | LVS_REPORT, 320, 240);
    AddColumns(list);
    return ListView_GetHeader(list);
}

HWND CreateTabs(HWND parent) {
    const HWND tabs = Child(parent, WC_TABCONTROLW, L"", 0, 320, 200);
    for (int i = 0; i < 4; ++i) {
        std::wstring title = L"Page " + std::to_wstring(i);
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = title.data();
        TabCtrl_InsertItem(tabs, i, &item);
    }
    return tabs;
}

HWND CreateToolBar(HWND parent) {
    const HWND bar = Child(parent, TOOLBARCLASSNAMEW, L"", TBSTYLE_FLAT | TBSTYLE_LIST | CCS_NORESIZE, 400, 30);
    SendMessageW(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageW(bar, TB_SETBITMAPSIZE, 0, MAKELPARAM(0, 0));
    TBBUTTON buttons[5]{};
    for (int i = 0; i < 5; ++i) {
        buttons[i].iBitmap = I_IMAGENONE;
        buttons[i].idCommand = 100 + i;
        buttons[i].fsState = TBSTATE_ENABLED;
        buttons[i].fsStyle = i == 2 ? BTNS_SEP : BTNS_BUTTON | BTNS_AUTOSIZE;
        buttons[i].iString = reinterpret_cast<INT_PTR>(L"Tool");
    }
    SendMessageW(bar, TB_ADDBUTTONSW, std::size(buttons), reinterpret_cast<LPARAM>(buttons));
    return bar;
}

HWND CreateReBar(HWND parent) {
    const HWND rebar = Child(parent, REBARCLASSNAMEW, L"", RBS_BANDBORDERS | CCS_NORESIZE, 400, 30);
    for (int i = 0; i < 2; ++i) {
        REBARBANDINFOW band{};
        band.cbSize = REBARBANDINFOW_V6_SIZE;
        band.fMask = RBBIM_STYLE | RBBIM_TEXT | RBBIM_SIZE;
        band.fStyle = RBBS_GRIPPERALWAYS;
        band.lpText = const_cast<wchar_t*>(L"Band");
        band.cx = 180;
        SendMessageW(rebar, RB_INSERTBANDW, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&band));
    }
    return rebar;
}

HWND CreateStatusBar(HWND parent) {
    const HWND status = Child(parent, STATUSCLASSNAMEW, L"", SBARS_SIZEGRIP, 0, 0);
    const int edges[] = {150, 300, -1};
    SendMessageW(status, SB_SETPARTS, std::size(edges), reinterpret_cast<LPARAM>(edges));
    for (int i = 0; i < 3; ++i) SendMessageW(status, SB_SETTEXTW, i, reinterpret_cast<LPARAM>(L"Ready"));
    return status;
}

HWND CreateSlider(HWND parent) {
    const HWND slider = Child(parent, TRACKBAR_CLASSW, L"", TBS_HORZ | TBS_AUTOTICKS, 240, 32);
    SendMessageW(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
    SendMessageW(slider, TBM_SETPOS, TRUE, 30);
    return slider;
}

HWND CreateProgress(HWND parent) {
    const HWND progress = Child(parent, PROGRESS_CLASSW, L"", 0, 240, 20);
    SendMessageW(progress, PBM_SETPOS, 60, 0);
    return progress;
}

HWND CreateScrollBar(HWND parent) {
    const HWND bar = Child(parent, L"ScrollBar", L"", SBS_HORZ, 240, 17);
    const SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 10, 30, 0};
    SetScrollInfo(bar, SB_CTL, &info, FALSE);
    return bar;
}

HWND CreateRichEdit(HWND parent) {
    return Child(parent, RICHEDIT_CLASSW, L"Some text in a rich edit", WS_BORDER | ES_MULTILINE, 240, 80);
}

struct Kind {
    const char* name;
    HWND (*create)(HWND parent);
};

const Kind kKinds[] = {
    {"push button", [](HWND p) { return Child(p, L"Button", L"Button", BS_PUSHBUTTON, 100, 30); }},
    {"check box", [](HWND p) { return Child(p, L"Button", L"Check box", BS_AUTOCHECKBOX, 120, 24); }},
    {"radio button", [](HWND p) { return Child(p, L"Button", L"Radio button", BS_AUTORADIOBUTTON, 120, 24); }},
    {"group box", [](HWND p) { return Child(p, L"Button", L"Group", BS_GROUPBOX, 240, 120); }},
    // as in a dialog, which is where the skin takes statics
    {"static", [](HWND p) { return Child(p, L"Static", L"Some static text", SS_LEFT, 200, 20, WS_EX_NOPARENTNOTIFY); }},
    {"edit", [](HWND p) { return Child(p, L"Edit", L"Some text", WS_BORDER | ES_AUTOHSCROLL, 200, 24); }},
    {"combo box", CreateComboBox},
    {"list box", CreateListBox},
    {"list view", CreateListView},
    {"header", CreateHeader},
    {"tree view", CreateTreeView},
    {"tab control", CreateTabs},
    {"toolbar", CreateToolBar},
    {"rebar", CreateReBar},
    {"status bar", CreateStatusBar},
    {"trackbar", CreateSlider},
    {"progress bar", CreateProgress},
    {"up-down", [](HWND p) { return Child(p, UPDOWN_CLASSW, L"", UDS_ARROWKEYS, 20, 40); }},
    {"date-time picker", [](HWND p) { return Child(p, DATETIMEPICK_CLASSW, L"", DTS_SHORTDATEFORMAT, 160, 24); }},
    {"IP address", [](HWND p) { return Child(p, WC_IPADDRESSW, L"", 0, 160, 24); }},
    {"hot key", [](HWND p) { return Child(p, HOTKEY_CLASSW, L"", 0, 160, 24); }},
    {"rich edit", CreateRichEdit},
    {"scroll bar", CreateScrollBar},
};

// A frame that holds one control of a kind, skinned when the hook is on while it is made.
class Sample {
public:
    Sample(const Kind& kind, bool skinned) {
        Quilvo_EnableHookSkin(skinned);
        frame_ = CreateFrame();
        SetWindowPos(frame_, nullptr, skinned ? 0 : kFrameWidth, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        control_ = kind.create(frame_);
        Quilvo_EnableHookSkin(FALSE);
        PumpMessages();
    }

    ~Sample() { DestroyWindow(frame_); }

    Sample(const Sample&) = delete;
    Sample& operator=(const Sample&) = delete;

    bool IsSkinned() const { return bench::IsSkinned(control_); }

    // The whole control, its border and its children, as when it is uncovered.
    double RepaintTime() const {
        return BestTime([this] {
            for (int i = 0; i < kRepaints; ++i) {
                RedrawWindow(control_, nullptr, nullptr,
                             RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
            }
        });
    }

private:
    HWND frame_ = nullptr;
    HWND control_ = nullptr;
};

}  // namespace
}  // namespace bench

using namespace bench;

// The sample skin lies beside the program.
int main() {
    const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES |
                                                           ICC_COOL_CLASSES | ICC_BAR_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
    LoadLibraryW(L"riched20.dll");
    if (!Quilvo_LoadSkinResourceFromFolder("skin")) {
        std::fprintf(stderr, "The sample skin beside the program did not load.\n");
        return 1;
    }
    double logSum = 0;
    int measured = 0;
    for (const Kind& kind : kKinds) {
        const Sample skinned{kind, true};
        const Sample plain{kind, false};
        const std::string name = std::string{"repaint, skinned against unskinned: "} + kind.name;
        if (!skinned.IsSkinned() || plain.IsSkinned()) {
            std::printf("%-60s not measured: the skin did not take\n", name.c_str());
            continue;
        }
        const double ratio = skinned.RepaintTime() / plain.RepaintTime();
        Report(name.c_str(), ratio, kKindGoal);
        logSum += std::log(ratio);
        ++measured;
    }
    if (measured) Report("repaint, geometric mean over the kinds above", std::exp(logSum / measured), kMeanGoal);
    UnstallQuilvo();
    return 0;
}
