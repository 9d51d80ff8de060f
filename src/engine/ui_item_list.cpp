#include "engine/ui_item_list.h"

#include "engine/skin_wnd.h"
#include "engine/ui_item_groups.h"
#include "quilvo.h"

namespace quilvo {

// A draw item that fills the window, and follows the window's state. The hovered item is one of its own children,
// so it cannot outlive them.
class UIItemList::Root final : public CUIDrawItem {
public:
    Root(const UIItemDescList& descs, CSkinWnd& owner) : CUIDrawItem({}, descs, owner) {}

    void SetStateBits(unsigned stateBits) { stateBits_ = stateBits; }

    bool OnMouseMove(POINT point) override {
        const CUIItem* claimant = OfferMouseMove(point);
        if (!claimant) return false;
        hovered_ = claimant;
        AskForMouseLeave(owner_.Window());  // the mouse can go from an item straight to another window
        return true;
    }

    bool SetHoveredCursor() const { return hovered_ && hovered_->OnSetCursor(CursorPosIn(owner_.Window())); }

    void PostClick(const CUIItem& item) const {
        const HWND window = owner_.Window();
        const HWND target = owner_.Style() & WS_CHILD ? owner_.GetParent() : window;
        PostMessageA(target, WM_SKIN_ITEMCLICK, ToParam(window), ToParam(item.Name().GetString()));
    }

private:
    void Paint(HDC dc) override {
        DrawChildren(dc, [this](const CUIItem& child) { return child.ShowsIn(stateBits_); });
    }

    const CUIItem* hovered_ = nullptr;
    unsigned stateBits_ = UI_STATE_ALL;
};

void UIItemList::Build(const UIItemDescList& descs, CSkinWnd& owner) {
    root_ = descs.empty() ? nullptr : std::make_shared<Root>(descs, owner);
}

UIItemGroup* UIItemList::TopLevel() const {
    return root_.get();
}

void UIItemList::Draw(HDC dc, const Rect& rect, unsigned stateBits) {
    // Drawing is the one walk that calls the application, which may have the list rebuilt or cleared meanwhile.
    const std::shared_ptr<Root> root = root_;
    if (!root) return;
    root->SetStateBits(stateBits);
    root->Draw(dc, rect);
}

void UIItemList::OnMouseMove(POINT point) {
    if (root_) root_->OnMouseMove(point);
}

void UIItemList::OnMouseLeave() {
    if (root_) root_->OnMouseLeave();
}

bool UIItemList::OnLButtonDown(POINT point) {
    return root_ && root_->OnLButtonDown(point);
}

bool UIItemList::OnLButtonUp(POINT point) {
    const CUIItem* clicked = root_ ? root_->OnLButtonUp(point) : nullptr;
    if (clicked) root_->PostClick(*clicked);
    return clicked != nullptr;
}

bool UIItemList::OnSetCursor() const {
    return root_ && root_->SetHoveredCursor();
}

void UIItemList::SetHSB(const HsbShift& shift) {
    if (root_) root_->SetHSB(shift);
}

}  // namespace quilvo
