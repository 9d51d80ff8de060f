/*
 * Checks skinned statics and group boxes by finding the colours of their text, border and logo in
 * a picture of the client area. Labels loads a skin with a chosen background mode, and its Add
 * places a control and then skins the host; InkOf gives the rectangle that a colour covers. Tests
 * mostly measure that ink, change the control through a message or a setter, and measure again, so
 * an old label left on the screen would show up as ink in the wrong place.
 */
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr Rect kPlace{20, 20, 260, 140};

// The mode goes to PlainFrame, so a test can repeat its checks under another way of drawing the
// background; tests that use Labels as a fixture get "fill".
struct Labels {
    explicit Labels(const char* drawStyle = "fill") {
        skin.PlainFrame(drawStyle)
            .Image("logo", kOrange)
            .Section("font",
                     "<item id='big' fontface='Tahoma' fontsize='24' bold='true'/>"
                     "<item id='huge' fontface='Tahoma' fontsize='48' bold='true'/>")
            .Section("cursor", "<item id='cross' value='#32515'/>")
            .Control("static", "static", "font='big' textColor='" + ColorText(kRed) + "'")
            .Control("static", "5", "", "<image picFile='logo' width='16' height='16' state='over'/>")
            .Control("groupbutton", "groupbutton",
                     "font='big' textColor='" + ColorText(kRed) + "' borderColor='" + ColorText(kBlue) + "'")
            .Load();
    }

    // Controls share kPlace, 240 by 120 pixels, so a test that needs a second one destroys the
    // first or places the other itself.
    HWND Add(const char* className, DWORD style, const char* text, int id = 1) const {
        const HWND control = host.AddChild(className, style, kPlace, id, text);
        Quilvo_Init(host, 1);
        return control;
    }

    TestSkin skin;
    TestWindow host;
};

Rect InkOf(HWND control, COLORREF color = kRed) {
    return Picture::OfClient(control).BoundsOf(color);
}

}  // namespace

TEST_CASE("a static has the skin's colour on the frame's background in every background mode") {
    for (const char* mode : {"fill", "nodraw"}) {
        CAPTURE(mode);
        const Labels labels{mode};
        const HWND label = labels.Add("Static", SS_RIGHT, "HHHH");
        CHECK(ClientPixel(label, 5, 100) == kFrameBackground);
        const Rect before = InkOf(label);
        // The text is aligned right, so its ink begins beyond the middle, at more than 120 of 240.
        CHECK(before.left > kPlace.Width() / 2);

        SetWindowTextA(label, "H");
        // A shorter text must begin further right. Had the old one not been wiped out, the ink
        // would still begin at before.left.
        CHECK(InkOf(label).left > before.left);
        // This setter answers 0 even though the colour does change, unlike
        // Quilvo_GroupBox_SetTextColor, which answers 1.
        CHECK(Quilvo_Static_SetTextColor(label, kGreen, 1) == 0);
        CHECK_FALSE(InkOf(label, kGreen).IsEmpty());
    }
}

TEST_CASE_FIXTURE(Labels, "a static keeps a literal ampersand, and its items follow the mouse") {
    // Without SS_NOPREFIX a lone ampersand is a mnemonic prefix and draws no ink at all.
    const HWND literal = Add("Static", SS_NOPREFIX, "&");
    CHECK_FALSE(InkOf(literal).IsEmpty());
    DestroyWindow(literal);

    // Id 5 picks the record whose image has the state "over", so the logo may show only while the
    // mouse is on the label.
    const HWND label = Add("Static", 0, "", 5);
    CHECK(InkOf(label, kOrange).IsEmpty());
    MoveMouse(label, {50, 50});
    CHECK(WaitUntil([&] { return !InkOf(label, kOrange).IsEmpty(); }));
    MoveMouseAway();
    CHECK(WaitUntil([&] { return InkOf(label, kOrange).IsEmpty(); }));

    Quilvo_UnsubclassWindow(label);
    // A static without SS_NOTIFY is transparent to the mouse. This one was created without it, so
    // the style must not outlast the skin.
    CHECK((GetWindowLongA(label, GWL_STYLE) & SS_NOTIFY) == 0);
}

TEST_CASE_FIXTURE(Labels, "statics that draw pictures, and those made outside a dialog, are left alone") {
    // SS_ICON is the picture style that does get a skin; bitmap and owner-drawn statics do not.
    CHECK(IsSkinned(Add("Static", SS_ICON, "")));
    CHECK_FALSE(IsSkinned(Add("Static", SS_BITMAP, "")));
    CHECK_FALSE(IsSkinned(Add("Static", SS_OWNERDRAW, "")));
    // Made directly with a null menu argument, it has the control id 0. Quilvo_Init runs again
    // once it exists, so it is passed over and not merely missed.
    const HWND loose = CreateWindowA("Static", "", WS_CHILD, 0, 0, 9, 9, host, nullptr, nullptr, nullptr);
    Quilvo_Init(host, 1);
    CHECK_FALSE(IsSkinned(loose));
}

TEST_CASE_FIXTURE(Labels, "a group box frames its controls without painting over them") {
    const HWND inside = host.AddChild("Static", SS_WHITERECT, {60, 80, 90, 100}, 2);
    const HWND group = Add("Button", BS_GROUPBOX, "HH");
    const Picture picture = Picture::OfClient(group);
    const Rect border = picture.BoundsOf(kBlue);
    // The border keeps one pixel inside the 240 by 120 client at the left, right and bottom. Its
    // top is lowered to 13, where the caption interrupts it: x = 7 is still line, x = 9 is already
    // the gap.
    CHECK(border == Rect(1, 13, 239, 119));
    CHECK(picture.At(7, border.top) == kBlue);
    CHECK(picture.At(9, border.top) == kFrameBackground);

    const COLORREF own = ClientPixel(inside, 5, 5);
    CHECK(own != kFrameBackground);
    // Erasing and repainting the group must leave the pixels of the control inside it as they
    // were.
    InvalidateRect(group, nullptr, TRUE);
    CHECK(ClientPixel(inside, 5, 5) == own);
}

TEST_CASE("a group box's new caption replaces the old one in every background mode") {
    for (const char* mode : {"fill", "nodraw"}) {
        CAPTURE(mode);
        const Labels labels{mode};
        const HWND group = labels.Add("Button", BS_GROUPBOX | BS_RIGHT, "HHHHHH");
        CHECK(InkOf(group).Width() > 60);
        SetWindowTextA(group, "H");
        // The old caption is over 60 wide in a client of 240, so it began left of 180. Ink that
        // starts beyond 200 proves that nothing of it is left.
        CHECK(InkOf(group).left > 200);
    }
}

TEST_CASE_FIXTURE(Labels, "the group box's setters show") {
    const HWND group = Add("Button", BS_GROUPBOX, "H");
    const Rect caption = InkOf(group);
    CHECK(Quilvo_GroupBox_SetLogoImage(group, "logo", 1) == 1);
    CHECK(InkOf(group, kOrange) == Rect::FromSize(13, 1, 16, 16));
    // The logo's 16 pixels and a gap of 3 push the caption 19 to the right.
    CHECK(InkOf(group).left == caption.left + 19);
    // A file that cannot be loaded leaves no resource entry behind, and the logo set before it
    // stays.
    CHECK(Quilvo_GroupBox_SetLogoImageEx(group, "missing.png", 1) == 0);
    CHECK(Quilvo_UI_GetResourceItem(4, "MISSING.PNG") == 0);
    CHECK_FALSE(InkOf(group, kOrange).IsEmpty());
    CHECK(Quilvo_GroupBox_SetLogoImageEx(group, "packages\\small\\b.png", 1) == 1);
    CHECK(InkOf(group, kOrange).IsEmpty());

    CHECK(Quilvo_GroupBox_SetTextColor(group, kGreen, 1) == 1);
    CHECK(Quilvo_GroupBox_SetFont(group, "huge", 1) == 1);
    CHECK(InkOf(group, kGreen).Height() > caption.Height());
    CHECK(Quilvo_GroupBox_SetBorderColor(group, kYellow, 1) == 1);
    // The border ends at 119, exclusive, so (1, 118) is its bottom left corner pixel. Rounding the
    // corners then takes the line away from there.
    CHECK(ClientPixel(group, 1, 118) == kYellow);
    CHECK(Quilvo_GroupBox_SetRoundRgn(group, 20, 1) == 1);
    CHECK(ClientPixel(group, 1, 118) == kFrameBackground);
}

TEST_CASE_FIXTURE(Labels, "a setter of one class refuses another, and the shared ones take any skin") {
    const HWND label = Add("Static", 0, "H");
    const Rect small = InkOf(label);
    // Setters for group boxes and radios answer 0 for a static and change nothing, whereas the
    // Button ones below accept it.
    CHECK(Quilvo_GroupBox_SetTextColor(label, kGreen, 1) == 0);
    CHECK(Quilvo_Radio_SetCursor(label, "cross") == 0);
    CHECK(InkOf(label) == small);
    CHECK(Quilvo_Button_SetFont(label, "huge", 1) == 1);
    CHECK(InkOf(label).Height() > small.Height());

    Quilvo_Static_SetCursor(label, "cross");
    MoveMouse(label, {50, 50});
    CHECK(GetCursor() == LoadCursorA(nullptr, IDC_CROSS));
    CHECK(Quilvo_Button_SetCursor(label, LoadCursorA(nullptr, IDC_WAIT)) == 1);
    // The cursor is chosen when the mouse moves, so a move of one pixel is needed before the new
    // one can be seen.
    MoveMouse(label, {51, 51});
    CHECK(GetCursor() == LoadCursorA(nullptr, IDC_WAIT));

    CHECK(Quilvo_Button_SetToolTipText(label, "One") == 1);
    CHECK(Quilvo_Button_SetToolTipText(label, "Two") == 1);
    // A second text replaces the first on the same tool, hence a count of 1, and an empty text
    // takes the tooltip window away.
    CHECK(SendMessageA(FindWindowA(TOOLTIPS_CLASSA, nullptr), TTM_GETTOOLCOUNT, 0, 0) == 1);
    CHECK(Quilvo_Button_SetToolTipText(label, "") == 1);
    CHECK(FindWindowA(TOOLTIPS_CLASSA, nullptr) == nullptr);
}
