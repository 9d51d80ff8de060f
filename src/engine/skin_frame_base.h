// CSkinFrameBase is what the engine and the control skins may ask of a frame skin.
#pragma once

#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinFrameBase : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    // Draws the background behind a rectangle of a child's client area: the colour, then the matching part of the
    // client background. False when there was only the colour.
    virtual bool DrawChildBackground(HWND child, HDC dc, const Rect& rect) const = 0;
    // False in the background mode "nodraw", which leaves the client area to the application.
    virtual bool PaintsClientArea() const = 0;

    virtual void LayoutChildren() = 0;
    virtual void RemoveFromLayout(const CSkinWnd& child) = 0;

    // True while the frame shapes its window, so that the application may not.
    virtual bool OwnsWindowRegion() const = 0;
    // Makes the next non-client paint lay the frame out again.
    virtual void ForgetGeometry() = 0;
};

// True when the window's parent is a skinned frame that paints a background of its own.
inline bool ParentPaintsClientArea(HWND window) {
    const auto frame = SkinOf<CSkinFrameBase>(GetParent(window));
    return frame && frame->PaintsClientArea();
}

}  // namespace quilvo
