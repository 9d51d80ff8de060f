// Wine's own notepad, with the sample skin put on it from inside, used as a new user would use it.
#include "host_program.h"
#include "support/testing.h"

namespace quilvo::test {

TEST_CASE("notepad works as usual in the skin") {
    HostProgram notepad{"notepad.exe"};
    const HWND window = notepad.MainWindow();
    const HWND edit = FindDescendant(window, "Edit");
    REQUIRE(edit);
    REQUIRE(WaitUntil([&] { return IsSkinned(edit) && ShowsSkinnedCaption(window); }));
    SetForegroundWindow(window);

    SUBCASE("typing and scrolling") {
        std::string typed;
        for (int line = 1; line <= 100; ++line) typed += "line " + std::to_string(line) + "\n";
        TypeText(typed);
        CHECK(WaitUntil([&] { return SendMessageA(edit, EM_GETLINECOUNT, 0, 0) == 101; }));
        CHECK(SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0) > 50);
        PressKey(VK_PRIOR);
        PressKey(VK_PRIOR);
        CHECK(WaitUntil([&] { return SendMessageA(edit, EM_GETFIRSTVISIBLELINE, 0, 0) < 40; }));
        notepad.SaveScreen("notepad_typed.bmp");
    }

    SUBCASE("menus and a dialog") {
        const HWND file = notepad.OpenMenu('f');
        REQUIRE(file);
        notepad.SaveScreen("notepad_menu.bmp");
        CHECK(notepad.CloseMenus());

        PressKey(VK_F3);  // nothing to find again yet, so the Find dialog opens
        const HWND find = notepad.WaitForWindow("#32770");
        REQUIRE(find);
        CHECK(WaitUntil([&] { return IsSkinned(find) && ShowsSkinnedCaption(find); }));
        notepad.SaveScreen("notepad_find.bmp");
        PostMessageA(find, WM_CLOSE, 0, 0);
        CHECK(WaitUntil([&] { return !IsWindow(find) || !IsWindowVisible(find); }));
    }

    SUBCASE("resizing and maximising") {
        SetWindowPos(window, nullptr, 40, 40, 500, 300, SWP_NOZORDER);
        CHECK(WaitUntil([&] { return WindowRectOf(window).Width() == 500; }));
        CHECK(WaitUntil([&] { return ClientRectOf(edit).Width() > 400 && ClientRectOf(edit).Width() < 500; }));
        PostMessageA(window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        CHECK(WaitUntil([&] { return IsZoomed(window) && ShowsSkinnedCaption(window); }));
        notepad.SaveScreen("notepad_maximised.bmp");
        PostMessageA(window, WM_SYSCOMMAND, SC_RESTORE, 0);
        CHECK(WaitUntil([&] { return !IsZoomed(window) && WindowRectOf(window).Width() == 500; }));
    }

    // Closing with unsaved text asks first; the program ends cleanly once the question is answered.
    SetForegroundWindow(window);
    Click(edit, {60, 40});
    TypeText("unsaved");
    REQUIRE(WaitUntil([&] { return TextOf(edit).find("unsaved") != std::string::npos; }));
    PostMessageA(window, WM_CLOSE, 0, 0);
    const HWND question = notepad.WaitForWindow("#32770");
    REQUIRE(question);
    CHECK(WaitUntil([&] { return IsSkinned(question) && ShowsSkinnedCaption(question); }));
    notepad.SaveScreen("notepad_question.bmp");
    SetForegroundWindow(question);
    PressKey('N');
    CHECK(notepad.WaitForCleanExit());
}

}  // namespace quilvo::test
