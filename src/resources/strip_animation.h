// CStripAnimation plays an image that holds its frames side by side.
#pragma once

#include <windows.h>

#include "core/rect.h"
#include "resources/animation_timer.h"

namespace quilvo {

class CSkinImage;

// Every paint calls ScheduleNextFrame and DrawFrame. The timer thread only steps the frame and invalidates it.
class CStripAnimation : Pinned {
public:
    // Restarts at frame 1. The image is borrowed and may be null; the interval is in milliseconds.
    void Init(HWND window, const CSkinImage* image, int frameCount, int interval, bool loop);

    // Frames count from 1.
    int GetCurrentFrame() const;
    void SetCurrentFrame(int frame);

    // A tick that is pending still comes.
    void SetEnabled(bool enabled);

    // Draws at the rectangle's top-left corner. The rectangle is what later frames invalidate.
    void DrawFrame(HDC dc, const Rect& rect);
    void ScheduleNextFrame();
    void NextFrame();

private:
    // On its last frame when it does not loop, or when that is its only frame: a step would show the same picture,
    // and repainting it on every tick keeps a window that paints slowly from ever coming to rest.
    bool IsAtRest() const { return currentFrame_ == frameCount_ && (!loop_ || frameCount_ == 1); }

    mutable SlimLock lock_;
    const CSkinImage* image_ = nullptr;
    int frameCount_ = 1;
    int currentFrame_ = 1;
    int interval_ = 200;
    bool loop_ = true;
    bool enabled_ = true;
    HWND window_ = nullptr;
    Rect rect_;
    AnimationTimer timer_{[this] { NextFrame(); }};
};

}  // namespace quilvo
