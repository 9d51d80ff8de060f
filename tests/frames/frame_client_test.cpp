#include "frame_fixture.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr UINT kRegisterLayout = 0x1092;

Rect PlaceOf(HWND child) {
    Rect rect = ScreenRect(child);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace

TEST_CASE("the background mode decides what the client area shows") {
    struct Case {
        std::string mode;
        COLORREF firstColumn;
        COLORREF middle;
    };
    const COLORREF own = GetSysColor(COLOR_BTNFACE);
    for (const Case& one : {Case{"nodraw", own, own}, Case{"draw9grid", kPurple, kOrange},
                            Case{"stretchBlt", kOrange, kOrange}, Case{"plain", kFrameBackground, kFrameBackground}}) {
        CAPTURE(one.mode);
        FrameSkin skin{"drawStyle=\"" + one.mode + "\""};
        skin.Load();
        const SkinnedWindow window;
        MoveWindow(window, 100, 100, 600, 450, TRUE);
        const Picture client = Picture::OfClient(window);
        CHECK(client.At(0, 400) == one.firstColumn);
        CHECK(client.Count(one.middle) >= (client.Width() - 1) * client.Height());
    }
}

TEST_CASE("a child shows the piece of background that lies behind it, also after a resize") {
    Picture artwork = FramePicture();
    artwork.Fill(Rect(30, kClientTop, 53, 76), kCyan);
    FrameSkin skin{R"(drawStyle="draw9grid")", "", artwork};
    skin.Control("button", "button", "").Load();
    const TestWindow window{WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN};
    const HWND button = window.AddChild("Button", 0, Rect(200, 50, 400, 80), 1);
    Quilvo_Init(window, 1);
    for (const int width : {500, 600}) {
        MoveWindow(window, 100, 100, width, 400, TRUE);
        PumpMessages();
        const Picture client = Picture::OfClient(window);
        CHECK(Picture::OfClient(button).BoundsOf(kCyan).left == client.BoundsOf(kCyan).left - 200);
        CHECK(client.At(client.BoundsOf(kCyan).left, 10) == kCyan);
    }
}

TEST_CASE("Quilvo_UI_DrawBack draws what a skinned frame shows behind a child, and nothing for another parent") {
    Picture artwork = FramePicture();
    artwork.Fill(Rect(30, kClientTop, 53, 76), kCyan);
    const Rect place = Rect::FromSize(200, 50, 200, 30);
    const Bitmap bitmap{CreateCompatibleBitmap(ClientDC{nullptr}, place.Width(), place.Height())};
    const BitmapView dc{bitmap};
    const Rect whole = place.AtOrigin();
    const auto drawBack = [&](HWND child) {
        FillRect(dc, &whole, Brush{CreateSolidBrush(kRed)});
        return Quilvo_UI_DrawBack(child, dc, whole);
    };

    for (const std::string mode : {"draw9grid", "nodraw"}) {
        CAPTURE(mode);
        FrameSkin skin{"drawStyle=\"" + mode + "\"", "", artwork};
        skin.Control("button", "button", "").Load();
        const TestWindow window{WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN};
        const HWND child = window.AddChild("Button", 0, place, 1);
        // Its parent will be skinned, but as no frame.
        const HWND grandchild = CreateWindowA("Static", "", WS_CHILD, 0, 0, 10, 10, child, nullptr, nullptr, nullptr);
        CHECK(drawBack(child) == 0);
        CHECK(Picture::Of(dc, whole).Count(kRed) == whole.Width() * whole.Height());

        Quilvo_Init(window, 1);
        REQUIRE(IsSkinned(child));
        const Picture client = Picture::OfClient(window);
        const bool hasBitmap = mode == "draw9grid";
        CHECK(drawBack(child) == hasBitmap);
        const Picture drawn = Picture::Of(dc, whole);
        if (hasBitmap) {
            CHECK(drawn.BoundsOf(kCyan).left == client.BoundsOf(kCyan).left - place.left);
            CHECK(drawn.Count(kOrange) + drawn.Count(kCyan) == whole.Width() * whole.Height());
        } else {
            CHECK(drawn.Count(kFrameBackground) == whole.Width() * whole.Height());
        }
        CHECK(drawBack(grandchild) == 0);
        CHECK(Picture::Of(dc, whole).Count(kRed) == whole.Width() * whole.Height());
    }
}

TEST_CASE("unskinned children stand on the frame's background") {
    SUBCASE("a static takes the frame's colour when the frame paints nothing") {
        FrameSkin skin;
        skin.Load();
        const SkinnedWindow window;
        CHECK(ClientPixel(window.AddChild("Static", 0, Rect(10, 10, 90, 40), 1), 5, 5) == kFrameBackground);
    }
    SUBCASE("a hollow control is painted behind") {
        FrameSkin skin{R"(drawStyle="plain")"};
        skin.Load();
        const TestWindow window;
        const HWND hollow = window.AddChild("Static", SS_BLACKFRAME, Rect(10, 10, 90, 40), 1);
        Quilvo_Init(window, 0);
        CHECK(ClientPixel(hollow, 10, 10) == kFrameBackground);
    }
}

TEST_CASE("children follow the frame's size until they leave its layout") {
    FrameSkin skin;
    skin.Control("button", "button", "", "", R"(left="-100" top="10" width="80" height="20")").Load();
    TestWindow window;
    std::vector<HWND> buttons;
    for (int id = 1; id <= 4; ++id) buttons.push_back(window.AddChild("Button", 0, Rect(0, 0, 10, 10), id));
    Quilvo_Init(window, 1);
    const Rect first = Rect::FromSize(388, 10, 80, 20);
    for (const HWND button : buttons) CHECK(PlaceOf(button) == first);

    DestroyWindow(buttons[1]);
    Quilvo_UnsubclassWindow(buttons[2]);
    CHECK(Quilvo_RemoveLayoutPos(buttons[3]));
    SendMessageW(window, kRegisterLayout, 0x1234, 0);
    CHECK(window.Received(kRegisterLayout).size() == 1);

    MoveWindow(window, 100, 100, 400, 400, TRUE);
    CHECK(PlaceOf(buttons[0]) == first.Offset(-100, 0));
    CHECK(PlaceOf(buttons[2]) == first);
    CHECK(PlaceOf(buttons[3]) == first);
}
