// Conversion between RGB and hue/lightness/saturation, and the recolouring of colours and bitmaps by lookup tables.
#pragma once

#include <windows.h>

#include <climits>
#include <optional>

#include "core/rect.h"

namespace quilvo {

// The colour that stands for "transparent" in a skin's bitmaps.
inline constexpr COLORREF kColorKey = RGB(255, 0, 255);

// Reaches beyond every bitmap, so it is clipped to the whole of one.
inline constexpr Rect kWholeBitmap{0, 0, INT_MAX, INT_MAX};

// Whether to recolour. How is up to the lookup tables, which map every value to itself.
struct HsbShift {
    int hue = 0;
    int saturation = 0;
    int brightness = 0;

    bool IsZero() const { return hue == 0 && saturation == 0 && brightness == 0; }
};

// Each from 0 to 1; a hue of 1 is a full turn.
struct Hsl {
    double hue = 0;
    double lightness = 0;
    double saturation = 0;
};

Hsl ColorToHsl(COLORREF color);
// A DIB pixel has blue in its low byte, where a COLORREF has red.
Hsl PixelToHsl(DWORD pixel);
COLORREF HslToColor(const Hsl& hsl);
int HueToChannel(double m1, double m2, double sixths);

// The tables have 256 steps of hue and saturation, so even an unshifted colour may come back slightly off.
COLORREF AdjustColorHSB(COLORREF color, const HsbShift& shift, COLORREF skip = CLR_INVALID);

// A skin's colour under the engine's shift. A zero shift and the colour key are left exactly as they are.
COLORREF ShiftColor(COLORREF color, const HsbShift& shift);

// Recolours part of a bottom-up 32-bit DIB in place, except the pixels equal to `skip`; a zero shift changes nothing.
// The area counts rows from the top and is clipped to the image.
void AdjustDibHSB(DWORD* pixels, SIZE size, const Rect& area, const HsbShift& shift, std::optional<DWORD> skip);

// The same for a bitmap that is not selected into a DC. False when it is no bitmap or cannot be read and written.
bool AdjustBitmapHSB(HDC dc, HBITMAP bitmap, const Rect& area, const HsbShift& shift, std::optional<DWORD> skip);

}  // namespace quilvo
