// Places a rectangle, a text, or an icon with its text inside a box.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/rect.h"

namespace quilvo {

// Any other value means the top-left corner.
enum AlignCode : int {
    ALIGN_TOP_CENTER = 2,
    ALIGN_TOP_RIGHT = 4,
    ALIGN_MIDDLE_LEFT = 16,
    ALIGN_CENTER = 32,
    ALIGN_MIDDLE_RIGHT = 64,
    ALIGN_BOTTOM_LEFT = 256,
    ALIGN_BOTTOM_CENTER = 512,
    ALIGN_BOTTOM_RIGHT = 1024,
};

// Where the icon goes, seen from the text.
enum class IconPlacement { Shared = 0, Above = 1, Below = 2, Left = 4, Right = 8 };

// The way the text runs. For the vertical ones the caller selects a font that is turned accordingly.
enum class TextMode { Horizontal = 0, Downwards = 2, Upwards = 3 };

struct IconAndText {
    Rect icon;
    Rect text;
};

// Moves a rectangle that lies at the box's top-left corner.
void AlignRect(const Rect& box, Rect& rect, AlignCode code);
Rect GetAlignedRect(const Rect& box, SIZE size, AlignCode code);

// Does not count one leading ampersand. `exchange` swaps width and height, for vertical text.
SIZE GetTextExtentNoAmp(HDC dc, std::wstring_view text, bool exchange = false);

void DrawAlignedText(HDC dc, const Rect& box, std::wstring_view text, AlignCode code,
                     TextMode mode = TextMode::Horizontal);

// Splits the box so that icon and text together sit in its middle, and aligns each inside its share.
IconAndText LayoutIconAndText(HDC dc, const Rect& box, SIZE icon, std::wstring_view text, AlignCode iconCode,
                              AlignCode textCode, IconPlacement placement, TextMode mode = TextMode::Horizontal);

}  // namespace quilvo
