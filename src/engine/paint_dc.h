// PaintDC brackets a skin's own handling of WM_PAINT.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "engine/api_hooks.h"

namespace quilvo {

// It uses the unpatched functions, so a skin that redirects its control's painting still reaches the screen.
class PaintDC : Pinned {
public:
    explicit PaintDC(HWND window) : window_(window), dc_(RealBeginPaint(window, &paint_)) {}
    ~PaintDC() { RealEndPaint(window_, &paint_); }

    operator HDC() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

}  // namespace quilvo
