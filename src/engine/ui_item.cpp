#include "engine/ui_item.h"

#include "engine/skin_wnd.h"

namespace quilvo {

CUIItem::CUIItem(const UIItemDesc& desc, CSkinWnd& owner)
    : owner_(owner), name_(desc.name), layout_(desc.layout), stateMask_(desc.stateMask), visible_(desc.visible) {}

bool CUIItem::SetVisible(bool visible, bool repaint) {
    if (visible == visible_) return false;
    visible_ = visible;
    // A hidden item hears nothing of the mouse, and would come back still hovered or pressed.
    if (!visible) OnMouseLeave();
    if (repaint) Invalidate();
    return true;
}

bool CUIItem::ShowsIn(unsigned stateBits) const {
    return visible_ && (stateMask_ == UI_STATE_ALL || (stateMask_ & stateBits) != 0);
}

void CUIItem::Draw(HDC dc, const Rect& parent) {
    CUIItem::Relayout(parent);
    Paint(dc);
}

void CUIItem::Invalidate() const {
    InvalidateRect(owner_.Window(), &rect_, FALSE);
}

}  // namespace quilvo
