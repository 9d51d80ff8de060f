// PaintRedirect lets a control run its own WM_PAINT while the skin decides how much of it reaches the screen.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "core/lists.h"
#include "core/rect.h"

namespace quilvo {

// A member of the skin that uses it. The replacements of BeginPaint and EndPaint find it through a window property.
class PaintRedirect : Pinned {
public:
    enum class Mode {
        Capture,      // the control paints off screen, and what it paints is thrown away
        ClipToRect,   // it paints inside the rectangle only
        ClipOutRect,  // it paints outside the rectangle only
    };

    PaintRedirect() = default;
    ~PaintRedirect() { Remove(); }

    // Redirects the window's painting from now on; call it again to change the mode or the client rectangle `clip`.
    void Install(HWND window, Mode mode, const Rect& clip = {});
    void Remove();

    // The redirection of a window of the calling thread, or null. Only the window's own thread paints it, and only
    // that thread may touch the skin that the redirection belongs to.
    static PaintRedirect* Of(HWND window);
    HDC RedirectedBeginPaint(PAINTSTRUCT& paint);
    BOOL RedirectedEndPaint(PAINTSTRUCT paint);

private:
    // A paint in progress. The DC is declared last to be deleted first, which lets go of the bitmap.
    struct PaintCapture {
        HDC paintDC;
        Bitmap bitmap;
        CreatedDC memoryDC;
    };

    HDC Capture(PAINTSTRUCT& paint);

    HWND window_ = nullptr;
    Mode mode_ = Mode::Capture;
    Rect clip_;
    CPointerList<HDC, PaintCapture> captures_;
};

}  // namespace quilvo
