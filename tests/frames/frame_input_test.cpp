#include <cstdlib>

#include "frame_fixture.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr POINT kOnCaption{200, 28};  // below where the system's caption would end

POINT ButtonOnScreen(HWND window, int index) {
    return OnScreen(window, ButtonRect(window, index).Center());
}

COLORREF ShownButton(HWND window, int index) {
    return WindowPixel(window, ButtonRect(window, index).left, kButtonTop);
}

std::vector<WPARAM> Commands(const TestWindow& window) {
    std::vector<WPARAM> commands;
    for (const Message& message : window.Received(WM_SYSCOMMAND)) commands.push_back(message.wParam);
    return commands;
}

void IgnoreCommands(TestWindow& window) {
    window.onMessage = [](const Message& message) {
        return message.id == WM_SYSCOMMAND ? std::optional<LRESULT>{0} : std::nullopt;
    };
}

// The press starts a modal loop. The rest of the gesture is queued from inside it, when it has the capture.
void DragBy(TestWindow& window, POINT inWindow, int dx, int dy) {
    const POINT from = OnScreen(window, inWindow);
    window.onMessage = [&](const Message& message) {
        if (message.id == WM_ENTERSIZEMOVE) PostMessageW(window, WM_APP, 0, 0);
        if (message.id == WM_APP) {
            QueueMouseMove(nullptr, {from.x + dx, from.y + dy});
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
        }
        return std::optional<LRESULT>{};
    };
    window.ForgetMessages();
    MoveMouse(nullptr, from);
    PressMouse();
    REQUIRE(WaitUntil([&] { return !window.Received(WM_EXITSIZEMOVE).empty(); }));
    window.onMessage = nullptr;
}

void DoubleClick(HWND window, POINT inWindow) {
    const POINT point = OnScreen(window, inWindow);
    SendMessageW(window, WM_NCLBUTTONDBLCLK, HitTest(window, inWindow), MAKELPARAM(point.x, point.y));
}

}  // namespace

TEST_CASE("hit testing follows the skin, wherever the window is") {
    FrameSkin skin;
    skin.Load();
    const SkinnedWindow window;
    SendMessageW(window, WM_SETICON, ICON_SMALL, ToParam(LoadIconA(nullptr, IDI_ERROR)));
    MoveWindow(window, -60, -10, 500, 400, TRUE);
    const std::pair<POINT, LRESULT> cases[] = {
        {{1, 1}, HTTOPLEFT},      {{250, 2}, HTTOP},        {{495, 1}, HTTOPRIGHT},      {{4, 200}, HTLEFT},
        {{493, 200}, HTRIGHT},    {{9, 393}, HTBOTTOMLEFT}, {{487, 393}, HTBOTTOMRIGHT}, {{250, 396}, HTBOTTOM},
        {{250, 32}, HTCAPTION},   {{250, 33}, HTCLIENT},    {{12, 15}, HTSYSMENU},       {{480, 15}, HTCLOSE},
        {{460, 15}, HTMAXBUTTON}, {{440, 15}, HTMINBUTTON},
    };
    for (const auto& [point, code] : cases) CHECK(HitTest(window, point) == code);
}

TEST_CASE("a fixed window has no sizing zones, and all of its caption drags it") {
    FrameSkin skin;
    skin.Load();
    SkinnedWindow window{WS_CAPTION | WS_SYSMENU};
    CHECK(HitTest(window, {1, 200}) != HTLEFT);
    CHECK(HitTest(window, {ScreenRect(window).Width() - 9, 6}) == HTCAPTION);  // on the system's close button
    const Rect before = ScreenRect(window);
    DragBy(window, kOnCaption, 40, 30);
    CHECK(ScreenRect(window) == before.Offset(40, 30));
    CHECK(ShowsOnlySkin(window));
}

TEST_CASE("dragging moves and sizes the window, within the skin's limits") {
    FrameSkin skin{R"(frameStyle="framebitmapround")", R"x(sizeMin="(420,350)" sizeMax="(560,440)")x"};
    skin.Load();
    SkinnedWindow window;
    const DWORD style = StyleBits(window);

    DragBy(window, kOnCaption, -50, -40);
    CHECK(ScreenRect(window) == Rect::FromSize(50, 60, 500, 400));
    CHECK(StyleBits(window) == style);

    // The system's sizing loop may stop a pixel short of a limit.
    DragBy(window, {496, 396}, 120, 90);
    CHECK(Rect(609, 499, 611, 501).Contains({ScreenRect(window).right, ScreenRect(window).bottom}));
    CHECK(ShowsOnlySkin(window));
    CHECK(!window.Received(WM_SIZE).empty());

    DragBy(window, {2, 200}, 300, 0);
    CHECK(std::abs(ScreenRect(window).Width() - 420) <= 1);
    CHECK(ShowsOnlySkin(window));
}

TEST_CASE("a button shows its state, and acts only when pressed and released on") {
    FrameSkin skin;
    skin.Load();
    SkinnedWindow window;
    IgnoreCommands(window);

    MoveMouse(nullptr, ButtonOnScreen(window, 2));
    CHECK(WaitUntil([&] { return ShownButton(window, 2) == ButtonColor(kMin, kOver); }));
    PressMouse();
    CHECK(WaitUntil([&] { return ShownButton(window, 2) == ButtonColor(kMin, kDown); }));
    MoveMouse(nullptr, ButtonOnScreen(window, 0));
    CHECK(WaitUntil([&] { return ShownButton(window, 2) == ButtonColor(kMin); }));
    ReleaseMouse();

    for (const int index : {2, 1, 0}) Click(nullptr, ButtonOnScreen(window, index));
    CHECK(WaitUntil([&] { return Commands(window) == std::vector<WPARAM>{SC_MINIMIZE, SC_MAXIMIZE, SC_CLOSE}; }));
    CHECK((StyleBits(window) & WS_THICKFRAME) != 0);

    MoveMouse(nullptr, ButtonOnScreen(window, 1));
    CHECK(WaitUntil([&] { return ShownButton(window, 1) == ButtonColor(kMax, kOver); }));
    MoveMouseAway();
    CHECK(WaitUntil([&] { return ShownButton(window, 1) == ButtonColor(kMax); }));
}

TEST_CASE("a greyed close command disables the button; the help button works") {
    FrameSkin skin;
    skin.Load();
    SkinnedWindow window{WS_CAPTION | WS_SYSMENU, WS_EX_CONTEXTHELP};
    IgnoreCommands(window);
    EnableMenuItem(GetSystemMenu(window, FALSE), SC_CLOSE, MF_GRAYED);
    DrawMenuBar(window);
    CHECK(ShownButton(window, 0) == ButtonColor(kClose, kDisabled));

    for (const int index : {0, 1}) Click(nullptr, ButtonOnScreen(window, index));
    CHECK(WaitUntil([&] { return Commands(window) == std::vector<WPARAM>{SC_CONTEXTHELP}; }));
}

TEST_CASE("the close button and the icon may destroy the window under the frame") {
    FrameSkin skin;
    skin.Load();
    const SkinnedWindow first;
    Click(nullptr, ButtonOnScreen(first, 0));
    CHECK(WaitUntil([&] { return !IsWindow(first); }));

    const SkinnedWindow second;
    SendMessageW(second, WM_SETICON, ICON_SMALL, ToParam(LoadIconA(nullptr, IDI_ERROR)));
    DoubleClick(second, {12, 15});
    CHECK(!IsWindow(second));
}

TEST_CASE("a maximised window covers the work area, and comes back as it was") {
    FrameSkin skin;
    skin.Load();
    const SkinnedWindow window;
    const DWORD style = StyleBits(window);
    const Rect before = ScreenRect(window);
    Rect workArea;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);

    DoubleClick(window, kOnCaption);
    CHECK(ScreenRect(window) == workArea);
    CHECK(ShowsOnlySkin(window));
    CHECK(ShownButton(window, 1) == ButtonColor(kRestore));
    CHECK(HitTest(window, {1, 200}) == HTBORDER);

    SUBCASE("by its button") {
        Click(nullptr, ButtonOnScreen(window, 1));
    }
    SUBCASE("by the application") {
        ShowWindow(window, SW_RESTORE);
    }
    SUBCASE("by way of minimising") {
        for (const WPARAM command : {SC_MINIMIZE, SC_RESTORE, SC_RESTORE}) {
            SendMessageW(window, WM_SYSCOMMAND, command, 0);
            PumpMessages();
        }
    }
    CHECK(WaitUntil([&] { return ScreenRect(window) == before; }));
    CHECK(StyleBits(window) == style);
    CHECK(ShowsOnlySkin(window));
}

TEST_CASE("the system menu opens from the icon and from the caption, and stays open") {
    FrameSkin skin;
    skin.Load();
    SkinnedWindow window;
    SendMessageW(window, WM_SETICON, ICON_SMALL, ToParam(LoadIconA(nullptr, IDI_ERROR)));
    // Once the whole click has been digested, the last item is chosen from the keyboard.
    bool chosen = false;
    window.onMessage = [&](const Message& message) {
        if (message.id == WM_ENTERIDLE && !std::exchange(chosen, true)) QueueKey('C');
        return std::optional<LRESULT>{};
    };
    SUBCASE("left click on the icon") {
        Click(nullptr, OnScreen(window, {12, 12}));
    }
    SUBCASE("right click on the caption") {
        MoveMouse(nullptr, OnScreen(window, kOnCaption));
        QueueMouseButton(MOUSEEVENTF_RIGHTDOWN);
        QueueMouseButton(MOUSEEVENTF_RIGHTUP);
    }
    CHECK(WaitUntil([&] { return !IsWindow(window); }));
    CHECK(window.Received(WM_ENTERMENULOOP).size() == 1);
}
