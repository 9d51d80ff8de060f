// CUIItem is the base of the owner-draw items: the texts, pictures, shapes and clickable groups that a skin places on
// a window or in a list's row. Points and rectangles are in the owner's client coordinates.
#pragma once

#include <windows.h>

#include "core/color_hsb.h"
#include "core/handles.h"
#include "core/rect.h"
#include "core/ref_string.h"
#include "resources/item_descs.h"

namespace quilvo {

class CSkinWnd;

// An item borrows from the skin, so its owner destroys it when it is detached.
class CUIItem : Pinned {
public:
    virtual ~CUIItem() = default;

    // The characters stay where they are for as long as the item exists.
    const CRefString& Name() const { return name_; }

    bool IsVisible() const { return visible_; }
    // False when it is so already.
    bool SetVisible(bool visible, bool repaint);
    // Visible, and meant for one of these states.
    bool ShowsIn(unsigned stateBits) const;

    // Both place the item inside the rectangle. Until one has been called, the mouse cannot hit the item.
    void Draw(HDC dc, const Rect& parent);
    virtual void Relayout(const Rect& parent) { rect_ = layout_.Place(parent); }

    // True when the item claims the point.
    virtual bool OnMouseMove(POINT /*point*/) { return false; }
    virtual bool OnLButtonDown(POINT /*point*/) { return false; }
    // The event item that this release clicks, or null.
    virtual const CUIItem* OnLButtonUp(POINT /*point*/) { return nullptr; }
    // Ends hovering and pressing, wherever the mouse is.
    virtual void OnMouseLeave() {}
    // True when the item has set the cursor.
    virtual bool OnSetCursor(POINT /*point*/) const { return false; }

    // A text's string or a picture's image name. False for the kinds that have no value.
    virtual bool SetValue(const CRefString& /*value*/) { return false; }
    virtual void SetHSB(const HsbShift& /*shift*/) {}

protected:
    CUIItem(const UIItemDesc& desc, CSkinWnd& owner);

    virtual void Paint(HDC dc) = 0;
    void Invalidate() const;

    CSkinWnd& owner_;
    Rect rect_;

private:
    const CRefString name_;
    const LayoutRect layout_;
    const unsigned stateMask_;
    bool visible_;
};

}  // namespace quilvo
