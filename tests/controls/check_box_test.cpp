#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr Rect kPlace{20, 20, 160, 50};
constexpr POINT kInside{60, 15};

// Both kinds get a 10 by 10 box. The checked state has no image for hovering.
struct TwoStateButtons {
    TwoStateButtons() {
        const std::string attributes =
            "picUncheckNormal='off' picUncheckOver='offOver' picUncheckDisible='offDisabled' picCheckedNormal='on' "
            "font='big' textNormalColor='RGB(255,255,255)'";
        skin.PlainFrame()
            .Image("off", kRed, 10, 10)
            .Image("offOver", kOrange, 10, 10)
            .Image("offDisabled", kYellow, 10, 10)
            .Image("on", kGreen, 10, 10)
            .Image("badge", kPurple, 4, 4)
            .Section("font", "<item id='big' fontface='Tahoma' fontsize='20' bold='true'/>")
            .Control("checkbutton", "checkbutton", attributes,
                     "<image picFile='badge' left='-20' width='4' height='4' state='checkednormal'/>")
            .Control("radiobutton", "radiobutton", attributes)
            .Load();
    }

    TestSkin skin;
    TestWindow host;
};

bool ShowsBox(HWND button, COLORREF color) {
    return WaitUntil([&] { return ClientPixel(button, 5, 15) == color; });
}

}  // namespace

TEST_CASE_FIXTURE(TwoStateButtons, "a check box shows its state over the frame's background and still toggles") {
    SUBCASE("attached by the hook") {
        Quilvo_Init(host, 0), Quilvo_EnableHookSkin(1);
    }
    SUBCASE("attached afterwards") {}
    const HWND box = host.AddChild("Button", BS_AUTOCHECKBOX, kPlace, 1, "HH");
    if (!IsSkinned(box)) Quilvo_Init(host, 1);

    const Picture first = Picture::OfClient(box);
    CHECK(first.BoundsOf(kRed) == Rect(0, 10, 10, 20));
    CHECK(first.BoundsOf(kWhite).left >= 13);
    CHECK(first.At(139, 29) == kFrameBackground);
    CHECK(first.Count(kPurple) == 0);

    MoveMouse(box, kInside);
    CHECK(ShowsBox(box, kOrange));
    Click(box, kInside);
    CHECK(ShowsBox(box, kGreen));
    MoveMouseAway();
    CHECK(WaitUntil([&] { return Picture::OfClient(box).Count(kPurple) == 16; }));

    PressKey(VK_SPACE);
    CHECK(ShowsBox(box, kRed));
    CHECK(host.Notifications(1, BN_CLICKED) == 2);
    EnableWindow(box, FALSE);
    CHECK(ShowsBox(box, kYellow));
}

TEST_CASE_FIXTURE(TwoStateButtons, "a radio group follows the mouse and the arrow keys") {
    const HWND first = host.AddChild("Button", BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP, kPlace, 1, "One");
    const HWND second = host.AddChild("Button", BS_AUTORADIOBUTTON, kPlace.Offset(0, 40), 2, "Two");
    Quilvo_Init(host, 1);

    Click(first, kInside);
    MoveMouseAway();
    CHECK(ShowsBox(first, kGreen));

    MSG arrow{first, WM_KEYDOWN, VK_DOWN, 0, 0, {}};
    IsDialogMessageA(host, &arrow);
    CHECK(ShowsBox(second, kGreen));
    CHECK(ShowsBox(first, kRed));
    CHECK(GetFocus() == second);
    CHECK(host.Notifications(2, BN_CLICKED) >= 1);
    CHECK(IsWindowVisible(first));
}

TEST_CASE_FIXTURE(TwoStateButtons, "each button type gets the skin that can show its state") {
    skin.Image("push", kBlue).Control("button", "button", "picNormal='push'").Load();
    const std::pair<DWORD, COLORREF> cases[] = {
        {BS_RADIOBUTTON, kRed}, {BS_3STATE, kRed}, {BS_DEFSPLITBUTTON, kBlue}, {BS_COMMANDLINK, kBlue}};
    for (const auto& [style, face] : cases) {
        CAPTURE(face);
        const HWND button = host.AddChild("Button", style, kPlace, 1);
        Quilvo_Init(host, 1);
        CHECK(ShowsBox(button, face));
        DestroyWindow(button);
    }
}

TEST_CASE_FIXTURE(TwoStateButtons, "the box goes right with BS_LEFTTEXT, and a caption wraps with BS_MULTILINE") {
    const HWND box = host.AddChild("Button", BS_CHECKBOX | BS_LEFTTEXT | BS_MULTILINE, {20, 20, 80, 80}, 1, "HH HH HH");
    Quilvo_Init(host, 1);
    const Picture picture = Picture::OfClient(box);
    CHECK(picture.BoundsOf(kRed) == Rect(50, 25, 60, 35));
    CHECK(picture.BoundsOf(kWhite).right <= 50);
    CHECK(picture.BoundsOf(kWhite).Height() > 20);
}

// The skin has no colour for those states.
TEST_CASE_FIXTURE(TwoStateButtons, "a focused or pressed box has a black caption, whatever the skin's colours") {
    for (const DWORD style : {BS_AUTOCHECKBOX, BS_AUTORADIOBUTTON}) {
        CAPTURE(style);
        const HWND box = host.AddChild("Button", style, kPlace, 1, "HH");
        Quilvo_Init(host, 1);
        const auto captionIs = [&](COLORREF color) {
            return WaitUntil([&] {
                const Picture picture = Picture::OfClient(box);
                return picture.Count(color) > 0 && picture.Count(color == kBlack ? kWhite : kBlack) == 0;
            });
        };
        CHECK(captionIs(kWhite));
        SetFocus(box);
        CHECK(captionIs(kBlack));
        SetFocus(host);
        CHECK(captionIs(kWhite));
        MoveMouse(box, kInside);
        PressMouse();
        CHECK(captionIs(kBlack));
        ReleaseMouse();
        DestroyWindow(box);
    }
}

// Some buttons take the second press of a double click as a press; the others only tell their parent, and never take
// the capture that would bring them the release.
TEST_CASE("the second press of a double click looks pressed only while the box is pushed") {
    TestSkin skin;
    const std::string attributes =
        "picUncheckNormal='off' picUncheckOver='offOver' picUncheckDown='offDown' "
        "picCheckedNormal='on' picCheckedOver='onOver' picCheckedDown='onDown'";
    skin.PlainFrame()
        .Image("off", kRed, 10, 10)
        .Image("offOver", kOrange, 10, 10)
        .Image("offDown", kBlue, 10, 10)
        .Image("on", kGreen, 10, 10)
        .Image("onOver", kCyan, 10, 10)
        .Image("onDown", kBrown, 10, 10)
        .Control("checkbutton", "checkbutton", attributes)
        .Control("radiobutton", "radiobutton", attributes)
        .Load();
    TestWindow host;

    const DWORD styles[] = {BS_CHECKBOX,
                            BS_AUTOCHECKBOX,
                            BS_3STATE,
                            BS_AUTO3STATE,
                            BS_PUSHBOX,
                            BS_CHECKBOX | BS_NOTIFY,
                            BS_AUTOCHECKBOX | BS_NOTIFY,
                            BS_AUTO3STATE | BS_NOTIFY,
                            BS_RADIOBUTTON,
                            BS_AUTORADIOBUTTON,
                            BS_AUTORADIOBUTTON | BS_NOTIFY};
    for (const DWORD style : styles) {
        CAPTURE(style);
        const HWND box = host.AddChild("Button", style, kPlace, 1, "HH");
        Quilvo_Init(host, 1);
        const auto shows = [&](bool pressed) {
            const bool checked = SendMessageA(box, BM_GETCHECK, 0, 0) != BST_UNCHECKED;
            return ShowsBox(box, checked ? (pressed ? kBrown : kCyan) : (pressed ? kBlue : kOrange));
        };

        MoveMouse(box, kInside);
        DoublePressMouse();
        const bool pushed = SendMessageA(box, BM_GETSTATE, 0, 0) & BST_PUSHED;
        CHECK(pushed == !(style & BS_NOTIFY || (style & BS_TYPEMASK) == BS_RADIOBUTTON));
        CHECK(shows(pushed));
        MoveMouseAway();
        ReleaseMouse();
        MoveMouse(box, kInside);
        CHECK(shows(false));
        DestroyWindow(box);
    }
}
