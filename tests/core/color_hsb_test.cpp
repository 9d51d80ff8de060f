#include "core/color_hsb.h"

#include <doctest/doctest.h>

#include <array>
#include <cstdlib>

#include "core/handles.h"

using namespace quilvo;

namespace {

constexpr HsbShift kShift{.hue = 1};
// The tables' steps are too coarse for this colour, so a pixel shows whether it went through them.
constexpr DWORD kOdd = 0x7F0A14C8;

int Distance(DWORD a, DWORD b) {
    int distance = 0;
    for (int bit = 0; bit < 32; bit += 8) distance = std::max(distance, std::abs(BYTE(a >> bit) - BYTE(b >> bit)));
    return distance;
}

}  // namespace

TEST_CASE("colours convert to hue, lightness and saturation") {
    const std::pair<COLORREF, Hsl> cases[] = {
        {RGB(255, 255, 255), {0, 1, 0}},         {RGB(255, 0, 0), {0, 0.5, 1}},
        {RGB(0, 0, 255), {4 / 6.0, 0.5, 1}},     {RGB(255, 0, 255), {5 / 6.0, 0.5, 1}},
        {RGB(51, 153, 51), {2 / 6.0, 0.4, 0.5}}, {RGB(204, 204, 102), {1 / 6.0, 0.6, 0.5}}};
    for (const auto& [color, expected] : cases) {
        const Hsl hsl = ColorToHsl(color);
        CHECK(hsl.hue == doctest::Approx(expected.hue));
        CHECK(hsl.lightness == doctest::Approx(expected.lightness));
        CHECK(hsl.saturation == doctest::Approx(expected.saturation));
    }
    CHECK(PixelToHsl(0x000000FF).hue == doctest::Approx(4 / 6.0));
    CHECK(HslToColor({.lightness = 0.5}) == RGB(127, 127, 127));
}

TEST_CASE("the tables keep every colour close to what it was") {
    int worstRoundTrip = 0;
    int worstShift = 0;
    for (COLORREF color = 0; color <= 0xFFFFFF; color += 2039) {
        worstRoundTrip = std::max(worstRoundTrip, Distance(HslToColor(ColorToHsl(color)), color));
        worstShift = std::max(worstShift, Distance(ShiftColor(color, kShift), color));
    }
    CHECK(worstRoundTrip <= 1);
    CHECK(worstShift <= 8);

    const COLORREF odd = kOdd & 0xFFFFFF;
    CHECK(AdjustColorHSB(odd, kShift) != odd);
    CHECK(AdjustColorHSB(odd, kShift, odd) == odd);
    CHECK(ShiftColor(odd, {}) == odd);
    CHECK(ShiftColor(kColorKey, kShift) == kColorKey);
}

TEST_CASE("a bitmap is recoloured inside the area only, and not at all without a shift") {
    using Pixels = std::array<DWORD, 6>;
    const Pixels original{kOdd, kOdd, kOdd, 0xFFFFFFFF, kOdd, kOdd};
    const auto adjusted = [&](const Rect& area, const HsbShift& shift, std::optional<DWORD> skip) {
        const Bitmap bitmap{CreateBitmap(3, 2, 1, 32, original.data())};
        CHECK(AdjustBitmapHSB(ClientDC{nullptr}, bitmap, area, shift, skip));
        Pixels pixels{};
        GetBitmapBits(bitmap, sizeof pixels, pixels.data());
        return pixels;
    };
    CHECK(adjusted(kWholeBitmap, {}, {}) == original);
    CHECK(adjusted(kWholeBitmap, kShift, kOdd) == original);
    CHECK(adjusted({0, 0, 3, 0}, kShift, {}) == original);

    const Pixels corner = adjusted({-5, 1, 2, 50}, kShift, {});
    CHECK(corner[4] != kOdd);
    CHECK(Distance(corner[4], kOdd) <= 8);
    CHECK(corner == Pixels{kOdd, kOdd, kOdd, 0xFFFFFFFF, corner[4], kOdd});

    CHECK(!AdjustBitmapHSB(ClientDC{nullptr}, nullptr, kWholeBitmap, kShift, {}));
}
