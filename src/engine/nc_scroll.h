// Skinned scroll bars in the non-client area of any window, whether or not it has a skin object.
#pragma once

#include <windows.h>

#include "core/rect.h"

namespace quilvo {

// Takes a window's scroll bars over, or only gives them a new bitmap, which is borrowed. A first call with a null
// bitmap, or with no window of this process, fails with ERROR_INVALID_HANDLE.
bool NcScrollInstall(HWND window, HBITMAP bitmap);
// Each is false, and does nothing, for a window whose bars are not skinned.
bool NcScrollSetBitmap(HWND window, HBITMAP bitmap);
bool NcScrollRemove(HWND window);
bool NcScrollIsInstalled(HWND window);
void NcScrollRemoveAll();

// Paints the skinned bars and their size box, if there are any. The DC is in window coordinates.
void NcScrollPaint(HWND window, HDC windowDC);

// Paints a window's bars, skinned or not. Returns what they and the client area cover, in window coordinates; the
// border around that is the caller's to paint.
Rect PaintNcScrollBars(HWND window);

// Paints a control's whole non-client area: a plain border of that colour, and its scroll bars, skinned or not.
void DrawNcBorder(HWND window, COLORREF color);

// The user32 functions, for a window whose bars are skinned; 0 for any other.
int NcScrollSetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw);
BOOL NcScrollGetScrollInfo(HWND window, int bar, SCROLLINFO* info);
int NcScrollSetScrollPos(HWND window, int bar, int pos, BOOL redraw);
int NcScrollGetScrollPos(HWND window, int bar);
BOOL NcScrollSetScrollRange(HWND window, int bar, int min, int max, BOOL redraw);
BOOL NcScrollGetScrollRange(HWND window, int bar, int* min, int* max);
BOOL NcScrollShowScrollBar(HWND window, int bar, BOOL show);
BOOL NcScrollEnableScrollBar(HWND window, UINT bar, UINT arrows);

}  // namespace quilvo
