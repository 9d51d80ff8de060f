#include "resources/gif_animation.h"

#include <algorithm>

namespace quilvo {
namespace {

constexpr int kFrameTime = 200;

}  // namespace

void CGifAnimation::LoadFromMemory(ByteSpan bytes) {
    Buffer<BYTE> copy(bytes.size());
    std::copy_n(bytes.begin(), copy.size(), copy.begin());
    Load(std::move(copy));
}

void CGifAnimation::LoadFromFile(const char* path) {
    Buffer<BYTE> data = ReadWholeFile(path);
    if (!data.empty()) Load(std::move(data));
}

void CGifAnimation::Load(Buffer<BYTE> data) {
    std::unique_lock guard{lock_};
    data_ = std::move(data);
    loopCounter_ = 0;
    const bool hasImage = GifDecoderOpen(decoder_, data_) && decoder_.HasImage();
    guard.unlock();
    if (hasImage) Invalidate();
}

void CGifAnimation::SetTarget(HWND window, const Rect& rect) {
    const std::lock_guard guard{lock_};
    window_ = window;
    rect_ = rect;
}

void CGifAnimation::SetPlaying(bool playing) {
    timer_.Stop();
    const std::lock_guard guard{lock_};
    playing_ = playing;
}

void CGifAnimation::Draw(HDC dc, const Rect& rect) const {
    const std::lock_guard guard{lock_};
    if (playing_) GifDecoderDraw(decoder_, dc, rect.TopLeft());
}

bool CGifAnimation::ScheduleNextFrame() {
    std::unique_lock guard{lock_};
    if (!playing_) return false;
    guard.unlock();
    timer_.Schedule(kFrameTime);
    return true;
}

void CGifAnimation::NextFrame() {
    if (Advance()) Invalidate();
}

// Tells whether there is something new to show.
bool CGifAnimation::Advance() {
    const std::lock_guard guard{lock_};
    if (!GifDecoderNextFrame(decoder_)) {
        GifDecoderRewind(decoder_);
        if (!GifDecoderNextFrame(decoder_)) return false;
        if (loopCounter_ >= 0) loopCounter_ = -loopCounter_;
        if (loopCounter_ == -1) return false;  // a still picture
    }
    if (loopCounter_ >= 0) ++loopCounter_;
    return decoder_.HasImage();
}

void CGifAnimation::Invalidate() const {
    std::unique_lock guard{lock_};
    const HWND window = window_;
    const Rect rect = rect_;
    guard.unlock();
    if (IsWindow(window)) InvalidateRect(window, &rect, FALSE);
}

}  // namespace quilvo
