// CSkinListCtrl is the skin of a list view in report view. Without "drawItem" it gives the control a border and scroll
// bars. With it, under a skinned frame, the control becomes owner-drawn: the skin paints each row when the frame is
// asked to, and each cell can carry owner-draw items, an icon and a progress bar of its own, kept under its row and
// column.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <optional>

#include "controls/list_item_model.h"
#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinImage;

class CSkinListCtrl final : public CSkinWnd, ListItemHost<CellKey> {
public:
    using Key = CellKey;

    using CSkinWnd::CSkinWnd;

    // An application that draws its own rows keeps them.
    static bool Accepts(HWND window) { return !(StyleOf(window) & LVS_OWNERDRAWFIXED); }

    void SetSkinItem(const ListViewSkinItem& item);
    // The id that the record was found by, under which its draw items are looked up again.
    void SetItemName(const CRefString& name) { itemName_ = name; }
    // The id of the header record that the list view's record names for its header.
    const CRefString& HeaderLabel() const { return item_.headerLabel; }

    ListItemModel<Key>& ItemModel() { return model_; }
    // Both need "drawItem", and an icon needs an image list; false, with nothing changed, without.
    bool SetImageList(HIMAGELIST list);
    bool SetImageListIndex(const Key& cell, int index, bool redraw);

    // The frame hands these over from the list view's parent.
    bool OnDrawItem(const DRAWITEMSTRUCT& draw) override;
    bool OnMeasureItem(MEASUREITEMSTRUCT& measure) override;

    // The control's own answers. GetSubItemRect leaves the rectangle alone when there is no such cell.
    bool GetSubItemRect(int item, int column, int code, Rect& rect) const;
    int GetColumnCount() const;
    int HitTest(POINT point) const;

private:
    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnReady() override;
    void OnReattached() override;
    void OnDetach() override;

    const UIItemDescList* CurrentItemDescs() const override;
    Rect RedrawRect(const Key& cell) const override { return LabelRect(cell.item, cell.column); }
    LPARAM ClickParam(const Key& cell) const override { return MAKELONG(cell.item, cell.column); }
    HWND ClickTarget() const override { return GetParent(); }

    LRESULT OnMessage(const Message& message) override;
    LRESULT OnDrawnMessage(const Message& message);
    LRESULT OnCreate(const Message& message);
    LRESULT OnPaint(const Message& message);
    LRESULT OnInsertItem(const Message& message);
    LRESULT OnDeleteItem(const Message& message);
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnScroll(const Message& message);
    LRESULT OnMouseLeave(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT OnLButtonUp(const Message& message);

    bool DrawsRows() const { return drawsRows_; }
    // Takes back the styles that the skin added, and the control draws its rows again.
    void RestoreStyle() const;
    // What the control is told; at least 1, since it divides by it.
    int RowHeight() const { return std::max(item_.itemHeight, 1); }
    void MeasureRows() const;
    Rect LabelRect(int item, int column) const;
    int ColumnAt(int item, POINT point) const;
    // Makes the row under the point hot, and gives the point to the draw item of the cell under it.
    void FollowMouse(POINT point);
    // The cell under the point, with its draw item placed where the cell is now.
    std::optional<Key> CellAt(POINT point);
    void InvalidateRow(int item) const;

    void DrawRowBackground(HDC dc, int item, bool selected, const Rect& row, const Rect& client) const;
    void DrawRowIcon(HDC dc, int item, HIMAGELIST icons, const Rect& label) const;
    void DrawCell(HDC dc, bool selected, int item, int column);
    void DrawCellContent(HDC dc, bool selected, int item, const Rect& cell, int column, int image) const;
    COLORREF TextColor(int item, bool selected) const;
    HIMAGELIST OwnImageList() const;

    ListViewSkinItem item_;
    CRefString itemName_;
    COLORREF borderColor_ = 0;
    const CSkinImage* hotRowImage_ = nullptr;
    const CSkinImage* selectedRowImage_ = nullptr;
    int hotItem_ = -1;
    bool drawsRows_ = false;  // "drawItem", under a parent that hands the rows over
    bool destroying_ = false;
    ListItemModel<Key> model_{*this, *this};
};

}  // namespace quilvo
