// A control that exists before the skin reaches it, as in a program whose first windows were open before the hook
// went on, ends up looking as one that the hook skinned as it was made.
#include <fstream>
#include <string>

#include "support/rows.h"
#include "support/scroll_sheet.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kId = 10;
constexpr int kDrawnId = 11;  // the skin paints the rows of lists of this id
constexpr int kRows = 30;
constexpr Rect kPlace{10, 10, 210, 130};

constexpr COLORREF kBorder = kOrange;
constexpr COLORREF kFrame = kRed;
constexpr COLORREF kText = RGB(150, 0, 70);
constexpr COLORREF kPaper = RGB(255, 255, 200);
constexpr COLORREF kFace = kGreen;
constexpr COLORREF kSpin = kYellow;

void Lines(HWND control) {
    std::string text;
    for (int row = 0; row < kRows; ++row) text += RowText(row) + "\r\n";
    SetWindowTextA(control, text.c_str());
}

void Strings(HWND control, UINT add, UINT select) {
    for (int row = 0; row < kRows; ++row) SendMessageA(control, add, 0, ToParam(RowText(row).c_str()));
    SendMessageA(control, select, 2, 0);
}

void Nodes(HWND tree) {
    AddTreeRows(tree, kRows);
}

void Report(HWND list) {
    AddReportRows(list, kRows, 120);
}

// More tabs than fit, so that the control shows its arrows.
void Tabs(HWND tabs) {
    for (int tab = 0; tab < 12; ++tab) {
        std::string text = "Tab " + std::to_string(tab);
        TCITEMA item{};
        item.mask = TCIF_TEXT;
        item.pszText = text.data();
        SendMessageA(tabs, TCM_INSERTITEMA, tab, ToParam(&item));
    }
}

void Buttons(HWND bar) {
    TBBUTTON buttons[3]{};
    for (int at = 0; at < 3; ++at) buttons[at] = {0, 100 + at, TBSTATE_ENABLED, BTNS_BUTTON, {}, 0, -1};
    buttons[1].fsStyle = BTNS_SEP;
    static const HIMAGELIST icons = FlatIcons(kBrown);  // for as long as the program runs
    SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
    SendMessageA(bar, TB_SETIMAGELIST, 0, ToParam(icons));
    SendMessageA(bar, TB_ADDBUTTONSA, 3, ToParam(buttons));
}

void Date(HWND picker) {
    const SYSTEMTIME day{2024, 2, 0, 29, 12, 30, 0, 0};
    SendMessageA(picker, DTM_SETSYSTEMTIME, GDT_VALID, ToParam(&day));
}

void Address(HWND control) {
    SendMessageA(control, IPM_SETADDRESS, 0, MAKEIPADDRESS(192, 168, 10, 1));
}

void Nothing(HWND /*control*/) {}

struct Kind {
    const char* name;
    const char* className;
    DWORD style;
    DWORD exStyle;
    void (*fill)(HWND control);
    bool hasBars;  // a vertical bar drawn from the sheet
    int id = kId;
};

const Kind kKinds[] = {
    {"list box", "ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
     [](HWND list) { Strings(list, LB_ADDSTRING, LB_SETCURSEL); }, true},
    {"drawn list box", "ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
     [](HWND list) { Strings(list, LB_ADDSTRING, LB_SETCURSEL); }, true, kDrawnId},
    {"edit", "Edit", WS_VSCROLL | ES_MULTILINE, WS_EX_CLIENTEDGE, Lines, true},
    {"rich edit", "RichEdit20A", WS_VSCROLL | ES_MULTILINE, WS_EX_CLIENTEDGE, Lines, true},
    {"list view", WC_LISTVIEWA, LVS_REPORT, WS_EX_CLIENTEDGE, Report, true},
    {"drawn list view", WC_LISTVIEWA, LVS_REPORT, WS_EX_CLIENTEDGE, Report, true, kDrawnId},
    {"tree view", WC_TREEVIEWA, TVS_HASLINES, WS_EX_CLIENTEDGE, Nodes, true},
    {"drawn tree view", WC_TREEVIEWA, TVS_HASLINES, WS_EX_CLIENTEDGE, Nodes, true, kDrawnId},
    {"combo box", "ComboBox", CBS_DROPDOWN | WS_VSCROLL, 0,
     [](HWND combo) { Strings(combo, CB_ADDSTRING, CB_SETCURSEL); }, false},
    {"drop-down list", "ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 0,
     [](HWND combo) { Strings(combo, CB_ADDSTRING, CB_SETCURSEL); }, false},
    {"tab control", WC_TABCONTROLA, 0, 0, Tabs, false},
    {"toolbar", TOOLBARCLASSNAMEA, CCS_NORESIZE | CCS_NOPARENTALIGN | TBSTYLE_FLAT, 0, Buttons, false},
    {"date-time picker", DATETIMEPICK_CLASSA, 0, WS_EX_CLIENTEDGE, Date, false},
    {"time picker", DATETIMEPICK_CLASSA, DTS_UPDOWN, WS_EX_CLIENTEDGE, Date, false},
    {"IP address", WC_IPADDRESSA, 0, WS_EX_CLIENTEDGE, Address, false},
    {"hot key", HOTKEY_CLASSA, 0, WS_EX_CLIENTEDGE, Nothing, false},
    {"static", "Static", SS_LEFT, 0, [](HWND text) { SetWindowTextA(text, "Static"); }, false},
    {"progress bar", PROGRESS_CLASSA, 0, 0, [](HWND bar) { SendMessageA(bar, PBM_SETPOS, 40, 0); }, false},
    {"scroll bar", "ScrollBar", SBS_VERT, 0, [](HWND bar) { SetScrollRange(bar, SB_CTL, 0, 50, TRUE); }, false},
};

struct LaterSkin {
    LaterSkin() {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&classes);
        LoadLibraryA("riched20.dll");

        const std::string border = "borderColor='" + ColorText(kBorder) + "' ";
        const std::string inputs = border +
                                   "bmpScrollbar='sheet' bmpFrameNormal='frame' bmpFrameOver='frame' "
                                   "bmpButtonNormal='face' font='text' textColor='" +
                                   ColorText(kText) + "' backgroundNormalColor='" + ColorText(kPaper) + "' ";
        const std::string drawn = std::to_string(kDrawnId);
        const std::string rows = "drawItem='true' backgroundColor='" + ColorText(kPaper) + "' itemBackgroundColor1='" +
                                 ColorText(kPaper) + "' itemBackgroundColor2='" + ColorText(kWhite) +
                                 "' itemBackgroundCheckedImage='face' itemTextNormalColor='" + ColorText(kText) + "' ";
        skin.PlainFrame()
            .Image("sheet", ScrollSheet())
            .Image("frame", Picture{20, 10, kFrame}.Fill({0, 0, 1, 1}, kKey))
            .Image("face", kFace)
            .Image("spin", kSpin)
            .Image("channel", kBlue)
            .Image("done", kGreen)
            .Section("font", "<item id='text' fontface='Tahoma' fontsize='14' bold='true'/>")
            .Control("listbox", "listbox", border + "bmpScrollbar='sheet' font='text'")
            .Control("listbox", drawn, border + rows + "bmpScrollbar='sheet' font='text' itemHeight='22'")
            .Control("listview", "listview", border + "bmpScrollbar='sheet' font='text'")
            .Control("listview", drawn, border + rows + "bmpScrollbar='sheet' font='text' itemHeight='22'")
            .Control("header", "header", "")
            .Control("tree", "tree", border + "bmpScrollbar='sheet'")
            .Control("tree", drawn, border + rows + "bmpScrollbar='sheet' font='text' itemHeight='22'")
            .Control(
                "tabctrl", "tabctrl",
                "itemBackgroundTopNormalImage='channel' itemBackgroundTopCheckedImage='done' font='text' " + border)
            .Control("spinbutton", "spinbutton",
                     "bmpTopNormal='spin' bmpBottomNormal='spin' bmpLeftNormal='spin' bmpRightNormal='spin'")
            .Control("toolbar", "toolbar",
                     "bmpButtonNormal='face' imageBackgroundHoriz='channel' imageSeparatorHoriz='spin'")
            .Control("static", "static", "font='text' textColor='" + ColorText(kText) + "'")
            .Control("progress", "progress", "channelHorizNormal='channel' channelHorizActive='done'")
            .Control("scrollbar", "scrollbar", "bmpScrollbar='sheet'");
        for (const char* kind : {"edit", "richedit", "combobox", "datetime", "ipaddress", "hotkey"}) {
            skin.Control(kind, kind, inputs);
        }
        skin.Load();
    }

    TestSkin skin;
};

enum class Way { AtCreation, ByRefresh, ByInit };

const char* NameOf(Way way) {
    constexpr const char* kNames[] = {"at its creation", "by a refresh", "by Quilvo_Init"};
    return kNames[static_cast<int>(way)];
}

// The control, filled with the same content, after the skin reached it in that way.
Picture Skinned(const Kind& kind, Way way) {
    CAPTURE(std::string{NameOf(way)});
    TestWindow host;
    if (way == Way::AtCreation) {
        REQUIRE(Quilvo_Init(host, 0) == 1);
        REQUIRE(Quilvo_EnableHookSkin(1));
    }
    const HWND control = host.AddChild(kind.className, kind.style, kPlace, kind.id, "", kind.exStyle);
    kind.fill(control);
    if (way == Way::ByRefresh) {
        REQUIRE(Quilvo_EnableHookSkin(1));
        CHECK(Quilvo_RefreshAllControls() == 1);
    }
    if (way == Way::ByInit) REQUIRE(Quilvo_Init(host, 1) == 1);
    CHECK(IsSkinned(host));
    CHECK(IsSkinned(control));
    const Picture picture = Picture::OfWindow(control);
    Quilvo_EnableHookSkin(0);
    return picture;
}

// A picture to look at, beside the program, when the ways differ.
void Save(const Picture& picture, const Kind& kind, Way way) {
    std::ofstream{std::string{"skinned_later "} + kind.name + ", " + NameOf(way) + ".bmp", std::ios::binary}
        << picture.ToBmp();
}

}  // namespace

TEST_CASE_FIXTURE(LaterSkin, "a control skinned after its creation looks as one skinned as it was made") {
    for (const Kind& kind : kKinds) {
        CAPTURE(std::string{kind.name});
        const Picture made = Skinned(kind, Way::AtCreation);
        if (kind.hasBars) {
            const Rect arrow = made.BoundsOf(CellColor(kVertical, kFirstArrow));
            CHECK(arrow.Width() == 16);
            CHECK(arrow.right == made.Width() - 2);
            CHECK(made.Count(CellColor(kVertical, kThumb)) > 0);
        }
        for (const Way way : {Way::ByRefresh, Way::ByInit}) {
            CAPTURE(std::string{NameOf(way)});
            const Picture later = Skinned(kind, way);
            CHECK(later == made);
            if (later != made) {
                Save(made, kind, Way::AtCreation);
                Save(later, kind, way);
            }
        }
    }
}
