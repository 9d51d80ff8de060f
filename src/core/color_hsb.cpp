#include "core/color_hsb.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <numeric>
#include <span>

#include "core/dib_section.h"

namespace quilvo {
namespace {

constexpr int kSectorCount = 6;
constexpr DWORD kFourthByte = 0xFF000000;

using Table = std::array<BYTE, 256>;
using SectorTables = std::array<Table, kSectorCount>;

constexpr Table IdentityTable() {
    Table table{};
    std::iota(table.begin(), table.end(), 0);
    return table;
}

constexpr SectorTables IdentityTables() {
    SectorTables tables{};
    tables.fill(IdentityTable());
    return tables;
}

constexpr SectorTables HsbHueTable = IdentityTables();
constexpr SectorTables HsbSatTable = IdentityTables();
constexpr Table HsbChannelTable = IdentityTable();

int ToByte(double fraction) {
    return std::clamp(static_cast<int>(fraction * 255), 0, 255);
}

// The sectors are centred on red, yellow, green, cyan, blue and magenta, so red's wraps around.
int SectorOf(int hue) {
    constexpr std::array kEnds{21, 64, 106, 149, 192, 234};
    return (std::ranges::upper_bound(kEnds, hue) - kEnds.begin()) % kSectorCount;
}

COLORREF Recolor(const Hsl& hsl) {
    const int hue = ToByte(hsl.hue);
    const int sector = SectorOf(hue);
    return HslToColor({.hue = HsbHueTable[sector][hue] / 255.0,
                       .lightness = hsl.lightness,
                       .saturation = HsbSatTable[sector][ToByte(hsl.saturation)] / 255.0});
}

DWORD RecolorPixel(DWORD pixel) {
    const COLORREF color = Recolor(PixelToHsl(pixel));
    return (pixel & kFourthByte) | HsbChannelTable[GetRValue(color)] << 16 | HsbChannelTable[GetGValue(color)] << 8 |
           HsbChannelTable[GetBValue(color)];
}

}  // namespace

Hsl ColorToHsl(COLORREF color) {
    const int red = GetRValue(color);
    const int green = GetGValue(color);
    const int blue = GetBValue(color);
    const auto [low, high] = std::minmax({red, green, blue});
    const int sum = high + low;
    const double lightness = sum / 510.0;
    if (high == low) return {.lightness = lightness};

    const double range = high - low;
    const double sixths = red == high     ? (green - blue) / range
                          : green == high ? 2 + (blue - red) / range
                                          : 4 + (red - green) / range;
    return {.hue = sixths / 6 + (sixths < 0 ? 1 : 0),
            .lightness = lightness,
            .saturation = range / (sum < 255 ? sum : 510 - sum)};
}

Hsl PixelToHsl(DWORD pixel) {
    return ColorToHsl(RGB(GetBValue(pixel), GetGValue(pixel), GetRValue(pixel)));
}

COLORREF HslToColor(const Hsl& hsl) {
    const auto [hue, lightness, saturation] = hsl;
    if (saturation < FLT_EPSILON) {
        const int grey = ToByte(lightness);
        return RGB(grey, grey, grey);
    }
    const double m2 = lightness < 0.5 ? lightness * (1 + saturation) : lightness + saturation - lightness * saturation;
    const double m1 = 2 * lightness - m2;
    return RGB(HueToChannel(m1, m2, 6 * hue + 2), HueToChannel(m1, m2, 6 * hue), HueToChannel(m1, m2, 6 * hue - 2));
}

int HueToChannel(double m1, double m2, double sixths) {
    if (sixths > 6) sixths -= 6;
    if (sixths < 0) sixths += 6;
    if (sixths < 1) return ToByte(m1 + (m2 - m1) * sixths);
    if (sixths < 3) return ToByte(m2);
    if (sixths < 4) return ToByte(m1 + (m2 - m1) * (4 - sixths));
    return ToByte(m1);
}

COLORREF AdjustColorHSB(COLORREF color, const HsbShift&, COLORREF skip) {
    return color == skip ? color : Recolor(ColorToHsl(color));
}

COLORREF ShiftColor(COLORREF color, const HsbShift& shift) {
    return shift.IsZero() ? color : AdjustColorHSB(color, shift, kColorKey);
}

void AdjustDibHSB(DWORD* pixels, SIZE size, const Rect& area, const HsbShift& shift, std::optional<DWORD> skip) {
    if (shift.IsZero()) return;
    const Rect inside = area.Intersection(Rect::FromSize({}, size));

    // Skin images are long runs of equal pixels, and a run is converted once.
    DWORD source = 0;
    DWORD result = RecolorPixel(source);
    for (int y = inside.top; y < inside.bottom; ++y) {
        DWORD* row = pixels + (size.cy - 1 - y) * size.cx;
        for (DWORD& pixel : std::span{row + inside.left, row + inside.right}) {
            if (pixel == skip) continue;
            if (pixel != source) {
                source = pixel;
                result = RecolorPixel(pixel);
            }
            pixel = result;
        }
    }
}

bool AdjustBitmapHSB(HDC dc, HBITMAP bitmap, const Rect& area, const HsbShift& shift, std::optional<DWORD> skip) {
    BITMAP format{};
    if (GetObjectType(bitmap) != OBJ_BITMAP || !GetObjectA(bitmap, sizeof format, &format)) return false;
    if (shift.IsZero()) return true;

    const SIZE size{format.bmWidth, format.bmHeight};
    CDibSection copy;
    if (!copy.Create(size.cx, size.cy, 32)) return false;
    BITMAPINFO info = copy.GetInfo();
    if (!GetDIBits(dc, bitmap, 0, size.cy, copy.GetBits(), &info, DIB_RGB_COLORS)) return false;
    AdjustDibHSB(reinterpret_cast<DWORD*>(copy.GetBits()), size, area, shift, skip);
    return SetDIBits(dc, bitmap, 0, size.cy, copy.GetBits(), &info, DIB_RGB_COLORS) != 0;
}

}  // namespace quilvo
