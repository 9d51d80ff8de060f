// CSkinHeaderCtrl is the skin of a list view's header. It paints every column itself, and a column can carry
// owner-draw items and a progress bar of its own.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include "controls/list_item_model.h"
#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinImage;

class CSkinHeaderCtrl final : public CSkinWnd, ListItemHost<int> {
public:
    using Key = int;  // a column's index

    using CSkinWnd::CSkinWnd;

    void SetSkinItem(const HeaderSkinItem& item);
    // The id of the record that the header took, under which its draw items are looked up again.
    void SetItemName(const CRefString& name) { itemName_ = name; }

    ListItemModel<Key>& ItemModel() { return model_; }

    // The column whose rectangle holds the point, or -1.
    int HitTestColumn(POINT point) const;

private:
    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnDetach() override { model_.Clear(); }

    const UIItemDescList* CurrentItemDescs() const override;
    Rect RedrawRect(const Key& column) const override { return ColumnRect(column); }
    LPARAM ClickParam(const Key& column) const override;
    HWND ClickTarget() const override { return ::GetParent(GetParent()); }

    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint();
    LRESULT OnLayout(const Message& message);
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnMouseLeave(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT OnLButtonUp(const Message& message);

    int ColumnCount() const { return static_cast<int>(Send(HDM_GETITEMCOUNT)); }
    std::optional<Key> HotColumn() const;
    Rect ColumnRect(int column) const;
    void InvalidateColumn(int column) const;

    void DrawColumns(HDC dc, const Rect& client);
    void DrawColumn(HDC dc, int column, const Rect& rect);
    void DrawColumnText(HDC dc, const Rect& rect, int column) const;
    void DrawSeparator(HDC dc, int edge, const Rect& column) const;

    HeaderSkinItem item_;
    CRefString itemName_;
    PerState<CSkinImage*> images_;
    CSkinImage* separator_ = nullptr;
    int hotColumn_ = -1;
    ListItemModel<Key> model_{*this, *this};
};

}  // namespace quilvo
