#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr Rect kPlace{20, 20, 120, 60};

struct ButtonSkin {
    ButtonSkin() {
        skin.PlainFrame().Image("red", kRed).Image("green", kGreen);
        skin.Control("button", "button", "picNormal='red'").Control("button", "7", "picNormal='green'");
    }

    TestSkin skin;
};

COLORREF FaceOf(HWND button) {
    return ClientPixel(button, 8, 8);
}

Rect PlaceOf(HWND child) {
    Rect place;
    GetWindowRect(child, &place);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

}  // namespace

TEST_CASE_FIXTURE(ButtonSkin, "Quilvo_Init skins direct children by their identifiers, when asked to") {
    skin.Load();
    const TestWindow host;
    const HWND plain = host.AddChild("Button", 0, kPlace, 1);
    const HWND named = host.AddChild("Button", 0, kPlace.Offset(0, 50), 7);
    const HWND ownerDrawn = host.AddChild("Button", BS_OWNERDRAW, kPlace.Offset(0, 100), 2);
    const HWND grandchild = CreateWindowA("Button", "", WS_CHILD, 0, 0, 5, 5, plain, nullptr, nullptr, nullptr);

    CHECK(Quilvo_Init(host, 0) == 1);
    CHECK(IsSkinned(host));
    CHECK_FALSE(IsSkinned(plain));

    CHECK(Quilvo_Init(host, 1) == 1);
    CHECK(FaceOf(plain) == kRed);
    CHECK(FaceOf(named) == kGreen);
    CHECK_FALSE(IsSkinned(ownerDrawn));
    CHECK_FALSE(IsSkinned(grandchild));
    CHECK(Quilvo_GetLastError() == 0);
}

TEST_CASE_FIXTURE(ButtonSkin, "a later skin reaches a window through Quilvo_Init, not through a refresh") {
    skin.Load();
    const TestWindow host;
    const HWND button = host.AddChild("Button", 0, kPlace, 1);
    Quilvo_Init(host, 1);
    const HANDLE object = GetPropA(button, "QUILVO_PROC");

    skin.Control("button", "1", "picNormal='green'").Load();
    CHECK(Quilvo_RefreshAllControls() == 1);
    CHECK(FaceOf(button) == kRed);
    Quilvo_Init(host, 1);
    CHECK(FaceOf(button) == kGreen);
    CHECK(GetPropA(button, "QUILVO_PROC") == object);
}

TEST_CASE_FIXTURE(ButtonSkin, "the hook skins new windows, and older ones on a refresh") {
    skin.Load();
    const TestWindow host;
    const HWND older = host.AddChild("Button", 0, kPlace, 1);
    CHECK(Quilvo_EnableHookSkin(1) == 1);
    CHECK(Quilvo_EnableHookSkin(1) == 0);

    CHECK(FaceOf(host.AddChild("Button", 0, kPlace.Offset(0, 50), 7)) == kGreen);
    CHECK_FALSE(IsSkinned(older));
    Quilvo_RefreshAllControls();
    CHECK(IsSkinned(host));
    CHECK(FaceOf(older) == kRed);

    CHECK(Quilvo_EnableHookSkin(0) == 1);
    CHECK(Quilvo_EnableHookSkin(0) == 0);
    CHECK_FALSE(IsSkinned(host.AddChild("Button", 0, kPlace, 3)));
}

TEST_CASE_FIXTURE(ButtonSkin, "an error stays, and blocks the hook, until shut-down") {
    skin.Load();
    const TestWindow host;
    SUBCASE("Quilvo_Init under the hook") {
        Quilvo_EnableHookSkin(1);
        CHECK(Quilvo_Init(host, 1) == 0);
        CHECK(Quilvo_GetLastError() == QUILVO_ERROR_HOOK_IS_ON);
    }
    SUBCASE("a kind without a record") {
        const HWND progress = host.AddChild(PROGRESS_CLASSA, 0, kPlace, 1);
        CHECK(Quilvo_Init(host, 1) == 1);
        CHECK_FALSE(IsSkinned(progress));
        CHECK(Quilvo_GetLastError() == QUILVO_ERROR_MISSING_ITEM);
    }
    CHECK(Quilvo_EnableHookSkin(1) == 0);
    CHECK(Quilvo_EnableHookSkin(0) == 0);
    UnstallQuilvo();
    CHECK(Quilvo_GetLastError() == 0);
    CHECK(Quilvo_EnableHookSkin(1) == 1);
}

TEST_CASE_FIXTURE(ButtonSkin, "a skinned window keeps its character set") {
    skin.Load();
    const TestWindow host;
    const HWND button = CreateWindowW(L"Button", L"", WS_CHILD, 0, 0, 50, 20, host, nullptr, nullptr, nullptr);
    Quilvo_Init(host, 1);
    for (const HWND window : {button, static_cast<HWND>(host)}) {
        REQUIRE(IsSkinned(window));
        CHECK(IsWindowUnicode(window));
        SetWindowTextW(window, L"\u03A9\u4E2D");
        wchar_t text[8]{};
        GetWindowTextW(window, text, 8);
        CHECK(std::wstring{text} == L"\u03A9\u4E2D");
    }
}

TEST_CASE_FIXTURE(ButtonSkin, "a placed control follows its frame until it is taken out of the layout") {
    skin.Control("button", "1", "picNormal='red'", "", "left='-100' top='10' width='80' bottom='-20'").Load();
    const TestWindow host;
    const HWND button = host.AddChild("Button", 0, kPlace, 1);
    const auto expected = [&] {
        Rect client;
        GetClientRect(host, &client);
        return Rect(client.right - 100, 10, client.right - 20, client.bottom - 20);
    };
    Quilvo_Init(host, 1);
    CHECK(PlaceOf(button) == expected());
    MoveWindow(host, 100, 100, 400, 300, TRUE);
    CHECK(PlaceOf(button) == expected());

    const Rect last = PlaceOf(button);
    CHECK(Quilvo_RemoveLayoutPos(button) == 1);
    MoveWindow(host, 100, 100, 450, 350, TRUE);
    CHECK(Quilvo_SetLayoutMainFrame(host) == 1);
    CHECK(PlaceOf(button) == last);
    CHECK(FaceOf(button) == kRed);
    CHECK(Quilvo_RemoveLayoutPos(host) == 0);
    CHECK(Quilvo_SetLayoutMainFrame(button) == 0);
}

// Window properties can be read from any process, and another process's pointer means nothing here.
TEST_CASE_FIXTURE(ButtonSkin, "another program's window counts as unskinned, whatever its properties hold") {
    skin.Load();
    char command[] = "notepad.exe";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    REQUIRE(CreateProcessA(nullptr, command, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process));
    const auto findWindow = [&] {
        HWND window = nullptr;
        while ((window = FindWindowExA(nullptr, window, nullptr, nullptr))) {
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner == process.dwProcessId && FindWindowExA(window, nullptr, "Edit", nullptr)) return window;
        }
        return HWND{};
    };
    REQUIRE(WaitUntil([&] { return findWindow() != nullptr; }));
    const HWND theirs = findWindow();
    const HWND edit = FindWindowExA(theirs, nullptr, "Edit", nullptr);
    const auto garbage = reinterpret_cast<HANDLE>(0x00000BAD);
    for (const HWND window : {theirs, edit}) REQUIRE(SetPropA(window, "QUILVO_PROC", garbage));

    CHECK(Quilvo_Init(theirs, 1) == 1);
    CHECK(GetPropA(edit, "QUILVO_PROC") == garbage);
    CHECK(Quilvo_UnsubclassWindow(theirs) == 0);
    CHECK(Quilvo_SetLayoutMainFrame(theirs) == 0);
    CHECK(Quilvo_RemoveLayoutPos(edit) == 0);
    CHECK(Quilvo_UI_DrawBack(edit, ClientDC{nullptr}, Rect(0, 0, 10, 10)) == 0);
    // The patched functions would follow the pointer, and crash.
    GetWindowLongA(edit, GWL_WNDPROC);
    SetWindowRgn(theirs, nullptr, FALSE);
    GetScrollPos(edit, SB_VERT);

    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, INFINITE);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

TEST_CASE_FIXTURE(ButtonSkin, "with no shift the colour exports change nothing") {
    COLORREF color = kOrange;
    Quilvo_SetHSB(40, 40, 40);
    CHECK(Quilvo_SetColorHSB(&color) == 0);
    CHECK(color == kOrange);

    const Bitmap bitmap{CreateCompatibleBitmap(ClientDC{nullptr}, 2, 2)};
    SetPixel(BitmapView{bitmap}, 1, 1, kOrange);
    CHECK(Quilvo_SetBitmapHSB(bitmap, kKey) == 1);
    CHECK(GetPixel(BitmapView{bitmap}, 1, 1) == kOrange);
    CHECK(Quilvo_SetBitmapHSB(nullptr, kKey) == 0);
}

// Each attachment again copies the record into the objects that the window and its children have already.
TEST_CASE_FIXTURE(ButtonSkin, "skinning a skinned window and its children again, over and over, holds no more memory") {
    skin.Load();
    TestWindow host;
    host.AddChild("Button", 0, kPlace, 7);
    host.AddChild("ListBox", WS_BORDER, kPlace.Offset(0, 50), 8);
    const auto skinAgain = [&](int times) {
        for (int round = 0; round < times; ++round) {
            CHECK(Quilvo_Init(host, 1) == 1);
            PumpMessages();
        }
        // The window's own record of its messages is the test's, not the library's.
        host.ForgetMessages();
        return HeapInUse();
    };
    const size_t settled = skinAgain(5);
    constexpr int kRounds = 200;
    const size_t after = skinAgain(kRounds);
    const double perRound = (static_cast<double>(after) - static_cast<double>(settled)) / kRounds;
    CHECK_MESSAGE(after == settled, perRound << " bytes per Quilvo_Init");
}
