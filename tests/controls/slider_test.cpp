/*
 * Drives skinned trackbars and up-down controls with simulated input, then looks for colours in a
 * picture of their client area. Ranges loads one skin whose images have telling colours, and its
 * Add creates a control before skinning the host. Where and Shows turn a colour into a place or a
 * wait, so a test can tell which image was drawn, while PositionOf reads what the native control
 * itself holds.
 */
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

struct Ranges {
    Ranges() {
        // Shared by two slider records: "slider" adds thumb images to it, while "2" has channels
        // alone and serves the test without a thumb.
        const std::string channels =
            "channelHorizNormal='row' channelHorizActive='activeRow' channelVertNormal='column' "
            "channelVertActive='activeColumn' drawSize='true' channelOffset='2' ";
        skin.PlainFrame()
            .Image("row", kBlue, 12, 4)
            .Image("activeRow", kGreen, 12, 4)
            .Image("column", kBlue, 4, 12)
            .Image("activeColumn", kGreen, 4, 12)
            .Image("normal", kRed, 8, 8)
            .Image("over", kOrange, 8, 8)
            .Image("down", kYellow, 8, 8)
            .Image("other", kPurple, 8, 8)
            .Control("slider", "slider",
                     channels +
                         "thumbHorizNormal='normal' thumbHorizOver='over' thumbHorizDown='down' "
                         "thumbVertNormal='normal'")
            .Control("slider", "2", channels)
            .Control("spinbutton", "spinbutton",
                     "bmpTopNormal='normal' bmpTopOver='over' bmpTopDown='down' bmpTopDisble='row' "
                     "bmpBottomNormal='other' bmpLeftNormal='normal' bmpRightNormal='other'")
            .Load();
    }

    // The child has to exist before Quilvo_Init runs, as that call skins what the host holds by
    // then. The id chooses between a class's default record and a numbered one.
    HWND Add(const char* className, DWORD style, const Rect& place, int id = 1) const {
        const HWND control = host.AddChild(className, style, place, id);
        Quilvo_Init(host, 1);
        return control;
    }

    TestSkin skin;
    TestWindow host;
};

constexpr Rect kWide{20, 20, 240, 50};

Rect Where(HWND control, COLORREF color) {
    return Picture::OfClient(control).BoundsOf(color);
}

bool Shows(HWND control, COLORREF color) {
    return WaitUntil([&] { return !Where(control, color).IsEmpty(); });
}

LRESULT PositionOf(HWND slider) {
    return SendMessageA(slider, TBM_GETPOS, 0, 0);
}

}  // namespace

TEST_CASE_FIXTURE(Ranges, "a trackbar's thumb is dragged, and the active channel follows it") {
    const HWND slider = Add(TRACKBAR_CLASSA, 0, kWide);
    const Rect channel = Where(slider, kBlue);
    CHECK(Where(slider, kGreen).IsEmpty());
    CHECK(ClientPixel(slider, 100, 1) == kFrameBackground);

    MoveMouse(slider, Where(slider, kRed).Center());
    CHECK(Shows(slider, kOrange));
    PressMouse();
    // The client is 220 wide, so x = 110 is its middle and stands for 50 in the trackbar's default
    // range of 0 to 100.
    MoveMouse(slider, {110, 12});
    CHECK(Shows(slider, kYellow));
    ReleaseMouse();
    MoveMouseAway();
    CHECK(Shows(slider, kRed));
    CHECK(std::abs(PositionOf(slider) - 50) <= 2);
    CHECK(std::abs(Where(slider, kGreen).right - 110) < 10);
    CHECK(LOWORD(host.Received(WM_HSCROLL).back().wParam) == TB_ENDTRACK);

    PressKey(VK_END);
    // At the maximum the active channel covers the whole length, so no blue is left; at the
    // minimum blue must fill its first rectangle again.
    CHECK(Where(slider, kBlue).IsEmpty());
    PressKey(VK_HOME);
    CHECK(Where(slider, kBlue) == channel);
}

TEST_CASE_FIXTURE(Ranges, "one key press moves a trackbar once") {
    const HWND slider = Add(TRACKBAR_CLASSA, 0, kWide);
    SetFocus(slider);
    PressKey(VK_RIGHT);
    CHECK(PositionOf(slider) == 1);
    CHECK(LOWORD(host.Received(WM_HSCROLL).front().wParam) == TB_LINEDOWN);
}

TEST_CASE_FIXTURE(Ranges, "without a thumb image a press sets the position, unless there is no channel") {
    const HWND slider = Add(TRACKBAR_CLASSA, 0, kWide, 2);
    // The right edge is exclusive, so right - 1 is the channel's last pixel and must give the full
    // 100.
    Click(slider, {Where(slider, kBlue).right - 1, 12});
    CHECK(PositionOf(slider) == 100);

    // At width 0 there is no length to turn a point into a position. The page size of 0 keeps the
    // native paging from moving the thumb, so 40 must survive the press.
    MoveWindow(slider, 20, 20, 0, 30, TRUE);
    SendMessageA(slider, TBM_SETPAGESIZE, 0, 0);
    SendMessageA(slider, TBM_SETPOS, TRUE, 40);
    SendMessageA(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 100));
    SendMessageA(slider, WM_LBUTTONUP, 0, MAKELPARAM(50, 100));
    CHECK(PositionOf(slider) == 40);
}

TEST_CASE_FIXTURE(Ranges, "a vertical trackbar is active above its thumb") {
    const HWND slider = Add(TRACKBAR_CLASSA, TBS_VERT, {20, 20, 50, 240});
    SendMessageA(slider, TBM_SETPOS, TRUE, 50);
    const Rect active = Where(slider, kGreen);
    CHECK(active.Width() == 4);
    CHECK(active.Height() > 80);
    CHECK(active.bottom <= Where(slider, kRed).top);
    CHECK(Where(slider, kBlue).bottom > 200);
}

TEST_CASE_FIXTURE(Ranges, "an up-down control shows the arrow under the mouse and still counts") {
    const HWND spin = Add(UPDOWN_CLASSA, 0, {20, 20, 36, 60});
    // With a range that rises from 0 to 10 the upper arrow counts up, so one press leaves a
    // position above 0.
    SendMessageA(spin, UDM_SETRANGE32, 0, 10);
    // The client is 40 high: the arrows end and begin one pixel either side of the middle at 20,
    // which leaves rows 19 and 20 as background.
    CHECK(Where(spin, kRed).bottom == 19);
    CHECK(Where(spin, kPurple).top == 21);
    CHECK(ClientPixel(spin, 5, 20) == kFrameBackground);

    MoveMouse(spin, {5, 30});
    MoveMouse(spin, {5, 5});
    CHECK(Shows(spin, kOrange));
    PressMouse();
    CHECK(Shows(spin, kYellow));
    ReleaseMouse();
    CHECK(SendMessageA(spin, UDM_GETPOS32, 0, 0) > 0);
    EnableWindow(spin, FALSE);
    // Blue is the row image, which the record names in bmpTopDisble.
    CHECK(Shows(spin, kBlue));
}

TEST_CASE_FIXTURE(Ranges, "a horizontal up-down control splits across") {
    const HWND spin = Add(UPDOWN_CLASSA, UDS_HORZ, Rect::FromSize(20, 20, 21, 12));
    // Of 21 pixels the middle is 10, so the left arrow takes 0 to 9, the right one 11 to 21, and
    // the odd pixel goes to the right.
    CHECK(Where(spin, kRed) == Rect(0, 0, 9, 12));
    CHECK(Where(spin, kPurple) == Rect(11, 0, 21, 12));
}
