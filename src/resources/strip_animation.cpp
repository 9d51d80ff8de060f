#include "resources/strip_animation.h"

#include <algorithm>

#include "resources/skin_image.h"

namespace quilvo {

void CStripAnimation::Init(HWND window, const CSkinImage* image, int frameCount, int interval, bool loop) {
    const std::lock_guard guard{lock_};
    window_ = window;
    image_ = image;
    frameCount_ = std::max(frameCount, 1);
    interval_ = interval;
    loop_ = loop;
    currentFrame_ = 1;
}

int CStripAnimation::GetCurrentFrame() const {
    const std::lock_guard guard{lock_};
    return currentFrame_;
}

void CStripAnimation::SetCurrentFrame(int frame) {
    const std::lock_guard guard{lock_};
    currentFrame_ = frame;
}

void CStripAnimation::SetEnabled(bool enabled) {
    const std::lock_guard guard{lock_};
    enabled_ = enabled;
}

void CStripAnimation::DrawFrame(HDC dc, const Rect& rect) {
    const std::lock_guard guard{lock_};
    rect_ = rect;
    if (!image_ || currentFrame_ < 1 || currentFrame_ > frameCount_) return;
    const int width = image_->GetWidth() / frameCount_;
    const Rect frame = Rect::FromSize(width * (currentFrame_ - 1), 0, width, image_->GetHeight());
    image_->DrawTransparentPart(dc, rect.TopLeft(), frame);
}

void CStripAnimation::ScheduleNextFrame() {
    std::unique_lock guard{lock_};
    if (!enabled_ || IsAtRest()) return;
    const int interval = interval_;
    guard.unlock();
    timer_.Schedule(interval);
}

void CStripAnimation::NextFrame() {
    std::unique_lock guard{lock_};
    // A timer may have been armed just as the last frame came up.
    if (IsAtRest()) return;
    currentFrame_ = static_cast<int>(std::max((currentFrame_ + 1LL) % (frameCount_ + 1LL), 1LL));
    const HWND window = window_;
    const Rect rect = rect_;
    guard.unlock();
    // A null window would repaint the whole desktop.
    if (window) InvalidateRect(window, &rect, FALSE);
}

}  // namespace quilvo
