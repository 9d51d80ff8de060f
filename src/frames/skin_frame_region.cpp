// How CSkinFrame shapes its window.
#include "engine/api_hooks.h"
#include "frames/skin_frame.h"
#include "frames/tiled_border.h"
#include "resources/skin_image.h"

namespace quilvo {

void CSkinFrame::UpdateRegion() {
    Region region = BuildRegion();
    if (!region) return RemoveRegion();
    regionSet_ = true;
    if (RealSetWindowRgn(window_, region, TRUE)) static_cast<void>(region.Release());
}

// Even a rectangular frame gets a region: that is what turns the themed system's own rounded frame off.
// Null where the shape is the application's business.
Region CSkinFrame::BuildRegion() const {
    const bool canBeShaped = backgroundImage_ && (IsMdiChild() ? HasCaption() : !(style_ & WS_CHILD));
    if (canBeShaped && item_.frameKind == FrameKind::BitmapRegion) {
        return CreateBorderRegion(*frameBitmap_, windowRect_.Size(), item_.borderWidth,
                                  backgroundImage_->GetTransparentColor());
    }
    if (canBeShaped && item_.frameKind == FrameKind::BitmapRound) {
        return CreateCornerRegion(*backgroundImage_, windowRect_.Size(), item_.borderOffset);
    }
    if (item_.frameKind == FrameKind::Png || captionKind_ == CAPTION_NONE) return {};
    return CreateRegion(windowRect_);
}

void CSkinFrame::RemoveRegion() {
    if (std::exchange(regionSet_, false)) RealSetWindowRgn(window_, nullptr, TRUE);
}

}  // namespace quilvo
