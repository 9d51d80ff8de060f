#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kId = 10;
constexpr Rect kPlace{20, 20, 140, 80};
constexpr POINT kInside{30, 30};

// One flat image for each state, with keyed corners, and a white caption.
struct SkinnedButton {
    explicit SkinnedButton(DWORD style = BS_PUSHBUTTON, const std::string& moreAttributes = "") {
        const auto cornered = [](COLORREF color) { return Picture{16, 16, color}.Fill({0, 0, 1, 1}, kKey); };
        skin.PlainFrame()
            .Image("normal", cornered(kRed))
            .Image("over", cornered(kGreen))
            .Image("down", cornered(kBlue))
            .Image("disabled", cornered(kYellow))
            .Image("focused", cornered(kCyan))
            .Section("font", "<item id='big' fontface='Tahoma' fontsize='24' bold='true'/>")
            .Control("button", "button",
                     "picNormal='normal' picOver='over' picDown='down' picDisable='disabled' picFocus='focused' "
                     "font='big' textNormalColor='RGB(255,255,255)' textOverColor='RGB(255,255,255)' "
                     "textDownColor='RGB(255,255,255)' textOffset='(3,2)' " +
                         moreAttributes)
            .Load();
        button = host.AddChild("Button", style, kPlace, kId, "H");
        REQUIRE(Quilvo_Init(host, 1) == 1);
    }

    bool Shows(COLORREF face) const {
        return WaitUntil([&] { return ClientPixel(button, 8, 30) == face; });
    }

    Rect Caption() const { return Picture::OfClient(button).BoundsOf(kWhite); }

    TestSkin skin;
    TestWindow host;
    HWND button;
};

}  // namespace

TEST_CASE_FIXTURE(SkinnedButton, "a push button shows each state and still clicks") {
    CHECK(Shows(kRed));
    CHECK(ClientPixel(button, 0, 0) == kFrameBackground);
    const Rect caption = Caption();

    MoveMouse(button, kInside);
    CHECK(Shows(kGreen));
    PressMouse();
    CHECK(Shows(kBlue));
    CHECK(Caption() == caption.Offset(3, 2));
    ReleaseMouse();
    CHECK(Shows(kGreen));
    MoveMouseAway();
    CHECK(Shows(kCyan));
    CHECK(host.Notifications(kId, BN_CLICKED) == 1);

    PressKey(VK_SPACE);
    CHECK(host.Notifications(kId, BN_CLICKED) == 2);
    SetFocus(host);
    CHECK(Shows(kRed));
    EnableWindow(button, FALSE);
    CHECK(Shows(kYellow));
}

TEST_CASE_FIXTURE(SkinnedButton, "a press that ends outside the button does not click it") {
    Drag(button, kInside, {300, 200});
    CHECK(Shows(kCyan));
    CHECK(host.Notifications(kId, BN_CLICKED) == 0);
}

TEST_CASE_FIXTURE(SkinnedButton, "the control's own look never reaches the screen") {
    const Message changes[] = {{WM_SETTEXT, 0, ToParam("I")},
                               {BM_SETSTATE, TRUE},
                               {BM_SETSTATE, FALSE},
                               {BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE},
                               {WM_SETFONT, 0, TRUE}};
    for (const Message& change : changes) {
        CAPTURE(change.id);
        REQUIRE(Shows(kRed));
        SendMessageA(button, change.id, change.wParam, change.lParam);
        CHECK(Picture::Of(ClientDC{button}, {8, 30, 9, 31}).At(0, 0) == kRed);
    }
}

TEST_CASE("a focused button has a dotted rectangle round it only when the skin asks for one") {
    for (const bool asked : {false, true}) {
        CAPTURE(asked);
        const SkinnedButton fixture{BS_PUSHBUTTON, asked ? "drawFocusRect='true'" : ""};
        SetFocus(fixture.button);
        REQUIRE(fixture.Shows(kCyan));
        const Picture face = Picture::OfClient(fixture.button);
        for (const int y : {0, face.Height() - 1}) {
            int dotted = 0;
            for (int x = 1; x < face.Width(); ++x) dotted += face.At(x, y) != kCyan;
            CHECK((dotted >= face.Width() / 3) == asked);
        }
    }
}

TEST_CASE("a button in a window without a skin stands on the brush that the window gives buttons") {
    TestSkin skin;
    skin.Image("face", Picture{16, 16, kRed}.Fill({0, 0, 1, 1}, kKey)).Control("button", "button", "picNormal='face'");
    skin.Load();
    TestWindow host;
    const Brush green{CreateSolidBrush(kGreen)};
    bool answers = false;
    host.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.id == WM_CTLCOLORBTN && answers) return ToParam(green.Get());
        return std::nullopt;
    };
    REQUIRE(Quilvo_EnableHookSkin(1));
    const HWND button = host.AddChild("Button", 0, kPlace, kId);
    Quilvo_EnableHookSkin(0);
    REQUIRE(!GetPropA(host, "QUILVO_PROC"));
    CHECK(ClientPixel(button, 8, 8) == kRed);
    CHECK(ClientPixel(button, 0, 0) == GetSysColor(COLOR_BTNFACE));
    answers = true;
    InvalidateRect(button, nullptr, FALSE);
    CHECK(ClientPixel(button, 0, 0) == kGreen);
}

TEST_CASE("the caption follows one alignment bit at a time") {
    struct Case {
        DWORD style;
        int column;  // which third of the button holds the caption's centre
        int row;
    };
    const Case cases[] = {{0, 1, 1},      {BS_LEFT, 0, 1},          {BS_RIGHT, 2, 1},
                          {BS_TOP, 1, 0}, {BS_LEFT | BS_TOP, 1, 1}, {BS_BOTTOM | BS_MULTILINE, 1, 2}};
    for (const Case& one : cases) {
        CAPTURE(one.style);
        const SkinnedButton fixture{one.style};
        const POINT middle = fixture.Caption().Center();
        CHECK(middle.x * 3 / kPlace.Width() == one.column);
        CHECK(middle.y * 3 / kPlace.Height() == one.row);
    }
}

TEST_CASE("a bitmap button centres its bitmap and draws no caption") {
    const SkinnedButton fixture{BS_BITMAP};
    const Bitmap bitmap{CreateCompatibleBitmap(ClientDC{nullptr}, 10, 6)};
    PatBlt(BitmapView{bitmap}, 0, 0, 10, 6, WHITENESS);
    SendMessageA(fixture.button, BM_SETIMAGE, IMAGE_BITMAP, ToParam(bitmap));
    CHECK(fixture.Caption() == Rect::FromSize(55, 27, 10, 6));
}

TEST_CASE("an icon button centres its icon, and never draws its caption") {
    const SkinnedButton fixture{BS_ICON};
    CHECK(fixture.Caption().IsEmpty());

    const Bitmap color{CreateCompatibleBitmap(ClientDC{nullptr}, 16, 16)};
    const Bitmap mask{CreateBitmap(16, 16, 1, 1, nullptr)};
    PatBlt(BitmapView{color}, 0, 0, 16, 16, WHITENESS);
    PatBlt(BitmapView{mask}, 0, 0, 16, 16, BLACKNESS);
    ICONINFO parts{TRUE, 0, 0, mask, color};
    const Icon icon{CreateIconIndirect(&parts)};
    SendMessageA(fixture.button, BM_SETIMAGE, IMAGE_ICON, ToParam(icon));
    CHECK(fixture.Caption() == Rect::FromSize(52, 22, 16, 16));
}

TEST_CASE("the tool tip opens under the mouse and goes with its button") {
    const SkinnedButton fixture{BS_PUSHBUTTON, "toolTip='Saves the file'"};
    const auto tip = [] { return FindWindowA(TOOLTIPS_CLASSA, nullptr); };
    MoveMouse(fixture.button, kInside);
    MoveMouse(fixture.button, {31, 31});
    REQUIRE(WaitUntil([&] { return IsWindowVisible(tip()); }));
    DestroyWindow(fixture.button);
    CHECK(tip() == nullptr);
}

TEST_CASE_FIXTURE(SkinnedButton, "a click may take the skin away under its own handler") {
    std::function<void()> reaction;
    SUBCASE("by destroying the button") {
        reaction = [&] { DestroyWindow(button); };
    }
    SUBCASE("by destroying the frame") {
        reaction = [&] { DestroyWindow(host); };
    }
    SUBCASE("by unskinning the button") {
        reaction = [&] { Quilvo_UnsubclassWindow(button); };
    }
    SUBCASE("by shutting down") {
        reaction = UnstallQuilvo;
    }
    host.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
        if (message.id == WM_COMMAND) reaction();
        return std::nullopt;
    };

    Click(button, kInside);
    CHECK(host.Notifications(kId, BN_CLICKED) == 1);
    CHECK_FALSE(IsSkinned(button));
    if (IsWindow(button)) {
        Click(button, kInside);
        CHECK(host.Notifications(kId, BN_CLICKED) == 2);
        CHECK(Picture::OfClient(button).Count(kGreen) == 0);
    }
}

// Some buttons take the second press of a double click as a press; the others only tell their parent, and never take
// the capture that would bring them the release.
TEST_CASE("the second press of a double click looks pressed only while the control is pushed") {
    const DWORD styles[] = {BS_PUSHBUTTON,
                            BS_DEFPUSHBUTTON,
                            BS_PUSHBUTTON | BS_NOTIFY,
                            BS_DEFPUSHBUTTON | BS_NOTIFY,
                            BS_USERBUTTON,
                            BS_SPLITBUTTON,
                            BS_SPLITBUTTON | BS_NOTIFY,
                            BS_COMMANDLINK,
                            BS_COMMANDLINK | BS_NOTIFY};
    for (const DWORD style : styles) {
        CAPTURE(style);
        const SkinnedButton fixture{style};
        MoveMouse(fixture.button, kInside);
        DoublePressMouse();
        const bool pushed = SendMessageA(fixture.button, BM_GETSTATE, 0, 0) & BST_PUSHED;
        // An old user button may go either way: the look follows whichever the control does.
        if ((style & BS_TYPEMASK) != BS_USERBUTTON) CHECK(pushed == !(style & BS_NOTIFY));
        CHECK(fixture.Shows(pushed ? kBlue : kGreen));
        MoveMouseAway();
        ReleaseMouse();
        MoveMouse(fixture.button, kInside);
        CHECK(fixture.Shows(kGreen));
    }
}
