#include "controls/skin_rebar.h"

#include "engine/skin_engine.h"
#include "resources/skin_image.h"

namespace quilvo {

void CSkinReBar::ResolveSkinImages(const HsbShift& /*shift*/) {
    horizontalImages_ = GetSkinResource().GetImages(item_.horizontal);
    verticalImages_ = GetSkinResource().GetImages(item_.vertical);
}

void CSkinReBar::PaintOver(HDC dc) {
    const Rect bounds = GetWindowRect().AtOrigin();
    const Rect client = GetClientRect();
    const BitmapDC buffer{dc, bounds.Size(), true};
    buffer.FillSolidRect(bounds, item_.backgroundColor);
    CSkinEngine::DrawParentBackBehindWindow(window_, buffer);

    const bool vertical = client.Width() < client.Height();
    const BarImageSet& images = vertical ? verticalImages_ : horizontalImages_;
    if (images.background) images.background->DrawStretched(buffer, bounds);
    if (images.drop) DrawDropImage(buffer, *images.drop, bounds, vertical);
    Blit(dc, bounds, buffer, {});
}

}  // namespace quilvo
