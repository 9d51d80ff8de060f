#include "controls/skin_control_bar.h"

#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {

void CSkinControlBar::ResolveSkinImages(const HsbShift& shift) {
    horizontalImage_ = GetSkinResource().GetImage(item_.horizontal.background);
    verticalImage_ = GetSkinResource().GetImage(item_.vertical.background);
    color_ = ShiftColor(item_.backgroundColor, shift);
}

// A bar docked along the top or the bottom is wider than high.
void CSkinControlBar::PaintOver(HDC dc) {
    const Rect bounds = GetWindowRect().AtOrigin();
    const CMemoryDC buffer{dc, bounds};
    const CSkinImage* image = bounds.Width() > bounds.Height() ? horizontalImage_ : verticalImage_;
    if (image) {
        image->DrawStretched(buffer, bounds);
    } else {
        buffer.FillSolidRect(bounds, color_);
    }
}

}  // namespace quilvo
