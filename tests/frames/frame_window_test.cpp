/*
 * Checks where a skinned window and its client area end up when the application, the system or the
 * library's hook creates, moves, maximises or restyles it. Several tests compare a skinned window
 * with an unskinned twin or with its own state beforehand, because the skin's borders differ in
 * size from the system's while the program keeps calculating with the system's. The hook reaches
 * windows as they are created, so tests switch it on just before a creation and often off again
 * right after. Window procedures written as lambdas cannot capture, so they share state through
 * static or namespace variables.
 */
#include <functional>

#include "frame_fixture.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// A window destroys the menu attached to it, so the caller owes a DestroyMenu only for a menu that
// is not attached to a window at the end.
HMENU MenuOfOne() {
    const HMENU menu = CreateMenu();
    AppendMenuA(menu, MF_STRING, 1, "One");
    return menu;
}

HWND CreateEmptyDialog(DWORD style, HWND parent = nullptr) {
    // A dialog template in memory must be aligned to a DWORD. The three zero words directly after
    // the header stand for no menu, the standard dialog class and an empty title; the header's
    // item count is 0, so no controls follow.
    struct alignas(DWORD) {
        DLGTEMPLATE header;
        WORD menuClassAndTitle[3];
    } dialog{{style | WS_VISIBLE, 0, 0, 20, 20, 120, 60}, {}};
    return CreateDialogIndirectA(
        GetModuleHandleA(nullptr), &dialog.header, parent,
        [](HWND, UINT, WPARAM, LPARAM) __stdcall->INT_PTR { return FALSE; });
}

// A window that lays out a board in its client area, as a game does: it works its outer rectangle out with
// AdjustWindowRectEx, and a new board keeps the client area's top-left corner where it was.
constexpr UINT WM_NEWBOARD = WM_APP;  // wParam the board's size; lParam 1 to resize with SWP_NOMOVE
// Set this before OpenBoard. AroundBoard reads it at creation and again at each WM_NEWBOARD, so
// both windows of a comparison work out their outer rectangles from the same style.
DWORD boardStyle = 0;

Rect AroundBoard(const Rect& board, bool hasMenu) {
    Rect outer = board;
    AdjustWindowRectEx(&outer, boardStyle, hasMenu, 0);
    return outer;
}

Rect ClientOnScreen(HWND window) {
    Rect client;
    GetClientRect(window, &client);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&client), 2);
    return client;
}

LRESULT CALLBACK BoardProc(HWND window, UINT id, WPARAM wParam, LPARAM lParam) {
    if (id != WM_NEWBOARD) return DefWindowProcW(window, id, wParam, lParam);
    const SIZE board{LOWORD(wParam), HIWORD(wParam)};
    // The new outer rectangle is built around the client area's present corner, with the borders
    // that the system would use. Under a skin those are not the real borders, and it is this
    // difference that the library has to make up for.
    const Rect outer = AroundBoard(Rect::FromSize(ClientOnScreen(window).TopLeft(), board), GetMenu(window));
    if (lParam) {
        SetWindowPos(window, nullptr, 0, 0, outer.Width(), outer.Height(), SWP_NOMOVE | SWP_NOZORDER);
    } else {
        MoveWindow(window, outer.left, outer.top, outer.Width(), outer.Height(), TRUE);
    }
    return 0;
}

HWND OpenBoard(bool withMenu, POINT at) {
    const Rect outer = AroundBoard(Rect::FromSize(at, {200, 150}), withMenu);
    return CreateWindowExW(0, L"Board", L"Board", boardStyle | WS_VISIBLE, outer.left, outer.top, outer.Width(),
                           outer.Height(), nullptr, withMenu ? MenuOfOne() : nullptr, nullptr, nullptr);
}

}  // namespace

TEST_CASE("a fixed window has the client area that its program works out, where the program puts it") {
    WNDCLASSW windowClass{};
    windowClass.lpszClassName = L"Board";
    windowClass.lpfnWndProc = BoardProc;
    RegisterClassW(&windowClass);
    FrameSkin skin;
    skin.Load();
    struct Case {
        DWORD style;
        bool withMenu;
        bool byHook;
    };
    constexpr DWORD kFixed = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    for (const auto& [style, withMenu, byHook] :
         {Case{kFixed, false, false}, Case{kFixed, true, false}, Case{kFixed, false, true}, Case{kFixed, true, true},
          Case{WS_OVERLAPPEDWINDOW, true, true}}) {
        CAPTURE(style);
        CAPTURE(withMenu);
        CAPTURE(byHook);
        boardStyle = style;
        // The reference window opens while the hook is off and so stays unskinned. The hook is on
        // just for the second window, otherwise the next round's reference would be skinned too.
        const HWND plain = OpenBoard(withMenu, {600, 100});
        Quilvo_EnableHookSkin(byHook);
        const HWND window = OpenBoard(withMenu, {100, 100});
        Quilvo_EnableHookSkin(0);
        if (!byHook) Quilvo_Init(window, 0);
        REQUIRE(IsSkinned(window));

        // A resizable window keeps the outer size that its program gives it.
        const auto measured = [&](HWND each) {
            // A fixed window must match its twin in client size, a resizable one in outer size.
            // The two stand at different places, so both rectangles are moved to the origin first.
            return (style == kFixed ? ClientOnScreen(each) : ScreenRect(each)).AtOrigin();
        };
        CHECK(measured(window) == measured(plain));
        // The sizes grow, shrink and return to the first one, by MoveWindow and by SWP_NOMOVE in
        // turn, so that an error which adds up from one change to the next would show.
        for (const auto& [board, noMove] : {std::pair{SIZE{260, 190}, 0}, {SIZE{120, 90}, 1}, {SIZE{200, 150}, 0}}) {
            CAPTURE(noMove);
            const Rect before = ClientOnScreen(window);
            for (const HWND each : {plain, window}) {
                SendMessageW(each, WM_NEWBOARD, MAKEWPARAM(board.cx, board.cy), noMove);
            }
            CHECK(measured(window) == measured(plain));
            if (style != kFixed) continue;
            // With SWP_NOMOVE the corner stays because the outer corner does. With MoveWindow the
            // program passes an outer corner worked out from the system's borders, so the window
            // must be placed differently for the client area to stay put.
            CHECK(ClientOnScreen(window).left == before.left);
            CHECK(ClientOnScreen(window).top == before.top);
        }
        CHECK(WaitUntil([&] { return ShowsOnlySkin(window); }));

        // What the system and the window itself say about its place stands.
        const Rect place = ScreenRect(window);
        // This rectangle was read back from the system and already includes the skin's borders.
        // Correcting it again would make the window grow with each move, and with each trip
        // through minimise and restore below.
        MoveWindow(window, place.left + 10, place.top, place.Width(), place.Height(), TRUE);
        CHECK(ScreenRect(window) == place.Offset(10, 0));
        ShowWindow(window, SW_MINIMIZE);
        ShowWindow(window, SW_RESTORE);
        CHECK(ScreenRect(window) == place.Offset(10, 0));
        DestroyWindow(window);
        DestroyWindow(plain);
    }
}

TEST_CASE("under the hook a window has its final client area, and no size message, before WM_CREATE") {
    static std::vector<UINT> messages;
    static Rect atCreation;
    WNDCLASSA windowClass{};
    windowClass.lpszClassName = "AnsiWindow";
    windowClass.lpfnWndProc = [](HWND window, UINT id, WPARAM wParam, LPARAM lParam) __stdcall {
        if (id == WM_CREATE) atCreation = ClientInWindow(window);
        if (id == WM_CREATE || id == WM_SIZE || id == WM_WINDOWPOSCHANGED) messages.push_back(id);
        return DefWindowProcA(window, id, wParam, lParam);
    };
    RegisterClassA(&windowClass);
    FrameSkin skin;
    skin.Load();
    REQUIRE(Quilvo_EnableHookSkin(1));

    const HWND window = CreateWindowA("AnsiWindow", "Caf\xE9", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200,
                                      nullptr, nullptr, nullptr, nullptr);
    // The first recorded message being WM_CREATE proves that neither WM_SIZE nor
    // WM_WINDOWPOSCHANGED came earlier. The client area of a window 300 by 200 is final by then:
    // 300 - 7 = 293 and 200 - 4 = 196.
    CHECK(messages.front() == WM_CREATE);
    CHECK(atCreation == Rect(5, kClientTop, 293, 196));
    // Subclassing through the Unicode functions would turn an ANSI window into a Unicode one and
    // change how its procedure receives text.
    CHECK(!IsWindowUnicode(window));
    CHECK(ShowsOnlySkin(window));
    CHECK(Picture::OfWindow(window).Count(kTitleColor) > 0);
    DestroyWindow(window);
}

TEST_CASE("a dialog keeps room for its controls and its place") {
    FrameSkin skin;
    skin.Load();
    const SkinnedWindow parent;
    for (const DWORD style : std::initializer_list<DWORD>{
             WS_POPUP | WS_CAPTION | DS_MODALFRAME, WS_POPUP | WS_CAPTION | WS_THICKFRAME, WS_CHILD | WS_CAPTION}) {
        CAPTURE(style);
        const HWND initialised = CreateEmptyDialog(style, parent);
        const Rect place = ScreenRect(initialised);
        // Measured before the skin arrives. Both dialogs must keep this client size, even the one
        // with WS_THICKFRAME, because their controls are laid out for it; the outer rectangle has
        // to give way instead.
        const Rect client = ClientInWindow(initialised);
        Quilvo_Init(initialised, 0);
        Quilvo_EnableHookSkin(1);
        const HWND hooked = CreateEmptyDialog(style, parent);
        Quilvo_EnableHookSkin(0);

        for (const HWND dialog : {hooked, initialised}) {
            CHECK(ClientInWindow(dialog) == Rect::FromSize({5, kClientTop}, client.Size()));
            CHECK(ScreenRect(dialog).left == place.left);
            CHECK(WaitUntil([&] { return ShowsOnlySkin(dialog); }));
            CHECK(ClientPixel(dialog, 5, 5) == kFrameBackground);
            DestroyWindow(dialog);
        }
    }
}

TEST_CASE("a captionless child dialog has no frame, and can show its parent's background") {
    FrameSkin skin{R"(drawStyle="draw9grid")"};
    skin.Control("window", "7", "", R"(<background drawStyle="transparentBlt"/>)");
    skin.Load();
    const TestWindow parent;
    const HWND page = CreateEmptyDialog(WS_CHILD | DS_CONTROL, parent);
    // The skin's record for this page is named "7", so the id has to be set before Quilvo_Init
    // looks for a record.
    SetWindowLongA(page, GWL_ID, 7);
    MoveWindow(page, 0, 50, 100, 80, TRUE);
    // The page itself is not passed to Quilvo_Init; the second argument of 1 makes the call reach
    // the parent's children.
    Quilvo_Init(parent, 1);

    REQUIRE(IsSkinned(page));
    CHECK(ClientInWindow(page) == Rect(0, 0, 100, 80));
    CHECK(ClientPixel(page, 0, 10) == kPurple);
    CHECK(ClientPixel(page, 1, 10) == kOrange);
}

TEST_CASE("an MDI child has the skin's frame, except while it is maximised") {
    WNDCLASSA childClass{};
    childClass.lpszClassName = "Document";
    childClass.lpfnWndProc = DefMDIChildProcA;
    childClass.hbrBackground = GetSysColorBrush(COLOR_WINDOW);
    RegisterClassA(&childClass);
    FrameSkin skin{R"(frameStyle="framebitmapround")"};
    skin.Load();
    Quilvo_EnableHookSkin(1);
    TestWindow frame;
    CLIENTCREATESTRUCT windowMenu{nullptr, 100};
    const HWND client = CreateWindowA("MDIClient", "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, 0, 0, 480, 350, frame,
                                      nullptr, nullptr, &windowMenu);
    const auto open = [&](int x) {
        return CreateMDIWindowA("Document", "Notes", 0, x, 10, 200, 150, client, nullptr, 0);
    };
    const HWND first = open(10);
    const HWND second = open(230);
    // The window created last is the active one, so the first is activated here before its
    // maximise button is clicked. The two lie side by side, 10 to 210 and 230 to 430, and neither
    // hides the other's frame.
    SendMessageA(client, WM_MDIACTIVATE, ToParam(first), 0);
    CHECK(ShowsOnlySkin(first));
    CHECK(ShowsOnlySkin(second));
    const DWORD style = StyleBits(first);

    Click(nullptr, OnScreen(first, ButtonRect(first, 1).Center()));
    REQUIRE(WaitUntil([&] { return IsZoomed(first); }));
    // While maximised, the child's client area fills the whole MDI client and its frame lies
    // outside, so there is nothing of it for the skin to draw.
    CHECK(ClientInWindow(first).Offset(ScreenRect(first).left, ScreenRect(first).top) == ScreenRect(client));
    CHECK(ShowsOnlySkin(frame));
    // A maximised child's title can appear in the frame window's caption, so renaming it may make
    // the system redraw that caption over the skin.
    SetWindowTextA(first, "Renamed");
    CHECK(ShowsOnlySkin(frame));

    SendMessageA(client, WM_MDIRESTORE, ToParam(first), 0);
    CHECK(StyleBits(first) == style);
    CHECK(ClientInWindow(first) == Rect(5, kClientTop, 193, 146));
    CHECK(ShowsOnlySkin(first));
    CHECK(ShowsOnlySkin(frame));
}

TEST_CASE("what the application does during activation stands") {
    FrameSkin skin;
    skin.Load();
    const HMENU menu = MenuOfOne();
    SkinnedWindow window{WS_OVERLAPPEDWINDOW, 0, menu};
    const DWORD style = StyleBits(window);
    // Runs the action inside the window's own handling of WM_ACTIVATE, in the middle of the
    // library's work on that message. The handler is removed afterwards, so that a later
    // activation does not run the action again.
    const auto during = [&](const std::function<void()>& action) {
        window.onMessage = [&](const Message& message) {
            if (message.id == WM_ACTIVATE) action();
            return std::optional<LRESULT>{};
        };
        SendMessageW(window, WM_ACTIVATE, WA_ACTIVE, 0);
        window.onMessage = nullptr;
    };
    const auto removeStyle = [&](DWORD bits) { SetWindowLongW(window, GWL_STYLE, StyleBits(window) & ~bits); };

    SUBCASE("nothing") {
        // WS_CAPTION is made of two bits, and the comparison with the whole mask finds out that at
        // least one is missing. The library takes it away for the length of the activation, and
        // the checks below demand it back without a WM_SIZE.
        during([&] { CHECK((StyleBits(window) & WS_CAPTION) != WS_CAPTION); });
        CHECK(StyleBits(window) == style);
        CHECK(GetMenu(window) == menu);
        CHECK(window.Received(WM_SIZE).empty());
    }
    SUBCASE("a new style and a new menu") {
        const HMENU other = MenuOfOne();
        // The application reads a style that lacks the full caption at this moment and writes it
        // back without the maximise box. Afterwards the caption must return and the box stay away,
        // so restoring the saved style as a whole would fail, and so would keeping the written
        // one. The same goes for the menu.
        during([&] {
            removeStyle(WS_MAXIMIZEBOX);
            SetMenu(window, other);
        });
        CHECK(StyleBits(window) == (style & ~WS_MAXIMIZEBOX));
        CHECK(GetMenu(window) == other);
        CHECK(Picture::OfWindow(window).Count(ButtonColor(kMax)) == 0);
        // SetMenu detaches the old menu without destroying it; the window destroys the new one.
        DestroyMenu(menu);
    }
    SUBCASE("no caption") {
        // Here the application itself gives up the caption, so unlike in the case above it must
        // not come back.
        during([&] { removeStyle(WS_CAPTION | WS_THICKFRAME); });
        CHECK(StyleBits(window) == (style & ~(WS_CAPTION | WS_THICKFRAME)));
        CHECK(ClientInWindow(window).left == 0);
    }
    SUBCASE("a new size") {
        during([&] { MoveWindow(window, 100, 100, 300, 200, TRUE); });
        REQUIRE(window.Received(WM_SIZE).size() == 1);
        // The width in WM_SIZE is that of the client area: 300 - 5 - 7 = 288.
        CHECK(window.Received(WM_SIZE)[0].Point().x == 288);
    }
    SUBCASE("no skin") {
        during([&] { Quilvo_UnsubclassWindow(window); });
        CHECK(StyleBits(window) == style);
        CHECK(GetMenu(window) == menu);
        CHECK(ClientInWindow(window).left == GetSystemMetrics(SM_CXFRAME));
    }
    SUBCASE("no library") {
        during(UnstallQuilvo);
        CHECK(StyleBits(window) == style);
        CHECK(GetMenu(window) == menu);
    }
    SUBCASE("no window") {
        during([&] { DestroyWindow(window); });
        // A window takes just its attached menu down with it, so this fails if the menu was left
        // detached when the window died.
        CHECK(!IsMenu(menu));
    }
}

TEST_CASE("a window with a menu is not skinned without a record for its menu bar") {
    TestSkin skin;
    skin.Control("window", "window", "").Load();
    const TestWindow window{WS_OVERLAPPEDWINDOW, 0, MenuOfOne()};
    Quilvo_Init(window, 0);
    CHECK(!IsSkinned(window));
    CHECK(Quilvo_GetLastError() == 1);
}

TEST_CASE("a frame's own scroll bar is painted and works, whenever it appears") {
    for (const bool hooked : {false, true}) {
        for (const std::string image : {"bar", "absent"}) {
            CAPTURE(hooked);
            CAPTURE(image);
            FrameSkin skin{"", "bmpScrollbar=\"" + image + "\""};
            skin.Image("bar", kCyan, 144, 96).Load();
            if (hooked) Quilvo_EnableHookSkin(1);
            // With the hook the bar is part of the style from the start. Without it the window is
            // skinned first, and SetScrollRange makes the bar appear later, which changes the
            // client area of a frame that is already in place.
            const TestWindow window(WS_OVERLAPPEDWINDOW | (hooked ? WS_VSCROLL : 0));
            if (!hooked) Quilvo_Init(window, 0);
            SetScrollRange(window, SB_VERT, 0, 50, TRUE);

            // A missing image falls back to the width of the system's bar. With the image, the bar
            // takes 477 to 493, between the client area and the right border.
            const int width = image == "bar" ? 16 : GetSystemMetrics(SM_CXVSCROLL);
            CHECK(ClientInWindow(window) == Rect(5, kClientTop, 493 - width, 396));
            const Picture picture = Picture::OfWindow(window);
            CHECK(picture.BoundsOf(kCyan) == (image == "bar" ? Rect(477, kClientTop, 493, 396) : Rect{}));
            CHECK(picture.BoundsOf(kCaptionColor) == Rect(5, 3, 493, kClientTop));
            CHECK(picture.At(493, 200) == kBorderColor);
            // Twelve pixels above the bar's lower end at 396, on its down arrow; 483 lies within
            // the bar at either width.
            Click(nullptr, OnScreen(window, {483, 384}));
            CHECK(WaitUntil([&] { return !window.Received(WM_VSCROLL).empty(); }));
        }
    }
}

namespace {

// An application that leaves its background to its child: its class has no brush, though the child covers only a part
// of the client area. The child paints itself in whatever colour the application has chosen by then.
struct CoveredWindow : Pinned {
    static constexpr Rect kChild{0, 12, 200, 100};

    CoveredWindow() {
        WNDCLASSA parentClass{};
        parentClass.lpfnWndProc = DefWindowProcA;
        parentClass.lpszClassName = "Covered";
        RegisterClassA(&parentClass);
        WNDCLASSA childClass{};
        childClass.lpfnWndProc = [](HWND self, UINT id, WPARAM wParam, LPARAM lParam) __stdcall->LRESULT {
            // Claims the background as erased, so the child's pixels change by WM_PAINT alone.
            // That paints without BeginPaint, which fills the whole client area and not just the
            // invalid part, and therefore needs ValidateRect, or WM_PAINT would keep coming.
            if (id == WM_ERASEBKGND) return 1;
            if (id != WM_PAINT) return DefWindowProcA(self, id, wParam, lParam);
            const Rect client = ClientRectOf(self);
            FillRect(ClientDC{self}, &client, Brush{CreateSolidBrush(childColor)});
            ValidateRect(self, nullptr);
            return 0;
        };
        childClass.lpszClassName = "Covering";
        RegisterClassA(&childClass);

        childColor = kRed;
        window = CreateWindowA("Covered", "Covered", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 60, 320, 220, nullptr,
                               nullptr, nullptr, nullptr);
        child = CreateWindowA("Covering", "", WS_CHILD | WS_VISIBLE, kChild.left, kChild.top, kChild.Width(),
                              kChild.Height(), window, nullptr, nullptr, nullptr);
        PumpMessages();
    }
    ~CoveredWindow() { DestroyWindow(window); }

    // Whatever was on the screen stays where the application paints nothing, and the application will paint its
    // child in another colour the next time.
    void LeaveOldPixels() const {
        const Rect client = ClientRectOf(window);
        // The parent has no WS_CLIPCHILDREN, so cyan covers the child's place as well. Green can
        // then appear only if the child is painted again.
        FillRect(ClientDC{window}, &client, Brush{CreateSolidBrush(kCyan)});
        childColor = kGreen;
    }

    static inline COLORREF childColor = kRed;
    HWND window = nullptr;
    HWND child = nullptr;
};

}  // namespace

// The skin's frame moves the client area of a window that is on the screen already, and the system carries the
// pixels along. Where the application paints nothing, the skin's background replaces them.
TEST_CASE("a frame that reaches a window on the screen leaves nothing of the old picture in it") {
    FrameSkin skin;
    skin.Load();
    TestSkin other;
    other.PlainFrame("nodraw");
    const CoveredWindow covered;
    const struct {
        const char* way;
        std::function<void(HWND)> before;
        std::function<void(HWND)> skinIt;
    } ways[] = {
        {"Quilvo_Init", nullptr, [](HWND window) { Quilvo_Init(window, 0); }},
        {"the hook", nullptr,
         [](HWND) {
             // The window exists already, so enabling the hook is followed by a refresh that
             // reaches it.
             Quilvo_EnableHookSkin(1);
             Quilvo_RefreshAllControls();
             Quilvo_EnableHookSkin(0);
         }},
        {"Quilvo_Init with a skin of other borders", [](HWND window) { Quilvo_Init(window, 0); },
         [&](HWND window) {
             // Loading replaces the current skin for good, so this way has to stay last; the
             // others count on the first skin.
             other.Load();
             Quilvo_Init(window, 0);
         }},
    };
    for (const auto& way : ways) {
        CAPTURE(way.way);
        if (way.before) way.before(covered.window);
        PumpMessages();
        const Rect clientBefore = ClientInWindow(covered.window);
        covered.LeaveOldPixels();
        way.skinIt(covered.window);
        REQUIRE(IsSkinned(covered.window));
        // If the client area had not moved, no old pixels would have been carried along and the
        // counts below would prove nothing.
        REQUIRE(ClientInWindow(covered.window) != clientBefore);

        const Picture client = Picture::OfClient(covered.window);
        const int clientArea = client.Width() * client.Height();
        const int childArea = CoveredWindow::kChild.Width() * CoveredWindow::kChild.Height();
        // The child is 200 wide and 100 - 12 = 88 high, so 17600 pixels must be green. The two
        // counts together make up the whole client area, which leaves no room for a single cyan or
        // red pixel.
        CHECK(client.Count(kGreen) == childArea);
        CHECK(client.Count(kFrameBackground) == clientArea - childArea);
        Quilvo_UnsubclassWindow(covered.window);
        CoveredWindow::childColor = kRed;
    }
}
