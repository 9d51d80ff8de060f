// UIItemList holds the owner-draw items of one window, draws them and routes the mouse to them.
#pragma once

#include <windows.h>

#include <memory>

#include "core/color_hsb.h"
#include "core/rect.h"
#include "resources/item_descs.h"

namespace quilvo {

class CSkinWnd;
class UIItemGroup;

class UIItemList {
public:
    // Replaces the items, and with them whatever the application has set.
    void Build(const UIItemDescList& descs, CSkinWnd& owner);
    void Clear() { root_.reset(); }
    bool IsEmpty() const { return !root_; }
    // The top-level items; null when there are none.
    UIItemGroup* TopLevel() const;

    // The items that are meant for one of these states, placed inside the rectangle.
    void Draw(HDC dc, const Rect& rect, unsigned stateBits);

    void OnMouseMove(POINT point);
    void OnMouseLeave();
    // These three are true when an item has taken the event. A click posts WM_SKIN_ITEMCLICK.
    bool OnLButtonDown(POINT point);
    bool OnLButtonUp(POINT point);
    bool OnSetCursor() const;

    void SetHSB(const HsbShift& shift);

private:
    class Root;

    std::shared_ptr<Root> root_;
};

}  // namespace quilvo
