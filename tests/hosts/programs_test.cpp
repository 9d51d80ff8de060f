// Wine's own programs, with the sample skin put on them from inside, used as a new user would use them. regedit,
// winefile, oleview and winemine run with every test run; the others take long and run by hand with --no-skip, and
// each saves screenshots to look at.
#include <map>

#include "host_program.h"
#include "support/testing.h"

namespace quilvo::test {
namespace {

constexpr COLORREF kSampleSurface = RGB(247, 248, 251);

HWND WaitForSkinnedChild(HWND window, const char* className) {
    HWND child = nullptr;
    return WaitUntil([&] { return (child = FindDescendant(window, className)) && IsSkinned(child); }) ? child : nullptr;
}

// The menus open skinned, one after the other along the bar; resizing and maximising keep the frame.
void UseTheFrame(HostProgram& program, const std::string& name, int menuCount) {
    const HWND window = program.MainWindow();
    HWND popup = program.ClickFirstMenu();
    CHECK(popup);
    program.SaveScreen(name + "_menu.bmp");
    for (int menu = 1; popup && menu < menuCount; ++menu) CHECK((popup = program.OpenNextMenu(popup)));
    CHECK(program.CloseMenus());

    SetWindowPos(window, nullptr, 30, 30, 560, 420, SWP_NOZORDER);
    CHECK(WaitUntil([&] { return WindowRectOf(window).Width() == 560 && ShowsSkinnedCaption(window); }));
    PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    CHECK(WaitUntil([&] { return IsZoomed(window) && ShowsSkinnedCaption(window); }));
    program.SaveScreen(name + "_maximised.bmp");
    PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
    CHECK(WaitUntil([&] { return !IsZoomed(window) && WindowRectOf(window).Width() == 560; }));
}

// Clicks a tab, as a person would, and saves what the page then looks like.
void ChooseTab(const HostProgram& program, HWND tabs, int tab, const std::string& screenshot) {
    const Rect rect = program.AskForRect(tabs, TCM_GETITEMRECT, tab);
    REQUIRE(!rect.IsEmpty());
    Click(tabs, {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
    CHECK(WaitUntil([&] { return SendMessageA(tabs, TCM_GETCURSEL, 0, 0) == tab; }));
    program.SaveScreen(screenshot);
}

int CountIn(const Picture& picture, const Rect& area, COLORREF color) {
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) count += picture.At(x, y) == color;
    }
    return count;
}

void CloseCleanly(HostProgram& program) {
    PostMessageA(program.MainWindow(), WM_CLOSE, 0, 0);
    CHECK(program.WaitForCleanExit());
}

void CollectSkinned(HWND window, const char* className, std::vector<HWND>& found) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char name[64]{};
        GetClassNameA(child, name, sizeof name);
        if (lstrcmpiA(name, className) == 0 && IsSkinned(child)) found.push_back(child);
        CollectSkinned(child, className, found);
    }
}

std::vector<HWND> SkinnedDescendants(HWND window, const char* className) {
    std::vector<HWND> found;
    CollectSkinned(window, className, found);
    return found;
}

// What the screen shows of a window's client area where none of its children covers it, in the colours that are
// there and how many pixels of each.
std::map<COLORREF, int> UncoveredColors(HWND window) {
    Picture picture = Picture::OfClient(window);
    for (const HWND child : ChildrenOf(window)) {
        if (IsWindowVisible(child)) picture.Fill(MapRect(nullptr, window, WindowRectOf(child)), CLR_INVALID);
    }
    std::map<COLORREF, int> colors;
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) ++colors[picture.At(x, y)];
    }
    colors.erase(CLR_INVALID);
    return colors;
}

}  // namespace

// The skin reaches the file manager's windows once they are on the screen, and its frame moves their client areas.
// The program lays its bars out again, and leaves a strip between them and its documents to the window's background,
// which it never paints: there the skin's background shows, and not what the move brought there.
TEST_CASE("winefile shows nothing stale in the skin") {
    HostProgram winefile{"winefile.exe"};
    const HWND window = winefile.MainWindow();
    REQUIRE(WaitForSkinnedChild(window, "ListBox"));
    REQUIRE(WaitUntil([&] { return ShowsSkinnedCaption(window); }));
    CHECK(StalePixels(window) == 0);
    const std::map<COLORREF, int> uncovered = UncoveredColors(window);
    CHECK(uncovered.size() == 1);
    CHECK(uncovered.contains(kSampleSurface));
    winefile.SaveScreen("winefile_skinned.bmp");

    PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    REQUIRE(WaitUntil([&] { return IsZoomed(window) && ShowsSkinnedCaption(window); }));
    CHECK(StalePixels(window) == 0);
    CloseCleanly(winefile);
}

// The file manager subclasses all its list boxes with one procedure and keeps the procedure it saved from one.
TEST_CASE("winefile works as usual in the skin") {
    HostProgram winefile{"winefile.exe"};
    const HWND window = winefile.MainWindow();
    REQUIRE(WaitForSkinnedChild(window, "ListBox"));
    CHECK(WaitUntil([&] { return ShowsSkinnedCaption(window); }));
    const std::vector<HWND> first = SkinnedDescendants(window, "ListBox");
    REQUIRE(!first.empty());
    // They were there before the skin came on, and take its scroll bars as the later ones do.
    for (const HWND list : first) CHECK(GetPropA(list, "PROP_Quilvo") != nullptr);
    const LRESULT rows = SendMessageA(first[0], LB_GETCOUNT, 0, 0);
    REQUIRE(rows > 0);

    REQUIRE(winefile.OpenMenu('W'));
    PressKey(VK_RETURN);  // New Window
    CHECK(WaitUntil([&] { return SkinnedDescendants(window, "ListBox").size() > first.size(); }));
    for (const HWND list : SkinnedDescendants(window, "ListBox")) CHECK(GetPropA(list, "PROP_Quilvo") != nullptr);
    CHECK(SendMessageA(first[0], LB_GETCOUNT, 0, 0) == rows);

    // The first window's tree still takes a click.
    HWND child = first[0];
    while (GetParent(child) && GetParent(GetParent(child)) != window) child = GetParent(child);
    SendMessageA(GetParent(child), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(child), 0);
    Rect row;
    REQUIRE(SendMessageA(first[0], LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row)) != LB_ERR);
    Click(first[0], {row.left + 60, (row.top + row.bottom) / 2});
    CHECK(WaitUntil([&] { return SendMessageA(first[0], LB_GETCURSEL, 0, 0) == 1; }));
    winefile.SaveScreen("winefile_two_windows.bmp");
    CloseCleanly(winefile);
}

TEST_CASE("regedit works as usual in the skin") {
    HostProgram regedit{"regedit.exe"};
    const HWND window = regedit.MainWindow();
    const HWND tree = WaitForSkinnedChild(window, "SysTreeView32");
    const HWND list = WaitForSkinnedChild(window, "SysListView32");
    REQUIRE(tree);
    REQUIRE(list);
    CHECK(WaitUntil([&] { return ShowsSkinnedCaption(window); }));

    // Down the tree by keyboard: the first key under the root opens, and the list shows its values.
    SetForegroundWindow(window);
    Click(tree, {20, 10});
    const LRESULT before = SendMessageA(tree, TVM_GETCOUNT, 0, 0);
    PressKey(VK_DOWN);
    PressKey(VK_RIGHT);
    CHECK(WaitUntil([&] { return SendMessageA(tree, TVM_GETCOUNT, 0, 0) > before; }));
    CHECK(WaitUntil([&] { return SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) > 0; }));
    regedit.SaveScreen("regedit_tree.bmp");

    UseTheFrame(regedit, "regedit", 5);
    CloseCleanly(regedit);
}

// The object viewer's toolbar starts with tools disabled that have no disabled images, and icons in black and grey.
TEST_CASE("oleview's disabled tools look disabled in the skin") {
    HostProgram oleview{"oleview.exe"};
    const HWND bar = WaitForSkinnedChild(oleview.MainWindow(), "ToolbarWindow32");
    REQUIRE(bar);
    REQUIRE(WaitUntil([&] { return ShowsSkinnedCaption(oleview.MainWindow()); }));
    oleview.SaveScreen("oleview.bmp");

    int enabled = 0;
    int disabled = 0;
    const Picture shown = Picture::OfClient(bar);
    for (int index = 0; index < SendMessageA(bar, TB_BUTTONCOUNT, 0, 0); ++index) {
        TBBUTTON button{};
        REQUIRE(oleview.AskFor(bar, TB_GETBUTTON, index, button));
        if (button.fsStyle & BTNS_SEP) continue;
        CAPTURE(index);
        const bool isEnabled = button.fsState & TBSTATE_ENABLED;
        CHECK((CountIn(shown, oleview.AskForRect(bar, TB_GETITEMRECT, index), kBlack) > 0) == isEnabled);
        ++(isEnabled ? enabled : disabled);
    }
    CHECK(enabled > 0);
    CHECK(disabled > 0);
    CloseCleanly(oleview);
}

// A game without a sizing border works its window's size out from the board, with the system's frame, and keeps the
// board's top-left corner where it was when it starts a board of another size.
TEST_CASE("winemine has room for the whole board, and stays where it is, from one board to the next") {
    HostProgram winemine{"winemine.exe"};
    const HWND window = winemine.MainWindow();
    CHECK(WaitUntil([&] { return ShowsSkinnedCaption(window); }));
    const auto clientOnScreen = [&] { return MapRect(window, nullptr, ClientRectOf(window)); };
    const Rect start = clientOnScreen();
    // The boards' sizes as winemine has them unskinned: 9 by 9 squares for a beginner, 16 by 16 further on.
    CHECK(start.AtOrigin() == Rect(0, 0, 154, 182));

    for (const auto& [key, board] : {std::pair{'I', SIZE{266, 294}}, {'B', SIZE{154, 182}}}) {
        CAPTURE(key);
        REQUIRE(winemine.OpenMenu('G'));
        PressKey(static_cast<BYTE>(key));
        CHECK(WaitUntil([&] { return clientOnScreen().Width() == board.cx; }));
        CHECK(clientOnScreen() == Rect::FromSize(start.TopLeft(), board));
        winemine.SaveScreen(std::string("winemine_") + key + ".bmp");
    }
    CloseCleanly(winemine);
}

TEST_CASE("winecfg works as usual in the skin" * doctest::skip()) {
    HostProgram winecfg{"winecfg.exe"};
    const HWND window = winecfg.MainWindow();
    const HWND tabs = WaitForSkinnedChild(window, "SysTabControl32");
    REQUIRE(tabs);
    SetForegroundWindow(window);
    const auto count = static_cast<int>(SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int page = 1; page < count; ++page) ChooseTab(winecfg, tabs, page, "winecfg_" + std::to_string(page) + ".bmp");
    PressKey(VK_ESCAPE);
    CHECK(winecfg.WaitForCleanExit());
}

TEST_CASE("taskmgr works as usual in the skin" * doctest::skip()) {
    HostProgram taskmgr{"taskmgr.exe"};
    const HWND window = taskmgr.MainWindow();
    const HWND tabs = WaitForSkinnedChild(window, "SysTabControl32");
    REQUIRE(tabs);
    SetForegroundWindow(window);
    for (int page = 1; page < 3; ++page) ChooseTab(taskmgr, tabs, page, "taskmgr_" + std::to_string(page) + ".bmp");
    UseTheFrame(taskmgr, "taskmgr", 4);
    CloseCleanly(taskmgr);
}

TEST_CASE("wordpad works as usual in the skin" * doctest::skip()) {
    HostProgram wordpad{"C:\\Program Files\\Windows NT\\Accessories\\wordpad.exe"};
    const HWND window = wordpad.MainWindow();
    HWND editor = nullptr;
    REQUIRE(WaitUntil([&] {
        for (const char* name : {"RichEdit20W", "RichEdit20A", "RICHEDIT50W"}) {
            if ((editor = FindDescendant(window, name)) && IsSkinned(editor)) return true;
        }
        return false;
    }));
    SetForegroundWindow(window);
    Click(editor, {40, 20});
    TypeText("Skinned wordpad");
    CHECK(WaitUntil([&] { return TextOf(editor).find("Skinned wordpad") != std::string::npos; }));
    wordpad.SaveScreen("wordpad_typed.bmp");
    UseTheFrame(wordpad, "wordpad", 5);

    PostMessageA(window, WM_CLOSE, 0, 0);
    const HWND question = wordpad.WaitForWindow("#32770");
    REQUIRE(question);
    CHECK(WaitUntil([&] { return IsSkinned(question) && ShowsSkinnedCaption(question); }));
    wordpad.SaveScreen("wordpad_question.bmp");
    SetForegroundWindow(question);
    PressKey('N');
    CHECK(wordpad.WaitForCleanExit());
}

TEST_CASE("progman works as usual in the skin" * doctest::skip()) {
    HostProgram progman{"progman.exe"};
    CHECK(WaitUntil([&] { return ShowsSkinnedCaption(progman.MainWindow()); }));
    progman.SaveScreen("progman.bmp");
    UseTheFrame(progman, "progman", 4);
    CloseCleanly(progman);
}

}  // namespace quilvo::test
