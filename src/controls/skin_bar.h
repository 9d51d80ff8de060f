// CSkinBar is the base of the skins that let their control paint and then paint the whole window over it:
// toolbars, rebars, status bars and control bars.
#pragma once

#include "engine/paint_redirect.h"
#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinBar : public CSkinWnd {
public:
    struct Painting {
        bool offScreen = false;  // the control's own painting never reaches the screen
        bool nonClient = false;  // the skin paints the non-client area as well, and the control does not
    };

    CSkinBar(HWND window, Painting painting) : CSkinWnd(window), painting_(painting) {}

protected:
    // On a DC of the whole window, in window coordinates, clipped to what needs painting.
    virtual void PaintOver(HDC dc) = 0;

    // Into the first pixels along the bar, where a gripper goes.
    static void DrawDropImage(HDC dc, const CSkinImage& image, const Rect& bounds, bool vertical);

    // None of the bars is placed by the skin.
    void ApplySkin() override {}
    void OnAttached() override;
    void OnDetach() override;
    LRESULT OnMessage(const Message& message) override;

private:
    LRESULT OnPaint(const Message& message);
    LRESULT OnNcPaint();

    const Painting painting_;
    PaintRedirect redirect_;
    bool inPaint_ = false;       // within the control's own WM_PAINT
    bool frameWaiting_ = false;  // a WM_NCPAINT came meanwhile, and waits for the paint over the client area
};

}  // namespace quilvo
