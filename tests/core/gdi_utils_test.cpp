#include "core/gdi_utils.h"

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr Rect kCanvas{0, 0, 60, 60};

struct Canvas {
    Canvas() { FillSolidRect(dc, kCanvas, kBlue); }
    Picture Seen() const { return Picture::Of(dc, kCanvas); }
    static Picture Blank() { return {kCanvas.Width(), kCanvas.Height(), kBlue}; }

    BitmapDC dc{ClientDC{nullptr}, kCanvas.Size()};
};

Region ClipOf(HDC dc) {
    Region clip = CreateRegion({});
    GetClipRgn(dc, clip);
    return clip;
}

}  // namespace

TEST_CASE_FIXTURE(Canvas, "a memory DC reaches its rectangle of the target once, and nothing else") {
    const Rect area{10, 20, 40, 50};
    const Rect inner{15, 25, 20, 30};
    SetBkColor(dc, kGreen);
    const int objects = CountGdiObjects();
    {
        CMemoryDC outer{dc, area};
        CMemoryDC{outer, inner}.FillSolidRect(kCanvas, kRed);
        CHECK(Seen() == Blank());
        outer.Finish();
        FillSolidRect(dc, {10, 20, 11, 21}, kYellow);
    }
    CHECK(Seen() == Blank().Fill(area, kGreen).Fill(inner, kRed).Fill({10, 20, 11, 21}, kYellow));
    CHECK(GetBkColor(dc) == kGreen);
    CHECK(CountGdiObjects() == objects);
}

TEST_CASE("drawing through a memory DC is the same as drawing directly, however the target is mapped") {
    void (*const mappings[])(HDC) = {
        [](HDC dc) { SetViewportOrgEx(dc, 7, -3, nullptr); },
        [](HDC dc) { SetLayout(dc, LAYOUT_RTL); },
        [](HDC dc) {
            SetMapMode(dc, MM_ANISOTROPIC);
            SetViewportExtEx(dc, 2, 2, nullptr);
        },
    };
    const Rect area{0, 6, 25, 26};
    const Rect mark{7, 8, 10, 20};
    const auto paint = [&](HDC dc) {
        FillRect(dc, &area, Brush{CreateSolidBrush(kGreen)});
        FillRect(dc, &mark, Brush{CreateSolidBrush(kRed)});
    };
    for (const auto map : mappings) {
        const Canvas direct, buffered;
        {
            const SavedDC savedDirect{direct.dc}, savedBuffered{buffered.dc};
            map(direct.dc);
            map(buffered.dc);
            paint(direct.dc);
            paint(CMemoryDC{buffered.dc, area});
        }
        CHECK(buffered.Seen().BoundsOf(kGreen) == direct.Seen().BoundsOf(kGreen));
        CHECK(buffered.Seen().BoundsOf(kRed) == direct.Seen().BoundsOf(kRed));
    }
}

TEST_CASE_FIXTURE(Canvas, "a bitmap DC takes over the clip region on request") {
    ClipToRect(dc, {1, 2, 3, 4});
    CHECK(EqualRgn(ClipOf(BitmapDC{dc, 9, 9, true}), CreateRegion({1, 2, 4, 5})));
    CHECK(PtVisible(BitmapDC{dc, 9, 9}, 8, 8));
}

TEST_CASE("a DIB section hands out its pixels in reading order") {
    CDibSection section;
    REQUIRE(section.Create(3, 2, 24));
    CHECK(section.GetStride() == 12);
    for (int i = 0; i < 6; ++i) SetPixel(BitmapView{section.GetBitmap()}, i % 3, i / 3, RGB(0, 0, i + 1));
    for (int i = 0; i < 6; ++i) CHECK(*section.NextPixel() == i + 1);
    CHECK(!section.NextPixel());
    CHECK(*section.NextPixel() == 1);

    CHECK(!section.Create(3, 2, 16));
    CHECK(!section.NextPixel());
    CHECK(!section.Create(0, 2, 32));
    CHECK(!section.Create(1 << 30, 1 << 30, 32));
}

TEST_CASE_FIXTURE(Canvas, "a glyph sits in the middle of its box") {
    CHECK(!DrawGlyph(dc, kCanvas, SkinGlyph{0}, kRed));
    CHECK(!DrawGlyph(dc, kCanvas, SkinGlyph{10}, kRed));
    CHECK(DrawGlyph(dc, {0, 0, 17, 17}, GLYPH_MINIMIZE, kRed));
    CHECK(Seen() == Blank().Fill({4, 7, 12, 9}, kRed));
    DrawGlyph(dc, kCanvas, GLYPH_CHEVRON, kGreen);
    CHECK(Seen().BoundsOf(kGreen) == Rect{26, 26, 34, 31});
}

TEST_CASE_FIXTURE(Canvas, "a frame ring is white inside a line, and spares the inner rectangle") {
    const Rect outer{5, 5, 30, 30};
    const Rect inner{9, 9, 25, 25};
    DrawFrameRing(dc, outer, outer, kRed);
    CHECK(Seen() == Blank());

    Picture filled = Blank().Fill(outer, kRed).Fill(outer.Inflated(-1, -1), kWhite);
    DrawFrameRing(dc, outer, inner, kRed);
    CHECK(Seen() == Picture{filled}.Fill(inner, kBlue));
    DrawFrameRing(dc, outer, {}, kRed);
    CHECK(Seen() == filled);
}

TEST_CASE_FIXTURE(Canvas, "a window's clip regions are in window coordinates") {
    const TestWindow window{WS_POPUP | WS_BORDER};
    window.AddChild("static", 0, {10, 10, 20, 20}, 1);
    window.AddChild("static", 0, {20, 10, 30, 20}, 2, "", WS_EX_TRANSPARENT);
    ShowWindow(window.AddChild("static", 0, {30, 10, 40, 20}, 3), SW_HIDE);
    const auto difference = [](const Rect& outer, const Rect& inner) {
        Region region = CreateRegion(outer);
        CombineRgn(region, region, CreateRegion(inner), RGN_DIFF);
        return region;
    };

    const Rect bounds = WindowRectOf(window).AtOrigin();
    ClipToNonClient(window, dc);
    CHECK(EqualRgn(ClipOf(dc), difference(bounds, bounds.Inflated(-1, -1))));

    ValidateRect(window, nullptr);
    CHECK(!ClipToUpdateRect(window, dc, true));
    const Rect update{5, 5, 50, 50};
    InvalidateRect(window, &update, FALSE);
    CHECK(ClipToUpdateRect(window, dc, false));
    CHECK(EqualRgn(ClipOf(dc), CreateRegion({6, 6, 51, 51})));
    CHECK(ClipToUpdateRect(window, dc, true));
    CHECK(EqualRgn(ClipOf(dc), difference({6, 6, 51, 51}, {11, 11, 21, 21})));
}

TEST_CASE("a rectangle is aligned by its code") {
    const struct {
        int code, x, y;
    } cases[] = {{1, 0, 0},   {2, 2, 0},   {4, 5, 0},    {8, 0, 0},    {16, 0, -3},
                 {32, 2, -3}, {64, 5, -3}, {256, 0, -5}, {512, 2, -5}, {1024, 5, -5}};
    for (const auto& [code, x, y] : cases) {
        CHECK(GetAlignedRect({100, 200, 115, 215}, {10, 20}, AlignCode{code}) ==
              Rect::FromSize(100 + x, 200 + y, 10, 20));
    }
}

TEST_CASE_FIXTURE(Canvas, "icon and text meet in the middle of their box") {
    const SIZE size = GetTextExtentNoAmp(dc, L"Tab");
    CHECK(GetTextExtentNoAmp(dc, L"&Tab", true).cy == size.cx);
    CHECK(GetTextExtentNoAmp(dc, L"&").cy == 0);

    const auto layout = [&](IconPlacement placement, AlignCode icon, AlignCode text) {
        return LayoutIconAndText(dc, {0, 0, 200, 100}, {16, 10}, L"Tab", icon, text, placement);
    };
    const int left = (200 - 16 - size.cx) / 2;
    const int top = (100 - 10 - size.cy) / 2;
    const AlignCode topLeft{};
    CHECK(layout(IconPlacement::Left, ALIGN_TOP_RIGHT, topLeft).icon.left == left);
    CHECK(layout(IconPlacement::Left, topLeft, topLeft).text == Rect::FromSize({left + 16, 0}, size));
    CHECK(layout(IconPlacement::Right, topLeft, topLeft).icon.left == left + size.cx);
    CHECK(layout(IconPlacement::Above, topLeft, topLeft).text.top == top + 10);
    CHECK(layout(IconPlacement::Below, topLeft, ALIGN_BOTTOM_LEFT).text.top == top);
    CHECK(layout(IconPlacement::Shared, ALIGN_CENTER, topLeft).icon == Rect::FromSize(92, 45, 16, 10));
}

TEST_CASE("aligned text lands in its rectangle, whichever way it runs") {
    const std::pair<TextMode, int> angles[] = {
        {TextMode::Horizontal, 0}, {TextMode::Upwards, 900}, {TextMode::Downwards, 2700}};
    for (const auto& [mode, angle] : angles) {
        const Canvas canvas;
        LOGFONTW description{};
        description.lfHeight = -14;
        description.lfQuality = NONANTIALIASED_QUALITY;
        description.lfEscapement = description.lfOrientation = angle;
        lstrcpyW(description.lfFaceName, L"Tahoma");
        const Font font{CreateFontIndirectW(&description)};
        const Selected withFont{canvas.dc, font};
        SetBkMode(canvas.dc, TRANSPARENT);
        SetTextColor(canvas.dc, kGreen);

        DrawAlignedText(canvas.dc, kCanvas, L"Tabs", ALIGN_CENTER, mode);
        const Rect drawn = canvas.Seen().BoundsOf(kGreen);
        INFO(drawn);
        CHECK(Rect{27, 27, 33, 33}.Contains(drawn.Center()));
        CHECK((drawn.Width() > drawn.Height()) == (mode == TextMode::Horizontal));
    }
}
