// Picture is a plain grid of colours: the artwork that a test makes up, or what it reads back from the screen.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "core/rect.h"

namespace quilvo::test {

// Flat, distinct colours that the system's own look never uses.
inline constexpr COLORREF kRed = RGB(200, 10, 20);
inline constexpr COLORREF kGreen = RGB(10, 200, 20);
inline constexpr COLORREF kBlue = RGB(10, 20, 200);
inline constexpr COLORREF kYellow = RGB(220, 210, 10);
inline constexpr COLORREF kCyan = RGB(10, 210, 220);
inline constexpr COLORREF kOrange = RGB(240, 130, 10);
inline constexpr COLORREF kPurple = RGB(120, 10, 160);
inline constexpr COLORREF kBrown = RGB(110, 70, 30);
inline constexpr COLORREF kWhite = RGB(255, 255, 255);
inline constexpr COLORREF kBlack = RGB(0, 0, 0);
inline constexpr COLORREF kKey = RGB(255, 0, 255);

class Picture {
public:
    Picture(int width, int height, COLORREF color);

    // A copy of part of a DC.
    static Picture Of(HDC dc, const Rect& area);
    // What the screen shows of a window's client area, and of the whole window. Pending paints are done first.
    static Picture OfClient(HWND window);
    static Picture OfWindow(HWND window);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Rect Bounds() const { return {0, 0, width_, height_}; }

    // CLR_INVALID outside the picture.
    COLORREF At(int x, int y) const;
    int Count(COLORREF color) const;
    // The smallest rectangle around every pixel of that colour; empty when there is none.
    Rect BoundsOf(COLORREF color) const;

    Picture& Fill(const Rect& area, COLORREF color);

    // The bytes of a 24-bit BMP file.
    std::string ToBmp() const;

    bool operator==(const Picture&) const = default;

private:
    int width_;
    int height_;
    std::vector<COLORREF> pixels_;
};

// One pixel of the screen, in a window's client coordinates or in its window coordinates.
COLORREF ClientPixel(HWND window, int x, int y);
COLORREF WindowPixel(HWND window, int x, int y);

// Waits until neither the window nor any of its children has anything left to paint; false when that does not
// happen. The window may belong to another thread or process.
[[nodiscard]] bool WaitForPainting(HWND window);

// How many pixels of the window, as the screen shows it, a fresh repaint of the window and of all its children
// changes: 0 when nothing stale is on the screen.
int StalePixels(HWND window);

// An image list of one flat icon of 16 by 16, which the caller destroys.
HIMAGELIST FlatIcons(COLORREF color);

}  // namespace quilvo::test
