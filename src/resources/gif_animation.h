// CGifAnimation plays a GIF file at a frame every 200 ms, whatever delays the file gives.
#pragma once

#include <windows.h>

#include "core/rect.h"
#include "resources/animation_timer.h"
#include "resources/bytes.h"
#include "resources/gif_decoder.h"

namespace quilvo {

// Every paint calls SetTarget, Draw and ScheduleNextFrame. The timer thread decodes the next frame and invalidates
// the target, so an animation that is not repainted stands still.
class CGifAnimation : Pinned {
public:
    // The bytes are copied. Anything but a GIF leaves the player without an image.
    void LoadFromMemory(ByteSpan bytes);
    void LoadFromFile(const char* path);

    void SetTarget(HWND window, const Rect& rect);

    // Either way the pending tick is cancelled. A stopped player draws nothing.
    void SetPlaying(bool playing);

    // At the rectangle's top-left corner.
    void Draw(HDC dc, const Rect& rect) const;
    // Tells whether a frame is to come, which it is not when stopped.
    bool ScheduleNextFrame();
    void NextFrame();
    void Invalidate() const;

private:
    void Load(Buffer<BYTE> data);
    bool Advance();

    mutable SlimLock lock_;
    Buffer<BYTE> data_;
    GifDecoder decoder_;
    bool playing_ = true;
    int loopCounter_ = 0;  // counts the frames of the first pass, then holds minus that count
    HWND window_ = nullptr;
    Rect rect_;
    AnimationTimer timer_{[this] { NextFrame(); }};
};

}  // namespace quilvo
