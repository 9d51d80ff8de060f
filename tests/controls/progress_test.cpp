/*
 * Skins progress bars with a red channel and a green filling and checks pixel by pixel what they
 * show. Each test builds a SkinnedProgress, which loads the skin, creates the bar and then skins
 * it, and calls At to set a position and get a picture. The first test measures the filling
 * against a table; the others mostly compare whole pictures, so two states count as equal when
 * they look the same. The range stays at the control's default of 0 to 100 until a test changes
 * it.
 */
#include <climits>

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// A bar of 100 by 20 pixels, or 20 by 100, with a red channel and a green active picture of 16 by 16.
struct SkinnedProgress {
    explicit SkinnedProgress(const std::string& attributes, DWORD style = 0) {
        skin.PlainFrame()
            .Image("channel", kRed)
            .Image("active", kGreen)
            .Control("progress", "progress",
                     attributes +
                         " channelHorizNormal='channel' channelHorizActive='active' channelVertNormal='channel' "
                         "channelVertActive='active' partOffset='4'")
            .Load();
        // The & binds more tightly than the ?:, so the style bit chooses the size.
        const SIZE size = style & PBS_VERTICAL ? SIZE{20, 100} : SIZE{100, 20};
        // The bar is given a border on purpose, for the tests to see that the skin leaves none of
        // it.
        bar = host.AddChild(PROGRESS_CLASSA, style | WS_BORDER, Rect::FromSize({10, 10}, size), 10);
        REQUIRE(Quilvo_Init(host, 1) == 1);
    }

    // Changes the control although it is const, and the position stays set for the next call. The
    // picture takes in the whole window, so a border would show.
    Picture At(int position) const {
        SendMessageA(bar, PBM_SETPOS, position, 0);
        return Picture::OfWindow(bar);
    }

    TestSkin skin;
    TestWindow host;
    HWND bar;
};

}  // namespace

TEST_CASE("a progress bar fills as its drawing mode says") {
    // Expected places of the green pixels; {} means none. Vertical bars fill from the bottom, so
    // at 75 the span from 2 to 74 becomes 100 - 74 = 26 to 98.
    const struct {
        const char* mode;
        DWORD style;
        int position;
        Rect filled;
    } cases[] = {
        {"draw9grid", 0, 50, {2, 2, 50, 18}},
        {"draw9grid", 0, 10, {}},
        {"bitBltBlt", 0, 0, {}},
        {"bitBltBlt", 0, 10, {0, 2, 9, 18}},
        {"bitBltBlt", 0, 75, {2, 2, 74, 18}},
        {"other", 0, 100, {2, 2, 98, 18}},
        {"bitStretchBlt", 0, 50, {0, 2, 48, 18}},
        {"transparentBlt", 0, 50, {2, 2, 6, 18}},
        {"draw9grid", PBS_VERTICAL, 50, {2, 50, 18, 98}},
        {"bitBltBlt", PBS_VERTICAL, 10, {2, 90, 18, 99}},
        {"bitBltBlt", PBS_VERTICAL, 75, {2, 26, 18, 98}},
        {"other", PBS_VERTICAL, 50, {2, 52, 18, 100}},
    };
    for (const auto& example : cases) {
        const std::string mode = example.mode;
        INFO(mode, " with style ", example.style, " at ", example.position);
        const SkinnedProgress progress{"activeOffset='2' drawStyle='" + mode + "'", example.style};
        const Picture shown = progress.At(example.position);
        CHECK(shown.BoundsOf(kGreen) == example.filled);
        // The count equals the area when the filling has no holes, such as 48 * 16 = 768 for
        // draw9grid at 50.
        CHECK(shown.Count(kGreen) == example.filled.Width() * example.filled.Height());

        // The channel is whole, and neither a border nor anything else of the system's look shows.
        const int covered = mode == "draw9grid" ? 100 * 20 : mode == "transparentBlt" ? 16 * 16 : 100 * 16;
        CHECK(shown.Count(kRed) + shown.Count(kGreen) == covered);
        CHECK(shown.Count(kFrameBackground) == 100 * 20 - covered);
    }
}

TEST_CASE("a progress bar shows every change of its position and range in full") {
    const SkinnedProgress progress{"showText='true' textColor='RGB(255,255,255)'", PBS_SMOOTH};
    const Picture half = progress.At(50);
    CHECK(half.Count(kWhite) > 0);
    // PBM_SETPOS returns the position it replaces, here the 50 set above.
    CHECK(SendMessageA(progress.bar, PBM_SETPOS, 40, 0) == 50);

    // Starts from 40 each time, so every message has to bring the bar to one half by itself.
    const auto after = [&](UINT message, WPARAM wParam, LPARAM lParam) {
        progress.At(40);
        SendMessageA(progress.bar, message, wParam, lParam);
        return Picture::OfWindow(progress.bar);
    };
    CHECK(after(PBM_STEPIT, 0, 0) == half);
    CHECK(after(PBM_DELTAPOS, 10, 0) == half);
    // 40 is the middle of 30 to 50. The last range spans more than an int can hold, and 40 is
    // again its middle after rounding.
    CHECK(after(PBM_SETRANGE, 0, MAKELPARAM(30, 50)) == half);
    CHECK(after(PBM_SETRANGE32, INT_MIN, INT_MAX) == half);
}

TEST_CASE("the percentage is rounded, and is 0 for an empty range") {
    const SkinnedProgress progress{"showText='true' textColor='RGB(255,255,255)' drawStyle='transparentBlt'"};
    const Picture none = progress.At(0);
    const Picture rounded = progress.At(34);
    CHECK(rounded != progress.At(33));
    SendMessageA(progress.bar, PBM_SETRANGE32, 0, 200);
    // 67 of 200 is 33.5 percent, which must round up to look like 34 of 100.
    CHECK(progress.At(67) == rounded);
    SendMessageA(progress.bar, PBM_SETRANGE32, 7, 7);
    CHECK(progress.At(7) == none);
}

TEST_CASE("a vertical progress bar shows no percentage") {
    // The temporary lives until the end of the full expression, so the window still exists while
    // it is captured.
    CHECK(SkinnedProgress{"showText='true' textColor='RGB(255,255,255)'", PBS_VERTICAL}.At(50).Count(kWhite) == 0);
}
