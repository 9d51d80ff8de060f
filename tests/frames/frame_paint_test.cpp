/*
 * Puts skins on real windows and judges them by what can be observed: pixel pictures, the client
 * rectangle, the window region and the messages that arrive. A test loads a skin, creates or
 * initialises a window, changes it and compares the result with coordinates worked out by hand.
 * Many of those numbers come from one frame, which takes 5 pixels on the left, 7 on the right, 3
 * above the caption and 4 at the bottom.
 */
#include <functional>

#include "frame_fixture.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr DWORD kFixed = WS_CAPTION | WS_SYSMENU;

void Resize(HWND window, int width, int height) {
    SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER);
}

// GetWindowRgn copies into a region that must exist already, hence the empty one made first. It
// answers ERROR for a window that has no region, and the Region{} returned then is what makes
// !RegionOf(window) mean "no region set".
Region RegionOf(HWND window) {
    Region region{CreateRectRgn(0, 0, 0, 0)};
    return GetWindowRgn(window, region) == ERROR ? Region{} : std::move(region);
}

Region WindowWithout(HWND window, const std::vector<Rect>& holes) {
    const Rect whole = ScreenRect(window).AtOrigin();
    Region region{CreateRectRgnIndirect(&whole)};
    for (const Rect& hole : holes) CombineRgn(region, region, Region{CreateRectRgnIndirect(&hole)}, RGN_DIFF);
    return region;
}

}  // namespace

TEST_CASE("a visible window takes the skin's frame at once, and gives it up again") {
    FrameSkin skin;
    skin.Load();
    const TestWindow window;
    const Picture unskinned = Picture::OfWindow(window);
    REQUIRE(Quilvo_Init(window, 0));

    CHECK(ClientInWindow(window) == Rect(5, kClientTop, 493, 396));
    CHECK(ShowsOnlySkin(window));
    const Picture picture = Picture::OfWindow(window);
    CHECK(picture.BoundsOf(kCaptionColor) == Rect(5, 3, 493, kClientTop));
    CHECK(picture.Count(kTitleColor) > 0);
    constexpr UINT kNcPainted = 0x7401;
    CHECK(!window.Received(kNcPainted).empty());

    REQUIRE(Quilvo_UnsubclassWindow(window));
    CHECK(!RegionOf(window));
    CHECK(Picture::OfWindow(window) == unskinned);
}

TEST_CASE("the styles decide which buttons there are") {
    struct Case {
        DWORD style;
        DWORD exStyle;
        std::vector<COLORREF> fromTheRight;
    };
    const COLORREF close = ButtonColor(kClose);
    FrameSkin skin;
    skin.Load();
    // A maximise box alone still brings a minimise button, drawn disabled, while a minimise box
    // alone brings no maximise button. A tool window keeps just the close button although its
    // style has both boxes.
    for (const Case& one : {
             Case{WS_OVERLAPPEDWINDOW, 0, {close, ButtonColor(kMax), ButtonColor(kMin)}},
             Case{kFixed | WS_MINIMIZEBOX, 0, {close, ButtonColor(kMin)}},
             Case{kFixed | WS_MAXIMIZEBOX, 0, {close, ButtonColor(kMax), ButtonColor(kMin, kDisabled)}},
             Case{kFixed, WS_EX_CONTEXTHELP, {close, ButtonColor(kHelp)}},
             Case{WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW, {close}},
             Case{WS_CAPTION, 0, {}},
         }) {
        CAPTURE(one.style);
        const SkinnedWindow window{one.style, one.exStyle};
        const Picture picture = Picture::OfWindow(window);
        int index = 0;
        for (const COLORREF color : one.fromTheRight) CHECK(picture.BoundsOf(color) == ButtonRect(window, index++));
        // After the loop, index equals the number of expected buttons, so this looks at the next
        // place to the left and proves that no extra button was drawn. With an empty list it looks
        // at place 0.
        CHECK(picture.At(ButtonRect(window, index).left, kButtonTop) == kCaptionColor);
    }
}

TEST_CASE("the system's caption never shows through") {
    FrameSkin skin;
    skin.Load();
    const TestWindow other;
    MoveWindow(other, 620, 10, 150, 100, TRUE);
    const SkinnedWindow window;
    const std::pair<std::string, std::function<void()>> steps[] = {
        {"deactivate", [&] { SetActiveWindow(other); }},
        {"activate", [&] { SetActiveWindow(window); }},
        {"text", [&] { SetWindowTextW(window, L"Another title"); }},
        {"icon", [&] { SendMessageW(window, WM_SETICON, ICON_SMALL, ToParam(LoadIconA(nullptr, IDI_ERROR))); }},
        {"flash", [&] { FlashWindow(window, TRUE); }},
        {"grow", [&] { Resize(window, 560, 450); }},
        {"shrink", [&] { Resize(window, 300, 200); }},
        {"uncover",
         [&] {
             // The pump in between lets the covering window be painted before it goes, so that
             // pixels left over from it would differ from the skin.
             SetWindowPos(other, HWND_TOP, 90, 90, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
             PumpMessages();
             ShowWindow(other, SW_HIDE);
         }},
        {"lose the caption", [&] { SetWindowLongW(window, GWL_STYLE, WS_VISIBLE | WS_POPUP | WS_THICKFRAME); }},
    };
    for (const auto& step : steps) {
        CAPTURE(step.first);
        step.second();
        CHECK(ShowsOnlySkin(window));
    }
    // Relies on the order of the steps: "shrink" left the window 300 by 200, so 300 - 7 = 293 and
    // 200 - 4 = 196. The top is 3, the border alone, because the caption's height goes with its
    // style.
    CHECK(ClientInWindow(window) == Rect(5, 3, 293, 196));
}

TEST_CASE("the themed system's own drawing requests are swallowed, and a size query without its data is not") {
    FrameSkin skin;
    skin.Load();
    const SkinnedWindow window;
    for (const UINT request : {0x0092u, 0x00AEu, 0x00AFu}) {
        CAPTURE(request);
        CHECK(SendMessageW(window, request, 0, 0) == 0);
        CHECK(window.Received(request).empty());
    }
    // lParam is 0, so there is no MINMAXINFO to fill in. The message must still reach the window,
    // and nothing on the way may write through the null pointer.
    CHECK(SendMessageW(window, WM_GETMINMAXINFO, 0, 0) == 0);
    CHECK(window.Received(WM_GETMINMAXINFO).size() == 1);
}

TEST_CASE("the caption follows the window's text and icon") {
    FrameSkin skin;
    skin.Load();
    const SkinnedWindow window;
    const auto text = [&] { return Picture::OfWindow(window).BoundsOf(kTitleColor); };
    const Rect plain = text();

    SendMessageW(window, WM_SETICON, ICON_SMALL, ToParam(LoadIconA(nullptr, IDI_ERROR)));
    CHECK(text() == plain.Offset(20, 0));
    CHECK(WindowPixel(window, 13, 16) != kCaptionColor);

    SetWindowTextW(window, std::wstring(300, L'W').c_str());
    // The long title has to use the room it has and still end before button place 2, the third
    // from the right.
    CHECK(text().right > 300);
    CHECK(text().right <= ButtonRect(window, 2).left);

    CHECK(IsWindowUnicode(window));
    // A Cyrillic and a Greek letter: a conversion to a Western ANSI code page and back would lose
    // them, so they show that the title stays Unicode.
    SetWindowTextW(window, L"\x416\x3A9");
    wchar_t kept[8] = {};
    GetWindowTextW(window, kept, 8);
    CHECK(std::wstring{kept} == L"\x416\x3A9");
}

TEST_CASE("the border's edges are repeated, not stretched") {
    Picture artwork = FramePicture();
    artwork.Fill(Rect(0, 40, 1, 41), kRed).Fill(Rect(12, 79, 13, 80), kCyan);
    FrameSkin skin{"", "", artwork};
    skin.Load();
    const SkinnedWindow window;
    const Picture picture = Picture::OfWindow(window);
    // The edge piece repeats every 34 rows, so the red pixel of row 40 must come back at 74, 108
    // and so on up to 380, all with the remainder 6. A stretched edge would smear or shift it. The
    // bottom edge below works the same way with 40 columns: 12, 52, up to 452.
    for (int y = 36; y < 390; ++y) REQUIRE((picture.At(0, y) == kRed) == (y % 34 == 40 % 34));
    for (int x = 10; x < 490; ++x) REQUIRE((picture.At(x, 399) == kCyan) == (x % 40 == 12));
}

TEST_CASE("the frame kind shapes the window at every size") {
    // One key pixel in the right edge, where it repeats, and one in a corner piece but inside the border.
    Picture artwork = FramePicture();
    artwork.Fill(Rect(59, 69, 60, 70), kKey).Fill(Rect(8, 71, 9, 72), kKey);
    for (const std::string kind : {"framenormal", "framebitmaprgn", "framebitmapround", "framepng"}) {
        CAPTURE(kind);
        FrameSkin skin{"frameStyle=\"" + kind + "\"", "", artwork};
        skin.Load();
        const SkinnedWindow window;
        Resize(window, 600, 120);

        std::vector<Rect> holes{Rect(0, 0, 2, 2), Rect(598, 0, 600, 2), Rect(0, 118, 2, 120), Rect(598, 118, 600, 120)};
        if (kind == "framenormal") holes.clear();
        // The edge repeats every 34 rows, so its key pixel cuts row 69 and row 103; the next, 137,
        // lies beyond the 120 rows.
        if (kind == "framebitmaprgn") holes.insert(holes.end(), {Rect(599, 69, 600, 70), Rect(599, 103, 600, 104)});
        // A bottom corner piece keeps its distance from the bottom: row 71 of the 80 in the
        // artwork becomes 71 + 40 = 111 in a window 120 high. The key pixel in the edge is not cut
        // by this kind.
        if (kind == "framebitmapround") holes.emplace_back(8, 111, 9, 112);
        if (kind == "framepng") {
            CHECK(!RegionOf(window));
            CHECK(WindowPixel(window, 598, 50) == kBorderColor);
        } else {
            CHECK(EqualRgn(RegionOf(window), WindowWithout(window, holes)));
        }
    }
}

TEST_CASE("a skin loaded later replaces the frame in place") {
    FrameSkin first;
    first.Load();
    const SkinnedWindow window;
    TestSkin second;
    second.Image("other", kRed, 40, 40);
    second.Control("window", "window", "",
                   R"x(<background picFile="other" captionHeight="9" borderWidth="(2,2,2,2)"/>)x");
    second.Load();
    // The window is skinned already; a second call has to succeed and take over the measures of
    // the skin loaded last.
    REQUIRE(Quilvo_Init(window, 0));
    CHECK(ClientInWindow(window) == Rect(2, 11, 498, 398));
    CHECK(Picture::OfWindow(window).BoundsOf(kRed) == Rect(0, 0, 500, 400));
}

TEST_CASE("absurd measures and missing images do no harm") {
    for (const std::string number : {"0", "-7", "32767", "-32767"}) {
        for (const std::string style : {R"(frameStyle="framebitmaprgn" drawStyle="draw9grid" picFile="frame")",
                                        R"(frameStyle="framebitmapround" drawStyle="stretchBlt" picFile="frame")",
                                        R"(frameStyle="framebitmaprgn" drawStyle="draw9grid" picFile="absent")"}) {
            const std::string pair = number + "," + number;
            const std::string quad = "\"(" + pair + "," + pair + ")\" ";
            TestSkin skin;
            skin.Image("frame", FramePicture());
            skin.Control("window", "window", "",
                         "<background captionHeight=\"" + number + "\" captionOffset=\"(" + pair +
                             ")\" borderWidth=" + quad + "borderOffset=" + quad + "border9grid=" + quad + style + "/>");
            skin.Load();
            const SkinnedWindow window;
            PumpMessages();
            // Borders wider than the window must end in an empty client area, not a negative
            // width. Zero and negative borders count as none and leave all 500 pixels.
            CHECK(ClientInWindow(window).Width() == (number == "32767" ? 0 : 500));
        }
    }
}

TEST_CASE("frames leave no GDI object behind") {
    for (const std::string kind : {"framebitmaprgn", "framebitmapround"}) {
        FrameSkin skin{"drawStyle=\"draw9grid\" frameStyle=\"" + kind + "\""};
        skin.Load();
        const auto round = [] {
            const SkinnedWindow window;
            for (const int width : {300, 400}) {
                Resize(window, width, 300);
                PumpMessages();
            }
        };
        // The first round is left out of the count, since it may create objects that are kept for
        // later use. One object leaked per round would then raise the count by 3.
        round();
        const int before = CountGdiObjects();
        for (int i = 0; i < 3; ++i) round();
        CHECK(CountGdiObjects() == before);
    }
}
