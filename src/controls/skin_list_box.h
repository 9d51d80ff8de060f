// CSkinListBox is the skin of a list box. Without "drawItem" it gives the control a border, scroll bars and a font;
// with it the skin paints every row itself, and decorates single rows as the application asks.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "controls/list_item_model.h"
#include "engine/paint_redirect.h"
#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinImage;

class CSkinListBox final : public CSkinWnd, ListItemHost<int> {
public:
    using Key = int;  // a row's index

    explicit CSkinListBox(HWND window) : CSkinWnd(window), items_(*this, *this) {}

    void SetSkinItem(const ListBoxSkinItem& item);
    // The id that the record was found by, under which its draw items are looked up again.
    void SetItemName(const CRefString& name) { itemName_ = name; }

    ListItemModel<Key>& ItemModel() { return items_; }
    // False, with nothing changed, where the control does not take them: the flag needs "drawItem", an icon needs an
    // image list.
    bool SetBackTransparent(bool on);
    bool SetImageList(HIMAGELIST list);
    bool SetImageListIndex(Key row, int index, bool redraw);

    // The frame hands these over from the list box's parent.
    bool OnDrawItem(const DRAWITEMSTRUCT& item) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& item) override;
    std::optional<LRESULT> OnVKeyToItem(UINT key, int caret) override;

private:
    // What a row looks like in a paint.
    struct RowState {
        bool selected = false;
        bool hot = false;
    };

    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnReady() override;
    void OnReattached() override;
    void OnDetach() override;

    const UIItemDescList* CurrentItemDescs() const override;
    Rect RedrawRect(const Key& row) const override;
    LPARAM ClickParam(const Key& row) const override;
    HWND ClickTarget() const override { return GetParent(); }

    LRESULT OnMessage(const Message& message) override;
    LRESULT OnDrawnMessage(const Message& message);
    // For messages on which the control may paint rows of its own.
    LRESULT CallOldProcMuted(const Message& message);
    LRESULT OnCreate(const Message& message);
    LRESULT OnPaint(const Message& message);
    LRESULT OnAddString(const Message& message);
    LRESULT OnDeleteString(const Message& message);
    LRESULT OnResetContent(const Message& message);
    LRESULT OnSetItemHeight(const Message& message);
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnMouseLeave(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT OnLButtonUp(const Message& message);

    bool DrawsRows() const { return item_.drawItem; }
    // Whether the control was created owner-drawn. It reads the style only then.
    bool IsOwnerDrawn() const;
    // The skin's height for every row; none when the record's would make rows vanish.
    std::optional<int> SkinRowHeight() const;
    void UpdateStyle() const;
    void ApplyRowHeights();
    // True when the row's height has changed.
    bool SetRowHeight(Key row, int height);
    void KeepRowHeight(Key row, int height);
    // The row under a point in client coordinates, the nearest one when the point lies below the last.
    std::optional<Key> RowAt(POINT point) const;
    void ForgetHotRow();

    void PaintRows(HDC target, const Rect& update);
    void PaintBackground(const CDCBase& dc, const Rect& client) const;
    void PaintRowBackground(HDC dc, Key row, const Rect& rect, RowState state) const;
    void DrawRowText(HDC dc, Key row, const Rect& rect, RowState state) const;
    std::wstring RowText(Key row) const;

    ListBoxSkinItem item_;
    CRefString itemName_;
    ListItemModel<Key> items_;
    PaintRedirect redirect_;
    const CSkinImage* backgroundImage_ = nullptr;
    PerItemState<const CSkinImage*> rowImages_;  // over and checked
    COLORREF borderColor_ = 0;
    COLORREF rowColor1_ = kDefaultBackground;
    COLORREF rowColor2_ = kDefaultBackground;
    bool backTransparent_ = false;
    bool painting_ = false;
    bool createdOwnerDrawn_ = false;
    int hotRow_ = -1;
};

}  // namespace quilvo
