// The owner-draw items that hold others: the clickable CUIEventItem, and CUIDrawItem, a block placed as one.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui_item.h"

namespace quilvo {

// Children are placed inside the group's rectangle. Names are case-sensitive, and the first child that fits wins.
class UIItemGroup : public CUIItem {
public:
    // A child of that name and class, or null. The group's children are its own, so only a group that may change
    // hands one out.
    template <class Item = CUIItem>
    Item* Find(const CRefString& name) {
        for (const auto& child : children_) {
            if (child->Name() != name) continue;
            if (auto* item = dynamic_cast<Item*>(child.get())) return item;
        }
        return nullptr;
    }

    // False when there is no such child. Only `repaint` repaints anything.
    bool SetSubItemValue(const CRefString& name, const CRefString& value);
    bool SetSubItemVisible(const CRefString& name, bool visible, bool repaint = false);
    bool SetSubItemPlayAnimate(const CRefString& name, bool play);

    void Relayout(const Rect& parent) override;
    void SetHSB(const HsbShift& shift) override;

protected:
    UIItemGroup(const UIItemDesc& desc, const UIItemDescList& children, CSkinWnd& owner);

    // Draws the children that pass the test.
    template <class Test>
    void DrawChildren(HDC dc, Test shows) {
        for (const auto& child : children_) {
            if (shows(*child)) DrawChild(dc, *child);
        }
    }

    std::vector<std::unique_ptr<CUIItem>> children_;

private:
    void DrawChild(HDC dc, CUIItem& child) const;
};

// Shows the children that are meant for its state: normal, over or down.
class CUIEventItem final : public UIItemGroup {
public:
    CUIEventItem(const UIEventItemDesc& desc, CSkinWnd& owner);

    bool OnMouseMove(POINT point) override;
    bool OnLButtonDown(POINT point) override;
    const CUIItem* OnLButtonUp(POINT point) override;
    void OnMouseLeave() override;
    bool OnSetCursor(POINT point) const override;

private:
    void Paint(HDC dc) override;
    bool IsHit(POINT point) const { return IsVisible() && rect_.Contains(point); }
    void SetState(unsigned state);
    void EndHover();
    void EndPress();

    const HCURSOR cursor_;
    unsigned state_ = UI_STATE_NORMAL;
    bool pressed_ = false;
};

// Shows all its visible children, and passes the mouse on to them. It posts nothing: whoever gives it a release
// reports the click, with the name of the event item that comes back.
class CUIDrawItem : public UIItemGroup {
public:
    CUIDrawItem(const UIDrawItemDesc& desc, CSkinWnd& owner) : CUIDrawItem(desc, desc.children, owner) {}

    // The same setters for a child of one of its event items.
    bool SetEventItemSubItemValue(const CRefString& event, const CRefString& name, const CRefString& value);
    bool SetEventItemSubItemVisible(const CRefString& event, const CRefString& name, bool visible);
    bool SetEventItemSubItemPlayAnimate(const CRefString& event, const CRefString& name, bool play);

    bool OnMouseMove(POINT point) override { return OfferMouseMove(point) != nullptr; }
    bool OnLButtonDown(POINT point) override;
    const CUIItem* OnLButtonUp(POINT point) override;
    void OnMouseLeave() override;
    bool OnSetCursor(POINT point) const override;

protected:
    CUIDrawItem(const UIItemDesc& desc, const UIItemDescList& children, CSkinWnd& owner)
        : UIItemGroup(desc, children, owner) {}

    // Gives the last child that claims the point, which is the topmost.
    const CUIItem* OfferMouseMove(POINT point);

private:
    void Paint(HDC dc) override;

    template <class Change>
    bool ChangeEventItem(const CRefString& name, Change change);
};

}  // namespace quilvo
