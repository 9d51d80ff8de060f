// The small GDI operations that all skins share: fills, blits, glyphs, plain borders and clip regions.
// This header also brings in the off-screen contexts, the DIB section and the alignment functions.
#pragma once

#include <windows.h>

#include <string_view>

#include "core/alignment.h"
#include "core/dib_section.h"
#include "core/handles.h"
#include "core/memory_dc.h"
#include "core/rect.h"

namespace quilvo {

enum SkinGlyph : int {
    GLYPH_ARROW_RIGHT = 1,
    GLYPH_ARROW_DOWN,
    GLYPH_CHECK,
    GLYPH_BULLET,
    GLYPH_RESTORE,
    GLYPH_MINIMIZE,
    GLYPH_CLOSE,
    GLYPH_MAXIMIZE,
    GLYPH_CHEVRON,
};

// Needs no brush, and leaves the DC's background colour as it was.
void FillSolidRect(HDC dc, const Rect& rect, COLORREF color);

// Returns the height of the text, or 0 when there is none.
int DrawTextIn(HDC dc, std::wstring_view text, Rect rect, UINT format);

// 0 by 0 for a handle that is no bitmap.
SIZE SizeOfBitmap(HBITMAP bitmap);

void Blit(HDC target, const Rect& to, HDC source, POINT from);

// Paints an 8 by 8 glyph in the middle of the box. False for an unknown glyph.
bool DrawGlyph(HDC dc, const Rect& box, SkinGlyph glyph, COLORREF color);

// Paints what lies between the two rectangles white, inside a one-pixel line of the colour.
// Unless `inner` is empty, the DC is left without a clip region.
void DrawFrameRing(HDC dc, const Rect& outer, const Rect& inner, COLORREF color);

Region CreateRegion(const Rect& rect);

// The window, in window coordinates, less its visible children that are not WS_EX_TRANSPARENT.
Region CreateRegionWithoutChildren(HWND window);

// Includes the rectangle's right and bottom edges.
void ClipToRect(HDC dc, const Rect& rect);

// From a window's client coordinates to its window coordinates.
Rect ClientToWindow(HWND window, const Rect& rect);

// These three take a DC of the whole window. Without an update rectangle the DC is left alone and the result is false.
void ClipToNonClient(HWND window, HDC dc);
bool ClipToUpdateRect(HWND window, HDC dc, bool withoutChildren);
// Widens the DC's clip region by the non-client area; a DC without one is clipped to that area alone.
void AddNonClientToClip(HWND window, HDC dc);

}  // namespace quilvo
