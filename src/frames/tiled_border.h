// The border that frames and popup menus share: an image's corners, with its edges repeated between them.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "core/rect.h"

namespace quilvo {

class CSkinImage;

// Draws the border of a window of that size into a memory DC. `widths` are the edges' thicknesses and `corners`
// the corner pieces' sizes.
void DrawTiledBorder(HDC dc, SIZE size, const CSkinImage& image, const Margins& widths, const Margins& corners);

// The window less the pixels of the key colour in the border that the memory DC holds. One more row or column is
// looked at on the inside of the left and top edges.
Region CreateBorderRegion(HDC border, SIZE size, const Margins& widths, COLORREF key);

// The window less the pixels of the image's key colour in the four corner pieces.
Region CreateCornerRegion(const CSkinImage& image, SIZE size, const Margins& corners);

}  // namespace quilvo
