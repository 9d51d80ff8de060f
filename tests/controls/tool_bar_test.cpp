/*
 * Checks the pixels and messages of native toolbars that a hook skins as they are created. The
 * ToolBars fixture loads a skin of flat colours, turns the hook on and makes a second parent that
 * stays unskinned; Add then creates a toolbar, fills it and insists that it was skinned. A test
 * asks the control where a button is, reads the pixels there and tells from the colour which image
 * was drawn. The host window records what the toolbars inside it report about the mouse input.
 */
#include <string>
#include <vector>

#include "core/handles.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// The toolbar's control id, then the commands of its buttons. A drop-down notification is looked
// up under the first, a click under the button's command.
constexpr int kId = 40;
constexpr int kFirst = 101;
constexpr int kSecond = 102;
constexpr int kThird = 103;

// Each image has a colour of its own, so a single pixel tells which one was drawn.
constexpr COLORREF kBar = kGreen;
constexpr COLORREF kUprightBar = kCyan;
constexpr COLORREF kSeparator = kRed;
constexpr COLORREF kUprightSeparator = kBrown;
constexpr COLORREF kNormal = kBlue;
constexpr COLORREF kOver = kOrange;
constexpr COLORREF kDown = kYellow;
constexpr COLORREF kDisabled = kPurple;
// Its grey is (30 * 0 + 59 * 128 + 11 * 255) / 100 = 103, rounded down, the number written out in
// kGreyIcon. A change to this colour has to be carried over there.
constexpr COLORREF kIcon = RGB(0, 128, 255);
constexpr COLORREF kHotIcon = RGB(255, 128, 0);
constexpr COLORREF kOwnDisabledIcon = RGB(128, 128, 0);

// A disabled icon's grey, halfway to the face behind it.
constexpr COLORREF Faded(int grey, COLORREF face) {
    return RGB((grey + GetRValue(face)) / 2, (grey + GetGValue(face)) / 2, (grey + GetBValue(face)) / 2);
}

// (30 red + 59 green + 11 blue) / 100 of the icon's colour, on the disabled face.
constexpr COLORREF kGreyIcon = Faded(103, kDisabled);

// Leaves a transparent margin of 4 pixels all round, so (8, 8) of the image is in the square while
// (2, 2) shows what lies behind.
constexpr Rect kIconSquare{4, 4, 12, 12};

// A text of -1 means none; otherwise it is a pointer to the string. Image 0 is the one image an
// IconList holds. For a separator the toolbar reads iBitmap as a width, and 0 leaves it at the
// default.
TBBUTTON Button(int command, BYTE state = TBSTATE_ENABLED, BYTE style = BTNS_BUTTON, INT_PTR text = -1) {
    TBBUTTON button{};
    button.iBitmap = 0;
    button.idCommand = command;
    button.fsState = state;
    button.fsStyle = style;
    button.iString = text;
    return button;
}

TBBUTTON Separator() {
    return Button(0, TBSTATE_ENABLED, BTNS_SEP);
}

// One 16 by 16 icon: a square of the colour, the rest transparent.
struct IconList : Pinned {
    explicit IconList(COLORREF color, UINT flags = ILC_COLOR24)
        : list(ImageList_Create(16, 16, flags | ILC_MASK, 1, 0)) {
        const ClientDC screen{nullptr};
        const Bitmap bitmap{CreateCompatibleBitmap(screen, 16, 16)};
        {
            // The inner block ends the view before the image list gets the bitmap, since a bitmap
            // can be selected into only one DC at a time.
            const BitmapView view{bitmap, screen};
            const Rect all{0, 0, 16, 16};
            FillRect(view, &all, Brush{CreateSolidBrush(kKey)});
            FillRect(view, &kIconSquare, Brush{CreateSolidBrush(color)});
        }
        ImageList_AddMasked(list, bitmap, kKey);
    }
    ~IconList() { ImageList_Destroy(list); }

    HIMAGELIST list;
};

// The toolbars are skinned by the hook, inside a frame or inside a window that has no skin.
struct ToolBars {
    // The hook has to be on before Add creates a toolbar, because nothing else here skins one.
    ToolBars() {
        skin.PlainFrame()
            .Image("normal", kNormal)
            .Image("over", kOver)
            .Image("down", kDown)
            .Image("disabled", kDisabled)
            .Image("bar", kBar)
            .Image("uprightBar", kUprightBar)
            .Image("separator", kSeparator, 2, 12)
            .Image("uprightSeparator", kUprightSeparator, 12, 2)
            .Control("toolbar", "toolbar",
                     "bmpButtonNormal='normal' bmpButtonOver='over' bmpButtonDown='down' bmpButtonDisable='disabled' "
                     "imageBackgroundHoriz='bar' imageSeparatorHoriz='separator' imageBackgroundVert='uprightBar' "
                     "imageSeparatorVert='uprightSeparator' backgroundColor='" +
                         ColorText(kWhite) + "'")
            .Load();
        REQUIRE(Quilvo_Init(host, 0) == 1);
        REQUIRE(Quilvo_EnableHookSkin(1));

        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "BarHolder";
        RegisterClassA(&windowClass);
        // The skin describes no BarHolder, so this window stays plain although the hook is on. A
        // toolbar in here shows the bar images, while one directly in the host shows the frame's
        // background.
        holder = host.AddChild("BarHolder", 0, {0, 100, 480, 360}, 1);
        REQUIRE(!IsSkinned(holder));
    }

    // kFixed keeps the control from docking at its parent's top and sizing itself, so that place
    // holds. CCS_NODIVIDER is left out, which gives the toolbar a divider outside its client area
    // for the tests to read.
    HWND Add(DWORD style, const std::vector<TBBUTTON>& buttons, HWND parent = nullptr, const Rect& place = kPlace,
             DWORD exStyle = 0) const {
        constexpr DWORD kFixed = WS_CHILD | WS_VISIBLE | CCS_NORESIZE | CCS_NOPARENTALIGN;
        const HWND bar = CreateWindowExA(0, TOOLBARCLASSNAMEA, "", kFixed | style, place.left, place.top, place.Width(),
                                         place.Height(), parent ? parent : HWND{host}, reinterpret_cast<HMENU>(kId),
                                         GetModuleHandleA(nullptr), nullptr);
        // A toolbar made with CreateWindowEx must be told the size of TBBUTTON before it gets
        // buttons, as it tells the version of the structure by that size.
        SendMessageA(bar, TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON), 0);
        SendMessageA(bar, TB_SETEXTENDEDSTYLE, 0, exStyle);
        SendMessageA(bar, TB_SETIMAGELIST, 0, ToParam(icons.list));
        SendMessageA(bar, TB_ADDBUTTONSA, buttons.size(), ToParam(buttons.data()));
        REQUIRE(IsSkinned(bar));
        PumpMessages();
        return bar;
    }

    static constexpr Rect kPlace{10, 10, 400, 50};

    // Members are destroyed from last to first, so the host goes before the icons and the skin
    // that its toolbars draw with.
    TestSkin skin;
    IconList icons{kIcon};
    TestWindow host;
    HWND holder = nullptr;
};

// The index is a position, separators included, and not a command: in {first, separator, second}
// the second button is 2.
Rect ItemRect(HWND bar, int index) {
    Rect rect;
    SendMessageA(bar, TB_GETITEMRECT, index, ToParam(&rect));
    return rect;
}

// Inside the button's face, clear of the icon.
COLORREF FaceColor(HWND bar, int index) {
    const Rect item = ItemRect(bar, index);
    return ClientPixel(bar, item.left + 2, item.top + 2);
}

// The icon's square is centred in its button, unless the button has an arrow or a text.
COLORREF IconCenterColor(HWND bar, int index) {
    const POINT center = ItemRect(bar, index).Center();
    return ClientPixel(bar, center.x, center.y);
}

// For use after mouse input, when the new look may arrive a few messages later and a plain
// FaceColor could still read the old one.
bool FaceShows(HWND bar, int index, COLORREF color) {
    return WaitUntil([&] { return FaceColor(bar, index) == color; });
}

}  // namespace

TEST_CASE_FIXTURE(ToolBars, "a toolbar is painted over from the skin: background, separator and each state") {
    const HWND bar = Add(0,
                         {Button(kFirst), Separator(), Button(kSecond, TBSTATE_ENABLED | TBSTATE_CHECKED, BTNS_CHECK),
                          Button(kThird, 0)},
                         holder);
    const Picture shown = Picture::OfWindow(bar);
    CHECK(shown.Count(kBar) > 0);
    CHECK(shown.Count(kFrameBackground) == 0);
    CHECK(shown.At(shown.Width() / 2, 0) == kBar);  // the divider above the buttons, outside the client area

    CHECK(FaceColor(bar, 0) == kNormal);
    CHECK(IconCenterColor(bar, 0) == kIcon);
    CHECK(FaceColor(bar, 2) == kDown);
    CHECK(FaceColor(bar, 3) == kDisabled);
    CHECK(IconCenterColor(bar, 3) == kGreyIcon);
    const Rect separator = ItemRect(bar, 1);
    CHECK(Picture::OfClient(bar).BoundsOf(kSeparator).Center().x == separator.Center().x);
}

// The skin composes the bar once when the frame and the client area are invalid together, and must still reach both.
TEST_CASE_FIXTURE(ToolBars, "a toolbar paints its frame again, with its client area and without it") {
    constexpr COLORREF kSmudge = RGB(1, 2, 3);
    const HWND bar = Add(0, {Button(kFirst), Separator(), Button(kSecond)}, holder);
    const Rect client = ClientRectOf(bar);
    // In client coordinates the region ends at y = 0, so it covers only the strip above the client
    // area. The 10 pixels to spare take in the whole width of the frame.
    const Region frameOnly{CreateRectRgn(-10, -10, client.right + 10, 0)};
    struct Case {
        const char* name;
        HRGN region;
        bool clientToo;
    };
    for (const auto& [name, region, clientToo] : {Case{"both", nullptr, true}, Case{"the frame", frameOnly, false}}) {
        CAPTURE(name);
        {
            // A window DC reaches the frame too, and drawing through it invalidates nothing, so
            // the smudge stays until RedrawWindow has an area painted again.
            const WindowDC dc{bar};
            const Rect all = WindowRectOf(bar).AtOrigin();
            FillRect(dc, &all, Brush{CreateSolidBrush(kSmudge)});
        }
        RedrawWindow(bar, nullptr, region, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        const Picture shown = Picture::OfWindow(bar);
        CHECK(shown.At(shown.Width() / 2, 0) == kBar);
        // With only the frame invalid, the smudge must survive on the button, which shows that the
        // client area was left alone.
        CHECK(FaceColor(bar, 0) == (clientToo ? kNormal : kSmudge));
        if (clientToo) CHECK(shown.Count(kSmudge) == 0);
    }
}

TEST_CASE_FIXTURE(ToolBars, "a disabled icon is greyed only where the icon is, whatever kind of image list") {
    UINT flags = ILC_COLOR24;
    SUBCASE("a list of DIB sections") {}
    SUBCASE("a list of device bitmaps") flags = ILC_COLORDDB;
    const IconList list{kIcon, flags};
    const HWND bar = Add(0, {Button(kFirst, 0)}, holder);
    SendMessageA(bar, TB_SETIMAGELIST, 0, ToParam(list.list));
    InvalidateRect(bar, nullptr, FALSE);

    const POINT center = ItemRect(bar, 0).Center();
    const Picture shown = Picture::OfClient(bar);
    // The icon's middle is (8, 8) of its image, so 6 pixels up and left is (2, 2), in the
    // transparent margin. The bare face must show there and not a grey box.
    CHECK(shown.At(center.x - 6, center.y - 6) == kDisabled);
    const COLORREF inside = shown.At(center.x, center.y);
    CHECK(inside != kIcon);
    CHECK(inside != kDisabled);
    // A device bitmap takes the display's colour format, so the exact grey is asked only of the
    // 24-bit list. For the other it is enough to differ from both icon and face.
    if (flags == ILC_COLOR24) CHECK(inside == kGreyIcon);
}

// An icon in black and grey has nothing to lose to grey, yet must not look like a tool that works.
TEST_CASE_FIXTURE(ToolBars, "a disabled icon fades into its face, unless the toolbar has disabled images of its own") {
    const IconList black{kBlack};
    const IconList own{kOwnDisabledIcon};
    struct Case {
        DWORD style;
        bool ownImages;
        COLORREF face;
    };
    // A disabled button of a flat toolbar has no face of its own, so its icon fades into the bar's
    // background. Black has a grey of 0, which leaves the face at half strength: RGB(200, 100, 0)
    // would give RGB(100, 50, 0).
    const Case cases[] = {
        {0, false, kDisabled}, {TBSTYLE_FLAT, false, kBar}, {0, true, kDisabled}, {TBSTYLE_FLAT, true, kBar}};
    MoveMouseAway();
    for (const Case& one : cases) {
        CAPTURE(one.style);
        CAPTURE(one.ownImages);
        const HWND bar = Add(one.style, {Button(kFirst), Button(kSecond, 0)}, holder);
        SendMessageA(bar, TB_SETIMAGELIST, 0, ToParam(black.list));
        if (one.ownImages) SendMessageA(bar, TB_SETDISABLEDIMAGELIST, 0, ToParam(own.list));
        InvalidateRect(bar, nullptr, FALSE);
        CHECK(IconCenterColor(bar, 0) == kBlack);
        CHECK(FaceColor(bar, 1) == one.face);
        CHECK(IconCenterColor(bar, 1) == (one.ownImages ? kOwnDisabledIcon : Faded(0, one.face)));
        DestroyWindow(bar);
    }
}

TEST_CASE_FIXTURE(ToolBars, "a toolbar's own disabled and hot images are used as they are") {
    const IconList hot{kHotIcon};
    const IconList disabled{kOwnDisabledIcon};
    const HWND bar = Add(0, {Button(kFirst), Button(kSecond, 0)}, holder);
    SendMessageA(bar, TB_SETHOTIMAGELIST, 0, ToParam(hot.list));
    SendMessageA(bar, TB_SETDISABLEDIMAGELIST, 0, ToParam(disabled.list));
    InvalidateRect(bar, nullptr, FALSE);
    CHECK(IconCenterColor(bar, 0) == kIcon);
    CHECK(IconCenterColor(bar, 1) == kOwnDisabledIcon);
    MoveMouse(bar, ItemRect(bar, 0).Center());
    CHECK(WaitUntil([&] { return IconCenterColor(bar, 0) == kHotIcon; }));
}

TEST_CASE_FIXTURE(ToolBars, "inside a skinned frame a toolbar shows the frame's background") {
    const HWND bar = Add(TBSTYLE_FLAT, {Button(kFirst), Separator(), Button(kSecond)});
    const Picture shown = Picture::OfWindow(bar);
    CHECK(shown.Count(kBar) == 0);
    CHECK(shown.At(shown.Width() - 2, shown.Height() / 2) == kFrameBackground);
    CHECK(FaceColor(bar, 0) == kFrameBackground);  // flat, and neither hot nor checked
}

TEST_CASE_FIXTURE(ToolBars, "a flat toolbar follows the mouse, and clicks as it does without the skin") {
    const HWND bar = Add(TBSTYLE_FLAT, {Button(kFirst), Button(kSecond)});
    // Old messages are dropped first, so the result counts one click. The mouse ends up away, so
    // the call with the skin and the call without it start from the same state.
    const auto clickFirst = [&] {
        host.ForgetMessages();
        MoveMouse(bar, ItemRect(bar, 0).Center());
        PressMouse();
        ReleaseMouse();
        MoveMouseAway();
        return host.Received(WM_COMMAND).size();
    };

    MoveMouse(bar, ItemRect(bar, 0).Center());
    CHECK(FaceShows(bar, 0, kOver));
    CHECK(FaceColor(bar, 1) == kFrameBackground);
    PressMouse();
    CHECK(FaceShows(bar, 0, kDown));
    ReleaseMouse();
    CHECK(FaceShows(bar, 0, kOver));
    MoveMouseAway();
    CHECK(FaceShows(bar, 0, kFrameBackground));

    const size_t skinned = clickFirst();
    CHECK(host.Notifications(kFirst, BN_CLICKED) == 1);
    REQUIRE(Quilvo_UnsubclassWindow(bar) == 1);
    CHECK(clickFirst() == skinned);
    CHECK(host.Notifications(kFirst, BN_CLICKED) == 1);
}

TEST_CASE_FIXTURE(ToolBars, "a press that is released off the toolbar leaves no button pressed") {
    const HWND bar = Add(TBSTYLE_FLAT, {Button(kFirst), Button(kSecond)});
    MoveMouse(bar, ItemRect(bar, 0).Center());
    PressMouse();
    MoveMouse(host, {300, 300});
    ReleaseMouse();
    CHECK(host.Notifications(kFirst, BN_CLICKED) == 0);
    MoveMouse(bar, ItemRect(bar, 1).Center());
    CHECK(FaceShows(bar, 1, kOver));
}

TEST_CASE_FIXTURE(ToolBars, "a drop-down button draws its arrow, and its menu leaves it unpressed") {
    const HWND bar = Add(TBSTYLE_FLAT, {Button(kFirst, TBSTATE_ENABLED, BTNS_DROPDOWN), Button(kSecond)}, nullptr,
                         kPlace, TBSTYLE_EX_DRAWDDARROWS);
    host.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.id != WM_NOTIFY || message.Data<NMHDR>()->code != TBN_DROPDOWN) return std::nullopt;
        const HMENU menu = CreatePopupMenu();
        AppendMenuA(menu, MF_STRING, 1, "One");
        // TrackPopupMenu returns only when the menu has closed, so the release and the Escape that
        // closes it must be queued beforehand. Without them the test would hang in the menu.
        QueueMouseButton(MOUSEEVENTF_LEFTUP);  // the menu takes the release, so the toolbar never sees it
        QueueKey(VK_ESCAPE);
        const POINT at = ItemRect(bar, 0).Center();
        TrackPopupMenu(menu, TPM_RETURNCMD, at.x, at.y, 0, host, nullptr);
        DestroyMenu(menu);
        return TBDDRET_DEFAULT;
    };

    // The arrow takes the content's last 8 pixels, 3 pixels inside the button; the icon is centred left of it.
    const Rect item = ItemRect(bar, 0);
    const Picture shown = Picture::OfClient(bar);
    const Rect arrow = shown.BoundsOf(kBlack);
    CHECK(arrow.left >= item.right - 3 - 8);
    CHECK(arrow.right <= item.right - 3);
    // The second button's icon has the same colour, so everything right of the first button is
    // filled over before measuring. The fill is black like the arrow, so the arrow has to be
    // measured on an unfilled picture.
    const Rect icon = Picture::OfClient(bar).Fill({item.right, 0, shown.Width(), shown.Height()}, 0).BoundsOf(kIcon);
    // For a button from 0 to 42 the content is 3 to 39, the arrow 31 to 39 and the icon's column 3
    // to 31, with its centre at 17.
    const int iconColumnCenter = (item.left + 3 + item.right - 3 - 8) / 2;
    CHECK(std::abs(icon.Center().x - iconColumnCenter) <= 1);

    MoveMouse(bar, {item.right - 6, item.Center().y});
    PressMouse();
    CHECK(host.Notifications(kId, TBN_DROPDOWN) == 1);
    // One pixel of movement makes the toolbar look at the mouse again. A button still held down
    // would show kDown.
    MoveMouse(bar, {item.right - 6, item.Center().y + 1});
    CHECK(FaceShows(bar, 0, kOver));
}

TEST_CASE_FIXTURE(ToolBars, "button texts are drawn in the control's font, beside or below the icon") {
    const Font big{CreateFontA(-24, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Tahoma")};
    // Text is found as black and the icon by its own colour. The toolbar is destroyed before the
    // lambda returns, so the text buffer outlives it and the next one has the place to itself.
    const auto textBounds = [&](DWORD style, HFONT font) {
        char text[] = "Wide";
        const HWND bar =
            Add(style, {Button(kFirst, TBSTATE_ENABLED, BTNS_BUTTON, ToParam(text))}, holder, {10, 60, 400, 130});
        if (font) SendMessageA(bar, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
        const Picture shown = Picture::OfClient(bar);
        const Rect bounds = shown.BoundsOf(kBlack);
        const Rect icon = shown.BoundsOf(kIcon);
        DestroyWindow(bar);
        return std::pair{bounds, icon};
    };

    const auto [belowText, belowIcon] = textBounds(0, nullptr);
    CHECK(belowText.top >= belowIcon.bottom);
    const auto [besideText, besideIcon] = textBounds(TBSTYLE_LIST, nullptr);
    CHECK(besideText.left >= besideIcon.right);
    const auto [bigText, bigIcon] = textBounds(TBSTYLE_LIST, big);
    CHECK(bigText.Height() > besideText.Height() + 4);
}

// The text breaks into two lines, of which the second holds its last character. A very long text breaks into more
// lines than the button shows.
TEST_CASE_FIXTURE(ToolBars, "a button text of any length is drawn whole, without overrunning anything") {
    // A text cut at 255 or 256 characters would lose its last W, and with it the second line. At
    // 4000 the last W falls beyond the lines shown, so only the first is drawn.
    for (const auto& [length, linesShown] : {std::pair{255, 2}, {256, 2}, {257, 2}, {4000, 1}}) {
        CAPTURE(length);
        const std::string text = "W" + std::string(length - 2, ' ') + "W";
        TBBUTTON button = Button(kFirst, TBSTATE_ENABLED, BTNS_BUTTON, ToParam(text.c_str()));
        button.iBitmap = I_IMAGENONE;
        const HWND bar = Add(0, {button}, holder, {0, 0, 480, 90});
        // The smallest and the largest width are the same, which holds the button at 400 pixels
        // whatever the length of its text.
        SendMessageA(bar, TB_SETBUTTONWIDTH, 0, MAKELPARAM(400, 400));
        SendMessageA(bar, TB_SETBUTTONSIZE, 0, MAKELPARAM(400, 80));
        InvalidateRect(bar, nullptr, FALSE);
        const Rect drawn = Picture::OfClient(bar).BoundsOf(kBlack);
        CHECK(!drawn.IsEmpty());
        CHECK((drawn.Height() > 20) == (linesShown == 2));
        DestroyWindow(bar);
    }
    HeapInUse();
}

TEST_CASE_FIXTURE(ToolBars, "a vertical toolbar has the upright background and separators lying across") {
    // TBSTATE_WRAP ends the row after a button, so the buttons stand one below another in a bar 30
    // pixels wide.
    const HWND bar = Add(TBSTYLE_WRAPABLE,
                         {Button(kFirst, TBSTATE_ENABLED | TBSTATE_WRAP), Button(0, TBSTATE_WRAP, BTNS_SEP),
                          Button(kSecond, TBSTATE_ENABLED | TBSTATE_WRAP)},
                         holder, {10, 10, 40, 200});
    const Picture shown = Picture::OfClient(bar);
    CHECK(shown.Count(kBar) == 0);
    CHECK(shown.Count(kUprightBar) > 0);
    const Rect separator = shown.BoundsOf(kUprightSeparator);
    CHECK(separator.Width() == 12);
    CHECK(separator.top >= ItemRect(bar, 0).bottom - 1);
    CHECK(separator.bottom <= ItemRect(bar, 2).top);
}

TEST_CASE_FIXTURE(ToolBars, "painting toolbars again and again leaks nothing") {
    const IconList devices{kIcon, ILC_COLORDDB};
    const HWND dib = Add(TBSTYLE_LIST, {Button(kFirst, 0), Separator(), Button(kSecond)}, holder);
    const HWND device = Add(0, {Button(kFirst, 0)}, holder, {10, 60, 400, 100});
    SendMessageA(device, TB_SETIMAGELIST, 0, ToParam(devices.list));
    const auto paintAll = [&] {
        // Ten rounds of two toolbars: one object lost in each paint would raise the count by 20.
        for (int i = 0; i < 10; ++i) {
            for (const HWND bar : {dib, device})
                RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        }
    };
    // A first run lets anything that is created once and kept come into being before the counts
    // are taken.
    paintAll();
    const int objects = CountGdiObjects();
    const size_t heap = HeapInUse();
    paintAll();
    CHECK(CountGdiObjects() == objects);
    CHECK(HeapInUse() <= heap);
}
