#include "engine/ui_item_groups.h"

#include <algorithm>

#include "engine/skin_wnd.h"
#include "engine/ui_item_leaves.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

struct ItemMaker {
    using Item = std::unique_ptr<CUIItem>;

    Item operator()(const UITextItemDesc& desc) const { return std::make_unique<CUITextItem>(desc, owner); }
    Item operator()(const UIImageItemDesc& desc) const { return std::make_unique<CUIImageItem>(desc, owner); }
    Item operator()(const UILineItemDesc& desc) const { return std::make_unique<CUILineItem>(desc, owner); }
    Item operator()(const UIRectItemDesc& desc) const { return std::make_unique<CUIRectItem>(desc, owner); }
    Item operator()(const UIAnimateItemDesc& desc) const { return std::make_unique<CUIAnimateItem>(desc, owner); }
    Item operator()(const UIEventItemDesc& desc) const { return std::make_unique<CUIEventItem>(desc, owner); }
    Item operator()(const UIDrawItemDesc& desc) const { return std::make_unique<CUIDrawItem>(desc, owner); }

    CSkinWnd& owner;
};

}  // namespace

UIItemGroup::UIItemGroup(const UIItemDesc& desc, const UIItemDescList& children, CSkinWnd& owner)
    : CUIItem(desc, owner) {
    children_.reserve(children.size());
    for (const UIAnyItemDesc& child : children) children_.push_back(std::visit(ItemMaker{owner}, child));
}

bool UIItemGroup::SetSubItemValue(const CRefString& name, const CRefString& value) {
    return std::ranges::any_of(children_,
                               [&](const auto& child) { return child->Name() == name && child->SetValue(value); });
}

bool UIItemGroup::SetSubItemVisible(const CRefString& name, bool visible, bool repaint) {
    CUIItem* child = Find(name);
    if (child) child->SetVisible(visible, repaint);
    return child != nullptr;
}

bool UIItemGroup::SetSubItemPlayAnimate(const CRefString& name, bool play) {
    auto* animation = Find<CUIAnimateItem>(name);
    if (animation) animation->PlayAnimate(play);
    return animation != nullptr;
}

void UIItemGroup::Relayout(const Rect& parent) {
    CUIItem::Relayout(parent);
    for (const auto& child : children_) child->Relayout(rect_);
}

void UIItemGroup::SetHSB(const HsbShift& shift) {
    for (const auto& child : children_) child->SetHSB(shift);
}

// A text item may ask the window for its text, and the application's answer may take the skin away.
void UIItemGroup::DrawChild(HDC dc, CUIItem& child) const {
    if (owner_.IsAttached()) child.Draw(dc, rect_);
}

CUIEventItem::CUIEventItem(const UIEventItemDesc& desc, CSkinWnd& owner)
    : UIItemGroup(desc, desc.children, owner), cursor_(GetSkinResource().GetCursor(desc.cursor)) {}

void CUIEventItem::Paint(HDC dc) {
    DrawChildren(dc, [this](const CUIItem& child) { return child.ShowsIn(state_); });
}

bool CUIEventItem::OnMouseMove(POINT point) {
    if (IsHit(point)) {
        SetState(UI_STATE_OVER);
        return true;
    }
    EndHover();
    return false;
}

// A press elsewhere proves that an earlier one is over, even if its release went to another window.
bool CUIEventItem::OnLButtonDown(POINT point) {
    if (!IsHit(point)) {
        EndPress();
        return false;
    }
    pressed_ = true;
    SetState(UI_STATE_DOWN);
    return true;
}

const CUIItem* CUIEventItem::OnLButtonUp(POINT point) {
    const bool clicked = pressed_ && IsHit(point);
    EndPress();
    return clicked ? this : nullptr;
}

void CUIEventItem::OnMouseLeave() {
    EndHover();
    EndPress();
}

bool CUIEventItem::OnSetCursor(POINT point) const {
    if (!cursor_ || !IsHit(point)) return false;
    SetCursor(cursor_);
    return true;
}

void CUIEventItem::SetState(unsigned state) {
    if (std::exchange(state_, state) != state) Invalidate();
}

void CUIEventItem::EndHover() {
    if (state_ != UI_STATE_OVER) return;
    pressed_ = false;
    SetState(UI_STATE_NORMAL);
    for (const auto& child : children_) {
        if (auto* animation = dynamic_cast<CUIAnimateItem*>(child.get())) animation->Resolve();
    }
}

void CUIEventItem::EndPress() {
    if (std::exchange(pressed_, false)) SetState(UI_STATE_NORMAL);
}

void CUIDrawItem::Paint(HDC dc) {
    DrawChildren(dc, [](const CUIItem& child) { return child.IsVisible(); });
}

// Tries the event items of that name in turn.
template <class Change>
bool CUIDrawItem::ChangeEventItem(const CRefString& name, Change change) {
    return std::ranges::any_of(children_, [&](const auto& child) {
        auto* event = dynamic_cast<CUIEventItem*>(child.get());
        return event && event->Name() == name && change(*event);
    });
}

bool CUIDrawItem::SetEventItemSubItemValue(const CRefString& event, const CRefString& name, const CRefString& value) {
    return ChangeEventItem(event, [&](CUIEventItem& item) { return item.SetSubItemValue(name, value); });
}

bool CUIDrawItem::SetEventItemSubItemVisible(const CRefString& event, const CRefString& name, bool visible) {
    return ChangeEventItem(event, [&](CUIEventItem& item) { return item.SetSubItemVisible(name, visible); });
}

bool CUIDrawItem::SetEventItemSubItemPlayAnimate(const CRefString& event, const CRefString& name, bool play) {
    auto* item = Find<CUIEventItem>(event);
    return item && item->SetSubItemPlayAnimate(name, play);
}

const CUIItem* CUIDrawItem::OfferMouseMove(POINT point) {
    const CUIItem* claimant = nullptr;
    for (const auto& child : children_) {
        if (child->IsVisible() && child->OnMouseMove(point)) claimant = child.get();
    }
    return claimant;
}

bool CUIDrawItem::OnLButtonDown(POINT point) {
    return std::ranges::any_of(children_,
                               [&](const auto& child) { return child->IsVisible() && child->OnLButtonDown(point); });
}

// Every child hears of it, so that none is left pressed.
const CUIItem* CUIDrawItem::OnLButtonUp(POINT point) {
    const CUIItem* first = nullptr;
    for (const auto& child : children_) {
        const CUIItem* clicked = child->OnLButtonUp(point);
        if (!first) first = clicked;
    }
    return first;
}

void CUIDrawItem::OnMouseLeave() {
    for (const auto& child : children_) child->OnMouseLeave();
}

bool CUIDrawItem::OnSetCursor(POINT point) const {
    return IsVisible() && std::ranges::any_of(children_, [&](const auto& child) { return child->OnSetCursor(point); });
}

}  // namespace quilvo
