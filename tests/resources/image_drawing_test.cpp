/*
 * Draws small pictures of flat colours through CSkinImage onto a plain ground and compares what
 * comes out with a Picture painted by hand. AsBmp and AsKitImage turn one Picture into the two
 * sorts of image, so several cases run once for each sort. OnGround supplies the canvas and Ground
 * the same canvas untouched, both 40 by 30, so whatever falls outside goes unseen. Regions are
 * checked by painting them and comparing pictures, or against slow scans that cut out one key
 * pixel at a time.
 */
#include "core/memory_dc.h"
#include "frames/tiled_border.h"
#include "image_testing.h"
#include "resources/color_key_region.h"
#include "resources/kit_image.h"
#include "resources/skin_bitmap.h"

namespace quilvo::test {
namespace {

// Left, top, right and bottom all differ, so a drawing that swaps two sides gives a wrong picture.
constexpr Margins kMargins{1, 2, 3, 4};

std::unique_ptr<CSkinImage> AsBmp(const Picture& picture) {
    return Decode(picture.ToBmp(), ImageType::Bmp);
}

// What has the key colour becomes transparent.
std::unique_ptr<CSkinImage> AsKitImage(const Picture& picture) {
    PixelImage pixels{picture.Width(), picture.Height()};
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const COLORREF color = picture.At(x, y);
            // The bytes go in as blue, green, red and alpha. A key pixel keeps its colour and gets
            // an alpha of zero.
            pixels.Row(y)[x] = {GetBValue(color), GetGValue(color), GetRValue(color), color == kKey ? BYTE{} : kOpaque};
        }
    }
    return std::make_unique<CSkinImage>(nullptr, std::make_unique<CKitImage>(std::move(pixels)));
}

// Nine cells of nine colours, cut by kMargins.
Picture WithGrid(Picture picture, const Rect& area) {
    const COLORREF colors[] = {kRed, kGreen, kBlue, kYellow, kCyan, kOrange, kPurple, kBrown, kBlack};
    // For the area {0, 0, 10, 10} the cuts are 0, 1, 7, 10 across and 0, 2, 6, 10 down. Cell i
    // lies in column i % 3 and row i / 3, so the middle one, i = 4, is kCyan and covers {1, 2, 7,
    // 6}.
    const LONG xs[] = {area.left, area.left + 1, area.right - 3, area.right};
    const LONG ys[] = {area.top, area.top + 2, area.bottom - 4, area.bottom};
    for (int i = 0; i < 9; ++i) picture.Fill(Rect(xs[i % 3], ys[i / 3], xs[i % 3 + 1], ys[i / 3 + 1]), colors[i]);
    return picture;
}

Picture Ground() {
    return {40, 30, kGround};
}

template <class Drawing>
Picture OnGround(Drawing draw) {
    // The size must match that of Ground, or no comparison could succeed.
    return Render(40, 30, draw);
}

TEST_CASE("bitmaps and kit images draw the same parts in the same places") {
    // The part lies away from the sheet's origin and has white around it, so both a forgotten
    // offset and a pixel too many show up.
    const Rect source{5, 3, 15, 13};
    const Rect target{2, 1, 37, 28};
    for (const auto make : {AsBmp, AsKitImage}) {
        INFO("kit image: " << (make == AsKitImage));
        const auto whole = make(WithGrid({10, 10, kWhite}, {0, 0, 10, 10}));
        const auto sheet = make(WithGrid({20, 20, kWhite}, source));

        CHECK(OnGround([&](HDC dc) { whole->Draw(dc, {5, 3}); }) == WithGrid(Ground(), source));
        // The part's corner moves from (5, 3) to (7, 8), which is the offset of (2, 5) in the
        // expected picture.
        CHECK(OnGround([&](HDC dc) {
                  sheet->DrawPart(dc, {7, 8}, source);
              }) == WithGrid(Ground(), source.Offset(2, 5)));
        CHECK(OnGround([&](HDC dc) { whole->DrawNineGrid(dc, target, kMargins); }) == WithGrid(Ground(), target));
        CHECK(OnGround([&](HDC dc) { sheet->DrawNineGridPart(dc, target, kMargins, source); }) ==
              WithGrid(Ground(), target));

        // Deflating the source by kMargins leaves {6, 5, 12, 9}, which is just the cyan cell, so
        // the target must be one flat colour. The stretch mode is set beforehand to see that the
        // drawing leaves the DC's mode as it found it.
        const Picture stretched = OnGround([&](HDC dc) {
            SetStretchBltMode(dc, WHITEONBLACK);
            sheet->DrawStretchedPart(dc, target, source.Deflated(kMargins));
            CHECK(GetStretchBltMode(dc) == WHITEONBLACK);
        });
        CHECK(stretched == Ground().Fill(target, kCyan));
    }
}

TEST_CASE("the colour key applies to transparent drawing and to a nine-grid's corners; alpha applies everywhere") {
    const auto bitmap = AsBmp(Picture{10, 10, kKey}.Fill({0, 0, 1, 1}, kRed));
    const auto kitImage = AsKitImage(Picture{10, 10, kKey}.Fill({0, 0, 1, 1}, kRed));
    const Rect target{0, 0, 20, 20};
    const Picture dot = Ground().Fill({0, 0, 1, 1}, kRed);
    // The corners of a 20 by 20 target are {0, 0, 1, 2}, {17, 0, 20, 2}, {0, 16, 1, 20} and {17,
    // 16, 20, 20}. These two fills cover everything else: edges and middle show the key colour,
    // while the corners show the ground and the red dot.
    const Picture cross = Picture{dot}.Fill({1, 0, 17, 20}, kKey).Fill({0, 2, 20, 16}, kKey);

    CHECK(OnGround([&](HDC dc) { bitmap->DrawTransparent(dc, {}); }) == dot);
    CHECK(OnGround([&](HDC dc) { bitmap->Draw(dc, {}); }).Count(kKey) == 99);
    CHECK(OnGround([&](HDC dc) { bitmap->DrawNineGrid(dc, target, kMargins); }) == cross);
    // Unlike DrawNineGrid, the variant for a part does not key the corners: of 400 pixels all but
    // the red one have the key colour.
    CHECK(OnGround([&](HDC dc) { bitmap->DrawNineGridPart(dc, target, kMargins, {0, 0, 10, 10}); }).Count(kKey) == 399);
    CHECK(OnGround([&](HDC dc) { kitImage->Draw(dc, {}); }) == dot);
    CHECK(OnGround([&](HDC dc) { kitImage->DrawNineGrid(dc, target, kMargins); }) == dot);

    // Once red is the transparent colour, the dot itself must be left out and the ground stay
    // visible at (0, 0).
    bitmap->SetTransparentColor(kRed);
    CHECK(OnGround([&](HDC dc) { bitmap->DrawTransparent(dc, {}); }).At(0, 0) == kGround);

    // Those who blit from a kit image's bitmap get its transparency through its transparent colour.
    kitImage->SetTransparentColor(kRed);
    // Red was asked for as the key, yet the red dot must still appear below. So the blit has to
    // use the colour that GetTransparentColor reports after the bitmap was fetched, not the one
    // that was set. A second call must give the same handle.
    const HBITMAP handle = kitImage->GetBitmap();
    CHECK(kitImage->GetBitmap() == handle);
    CHECK(OnGround([&](HDC dc) {
              Blitter{dc, handle}.Keyed({0, 0, 10, 10}, {0, 0, 10, 10}, kitImage->GetTransparentColor());
          }) == dot);
}

TEST_CASE("the corners of a large bitmap are keyed too, and by the pixels that it has now") {
    const auto image = AsBmp(WithGrid({200, 100, kWhite}, {0, 0, 200, 100}));
    const Rect target{0, 0, 20, 20};
    const auto draw = [&](HDC dc) { image->DrawNineGrid(dc, target, kMargins); };
    CHECK(OnGround(draw) == WithGrid(Ground(), target));
    // Writes to the bitmap directly, without telling the image. The bottom right corner is copied
    // unscaled from (197, 96) to (17, 16), so this pixel lands on (18, 19). A corner shape kept
    // from the first drawing would still paint it.
    SetPixel(BitmapView{image->GetBitmap()}, 198, 99, kKey);
    CHECK(OnGround(draw) == WithGrid(Ground(), target).Fill({18, 19, 19, 20}, kGround));
}

TEST_CASE("strip frames and three parts are drawn from bitmaps only") {
    // Three frames in 100 columns are 33 wide each, so frame 2 covers columns 66 to 98 and the
    // last column belongs to none.
    const Picture strip = Picture{100, 4, kRed}.Fill({66, 0, 99, 4}, kGreen);
    CHECK(OnGround([&](HDC dc) { AsBmp(strip)->DrawFrame(dc, {1, 2}, 2, 3); }) == Ground().Fill({1, 2, 34, 6}, kGreen));

    // Lengthwise the parts are 3 and 2 pixels at the ends, with the middle filled from the green
    // columns; the white ones must not show. The end in the key colour stays transparent, which
    // leaves columns 28 and 29 as ground. Across, the image keeps its 4 pixels although the target
    // is 19 high.
    const Picture across =
        Picture{12, 4, kWhite}.Fill({0, 0, 3, 4}, kRed).Fill({3, 0, 5, 4}, kGreen).Fill({10, 0, 12, 4}, kKey);
    CHECK(OnGround([&](HDC dc) {
              AsBmp(across)->DrawThreePart(dc, {1, 1, 30, 20}, 3, 2, false);
          }) == Ground().Fill({1, 1, 4, 5}, kRed).Fill({4, 1, 28, 5}, kGreen));

    const Picture down = Picture{4, 12, kGreen}.Fill({0, 0, 4, 3}, kRed).Fill({0, 10, 4, 12}, kBlue);
    CHECK(OnGround([&](HDC dc) {
              AsBmp(down)->DrawThreePart(dc, {1, 1, 30, 20}, 3, 2, true);
          }) == Ground().Fill({1, 1, 5, 20}, kGreen).Fill({1, 1, 5, 4}, kRed).Fill({1, 18, 5, 20}, kBlue));

    // Nothing may be drawn for a frame count of 0, for a negative index, or from a kit image.
    CHECK(OnGround([&](HDC dc) {
              AsBmp(strip)->DrawFrame(dc, {}, 0, 0);
              AsBmp(strip)->DrawFrame(dc, {}, -1, 3);
              AsKitImage(strip)->DrawFrame(dc, {}, 0, 3);
              AsKitImage(across)->DrawThreePart(dc, {1, 1, 30, 20}, 3, 2, false);
          }) == Ground());
}

TEST_CASE("margins and source rectangles that do not fit draw what there is") {
    const Rect target{5, 5, 25, 25};
    for (const auto make : {AsBmp, AsKitImage}) {
        INFO("kit image: " << (make == AsKitImage));
        const auto image = make({8, 8, kRed});
        // The source is cut to {0, 4, 8, 8}. The two columns missing on its left move the drawing
        // from x = 5 to 7, so the pixels there stay where an uncut source would have put them.
        CHECK(OnGround([&](HDC dc) {
                  image->DrawTransparentPart(dc, {5, 5}, {-2, 4, 100, 100});
              }) == Ground().Fill({7, 5, 15, 9}, kRed));
        // Only the left half of the source exists, so only the left half of the target is filled;
        // the image is not spread over all of it.
        CHECK(OnGround([&](HDC dc) {
                  image->DrawStretchedPart(dc, target, {0, 0, 16, 8});
              }) == Ground().Fill({5, 5, 15, 25}, kRed));
        // A target whose right and bottom lie before its left and top draws nothing, rather than a
        // mirrored image.
        CHECK(OnGround([&](HDC dc) { image->DrawStretched(dc, {25, 25, 5, 5}); }) == Ground());
        // The margins add up to 10 on an image of 8, and the target must still be filled without
        // gaps.
        CHECK(OnGround([&](HDC dc) { image->DrawNineGrid(dc, target, {5, 5, 5, 5}); }) == Ground().Fill(target, kRed));

        const int objects = CountGdiObjects();
        // The picture does not matter here, only that each call returns and gives back its GDI
        // objects. The sign of a also picks the direction of the three parts.
        OnGround([&](HDC dc) {
            for (const int a : {-32767, -1, 0, 32767}) {
                for (const int b : {-32767, 0, 3, 32767}) {
                    image->DrawNineGrid(dc, target, {a, b, b, a});
                    image->DrawNineGridPart(dc, {a, a, b, b}, {b, a, b, a}, {a, b, 32767, 32767});
                    image->DrawThreePart(dc, target, a, b, a < 0);
                }
            }
        });
        CHECK(CountGdiObjects() == objects);
    }
}

// Makes a region visible as red on the ground, so that a failure can be judged as a picture. The
// region remains the caller's.
Picture Painted(HRGN region) {
    return OnGround([&](HDC dc) { FillRgn(dc, region, Brush{CreateSolidBrush(kRed)}); });
}

TEST_CASE("a colour-key region covers the pixels that differ from the key") {
    // More runs than the region is built from at a time.
    Picture speckled{39, 30, kBlue};
    Picture expected = Ground();
    for (int y = 0; y < 30; ++y) {
        // Every second pixel is a run of its own, 580 in all. Up to row 19 the even rows end with
        // a run in the last column, 38; from row 20 on that column has the key colour. So rows
        // that end within a run and rows that do not both occur.
        for (int x = y % 2; x < 39 - y / 20; x += 2) {
            speckled.Fill(Rect::FromSize(x, y, 1, 1), kGreen);
            expected.Fill(Rect::FromSize(x, y, 1, 1), kRed);
        }
    }
    const TempFolder folder;
    folder.Write("speckled.bmp", speckled.ToBmp());
    CSkinBitmap bitmap;
    REQUIRE(bitmap.LoadFromFolder(folder.Path().c_str(), "speckled.bmp"));
    CHECK(Painted(bitmap.CreateRegion(kBlue)) == expected);

    // The rectangle reaches beyond the bitmap and is cut to it. The region stays in the bitmap's
    // coordinates and does not move to the origin.
    expected.Fill({0, 0, 40, 3}, kGround).Fill({0, 0, 5, 30}, kGround).Fill({0, 22, 40, 30}, kGround);
    CHECK(Painted(CreateColorKeyRegion(bitmap.GetHandle(), kBlue, {5, 3, 100, 22})) == expected);
}

// Key pixels strewn over a picture, the same ones every time.
Picture Speckled(int width, int height) {
    Picture picture{width, height, kGreen};
    unsigned seed = 12345;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps by rule, so the sequence is fixed. The test takes higher
            // bits because the low ones of such a generator repeat after a few steps. About one
            // pixel in three gets the key colour.
            seed = seed * 1103515245 + 12345;
            if ((seed >> 16) % 3 == 0) picture.Fill(Rect::FromSize(x, y, 1, 1), kKey);
        }
    }
    return picture;
}

// The slow way: each key pixel read alone and cut out alone.
void CutOutKeyPixel(HRGN region, HDC dc, POINT at, POINT from, COLORREF key) {
    // GetPixel returns CLR_INVALID outside the bitmap, which is no key colour, so the scans may
    // run over the edges.
    if (GetPixel(dc, from.x, from.y) != key) return;
    CombineRgn(region, region, CreateRegion(Rect::FromSize(at.x, at.y, 1, 1)), RGN_DIFF);
}

// The bands, ends included: the left and right edges all the way down, and the top and bottom ones between them.
Region BorderPixelByPixel(HDC dc, SIZE size, const Margins& widths, COLORREF key) {
    Region region = CreateRegion(Rect::FromSize({}, size));
    const auto cut = [&](int x, int y) { CutOutKeyPixel(region, dc, {x, y}, {x, y}, key); };
    const int right = size.cx - widths.right;
    // Includes one row and column past each band: a left width of 5 scans columns 0 to 5, and a
    // width of 0 still scans column 0. Bands may overlap in a small window, since cutting a pixel
    // twice changes nothing.
    for (int y = 0; y <= size.cy; ++y) {
        for (int x = 0; x <= widths.left; ++x) cut(x, y);
        for (int x = right; x <= size.cx; ++x) cut(x, y);
    }
    for (int x = widths.left; x <= right; ++x) {
        for (int y = 0; y <= widths.top; ++y) cut(x, y);
        for (int y = size.cy - widths.bottom; y <= size.cy; ++y) cut(x, y);
    }
    return region;
}

Region CornersPixelByPixel(const CSkinImage& image, SIZE size, const Margins& corners) {
    Region region = CreateRegion(Rect::FromSize({}, size));
    const BitmapView pixels{image.GetBitmap()};
    const SIZE source = image.GetSize();
    // The corners are copied without scaling, so each has one place in the image and another in
    // the window. With an image of 61 by 47, a window of 150 by 120 and corners of 10, the bottom
    // right one goes from (51, 37) to (140, 110).
    const struct {
        POINT from, to;
        SIZE size;
    } pieces[] = {{{0, 0}, {0, 0}, {corners.left, corners.top}},
                  {{source.cx - corners.right, 0}, {size.cx - corners.right, 0}, {corners.right, corners.top}},
                  {{0, source.cy - corners.bottom}, {0, size.cy - corners.bottom}, {corners.left, corners.bottom}},
                  {{source.cx - corners.right, source.cy - corners.bottom},
                   {size.cx - corners.right, size.cy - corners.bottom},
                   {corners.right, corners.bottom}}};
    for (const auto& piece : pieces) {
        for (int y = 0; y < piece.size.cy; ++y) {
            for (int x = 0; x < piece.size.cx; ++x) {
                CutOutKeyPixel(region, pixels, {piece.to.x + x, piece.to.y + y}, {piece.from.x + x, piece.from.y + y},
                               image.GetTransparentColor());
            }
        }
    }
    return region;
}

TEST_CASE("a frame's shape, made from runs of pixels, is the one that a scan pixel by pixel makes") {
    const Picture speckled = Speckled(61, 47);
    const auto image = AsBmp(speckled);
    // Besides ordinary widths there are none at all, some sides without a border, and a left and
    // top as large as the whole image. The smallest window below is narrower than some of these.
    for (const Margins& widths : {Margins{5, 3, 7, 4}, Margins{}, Margins{0, 12, 1, 0}, Margins{61, 47, 0, 0}}) {
        CAPTURE(widths.left);
        CAPTURE(widths.top);
        for (const SIZE size : {SIZE{61, 47}, SIZE{200, 90}, SIZE{9, 6}}) {
            CAPTURE(size.cx);
            const BitmapDC border{ClientDC{nullptr}, size};
            DrawTiledBorder(border, size, *image, widths, {10, 10, 10, 10});
            const Region slow = BorderPixelByPixel(border, size, widths, kKey);
            CHECK(EqualRgn(CreateBorderRegion(border, size, widths, kKey), slow));
            // Two untouched rectangles would be equal as well, so this makes sure that the scan
            // cut something out.
            CHECK(!EqualRgn(slow, CreateRegion(Rect::FromSize({}, size))));
        }
    }
    for (const Margins& corners : {Margins{10, 36, 10, 10}, Margins{1, 1, 20, 3}}) {
        const SIZE size{150, 120};
        const Region slow = CornersPixelByPixel(*image, size, corners);
        CHECK(EqualRgn(CreateCornerRegion(*image, size, corners), slow));
        CHECK(!EqualRgn(slow, CreateRegion(Rect::FromSize({}, size))));
    }
}

TEST_CASE("the key is compared in the bitmap's own depth") {
    CSkinBitmap highColor;
    REQUIRE(highColor.LoadFile(FixturePath("rgb565.bmp").c_str()));
    const COLORREF stored = OnGround([&](HDC dc) { highColor.Draw(dc, {}, highColor.GetBounds()); }).At(0, 0);
    // The mask changes the low 3, 2 and 3 bits of red, green and blue, which a 5-6-5 pixel does
    // not store. Such a key must therefore still match the first pixel. The bounds end at 30
    // because the canvas does.
    CHECK(Painted(highColor.CreateRegion(stored ^ RGB(7, 3, 7))).BoundsOf(kRed) == Rect{0, 0, 32, 30});
    CHECK(!PtInRegion(highColor.CreateRegion(stored ^ RGB(7, 3, 7)), 0, 0));

    const PixelImage pixel{1, 1};
    pixel.Row(0)[0] = {255, 0, 255, kOpaque};
    // The pixel's alpha is its top byte. When that must be zero, an opaque pixel is not the key
    // and stays in the region; by default the byte is ignored and the pixel is cut out.
    CHECK(PtInRegion(CreateColorKeyRegion(pixel.GetHandle(), kKey, pixel.GetBounds(), TopByte::MustBeZero), 0, 0));
    CHECK(!PtInRegion(CreateColorKeyRegion(pixel.GetHandle(), kKey, pixel.GetBounds()), 0, 0));
}

}  // namespace
}  // namespace quilvo::test
