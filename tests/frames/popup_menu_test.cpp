#include "frames/menu_fixture.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr UINT MN_SIZEWINDOW = 0x01E2;
constexpr UINT MN_SELECTITEM = 0x01E5;
constexpr POINT kAt{200, 200};

// The window itself is not skinned: popups do not need it.
struct Popups {
    ~Popups() { DestroyMenu(menu); }

    void Start() {
        skin.Load();
        REQUIRE(Quilvo_Menu_EnableSkin(1) == 1);
    }

    // Runs the script once the menu is open, and returns the command chosen.
    int Show(const std::function<void()>& script) {
        int command = 0;
        RunMenuScript(
            [&] {
                CHECK(Await([&] { return (popup = PopupWindowOf(menu)) != nullptr; }));
                script();
            },
            [&] { command = TrackPopupMenu(menu, TPM_RETURNCMD, kAt.x, kAt.y, 0, window, nullptr); });
        return command;
    }

    Picture Part(const Rect& area) const { return Picture::Of(WindowDC{popup}, area); }

    // In a popup with a border of 3 and no separator above that item.
    Rect Row(int position) const {
        return Rect::FromSize(3, 3 + position * kItemHeight, Snapshot(popup).Width() - 6, kItemHeight);
    }

    static POINT OnScreen(const Rect& area) { return area.Offset(kAt.x, kAt.y).Center(); }

    bool AwaitHighlight(const Rect& area) const {
        return Await([&] { return Snapshot(popup).BoundsOf(kHighlight) == area; });
    }

    MenuSkin skin;
    TestWindow window;
    HMENU menu = nullptr;
    HWND popup = nullptr;
};

}  // namespace

TEST_CASE_FIXTURE(Popups, "a popup takes its border, its shape and every kind of item from the skin") {
    skin.Menu("menu").Image("icon", kOrange, 10, 10).Image("folder", kGreen, 10, 10);
    skin.Section("command", "<item id='15' image='icon'/><item id='More' image='folder'/>");
    Start();
    menu = MakePopupMenu({{L"Illl", 10},
                          {L"Illl", 11, MFS_DEFAULT},
                          {L"Illl", 12, MFS_GRAYED},
                          {L"Illl\tF4", 13, MFS_CHECKED},
                          {L"Illl", 14, MFS_CHECKED, MFT_RADIOCHECK},
                          {L"Illl", 15, MFS_CHECKED},
                          {L"More", 0, 0, 0, MakePopupMenu({{L"Inner", 20}})},
                          {L"\x416\x416", 16},
                          {L"??", 17},
                          {}});
    Show([&] {
        const Picture whole = Snapshot(popup);
        CHECK(whole.Height() == 9 * kItemHeight + kSeparatorHeight + 6);
        CHECK(whole.BoundsOf(kMenuFace) == whole.Bounds().Inflated(-3, -3));
        CHECK(whole.At(1, 50) == kMenuBorder);
        CHECK(whole.At(whole.Width() - 1, whole.Height() - 1) == kMenuBorder);
        const Region shape{CreateRectRgn(0, 0, 0, 0)};
        CHECK(GetWindowRgn(popup, shape) == COMPLEXREGION);
        CHECK_FALSE(PtInRegion(shape, 0, 0));
        CHECK((ExStyleOf(popup) & WS_EX_LAYERED) == 0);

        const int width = Row(0).Width();
        CHECK(Part(Row(0)).BoundsOf(kText).left >= 26);
        CHECK(Part(Row(1)).Count(kText) > Part(Row(0)).Count(kText));
        CHECK(Part(Row(2)).Count(kDisabledText) == Part(Row(0)).Count(kText));
        const int acceleratorGap = width - Part(Row(3)).BoundsOf(kText).right;
        CHECK((acceleratorGap >= 6 && acceleratorGap <= 8));

        const auto mark = [&](int position) { return Part(Row(position).Deflated({.right = width - 20})); };
        CHECK(mark(0).Count(kText) == 0);
        CHECK(mark(3).Count(kText) > 0);
        CHECK(mark(4).Count(kText) > 0);
        CHECK(mark(4) != mark(3));
        CHECK(mark(5).BoundsOf(kOrange) == Rect::FromSize(3, 7, 10, 10));
        CHECK(mark(5).Count(kText) == 0);
        CHECK(mark(6).Count(kGreen) == 100);
        CHECK(Part(Row(6)).BoundsOf(kArrow) == Rect::FromSize(width - 8, 9, 6, 6));
        CHECK(Part(Row(7)) != Part(Row(8)));
        CHECK(whole.BoundsOf(kSeparator) == Rect(27, Row(9).top, width, Row(9).top + kSeparatorHeight));
    });
}

TEST_CASE_FIXTURE(Popups, "the highlight follows the mouse and the keys, and the chosen command comes back") {
    skin.Menu("menu");
    Start();
    const HMENU inner = MakePopupMenu({{L"&Inner", 20}});
    menu = MakePopupMenu({{L"&One", 10}, {L"&Two", 11}, {L"&More", 0, 0, 0, inner}});

    CHECK(Show([&] {
              QueueMouseMove(nullptr, {kAt.x + 40, kAt.y + Row(1).top});
              CHECK(AwaitHighlight(Row(1)));
              CHECK(Part(Row(1)).Count(kHotText) > 0);
              QueueMouseMove(nullptr, {kAt.x + 40, kAt.y + Row(1).top - 1});
              CHECK(AwaitHighlight(Row(0)));
              QueueClick(OnScreen(Row(1)));
              CHECK(Await([&] { return !IsWindow(popup); }));
          }) == 11);

    MoveMouseAway();
    CHECK(Show([&] {
              QueueKey(VK_DOWN);
              CHECK(AwaitHighlight(Row(0)));
              QueueKey('M');
              CHECK(Await([&] { return Snapshot(PopupWindowOf(inner)).Count(kMenuBorder) > 0; }));
              CHECK(AwaitHighlight(Row(2)));
              CHECK(Part(Row(2)).Count(kBlack) == 0);  // the system's own arrow
              QueueKey('I');
              CHECK(Await([&] { return !IsWindow(popup); }));
          }) == 20);
    CHECK(window.Received(WM_DRAWITEM).empty());
    CHECK(window.Received(WM_MEASUREITEM).empty());
    CHECK(IsWindowUnicode(window));
    CHECK(GetPropA(window, "QUILVO_INSTALL") == nullptr);
}

TEST_CASE_FIXTURE(Popups, "the application finds its items as it left them, however the popup ends") {
    skin.Menu("menu");
    Start();
    const Bitmap picture{CreateBitmap(8, 8, 1, 1, nullptr)};
    menu = MakePopupMenu({{L"Data", 10, 0, 0, nullptr, 0x12345678},
                          {L"Twin", 10, 0, MFT_RADIOCHECK, nullptr, 0x12345678},
                          {},
                          {L"Bitmap", 11, 0, 0, nullptr, 7, picture},
                          {L"Both", 12, 0, 0, nullptr, 9000, picture}});
    const std::string before = DescribeMenu(menu);
    std::function<void()> end = [] {};
    SUBCASE("closed") {}
    SUBCASE("skinning switched off") {
        end = [] { Quilvo_Menu_EnableSkin(0); };
    }
    SUBCASE("shut down") {
        end = UnstallQuilvo;
    }

    Show([] {});
    Show([&] {
        CHECK(ItemInfo(menu, 0).fType == MFT_OWNERDRAW);
        CHECK(ItemInfo(menu, 0).dwItemData == 0x12345678);
        CHECK(ItemInfo(menu, 3).hbmpItem == nullptr);
        CHECK((ItemInfo(menu, 4).fType & MFT_OWNERDRAW) == 0);
        end();
        QueueKey(VK_DOWN);
        CHECK(Await([&] { return (ItemInfo(menu, 0).fState & MFS_HILITE) != 0; }));
    });
    CHECK(DescribeMenu(menu) == before);
    CHECK(window.Received(WM_DRAWITEM).empty());
}

TEST_CASE_FIXTURE(Popups, "what the application does to a menu just before it opens, or while it is open, holds") {
    skin.Menu("menu");
    Start();
    menu = MakePopupMenu({{L"Old", 10}, {}, {L"Renamed", 11}, {L"Rekeyed", 0}, {L"Replaced", 0}});
    const std::string before = DescribeMenu(menu);
    window.onMessage = [&](const Message& message) {
        if (message.id == WM_INITMENUPOPUP) {
            CHECK(DescribeMenu(menu) == before);
            DeleteMenu(menu, 1, MF_BYPOSITION);
            InsertMenuW(menu, 0, MF_BYPOSITION, 12, L"New");
        }
        return std::optional<LRESULT>{};
    };
    Show([&] {
        CHECK(Snapshot(popup).Height() == 5 * kItemHeight + 6);
        CHECK(Part(Row(0)).Count(kText) > 0);
        DeleteMenu(menu, 10, MF_BYCOMMAND);
        ModifyMenuW(menu, 11, MF_STRING, 11, L"Name");
        MENUITEMINFOW info = ItemInfo(menu, 2);
        info.fMask = MIIM_DATA;
        info.dwItemData = 5;
        SetMenuItemInfoW(menu, 2, TRUE, &info);
        ModifyMenuW(menu, 3, MF_BYPOSITION, 13, L"Other");
    });
    const HMENU expected =
        MakePopupMenu({{L"New", 12}, {L"Name", 11}, {L"Rekeyed", 0, 0, 0, nullptr, 5}, {L"Other", 13}});
    CHECK(DescribeMenu(menu) == DescribeMenu(expected));
    DestroyMenu(expected);
}

TEST_CASE_FIXTURE(Popups, "an item that the application draws keeps its height and stays in its rectangle") {
    skin.Menu("menu");
    Start();
    menu = MakePopupMenu({{L"Above", 10}, {L"", 11, 0, MFT_OWNERDRAW, nullptr, 77}, {L"Below", 12}});
    window.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.id == WM_MEASUREITEM) {
            CHECK(message.Data<MEASUREITEMSTRUCT>()->itemData == 77);
            message.Data<MEASUREITEMSTRUCT>()->itemWidth = 50;
            message.Data<MEASUREITEMSTRUCT>()->itemHeight = 40;
        } else if (message.id == WM_DRAWITEM) {
            const auto& item = *message.Data<DRAWITEMSTRUCT>();
            CHECK(item.itemData == 77);
            const Rect tooLarge = Rect{item.rcItem}.Inflated(30, 30);
            FillRect(item.hDC, &tooLarge, Brush{CreateSolidBrush(item.itemState & ODS_SELECTED ? kRed : kBlue)});
        }
        return std::nullopt;
    };
    Show([&] {
        const Rect own = Rect::FromSize(Row(1).TopLeft(), {Row(1).Width(), 40});
        CHECK(Snapshot(popup).BoundsOf(kBlue) == own);
        QueueMouseMove(nullptr, OnScreen(own));
        CHECK(Await([&] { return Snapshot(popup).BoundsOf(kRed) == own; }));
    });
}

TEST_CASE_FIXTURE(Popups, "the messages that Windows sends a popup convert once, repaint and print") {
    skin.Menu("menu");
    Start();
    menu = MakePopupMenu({{L"One", 10}, {}});
    const std::string before = DescribeMenu(menu);
    Show([&] {
        SendMessageW(popup, MN_SIZEWINDOW, 1, 0);
        CHECK(ItemInfo(menu, 0).fType == MFT_OWNERDRAW);
        const Picture painted = Snapshot(popup);
        for (const auto& [item, repaints] : {std::pair{0u, true}, {0u, false}, {0x10000u, true}, {~0u, false}}) {
            CAPTURE(item);
            SetPixel(ClientDC{popup}, 5, 5, kRed);
            SendMessageW(popup, MN_SELECTITEM, item, 0);
            CHECK((Snapshot(popup).Count(kRed) == 0) == repaints);
        }

        const Bitmap paper{CreateCompatibleBitmap(ClientDC{nullptr}, painted.Width(), painted.Height())};
        const BitmapView printed{paper};
        SendMessageW(popup, WM_PRINT, ToParam(printed), PRF_CLIENT | PRF_NONCLIENT);
        const Rect shown = painted.Bounds().Deflated({.top = 1});
        CHECK(Picture::Of(printed, shown).Count(kText) == painted.Count(kText));
        CHECK(Picture::Of(printed, shown).BoundsOf(kMenuBorder) == shown.AtOrigin());
    });
    CHECK(DescribeMenu(menu) == before);
}

TEST_CASE_FIXTURE(Popups, "the first popup takes the main menu's record and grows by its borders once") {
    skin.Menu("menu").Menu("blue", 3, "mainMenuXmlLabel='main'").Menu("main", 10, "backgroundAlpha='200'");
    Start();
    CHECK(Quilvo_Menu_SetCurrentSkin("blue") == 1);
    const HMENU inner = MakePopupMenu({{L"Inner", 20}});
    menu = MakePopupMenu({{L"&More", 0, 0, 0, inner}});
    Show([&] {
        const Rect grown = WindowRectOf(popup);
        CHECK(ClientRectOf(popup) == grown.Inflated(-10, -10).AtOrigin());
        CHECK(ClientRectOf(popup).Height() >= kItemHeight + 4);
        MoveWindow(popup, grown.left + 5, grown.top, grown.Width(), grown.Height(), TRUE);
        SetWindowPos(popup, nullptr, grown.left, grown.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        CHECK(WindowRectOf(popup) == grown);

        BYTE alpha = 0;
        CREATESTRUCTW again{};
        again.lpCreateParams = menu;
        SendMessageW(popup, WM_CREATE, 0, ToParam(&again));  // a window that is layered already stays so
        CHECK(GetLayeredWindowAttributes(popup, nullptr, &alpha, nullptr));
        CHECK((ExStyleOf(popup) & WS_EX_LAYERED) != 0);
        CHECK(alpha == 200);

        QueueKey('M');
        CHECK(Await([&] { return PopupWindowOf(inner) != nullptr; }));
        CHECK(WindowRectOf(PopupWindowOf(inner)).Height() == kItemHeight + 6);
        CHECK(AwaitHighlight(Rect::FromSize(10, 10, Snapshot(popup).BoundsOf(kHighlight).Width(), kItemHeight)));
    });
}

TEST_CASE_FIXTURE(Popups, "a popup that is taller than the screen scrolls to its highlight") {
    skin.Menu("menu").Image("icon", kOrange, 10, 10).Section("command", "<item id='199' image='icon'/>");
    Start();
    menu = CreatePopupMenu();
    for (UINT id = 100; id < 200; ++id) AppendMenuW(menu, MF_STRING, id, L"Item");
    Show([&] {
        CHECK(Snapshot(popup).Count(kOrange) == 0);
        QueueKey(VK_END);
        CHECK(Await([&] { return Snapshot(popup).Count(kOrange) == 100; }));
        const Picture scrolled = Snapshot(popup);
        CHECK(scrolled.BoundsOf(kHighlight).Contains(scrolled.BoundsOf(kOrange).Center()));
    });
}

TEST_CASE_FIXTURE(Popups, "a skin that lacks something still leaves a menu that can be read") {
    menu = MakePopupMenu({{L"One", 10}, {}, {L"More", 0, 0, 0, CreatePopupMenu()}});
    bool isSkinned = false;
    int error = 0;
    SUBCASE("the record") {
        error = 1;
    }
    SUBCASE("the background") {
        skin.Control("menu", "menu", "imageBackground='missing'");
    }
    SUBCASE("every other image, and sense") {
        skin.Image("back", kMenuFace)
            .Control("menu", "menu",
                     "imageBackground='back' borderOffset='(32767,-9,0,900)' border9grid='(0,-32767,32767,0)'");
        isSkinned = true;
    }
    Start();
    Show([&] {
        CHECK(IsSkinned(popup) == isSkinned);
        CHECK(Snapshot(popup).Height() > 2 * GetSystemMetrics(SM_CYMENU) - 4);
        CHECK(Part(Rect(5, 5, 50, 20)).Count(kBlack) > 0);
    });
    CHECK(Quilvo_GetLastError() == error);
}

TEST_CASE_FIXTURE(Popups, "opening popups leaks nothing") {
    skin.Menu("menu");
    Start();
    menu = MakePopupMenu({{L"One", 10}, {}});
    Show([] {});
    const int objects = CountGdiObjects();
    for (int round = 0; round < 5; ++round) Show([] {});
    CHECK(CountGdiObjects() == objects);
}

TEST_CASE("the menu exports say what they did") {
    MenuSkin skin;
    skin.Image("icon", kOrange).Section("command", "<item id='1' image='icon'/>").Load();

    SystemParametersInfoA(SPI_SETDROPSHADOW, 0, reinterpret_cast<void*>(TRUE), 0);
    CHECK(Quilvo_Menu_EnableSkin(0) == 0);
    BOOL shadow = TRUE;
    SystemParametersInfoA(SPI_GETDROPSHADOW, 0, &shadow, 0);
    CHECK_FALSE(shadow);
    CHECK(Quilvo_Menu_EnableSkin(1) == 1);
    CHECK(Quilvo_Menu_EnableSkin(1) == 0);
    CHECK(Quilvo_Menu_EnableSkin(0) == 0);
    CHECK(Quilvo_Menu_EnableSkin(1) == 1);

    const std::string bitmapFile = skin.Folder().Path() + "\\icon.bmp";
    const struct {
        int command;
        const char* image;
        int isSkinImage;
        int result;
        int count;
    } additions[] = {
        {1, "icon", 1, 0, 1},
        {2, "missing", 1, 0, 1},
        {2, nullptr, 1, 0, 1},
        {2, "icon", 1, 1, 2},
        {3, "missing.png", 0, 0, 2},
        {3, nullptr, 0, 0, 2},
        {3, bitmapFile.c_str(), 0, 0, 2},
        {3, "packages\\small\\b.png", 0, 0, 3},
    };
    for (const auto& addition : additions) {
        CAPTURE(&addition - additions);
        CHECK(Quilvo_Menu_SetItemImage(addition.command, addition.image, addition.isSkinImage) == addition.result);
        CHECK(Quilvo_Menu_GetImageItemCount() == addition.count);
    }
    CHECK(Quilvo_Menu_RemoveItem("2") == 1);
    CHECK(Quilvo_Menu_RemoveItem("2") == 0);
    CHECK(Quilvo_Menu_RemoveItem(nullptr) == 0);
    CHECK(Quilvo_Menu_SetItemImage(2, "icon", 1) == 1);

    CHECK(Quilvo_GetLastError() == 0);
    CHECK(Quilvo_Menu_SetCurrentSkin(nullptr) == 0);
    CHECK(Quilvo_GetLastError() == 1);
}
