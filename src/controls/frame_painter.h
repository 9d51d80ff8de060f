// FramePainter draws the border of an input control: the edges of a skin image, or a plain line.
#pragma once

#include <windows.h>

#include "core/color_hsb.h"
#include "core/rect.h"
#include "resources/skin_items.h"

namespace quilvo {

class CSkinImage;

// The image gives two rows at the top and the bottom, and the record's margins at the sides. Its keyed pixels show
// the parent, whose background can change unannounced, so nothing is kept from one painting to the next.
class FramePainter {
public:
    static constexpr int kThickness = 2;

    void Resolve(const FramedSkinItem& item, const HsbShift& shift);

    COLORREF BorderColor() const { return borderColor_; }
    bool HasImage() const { return normal_ != nullptr; }

    // Paints all of the window that lies outside `inner`. The DC and the rectangle are in window coordinates.
    void Paint(HWND window, HDC dc, const Rect& inner, bool over) const;

private:
    const CSkinImage* FindImage(const CRefString& name) const;
    void DrawEdges(HDC dc, const Rect& bounds, const CSkinImage& image) const;

    const CSkinImage* normal_ = nullptr;
    const CSkinImage* over_ = nullptr;
    Margins margins_;
    COLORREF borderColor_ = 0;
};

}  // namespace quilvo
