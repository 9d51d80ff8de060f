// CSkinTreeCtrl is the skin of a tree view. Without "drawItem" it gives the control a border and scroll bars. With
// it the skin paints every row itself across the whole width, a click on a row that has children opens or closes it,
// and each item can carry owner-draw items, an icon and a progress bar of its own, kept under its HTREEITEM.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>
#include <string>

#include "controls/list_item_model.h"
#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinImage;

class CSkinTreeCtrl final : public CSkinWnd, ListItemHost<HTREEITEM> {
public:
    using CSkinWnd::CSkinWnd;

    void SetSkinItem(const TreeSkinItem& item);
    // The id that the tree's record was found by, under which its draw items are looked up again.
    void SetItemName(const CRefString& name) { itemName_ = name; }

    // Only a tree whose skin paints the rows takes decorations.
    bool DrawsItems() const { return item_.drawItem; }
    ListItemModel<HTREEITEM>& ItemModel() { return model_; }
    // The parent frame's background in place of the tree's own.
    void SetBackTransparent(bool transparent) { backTransparent_ = transparent; }

    void OnNotify(const NMHDR& notification, LRESULT answer) override;

private:
    // Which item stands at the top, and how far the rows are scrolled across.
    struct ScrollPlace {
        HTREEITEM top = nullptr;
        int left = 0;

        bool operator==(const ScrollPlace&) const = default;
    };

    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnReady() override;
    void OnReattached() override { OnReady(); }
    void OnDetach() override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnDrawnMessage(const Message& message);
    LRESULT OnDeleteItem(const Message& message);
    LRESULT OnExpand(const Message& message);
    LRESULT OnPaint();
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnMouseLeave(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT OnLButtonUp(const Message& message);
    LRESULT CallOldProcAndRedraw(const Message& message) const;
    void UpdateHotItem(POINT point);

    // The control's own answers.
    HTREEITEM HitTest(POINT point) const;
    // What the mask asks for, with every state bit; all zero when there is no such item.
    TVITEMEXW ReadItem(HTREEITEM item, UINT mask) const;
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    bool GetItemChildren(HTREEITEM item) const;
    bool GetItemRect(HTREEITEM item, bool textOnly, Rect& rect) const;
    std::wstring GetItemText(HTREEITEM item) const;
    ScrollPlace ReadScrollPlace() const;
    HTREEITEM NextItem(HTREEITEM item, UINT relation) const;
    bool IsInBranch(HTREEITEM item, HTREEITEM top) const;
    std::optional<HTREEITEM> HotItem() const;
    void Toggle(HTREEITEM item) const;
    // The control frees the handles of deleted items and may hand them out again.
    void ForgetItems(HTREEITEM top, bool withTop);

    const UIItemDescList* CurrentItemDescs() const override;
    Rect RedrawRect(const HTREEITEM& /*item*/) const override { return GetClientRect(); }
    LPARAM ClickParam(const HTREEITEM& item) const override { return ToParam(item); }
    HWND ClickTarget() const override { return GetParent(); }

    void PaintItems(HDC target);
    void DrawBackground(const CDCBase& dc, const Rect& client) const;
    void DrawRow(const CDCBase& dc, const TVITEMEXW& info, Rect text, const Rect& client);
    void DrawItemBackground(HDC dc, const Rect& row, HTREEITEM item, bool selected) const;
    void DrawExpandImage(HDC dc, Rect& text, UINT state) const;
    void DrawItemIcon(HDC dc, Rect& text, HTREEITEM item, bool selected) const;
    void DrawItemText(const CDCBase& dc, Rect text, const Rect& client, HTREEITEM item, bool selected) const;

    TreeSkinItem item_;
    CRefString itemName_;
    COLORREF borderColor_ = 0;
    const CSkinImage* backgroundImage_ = nullptr;
    PerItemState<CSkinImage*> rowImages_;
    const CSkinImage* expandImage_ = nullptr;
    const CSkinImage* collapseImage_ = nullptr;
    bool backTransparent_ = false;
    bool dragged_ = false;  // the press under way has begun a drag
    HTREEITEM hot_ = nullptr;
    ScrollPlace paintedAt_;
    ListItemModel<HTREEITEM> model_{*this, *this};
};

}  // namespace quilvo
