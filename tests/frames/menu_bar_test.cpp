/*
 * Drives the skin's menu bar with mouse and keyboard and checks what is drawn, which popup opens
 * and which messages reach the application. The Bar fixture builds a menu, records its
 * description, gives it to a window and skins that window, so each test starts from the same four
 * items. Steps that open a popup run inside RunMenuScript, because an open menu has its own
 * message loop; input is queued there and the result awaited. The library borrows the
 * application's own menu items, so several tests also check that it hands them back unchanged and
 * keeps its drawing messages to itself.
 */
#include "frames/menu_fixture.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr COLORREF kBarBack = kBlue;
constexpr COLORREF kBarOver = kGreen;
constexpr COLORREF kBarDown = kRed;
constexpr int kBarTop = 24;  // the border and caption of PlainFrame
// Must agree with menubarHeight in the record that Bar writes.
constexpr int kBarHeight = 26;
constexpr LRESULT HT_TITLEMENUBAR = 0x1201;

struct Bar {
    Bar() {
        skin.Menu("menu").PlainFrame();
        skin.Image("barBack", kBarBack, 16, kBarHeight).Image("barOver", kBarOver).Image("barDown", kBarDown);
        // Three cells of 10 by 10 side by side, the middle one cyan. The first shows at rest and
        // the second under the mouse, which lets a test tell the states apart by colour.
        skin.Image("mdiClose", Picture{30, 10, kOrange}.Fill({10, 0, 20, 10}, kCyan));
        skin.Control("menubar", "menubar",
                     "imageBackground='barBack' itemOverImage='barOver' itemDownImage='barDown' menubarHeight='26' "
                     "imageBtnClose='mdiClose' borderOffsetLeft='6' borderOffsetRight='8' textNormalColor='" +
                         ColorText(kText) + "' textOverColor='" + ColorText(kHotText) + "'");
        skin.Load();
        REQUIRE(Quilvo_Init(window, 0) == 1);
        Quilvo_Menu_EnableSkin(1);
        PumpMessages();
    }

    int ClientTop() const { return MapRect(window, nullptr, {}).top - WindowRectOf(window).top; }

    POINT OnScreen(int x, int y) const { return {WindowRectOf(window).left + x, WindowRectOf(window).top + y}; }

    // Where the item is drawn below the caption, in window coordinates.
    Rect ItemRect(int position) const {
        Rect first;
        Rect item;
        GetMenuItemRect(window, GetMenu(window), 0, &first);
        GetMenuItemRect(window, GetMenu(window), position, &item);
        // The system's rectangles supply just the widths and the distance from the first item; the
        // position comes from the skin, whose bar starts at its left offset of 6. The vertical
        // place is that of the first row. An item that wraps has a left of 6 again.
        return Rect::FromSize(6 + item.left - first.left, kBarTop + 4, item.Width(), kBarHeight);
    }

    POINT OnItem(int position) const { return OnScreen(ItemRect(position).Center().x, kBarTop + 12); }

    bool Shows(int position, COLORREF color) const {
        const Rect item = ItemRect(position);
        // BoundsOf covers the whole window, so this also fails if a second item shows the same
        // colour. An item at 6 and 40 wide must show it from 8 to 45 across and from 29 to 45
        // down.
        return Snapshot(window).BoundsOf(color) == Rect::FromSize(item.left + 2, item.top + 1, item.Width() - 3, 16);
    }

    bool AwaitPopup(HMENU popup, int position) const {
        return Await([&] {
            // Worked out anew at each try, since the item's place and the popup can change while
            // waiting. The popup hangs one pixel right of the item's edge, at row 24 + 26 = 50.
            const POINT expected = OnScreen(ItemRect(position).left + 1, kBarTop + kBarHeight);
            const Rect place = WindowRectOf(PopupWindowOf(popup));
            return PopupWindowOf(popup) && place.left == expected.x && place.top == expected.y &&
                   Shows(position, kBarDown);
        });
    }

    MenuSkin skin;
    // Members are initialised in this order: the popups before the bar that holds them, the
    // description before any skin has touched the menu, and the window last. Destruction runs
    // backwards, so the window goes before the skin.
    const HMENU file = MakePopupMenu({{L"&Open", 10}});
    const HMENU edit = MakePopupMenu({{L"&Undo", 20}});
    const HMENU menu = MakeMenuBar(
        {{L"&File", 0, 0, 0, file}, {L"&Edit", 0, 0, 0, edit, 0xDA7A}, {L"&Run", 30}, {L"&Stop", 40, MFS_GRAYED}});
    const std::string original = DescribeMenu(menu);
    TestWindow window{WS_OVERLAPPEDWINDOW, 0, menu};
};

}  // namespace

TEST_CASE_FIXTURE(Bar, "the bar lies below the caption, and takes a row of the client area for each of its own") {
    CHECK(ClientTop() == kBarTop + kBarHeight);
    const int width = WindowRectOf(window).Width();
    Picture picture = Picture::OfWindow(window);
    CHECK(picture.BoundsOf(kBarBack) == Rect(6, kBarTop, width - 8, kBarTop + kBarHeight));
    CHECK(picture.At(5, kBarTop + 5) == kFrameBackground);
    // The greyed last item is drawn in the system's grey, so the normal text colour must end
    // before it.
    CHECK(picture.BoundsOf(kText).right < ItemRect(2).right);
    CHECK(ItemRect(3).Contains(picture.BoundsOf(GetSysColor(COLOR_GRAYTEXT)).Center()));

    // Adds items until the newest starts at the left edge again, which means that it opened a
    // second row. DrawMenuBar is needed after each change for the bar to be measured again.
    while (ItemRect(GetMenuItemCount(menu) - 1).left != 6) {
        AppendMenuW(menu, MF_STRING, 50, L"Another");
        DrawMenuBar(window);
    }
    CHECK(ClientTop() == kBarTop + 2 * kBarHeight);
    picture = Picture::OfWindow(window);
    CHECK(picture.BoundsOf(kBarBack).Height() == 2 * kBarHeight);
    CHECK(picture.BoundsOf(kText).bottom > kBarTop + kBarHeight);
    // Row 24 + 26 + 12 = 62 lies in the second row, where the wrapped item with command 50 stands.
    Click(nullptr, OnScreen(20, kBarTop + kBarHeight + 12));
    CHECK(HasCommand(window, 50));
    // The bar's items are owner-drawn for the library's sake, so the application must not be asked
    // to measure them.
    CHECK(window.Received(WM_MEASUREITEM).empty());
}

TEST_CASE_FIXTURE(Bar, "inside the caption the bar ends at the caption's end and costs no client area") {
    CHECK(Quilvo_EnableTitleMenuBar(window, 1) == 1);
    CHECK(ClientTop() == kBarTop);
    const Picture picture = Picture::OfWindow(window);
    CHECK(picture.Count(kBarBack) == 0);
    // The bar is pushed to the right and ends 2 pixels before the window's edge. With items 160
    // wide in a window of 500 it would start at 500 - 2 - 160 = 338.
    const int left = picture.Width() - 2 - (ItemRect(3).right - 6);
    CHECK(picture.BoundsOf(kText).left > left);
    CHECK(picture.BoundsOf(kText).bottom < kBarTop);

    const POINT inside = OnScreen(left + 10, 10);
    // One pixel left of the bar must still count as caption, so that the window can be dragged
    // there.
    const POINT outside = OnScreen(left - 1, 10);
    CHECK(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(inside.x, inside.y)) == HT_TITLEMENUBAR);
    CHECK(SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(outside.x, outside.y)) == HTCAPTION);
    RunMenuScript([&] {
        QueueClick(inside);
        CHECK(Await([&] { return PopupWindowOf(file) != nullptr; }));
        CHECK(WindowRectOf(PopupWindowOf(file)).left == OnScreen(left + 1, 0).x);
    });

    CHECK(Quilvo_EnableTitleMenuBar(window, 0) == 1);
    CHECK(ClientTop() == kBarTop + kBarHeight);
    CHECK(Quilvo_EnableTitleMenuBar(nullptr, 1) == 0);
}

TEST_CASE_FIXTURE(Bar, "an item lights up under the mouse, and one without a popup sends its command on release") {
    MoveMouse(nullptr, OnItem(2));
    CHECK(WaitUntil([&] { return Shows(2, kBarOver); }));
    CHECK(Snapshot(window).Count(kHotText) > 0);
    PressMouse();
    CHECK(Shows(2, kBarDown));
    CHECK_FALSE(HasCommand(window, 30));
    ReleaseMouse();
    CHECK(window.Notifications(30, 0) == 1);
    MoveMouseAway();
    CHECK(WaitUntil([&] { return Snapshot(window).Count(kBarOver) == 0; }));

    Click(nullptr, OnItem(3));
    // Still the one command from before: the greyed item sends none.
    CHECK(window.Received(WM_COMMAND).size() == 1);
}

TEST_CASE_FIXTURE(Bar, "an open popup travels along the bar with the mouse") {
    // The test runs once per subcase. This one changes nothing, as the fixture has already
    // switched skinned popups on.
    SUBCASE("skinned popups") {}
    SUBCASE("the system's popups") {
        Quilvo_Menu_EnableSkin(0);
    }
    RunMenuScript([&] {
        QueueClick(OnItem(0));
        CHECK(AwaitPopup(file, 0));
        QueueMouseMove(nullptr, OnItem(2));
        // An item without a popup closes the open one but keeps the bar in menu mode, so going on
        // to the next item opens its popup without another click.
        CHECK(Await([&] { return !PopupWindowOf(file) && Shows(2, kBarDown); }));
        QueueMouseMove(nullptr, OnItem(1));
        CHECK(AwaitPopup(edit, 1));
        QueueClick(WindowRectOf(PopupWindowOf(edit)).Center());
        CHECK(Await([&] { return HasCommand(window, 20) && Snapshot(window).Count(kBarDown) == 0; }));
    });
    // The application is told what the system's own bar would tell it.
    CHECK(window.Received(WM_INITMENU).back().wParam == reinterpret_cast<WPARAM>(menu));
    // The low word is the position of the item on the bar, 1 for Edit, and the high word of 0 says
    // that it is not a system menu.
    CHECK(window.Received(WM_INITMENUPOPUP).back().lParam == 1);
    CHECK(window.Received(WM_COMMAND).size() == 1);
}

TEST_CASE_FIXTURE(Bar, "a second click or Escape closes the popup for good, and the next click opens one again") {
    RunMenuScript([&] {
        for (const bool byKey : {false, true}) {
            CAPTURE(byKey);
            QueueClick(OnItem(0));
            CHECK(AwaitPopup(file, 0));
            byKey ? QueueKey(VK_ESCAPE) : QueueClick(OnItem(0));
            CHECK(Await([&] { return !PopupWindowOf(file) && Shows(0, kBarOver); }));
            // Menu mode must have ended: the neighbour just lights up as under a passing mouse and
            // opens nothing.
            QueueMouseMove(nullptr, OnItem(1));
            CHECK(Await([&] { return Shows(1, kBarOver); }));
        }
    });
    // One popup per round. A third would mean that the closing click had opened it again.
    CHECK(window.Received(WM_INITMENUPOPUP).size() == 2);
}

TEST_CASE_FIXTURE(Bar, "the keyboard moves the highlight and opens the popups below the skin's bar") {
    RunMenuScript([&] {
        QueueKey(VK_MENU);
        // Alt alone selects an item without opening its popup, and the keyboard's selection has
        // the look of a pressed item.
        CHECK(Await([&] { return Shows(0, kBarDown); }));
        QueueKey(VK_RIGHT);
        CHECK(Await([&] { return Shows(1, kBarDown); }));
        QueueKey(VK_ESCAPE);
        CHECK(Await([&] { return Snapshot(window).Count(kBarDown) == 0; }));

        QueueAltKey('F');
        CHECK(AwaitPopup(file, 0));
        QueueKey(VK_RIGHT);
        CHECK(AwaitPopup(edit, 1));
        QueueKey('U');
        CHECK(Await([&] { return HasCommand(window, 20) && Snapshot(window).Count(kBarDown) == 0; }));
    });
    CHECK(window.Received(WM_DRAWITEM).empty());
}

TEST_CASE_FIXTURE(Bar, "the arrow keys lead from a popup that the mouse opened to the next one along the bar") {
    SUBCASE("skinned popups") {}
    SUBCASE("the system's popups") {
        Quilvo_Menu_EnableSkin(0);
    }
    const HMENU more = MakePopupMenu({{L"&Deeper", 11}});
    AppendMenuW(file, MF_POPUP, reinterpret_cast<UINT_PTR>(more), L"&More");
    const HMENU tools = MakePopupMenu({{L"&Options", 50}});
    AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(tools), L"&Tools");
    DrawMenuBar(window);
    RunMenuScript([&] {
        QueueClick(OnItem(0));
        CHECK(AwaitPopup(file, 0));
        // Into a submenu and out of it, without leaving the popup.
        QueueKey(VK_DOWN);
        // A popup opened by the mouse has nothing highlighted, so the first Down goes to Open and
        // the second to More, whose submenu Right then opens.
        QueueKey(VK_DOWN);
        QueueKey(VK_RIGHT);
        CHECK(Await([&] { return PopupWindowOf(more) != nullptr; }));
        QueueKey(VK_LEFT);
        CHECK(Await([&] { return !PopupWindowOf(more) && PopupWindowOf(file); }));

        // Round the bar past the items that open nothing, while the mouse still rests on the first.
        QueueKey(VK_LEFT);
        // Left from the first item wraps round to the last, position 4, past Stop and Run, which
        // have no popup.
        CHECK(AwaitPopup(tools, 4));
        QueueKey(VK_RIGHT);
        CHECK(AwaitPopup(file, 0));
        QueueKey(VK_RIGHT);
        CHECK(AwaitPopup(edit, 1));
        // Keys that come faster than the popups open are not lost.
        QueueKey(VK_LEFT);
        // From Edit the first key leads to File and the second wraps round to Tools, even if
        // File's popup has not opened yet.
        QueueKey(VK_LEFT);
        CHECK(AwaitPopup(tools, 4));
        // A popup reached by a key has its first item highlighted.
        QueueKey(VK_RETURN);
        CHECK(Await([&] { return HasCommand(window, 50) && !PopupWindowOf(tools); }));
    });
    CHECK(window.Received(WM_COMMAND).size() == 1);
}

TEST_CASE_FIXTURE(Bar, "a bar that asks to be told by position is") {
    // With MNS_NOTIFYBYPOS the system sends WM_MENUCOMMAND instead of WM_COMMAND. Both an item on
    // the bar itself and one in a popup have to follow this.
    MENUINFO style{sizeof style, MIM_STYLE, MNS_NOTIFYBYPOS, 0, nullptr, 0, 0};
    SetMenuInfo(menu, &style);
    RunMenuScript([&] {
        QueueClick(OnItem(2));
        QueueClick(OnItem(1));
        CHECK(AwaitPopup(edit, 1));
        QueueKey('U');
        CHECK(Await([&] { return window.Received(WM_MENUCOMMAND).size() == 2; }));
    });
    CHECK(window.Received(WM_COMMAND).empty());
}

TEST_CASE_FIXTURE(Bar, "the application gets its bar's items back") {
    CHECK(ItemInfo(menu, 1).fType == MFT_OWNERDRAW);
    // The item is owner-drawn while skinned, yet the application must still find its own data in
    // it and not the library's.
    CHECK(ItemInfo(menu, 1).dwItemData == 0xDA7A);

    // A visit to the system menu does not lose track of them.
    RunMenuScript([&] {
        PostMessageW(window, WM_NCLBUTTONDOWN, HTSYSMENU, MAKELPARAM(OnScreen(12, 12).x, OnScreen(12, 12).y));
        CHECK(Await([&] { return !window.Received(WM_SYSCOMMAND).empty(); }));
    });
    DrawMenuBar(window);
    CHECK(Picture::OfWindow(window).Count(kText) > 0);

    SUBCASE("unskinned") {
        Quilvo_UnsubclassWindow(window);
    }
    SUBCASE("shut down") {
        UnstallQuilvo();
    }
    SUBCASE("shut down under an open popup") {
        RunMenuScript([&] {
            QueueClick(OnItem(0));
            CHECK(Await([&] { return PopupWindowOf(file) != nullptr; }));
            // The library goes away while its popup's message loop is still running, and the items
            // must be restored even then.
            UnstallQuilvo();
        });
    }
    SUBCASE("taken off the window") {
        SetMenu(window, nullptr);
        CHECK(ClientTop() == kBarTop);
    }
    CHECK(DescribeMenu(menu) == original);
    CHECK(window.Received(WM_MEASUREITEM).empty());
    CHECK(window.Received(WM_DRAWITEM).empty());
    // Gives the menu back to the window in the subcase that took it off, so that it is destroyed
    // with the window.
    SetMenu(window, menu);
}

TEST_CASE_FIXTURE(Bar, "the bar follows a new menu and changed items, and survives its window") {
    const HMENU other = MakeMenuBar({{L"Only", 0, 0, 0, MakePopupMenu({{L"Item", 60}})}});
    SetMenu(window, other);
    DestroyMenu(menu);
    const int shortLabel = Picture::OfWindow(window).BoundsOf(kText).Width();
    // Replacing the item also replaces its owner-draw type, so the bar has to take the item over
    // again at DrawMenuBar. The zero data checked below shows that nothing of the library's is
    // visible in it.
    ModifyMenuW(other, 0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(GetSubMenu(other, 0)), L"Much longer");
    DrawMenuBar(window);
    CHECK(Picture::OfWindow(window).BoundsOf(kText).Width() > 2 * shortLabel);
    CHECK(ItemInfo(other, 0).dwItemData == 0);

    window.onMessage = [&](const Message& message) {
        // WM_ENTERIDLE comes while the popup waits for input, so the window dies with the bar's
        // menu loop still running.
        if (message.id == WM_ENTERIDLE) DestroyWindow(window);
        return std::optional<LRESULT>{};
    };
    RunMenuScript([&] {
        QueueClick(OnItem(0));
        CHECK(Await([&] { return !IsWindow(window); }));
    });
}

TEST_CASE_FIXTURE(Bar, "a maximised MDI child's buttons are drawn from the skin and work") {
    WNDCLASSA document{};
    document.lpfnWndProc = DefMDIChildProcA;
    document.hIcon = LoadIconA(nullptr, IDI_APPLICATION);
    document.lpszClassName = "MenuBarDocument";
    RegisterClassA(&document);
    CLIENTCREATESTRUCT setup{edit, 1000};
    const HWND client =
        CreateWindowA("MDIClient", "", WS_CHILD | WS_VISIBLE, 0, 0, 400, 300, window, nullptr, nullptr, &setup);
    // DefFrameProcW is what puts a maximised child's icon and buttons on the menu bar, so it has
    // to be in place before the first child opens.
    window.onMessage = [&](const Message& message) {
        return DefFrameProcW(window, client, message.id, message.wParam, message.lParam);
    };
    const auto open = [&] {
        const HWND child = CreateMDIWindowA(document.lpszClassName, "Text", 0, 0, 0, 200, 100, client, nullptr, 0);
        SendMessageA(client, WM_MDIMAXIMIZE, ToParam(child), 0);
        return child;
    };

    HWND child = open();
    // Four items of the application plus the child's icon at position 0 and its three buttons at
    // the end, the close button last at 7. The system's own button items must not be turned into
    // owner-drawn ones.
    REQUIRE(GetMenuItemCount(menu) == 8);
    CHECK((ItemInfo(menu, 7).fType & MFT_OWNERDRAW) == 0);
    const Rect button = Picture::OfWindow(window).BoundsOf(kOrange);
    CHECK(button.Width() == 10);
    CHECK(button.left > WindowRectOf(window).Width() - 40);
    MoveMouse(nullptr, OnScreen(button.Center().x, button.Center().y));
    CHECK(WaitUntil([&] { return Snapshot(window).BoundsOf(kCyan) == button; }));
    Click(nullptr, OnScreen(button.Center().x, button.Center().y));
    CHECK(WaitUntil([&] { return !IsWindow(child); }));

    // Its icon opens its system menu.
    child = open();
    RunMenuScript([&] {
        // While the child is maximised, position 0 is its icon and not File.
        QueueClick(OnItem(0));
        CHECK(Await([&] { return PopupWindowOf(GetSystemMenu(child, FALSE)) != nullptr; }));
    });
    // The child has to go first, so that the system takes its four items off the bar and the
    // comparison sees the application's items alone.
    SendMessageA(client, WM_MDIDESTROY, ToParam(child), 0);
    Quilvo_UnsubclassWindow(window);
    CHECK(DescribeMenu(menu) == original);
}

TEST_CASE("a window with a menu is not skinned without a record for its bar") {
    TestSkin skin;
    skin.PlainFrame().Load();
    const TestWindow window{WS_OVERLAPPEDWINDOW, 0, MakeMenuBar({{L"File", 1}})};
    Quilvo_Init(window, 0);
    CHECK_FALSE(IsSkinned(window));
    CHECK(Quilvo_GetLastError() == 1);
}
