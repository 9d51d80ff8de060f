// CSkinControlBar is the skin of an application's docking bar, a window whose class name contains "AfxControlBar":
// one background image for the way the bar lies, or a colour.
#pragma once

#include "controls/skin_bar.h"

namespace quilvo {

class CSkinControlBar final : public CSkinBar {
public:
    explicit CSkinControlBar(HWND window) : CSkinBar(window, {.nonClient = true}) {}

    void SetSkinItem(const ControlBarSkinItem& item) { item_ = item; }

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void PaintOver(HDC dc) override;

    ControlBarSkinItem item_;
    COLORREF color_ = 0;
    const CSkinImage* horizontalImage_ = nullptr;
    const CSkinImage* verticalImage_ = nullptr;
};

}  // namespace quilvo
