// Programs that subclass skinned controls the way programs do, and rely on what the system handed them: the
// procedure they saved and the character set they chose.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "support/rows.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kRows = 12;
constexpr Rect kPlace{10, 10, 210, 110};

// One class of control, driven through its messages only, so that whatever the window's chain does reaches it.
struct ControlKind {
    const char* className;
    DWORD style;
    DWORD exStyle;
    void (*fill)(HWND control);
    LRESULT (*count)(HWND control);
    void (*select)(HWND control, int row);
};

HTREEITEM TreeRow(HWND tree, int row) {
    auto item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
    while (row-- > 0 && item)
        item = reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, TVGN_NEXT, ToParam(item)));
    return item;
}

const ControlKind kKinds[] = {
    {"ListBox", WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, WS_EX_CLIENTEDGE,
     [](HWND list) {
         for (int row = 0; row < kRows; ++row)
             SendMessageA(list, LB_ADDSTRING, 0, ToParam(("row " + std::to_string(row)).c_str()));
     },
     [](HWND list) { return SendMessageA(list, LB_GETCOUNT, 0, 0); },
     [](HWND list, int row) { SendMessageA(list, LB_SETCURSEL, row, 0); }},
    {"Edit", WS_VSCROLL | ES_MULTILINE | ES_NOHIDESEL, WS_EX_CLIENTEDGE,
     [](HWND edit) {
         std::string text;
         for (int row = 0; row < kRows; ++row) text += "line " + std::to_string(row) + "\r\n";
         SendMessageA(edit, WM_SETTEXT, 0, ToParam(text.c_str()));
     },
     [](HWND edit) { return SendMessageA(edit, EM_GETLINECOUNT, 0, 0) - 1; },
     [](HWND edit, int row) {
         const LRESULT start = SendMessageA(edit, EM_LINEINDEX, row, 0);
         SendMessageA(edit, EM_SETSEL, start, start + 6);
     }},
    {"ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL, 0,
     [](HWND combo) {
         for (int row = 0; row < kRows; ++row)
             SendMessageA(combo, CB_ADDSTRING, 0, ToParam(("row " + std::to_string(row)).c_str()));
     },
     [](HWND combo) { return SendMessageA(combo, CB_GETCOUNT, 0, 0); },
     [](HWND combo, int row) { SendMessageA(combo, CB_SETCURSEL, row, 0); }},
    {"SysTreeView32", TVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE, [](HWND tree) { AddTreeRows(tree, kRows); },
     [](HWND tree) { return SendMessageA(tree, TVM_GETCOUNT, 0, 0); },
     [](HWND tree, int row) { SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, ToParam(TreeRow(tree, row))); }},
    {"SysListView32", LVS_REPORT | LVS_SHOWSELALWAYS, WS_EX_CLIENTEDGE,
     [](HWND list) { AddReportRows(list, kRows, 150); },
     [](HWND list) { return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0); },
     [](HWND list, int row) {
         LVITEMA state{};
         state.stateMask = LVIS_SELECTED;
         SendMessageA(list, LVM_SETITEMSTATE, -1, ToParam(&state));
         state.state = LVIS_SELECTED;
         SendMessageA(list, LVM_SETITEMSTATE, row, ToParam(&state));
     }},
};

// A skin in which every list and input has skinned scroll bars, so that a skin procedure sits in each chain.
struct ListSkin {
    ListSkin() {
        skin.PlainFrame().Image("sheet", kBlue, 240, 48);
        const std::string lists = "bmpScrollbar='sheet' borderColor='" + ColorText(kOrange) + "'";
        for (const char* kind : {"listbox", "edit", "combobox", "tree", "listview"}) skin.Control(kind, kind, lists);
        skin.Control("header", "header", "").Load();
    }

    TestSkin skin;
};

// Three of one class: one made before the skin came on and left alone, one skinned as it was made, and one skinned
// on a live dialog.
struct ThreeControls : ListSkin {
    explicit ThreeControls(const ControlKind& kind) {
        const auto add = [&kind](const TestWindow& host) {
            return host.AddChild(kind.className, kind.style, kPlace, 1, "", kind.exStyle);
        };
        controls[0] = add(plainHost);
        controls[2] = add(initHost);
        REQUIRE(Quilvo_Init(initHost, 1) == 1);
        REQUIRE(Quilvo_EnableHookSkin(1));
        controls[1] = add(plainHost);
        Quilvo_EnableHookSkin(0);
        REQUIRE(!IsSkinned(controls[0]));
        REQUIRE(IsSkinned(controls[1]));
        REQUIRE(IsSkinned(controls[2]));
        SetWindowPos(controls[1], nullptr, 250, 10, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        PumpMessages();
    }

    TestWindow plainHost;
    TestWindow initHost;
    std::array<HWND, 3> controls{};
};

// One procedure for every control, which calls the one procedure it saved.
WNDPROC sharedPrevious = nullptr;

LRESULT CALLBACK SharedSubclass(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    return CallWindowProcA(sharedPrevious, window, id, wParam, lParam);
}

void Repaint(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
}

}  // namespace

TEST_CASE("one saved procedure serves every control of a class, skinned or not") {
    for (const ControlKind& kind : kKinds) {
        for (int source = 0; source < 3; ++source) {
            const std::string className = kind.className;
            CAPTURE(className);
            CAPTURE(source);
            ThreeControls three{kind};
            std::array<Picture, 3> selected{Picture{1, 1, kBlack}, Picture{1, 1, kBlack}, Picture{1, 1, kBlack}};
            for (int at = 0; at < 3; ++at) {
                const HWND control = three.controls[at];
                kind.fill(control);
                kind.select(control, 3);
                Repaint(control);
                selected[at] = Picture::OfWindow(control);
                kind.select(control, 0);
                Repaint(control);
                REQUIRE(Picture::OfWindow(control) != selected[at]);
            }

            sharedPrevious = reinterpret_cast<WNDPROC>(
                SetWindowLongA(three.controls[source], GWL_WNDPROC, reinterpret_cast<LONG>(&SharedSubclass)));
            for (int at = 0; at < 3; ++at) {
                if (at != source)
                    SetWindowLongA(three.controls[at], GWL_WNDPROC, reinterpret_cast<LONG>(&SharedSubclass));
            }
            for (int at = 0; at < 3; ++at) {
                CAPTURE(at);
                const HWND control = three.controls[at];
                CHECK(kind.count(control) == kRows);
                kind.select(control, 3);
                Repaint(control);
                CHECK(Picture::OfWindow(control) == selected[at]);
                CHECK(IsSkinned(control) == (at != 0));
            }
        }
    }
}

namespace {

// "Grüße", which the code page holds and which reads differently as UTF-16.
constexpr char kAnsiText[] =
    "Gr\xFC\xDF"
    "e";
constexpr wchar_t kText[] =
    L"Gr\u00FC\u00DF"
    "e";

std::wstring FromAnsi(const char* text) {
    return Widen(text);
}

// The procedure that the application saved for each window, and the texts that its procedures heard.
std::map<HWND, WNDPROC> saved;
UINT listenedFor = 0;
std::vector<std::wstring> heard;

// Passes a message on the way that frameworks do: in the set that the window speaks.
LRESULT PassOn(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    const auto call = IsWindowUnicode(window) ? CallWindowProcW : CallWindowProcA;
    return call(saved[window], window, id, wParam, lParam);
}

LRESULT CALLBACK AnsiSubclass(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (id == listenedFor && lParam) heard.push_back(FromAnsi(reinterpret_cast<const char*>(lParam)));
    return PassOn(window, id, wParam, lParam);
}

LRESULT CALLBACK UnicodeSubclass(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (id == listenedFor && lParam) heard.push_back(reinterpret_cast<const wchar_t*>(lParam));
    return PassOn(window, id, wParam, lParam);
}

LONG SubclassIn(bool unicode, HWND window, LONG procedure) {
    return unicode ? SetWindowLongW(window, GWL_WNDPROC, procedure) : SetWindowLongA(window, GWL_WNDPROC, procedure);
}

std::wstring TextOfItem(HWND list, UINT getLength, UINT getText, WPARAM item) {
    std::wstring text(static_cast<size_t>(std::max<LRESULT>(SendMessageW(list, getLength, item, 0), 0)), L'\0');
    SendMessageW(list, getText, item, ToParam(text.data()));
    return text;
}

constexpr wchar_t kFile[] = L"Gr\u00FC\u00DFe.txt";

std::wstring Text(const std::wstring& /*folder*/) {
    return kText;
}

std::wstring File(const std::wstring& /*folder*/) {
    return kFile;
}

std::wstring Pattern(const std::wstring& folder) {
    return folder + L"\\*.txt";
}

void Keep(HWND /*control*/) {}

std::wstring FirstRow(HWND list) {
    return TextOfItem(list, LB_GETTEXTLEN, LB_GETTEXT, 0);
}

// A message that carries a text, sent in either set, and what the control then holds of it.
struct TextMessage {
    const char* className;
    UINT id;
    WPARAM wParam;
    // The text, made from the folder that holds one file, kFile.
    std::wstring (*text)(const std::wstring& folder);
    void (*before)(HWND control);
    std::wstring (*after)(HWND control);
    const wchar_t* holds;  // null where the control keeps nothing of the text
};

const TextMessage kTextMessages[] = {
    {"Edit", WM_SETTEXT, 0, Text, Keep, TextOf, kText},
    {"Edit", EM_REPLACESEL, FALSE, Text, [](HWND edit) { SetWindowTextW(edit, L""); }, TextOf, kText},
    {"Edit", WM_WININICHANGE, 0, Text, Keep, TextOf, nullptr},
    {"Edit", WM_DEVMODECHANGE, 0, Text, Keep, TextOf, nullptr},
    {"ListBox", LB_DIR, DDL_READWRITE, Pattern, [](HWND list) { SendMessageW(list, LB_RESETCONTENT, 0, 0); }, FirstRow,
     kFile},
    {"ListBox", LB_ADDFILE, 0, File, [](HWND list) { SendMessageW(list, LB_RESETCONTENT, 0, 0); }, FirstRow, kFile},
    {"ComboBox", CB_DIR, DDL_READWRITE, Pattern, [](HWND combo) { SendMessageW(combo, CB_RESETCONTENT, 0, 0); },
     [](HWND combo) { return TextOfItem(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, 0); }, kFile},
};

LRESULT SendIn(bool unicode, HWND window, UINT id, WPARAM wParam, const std::wstring& text) {
    if (unicode) return SendMessageW(window, id, wParam, ToParam(text.c_str()));
    std::string ansi(text.size() * 2 + 1, '\0');
    WideCharToMultiByte(CP_ACP, 0, text.c_str(), -1, ansi.data(), static_cast<int>(ansi.size()), nullptr, nullptr);
    return SendMessageA(window, id, wParam, ToParam(ansi.c_str()));
}

HWND Create(bool unicode, const TestWindow& host, const char* className, DWORD style) {
    style |= WS_CHILD | WS_VISIBLE | WS_VSCROLL;
    if (!unicode)
        return CreateWindowExA(WS_EX_CLIENTEDGE, className, "", style, 10, 10, 200, 100, host, nullptr, nullptr,
                               nullptr);
    return CreateWindowExW(WS_EX_CLIENTEDGE, Widen(className).c_str(), L"", style, 10, 10, 200, 100, host, nullptr,
                           nullptr, nullptr);
}

DWORD StyleFor(const std::string& className) {
    if (className == "Edit") return ES_MULTILINE;
    if (className == "ComboBox") return CBS_DROPDOWNLIST;
    return LBS_NOTIFY;
}

}  // namespace

TEST_CASE("texts reach every procedure in its own character set, and the window keeps the set it was given") {
    ListSkin skin;
    TestWindow host;
    TempFolder folder;
    {
        std::string name = folder.Path() + "\\" + kAnsiText + ".txt";
        const HANDLE file = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        REQUIRE(file != INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }
    const std::wstring folderPath = Widen(folder.Path());

    for (const char* className : {"Edit", "ListBox", "ComboBox"}) {
        for (const auto& [createdUnicode, byHook] :
             {std::pair{false, true}, {true, true}, {false, false}, {true, false}}) {
            CAPTURE(std::string{className});
            CAPTURE(createdUnicode);
            CAPTURE(byHook);
            const HWND plain = Create(createdUnicode, host, className, StyleFor(className));
            const TestWindow dialog;
            if (byHook) REQUIRE(Quilvo_EnableHookSkin(1));
            const HWND skinned = Create(createdUnicode, dialog, className, StyleFor(className));
            if (byHook) Quilvo_EnableHookSkin(0);
            if (!byHook) REQUIRE(Quilvo_Init(dialog, 1) == 1);
            REQUIRE(IsSkinned(skinned));
            CHECK(IsWindowUnicode(skinned) == IsWindowUnicode(plain));

            // An ANSI subclass, taken out again, and then a Unicode one.
            for (const bool subclassUnicode : {false, true}) {
                CAPTURE(subclassUnicode);
                const auto procedure = reinterpret_cast<LONG>(subclassUnicode ? &UnicodeSubclass : &AnsiSubclass);
                for (const HWND control : {plain, skinned}) {
                    saved[control] = reinterpret_cast<WNDPROC>(SubclassIn(subclassUnicode, control, procedure));
                }
                CHECK(IsWindowUnicode(skinned) == IsWindowUnicode(plain));

                for (const TextMessage& message : kTextMessages) {
                    if (std::string{message.className} != className) continue;
                    for (const bool sentUnicode : {false, true}) {
                        CAPTURE(message.id);
                        CAPTURE(sentUnicode);
                        const std::wstring text = message.text(folderPath);
                        for (const HWND control : {plain, skinned}) {
                            CAPTURE(control == skinned);
                            message.before(control);
                            listenedFor = message.id;
                            heard.clear();
                            SendIn(sentUnicode, control, message.id, message.wParam, text);
                            listenedFor = 0;
                            CHECK(heard == std::vector{text});
                            if (message.holds) CHECK(message.after(control) == message.holds);
                        }
                    }
                }

                for (const HWND control : {plain, skinned})
                    SubclassIn(subclassUnicode, control, reinterpret_cast<LONG>(saved[control]));
                CHECK(IsWindowUnicode(skinned) == IsWindowUnicode(plain));
            }
            DestroyWindow(plain);
            DestroyWindow(skinned);
        }
    }
}
