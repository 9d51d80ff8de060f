// CSkinReBar is the skin of a rebar. The control paints its bands off screen, and the skin paints a background and
// a gripper over the whole window; the bands' child windows show through.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "controls/skin_bar.h"
#include "resources/skin_resource.h"

namespace quilvo {

class CSkinReBar final : public CSkinBar {
public:
    explicit CSkinReBar(HWND window) : CSkinBar(window, {.offScreen = true, .nonClient = true}) {}

    // A rebar that sizes itself to its bands is left alone.
    static bool Accepts(HWND window) { return !(StyleOf(window) & RBS_AUTOSIZE); }

    void SetSkinItem(const ReBarSkinItem& item) { item_ = item; }

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void PaintOver(HDC dc) override;

    ReBarSkinItem item_;
    BarImageSet horizontalImages_;
    BarImageSet verticalImages_;
};

}  // namespace quilvo
