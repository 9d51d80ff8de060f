// UIItemList holds the owner-draw items of one window, draws them and routes the mouse to them.
#pragma once

#include <windows.h>

#include "core/color_hsb.h"
#include "core/rect.h"
#include "resources/item_descs.h"

namespace quilvo {

class CSkinWnd;

class UIItemList {
public:
    void Build(const UIItemDescList&, CSkinWnd&) {}
    void Clear() {}
    bool IsEmpty() const { return true; }

    void Draw(HDC, const Rect&, unsigned) {}
    void OnMouseMove(POINT) {}
    bool OnLButtonDown(POINT) { return false; }
    bool OnLButtonUp(POINT) { return false; }
    bool OnSetCursor() { return false; }
    void SetHSB(const HsbShift&) {}
};

}  // namespace quilvo
