#include "controls/skin_list_ctrl.h"

#include <iterator>

#include "engine/api_hooks.h"
#include "engine/skin_engine.h"
#include "engine/skin_frame_base.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

// No attribute colours a hot or a selected row, which is white where its image is missing.
constexpr COLORREF kStateRowColor = kDefaultBackground;
constexpr int kIconGap = 2;     // between a row's own icon and its first label
constexpr int kTextMargin = 5;  // on either side of a cell's text
constexpr int kTextAfterIcon = 3;
constexpr int kTextLength = 256;
constexpr LONG kOwnerDrawn = LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS;

SIZE IconSize(HIMAGELIST icons) {
    int width = 0;
    int height = 0;
    ImageList_GetIconSize(icons, &width, &height);
    return {width, height};
}

}  // namespace

// An owner-drawn list view asks its parent to draw every row, and only a skinned frame hands them on to the skin.
// Under any other parent the control keeps drawing its own rows, which would otherwise stay blank.
void CSkinListCtrl::SetSkinItem(const ListViewSkinItem& item) {
    item_ = item;
    drawsRows_ = item_.drawItem && SkinOf<CSkinFrameBase>(GetParent());
    CSkinWnd::SetSkinItem(item);
    if (drawsRows_) {
        RealSetWindowLongA(window_, GWL_STYLE, Style() | kOwnerDrawn);
    } else {
        RestoreStyle();
    }
}

// A dying window needs none of its styles back.
void CSkinListCtrl::OnDetach() {
    model_.Clear();
    if (!destroying_) RestoreStyle();
}

void CSkinListCtrl::RestoreStyle() const {
    const DWORD added = kOwnerDrawn & ~styleAtAttachment_;
    if (Style() & added) RealSetWindowLongA(window_, GWL_STYLE, Style() & ~added);
}

bool CSkinListCtrl::SetImageList(HIMAGELIST list) {
    if (!DrawsRows()) return false;
    model_.SetImageList(list);
    return true;
}

bool CSkinListCtrl::SetImageListIndex(const Key& cell, int index, bool redraw) {
    return DrawsRows() && model_.ImageList() && model_.SetImageListIndex(cell, index, redraw);
}

const UIItemDescList* CSkinListCtrl::CurrentItemDescs() const {
    const ListViewSkinItem* record = GetSkinResource().GetListViewItem(itemName_);
    return record ? &record->items : nullptr;
}

void CSkinListCtrl::ApplySkin() {
    RequestLayout();
    SetFontByName(item_.font);
}

void CSkinListCtrl::ResolveSkinImages(const HsbShift& shift) {
    const CSkinResource& skin = GetSkinResource();
    scrollBarImage_ = skin.GetImage(item_.scrollBarImage);
    hotRowImage_ = skin.GetImage(item_.itemImages.over);
    selectedRowImage_ = skin.GetImage(item_.itemImages.checked);
    borderColor_ = ShiftColor(item_.borderColor, shift);
    AttachNcScrollBars(false);
}

void CSkinListCtrl::OnReattached() {
    AttachNcScrollBars(true);
    if (DrawsRows()) MeasureRows();
}

void CSkinListCtrl::OnReady() {
    if (DrawsRows()) MeasureRows();
    AttachNcScrollBars(true);
    if (IsVisible()) RedrawFrame();
}

LRESULT CSkinListCtrl::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_CREATE: return OnCreate(message);
    case WM_PAINT: return OnPaint(message);
    case WM_NCPAINT: return PaintSunkenBorder(message, borderColor_);
    case WM_SETCURSOR: return OnSetCursor(message, model_.OnSetCursor());
    case WM_NCDESTROY: destroying_ = true; return CSkinWnd::OnMessage(message);
    case LVM_INSERTITEMA:
    case LVM_INSERTITEMW: return OnInsertItem(message);
    case LVM_DELETEITEM:
    case LVM_DELETEALLITEMS: return OnDeleteItem(message);
    default: return DrawsRows() ? OnDrawnMessage(message) : CSkinWnd::OnMessage(message);
    }
}

// The mouse reaches the cells' draw items only while the skin draws the rows.
LRESULT CSkinListCtrl::OnDrawnMessage(const Message& message) {
    switch (message.id) {
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    case WM_LBUTTONDOWN: return OnLButtonDown(message);
    case WM_LBUTTONUP: return OnLButtonUp(message);
    case WM_VSCROLL:
    case WM_MOUSEWHEEL: return OnScroll(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// The control takes its style from the creation record, which would lose an owner-drawn style set by the hook.
LRESULT CSkinListCtrl::OnCreate(const Message& message) {
    auto* created = message.Data<CREATESTRUCTW>();
    if (created && DrawsRows()) created->style |= kOwnerDrawn;
    return CallOldProc(message);
}

// A parent that has lost its frame skin since no longer hands the rows over, and they would stay blank.
LRESULT CSkinListCtrl::OnPaint(const Message& message) {
    if (DrawsRows() && !SkinOf<CSkinFrameBase>(GetParent())) {
        drawsRows_ = false;
        model_.OnMouseLeave();
        hotItem_ = -1;
        RestoreStyle();
    }
    return CallOldProc(message);
}

// A row added to an empty list view may be measured afresh, and only a resize makes the control ask again.
LRESULT CSkinListCtrl::OnInsertItem(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (!IsAttached() || !DrawsRows() || result < 0) return result;
    Rect bounds;
    if (!GetSubItemRect(static_cast<int>(result), 0, LVIR_BOUNDS, bounds) || bounds.Height() != RowHeight()) {
        MeasureRows();
    }
    return result;
}

// Records stay with their index, but the mouse lets go of rows that move.
LRESULT CSkinListCtrl::OnDeleteItem(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (!result || !IsAttached()) return result;
    model_.OnMouseLeave();
    InvalidateRow(std::exchange(hotItem_, -1));
    return result;
}

// An owner-drawn list view measures its rows when it is resized.
void CSkinListCtrl::MeasureRows() const {
    CSkinEngine::NudgeWindow(window_);
}

bool CSkinListCtrl::OnMeasureItem(MEASUREITEMSTRUCT& measure) {
    if (!DrawsRows()) return false;
    measure.itemHeight = RowHeight();
    return true;
}

bool CSkinListCtrl::OnDrawItem(const DRAWITEMSTRUCT& draw) {
    const int item = static_cast<int>(draw.itemID);
    if (!DrawsRows() || !IsAttached() || item < 0) return false;
    const int columns = GetColumnCount();
    const bool selected = draw.itemState & ODS_SELECTED;
    const HIMAGELIST icons = OwnImageList();

    // The row runs along the labels of its cells, and its own icon stands before the first.
    const Rect first = LabelRect(item, 0);
    Rect row = first;
    for (int column = 1; column < columns; ++column) {
        const Rect label = LabelRect(item, column);
        if (label.IsEmpty()) continue;
        row.left = std::min(row.left, label.left);
        row.right = std::max(row.right, label.right);
    }
    if (icons) row.left -= IconSize(icons).cx + kIconGap;

    DrawRowBackground(draw.hDC, item, selected, row, GetClientRect());
    if (icons) DrawRowIcon(draw.hDC, item, icons, first);
    // A cell's draw item may call the application, which may take the skin away.
    for (int column = 0; column < columns && IsAttached(); ++column) DrawCell(draw.hDC, selected, item, column);

    // The control draws its focus rectangle and grid lines afterwards, over what is the skin's.
    const Rect& drawn = draw.rcItem;
    ExcludeClipRect(draw.hDC, drawn.left, drawn.top, drawn.right, drawn.bottom);
    return true;
}

// Every row has its colour up to the client area's right edge, so that what lies beyond the last column does not
// depend on which part of the row the control invalidated last. A hot or selected row has its look on the columns.
void CSkinListCtrl::DrawRowBackground(HDC dc, int item, bool selected, const Rect& row, const Rect& client) const {
    const COLORREF color = item % 2 ? item_.itemBackgroundColor1 : item_.itemBackgroundColor2;
    FillSolidRect(dc, {row.right, row.top, client.right, row.bottom}, color);
    if (!selected && item != hotItem_) {
        FillSolidRect(dc, row, color);
        return;
    }
    const CSkinImage* image = selected ? selectedRowImage_ : hotRowImage_;
    if (!image || !image->DrawNineGrid(dc, row, item_.drawImageOffset)) FillSolidRect(dc, row, kStateRowColor);
}

void CSkinListCtrl::DrawRowIcon(HDC dc, int item, HIMAGELIST icons, const Rect& label) const {
    LVITEMW row{};
    row.mask = LVIF_IMAGE;
    row.iItem = item;
    if (!Send(LVM_GETITEMW, 0, ToParam(&row))) return;
    const SIZE size = IconSize(icons);
    if (size.cx - kIconGap >= label.Width()) return;
    ImageList_Draw(icons, row.iImage, dc, label.left - size.cx, label.top + (label.Height() - size.cy) / 2,
                   ILD_TRANSPARENT);
}

void CSkinListCtrl::DrawCell(HDC dc, bool selected, int item, int column) {
    const Rect cell = LabelRect(item, column);
    if (cell.IsEmpty()) return;
    model_.DrawItem(dc, {item, column}, cell,
                    [&](int image) { DrawCellContent(dc, selected, item, cell, column, image); });
}

// A cell's text is read as UTF-16, which loses nothing whether the application speaks ANSI or Unicode. Right-aligned
// columns are drawn from the left.
void CSkinListCtrl::DrawCellContent(HDC dc, bool selected, int item, const Rect& cell, int column, int image) const {
    const HIMAGELIST icons = model_.ImageList();
    const int iconWidth =
        icons && IconSize(icons).cx < cell.Width() ? model_.DrawIcon(dc, image, cell, cell.left + 1) : 0;

    wchar_t text[kTextLength]{};
    LVITEMW cellText{};
    cellText.iSubItem = column;
    cellText.pszText = text;
    cellText.cchTextMax = std::size(text);
    const int length = static_cast<int>(Send(LVM_GETITEMTEXTW, item, ToParam(&cellText)));
    const std::wstring_view shown{text, static_cast<size_t>(std::clamp(length, 0, kTextLength - 1))};
    LVCOLUMNW format{};
    format.mask = LVCF_FMT;
    Send(LVM_GETCOLUMNW, column, ToParam(&format));

    const Selected withFont{dc, font_ ? font_ : reinterpret_cast<HFONT>(Send(WM_GETFONT))};
    SetTextColor(dc, TextColor(item, selected));
    SetBkMode(dc, TRANSPARENT);
    Rect box = cell.Deflated({.left = kTextMargin, .right = kTextMargin});
    const int besideIcon = iconWidth + kTextAfterIcon;
    UINT flags = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
    if ((format.fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, shown.data(), static_cast<int>(shown.size()), &extent);
        if (iconWidth && (box.Width() - extent.cx) / 2 < besideIcon) box.left += besideIcon;
        flags |= DT_CENTER;
    } else if (iconWidth) {
        box.left += besideIcon;
    }
    DrawTextIn(dc, shown, box, flags);
}

COLORREF CSkinListCtrl::TextColor(int item, bool selected) const {
    if (selected) return item_.itemTextColors.checked;
    return item == hotItem_ ? item_.itemTextColors.over : item_.itemTextColors.normal;
}

HIMAGELIST CSkinListCtrl::OwnImageList() const {
    for (const int kind : {LVSIL_SMALL, LVSIL_NORMAL, LVSIL_STATE}) {
        if (const auto icons = reinterpret_cast<HIMAGELIST>(Send(LVM_GETIMAGELIST, kind))) return icons;
    }
    return nullptr;
}

// The control takes the capture now and then, which may end the request for WM_MOUSELEAVE.
LRESULT CSkinListCtrl::OnMouseMove(const Message& message) {
    hover_ = true;
    AskForMouseLeave(window_);
    const LRESULT result = CallOldProc(message);
    if (IsAttached()) FollowMouse(message.Point());
    return result;
}

// The rows move under a mouse that stays where it is.
LRESULT CSkinListCtrl::OnScroll(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (IsAttached() && hover_) FollowMouse(CursorPosIn(window_));
    return result;
}

void CSkinListCtrl::FollowMouse(POINT point) {
    const int hot = HitTest(point);
    if (hot != hotItem_) {
        InvalidateRow(std::exchange(hotItem_, hot));
        InvalidateRow(hot);
    }
    model_.OnMouseMove(CellAt(point), point);
}

LRESULT CSkinListCtrl::OnMouseLeave(const Message& message) {
    model_.OnMouseLeave();
    InvalidateRow(std::exchange(hotItem_, -1));
    hover_ = false;
    return CallOldProc(message);
}

// A press on an event item is the skin's, and the control never sees it: the row is not selected.
LRESULT CSkinListCtrl::OnLButtonDown(const Message& message) {
    const POINT point = message.Point();
    return model_.OnLButtonDown(CellAt(point), point) ? 0 : CallOldProc(message);
}

LRESULT CSkinListCtrl::OnLButtonUp(const Message& message) {
    const POINT point = message.Point();
    return model_.OnLButtonUp(CellAt(point), point) ? 0 : CallOldProc(message);
}

bool CSkinListCtrl::GetSubItemRect(int item, int column, int code, Rect& rect) const {
    Rect cell{code, column, 0, 0};
    if (!Send(LVM_GETSUBITEMRECT, item, ToParam(&cell))) return false;
    rect = cell;
    return true;
}

Rect CSkinListCtrl::LabelRect(int item, int column) const {
    Rect label;
    GetSubItemRect(item, column, LVIR_LABEL, label);
    return label;
}

int CSkinListCtrl::GetColumnCount() const {
    const auto header = reinterpret_cast<HWND>(Send(LVM_GETHEADER));
    return header ? static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

int CSkinListCtrl::HitTest(POINT point) const {
    LVHITTESTINFO hit{};
    hit.pt = point;
    return static_cast<int>(Send(LVM_HITTEST, 0, ToParam(&hit)));
}

int CSkinListCtrl::ColumnAt(int item, POINT point) const {
    const int columns = GetColumnCount();
    for (int column = 0; column < columns; ++column) {
        if (LabelRect(item, column).Contains(point)) return column;
    }
    return -1;
}

// A column may have been resized or the list scrolled since the cell was last painted.
std::optional<CSkinListCtrl::Key> CSkinListCtrl::CellAt(POINT point) {
    const int item = HitTest(point);
    const int column = item >= 0 ? ColumnAt(item, point) : -1;
    if (column < 0) return std::nullopt;
    const Key cell{item, column};
    if (const ListItemRecord* record = model_.Find(cell); record && record->drawItem) {
        record->drawItem->Relayout(LabelRect(item, column));
    }
    return cell;
}

// Across the client area, as far as a normal row is filled.
void CSkinListCtrl::InvalidateRow(int item) const {
    Rect row;
    if (item < 0 || !IsVisible() || !GetSubItemRect(item, 0, LVIR_BOUNDS, row)) return;
    const Rect client = GetClientRect();
    row.left = client.left;
    row.right = client.right;
    InvalidateRect(window_, &row, FALSE);
}

}  // namespace quilvo
