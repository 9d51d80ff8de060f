// ProgressRenderer draws a progress bar and needs no window: it serves the control, and the bars in a list's items.
#pragma once

#include <windows.h>

#include "core/rect.h"
#include "resources/layout_rect.h"
#include "resources/skin_items.h"

namespace quilvo {

class CSkinImage;

// Any three numbers will do. A position outside the range counts as the nearer end, and an empty range as not begun.
struct Progress {
    int minimum = 0;
    int maximum = 100;
    int position = 0;

    // The part of a length that is done, rounded towards zero.
    int PartOf(int length) const;
    // To the nearest whole number.
    int Percent() const { return (PartOf(200) + 1) / 2; }
};

// It borrows the skin's pictures and font. Both drawing functions leave what lies behind the bar to the caller.
class ProgressRenderer {
public:
    ProgressRenderer() = default;
    explicit ProgressRenderer(const ProgressSkinItem& item);

    void DrawHorizontal(HDC dc, const Rect& bar, const Progress& progress) const;
    // Never with the percentage.
    void DrawVertical(HDC dc, const Rect& bar, const Progress& progress) const;

private:
    struct Pictures {
        const CSkinImage* channel = nullptr;
        const CSkinImage* active = nullptr;

        explicit operator bool() const { return channel && active; }
    };

    void DrawHorizontalPictures(HDC dc, const Rect& bar, const Progress& progress) const;
    void DrawHorizontalChannel(HDC dc, const Rect& bar) const;
    void DrawHorizontalFill(HDC dc, const Rect& bar, const Progress& progress) const;
    void DrawVerticalChannel(HDC dc, const Rect& bar) const;
    void DrawVerticalFill(HDC dc, const Rect& bar, const Progress& progress) const;
    void DrawPercentage(HDC dc, const Rect& bar, const Progress& progress) const;

    Pictures horizontal_;
    Pictures vertical_;
    ProgressStyle style_ = ProgressStyle::Tiled;
    int cap_ = 0;    // the length of a picture's fixed ends
    int inset_ = 0;  // between the channel and the filled part
    Margins grid_;
    bool showText_ = false;
    HFONT font_ = nullptr;
    COLORREF textColor_ = 0;
};

// The bar inside a row, a cell or a column's heading. It is always horizontal.
class ItemBar {
public:
    // A negative left or top anchor counts from the item's far edge, and so does a right or bottom one that is not
    // positive.
    ItemBar(const ProgressSkinItem& item, const Rect& anchors);

    Rect PlaceInRect(const Rect& item) const { return anchors_.Place(item); }
    void Draw(HDC dc, const Rect& item) const { renderer_.DrawHorizontal(dc, PlaceInRect(item), progress); }

    Progress progress;

private:
    ProgressRenderer renderer_;
    LayoutRect anchors_;
};

}  // namespace quilvo
