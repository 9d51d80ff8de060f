#include "controls/skin_header_ctrl.h"

#include <iterator>

#include "engine/paint_dc.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kTextIndent = 20;  // where a heading that is neither centred nor right-aligned starts
constexpr int kTextLength = 100;

}  // namespace

void CSkinHeaderCtrl::SetSkinItem(const HeaderSkinItem& item) {
    item_ = item;
    CSkinWnd::SetSkinItem(item);
}

void CSkinHeaderCtrl::ApplySkin() {
    RequestLayout();
    SetFontByName(item_.font);
}

// The header's images and colours are the skin's own, whatever the shift.
void CSkinHeaderCtrl::ResolveSkinImages(const HsbShift& /*shift*/) {
    images_ = GetSkinResource().GetImages(item_.itemImages);
    separator_ = GetSkinResource().GetImage(item_.separatorImage);
}

const UIItemDescList* CSkinHeaderCtrl::CurrentItemDescs() const {
    const HeaderSkinItem* record = GetSkinResource().GetHeaderItem(itemName_);
    return record ? &record->items : nullptr;
}

LPARAM CSkinHeaderCtrl::ClickParam(const Key& column) const {
    return MAKELONG(GetDlgCtrlID(window_), column);
}

LRESULT CSkinHeaderCtrl::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_SETCURSOR: return OnSetCursor(message, model_.OnSetCursor());
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    case WM_LBUTTONDOWN: return OnLButtonDown(message);
    case WM_LBUTTONUP: return OnLButtonUp(message);
    case HDM_LAYOUT: return OnLayout(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// Without columns the control's own erasing is all there is.
LRESULT CSkinHeaderCtrl::OnPaint() {
    const Rect client = GetClientRect();
    const PaintDC screen{window_};
    if (IsAttached() && ColumnCount() > 0) DrawColumns(screen, client);
    return 1;
}

// The list view puts its rows below the height that the header asks for here.
LRESULT CSkinHeaderCtrl::OnLayout(const Message& message) {
    const LRESULT result = CallOldProc(message);
    const auto* layout = message.Data<HDLAYOUT>();
    if (item_.itemHeight > 0 && layout && layout->prc && layout->pwpos) {
        layout->pwpos->cy = item_.itemHeight;
        layout->prc->top = layout->pwpos->y + item_.itemHeight;
    }
    return result;
}

// The control takes the capture now and then, which may end the request for WM_MOUSELEAVE.
LRESULT CSkinHeaderCtrl::OnMouseMove(const Message& message) {
    hover_ = true;
    AskForMouseLeave(window_);
    const int column = HitTestColumn(message.Point());
    if (column != hotColumn_) {
        InvalidateColumn(std::exchange(hotColumn_, column));
        InvalidateColumn(column);
    }
    const LRESULT result = CallOldProc(message);
    if (IsAttached()) model_.OnMouseMove(HotColumn(), message.Point());
    return result;
}

LRESULT CSkinHeaderCtrl::OnMouseLeave(const Message& message) {
    hover_ = false;
    pressed_ = false;
    model_.OnMouseLeave();
    if (std::exchange(hotColumn_, -1) != -1) Redraw();
    return CallOldProc(message);
}

// A press on an event item is the skin's, and the control never sees it.
LRESULT CSkinHeaderCtrl::OnLButtonDown(const Message& message) {
    if (model_.OnLButtonDown(HotColumn(), message.Point())) return 0;
    SetPressed();
    return CallOldProc(message);
}

LRESULT CSkinHeaderCtrl::OnLButtonUp(const Message& message) {
    if (model_.OnLButtonUp(HotColumn(), message.Point())) return 0;
    ClearPressed();
    return CallOldProc(message);
}

std::optional<CSkinHeaderCtrl::Key> CSkinHeaderCtrl::HotColumn() const {
    return hotColumn_ >= 0 ? std::optional{hotColumn_} : std::nullopt;
}

int CSkinHeaderCtrl::HitTestColumn(POINT point) const {
    const int count = ColumnCount();
    for (int column = 0; column < count; ++column) {
        if (ColumnRect(column).Contains(point)) return column;
    }
    return -1;
}

Rect CSkinHeaderCtrl::ColumnRect(int column) const {
    Rect rect;
    return Send(HDM_GETITEMRECT, column, ToParam(&rect)) ? rect : Rect{};
}

void CSkinHeaderCtrl::InvalidateColumn(int column) const {
    if (column < 0 || !IsVisible()) return;
    const Rect rect = ColumnRect(column);
    InvalidateRect(window_, &rect, FALSE);
}

// Columns are painted in the order in which they stand, so that the first one beyond the right edge ends the walk.
void CSkinHeaderCtrl::DrawColumns(HDC dc, const Rect& client) {
    const CMemoryDC buffer{dc, client};
    DrawParentBackground(buffer, client);

    const int count = ColumnCount();
    int lastRight = client.left;
    for (int order = 0; order < count; ++order) {
        const int column = static_cast<int>(Send(HDM_ORDERTOINDEX, order));
        const Rect rect = ColumnRect(column);
        if (rect.left >= client.right) break;
        lastRight = rect.right;
        if (rect.Width() > 0) DrawColumn(buffer, column, rect);
    }

    if (lastRight < client.right && images_.normal) {
        const Rect rest{lastRight, client.top, client.right, client.bottom};
        images_.normal->DrawNineGrid(buffer, rest, item_.borderOffset);
        DrawSeparator(buffer, lastRight, rest);
    }
}

void CSkinHeaderCtrl::DrawColumn(HDC dc, int column, const Rect& rect) {
    ControlState state = ControlState::Normal;
    if (column == hotColumn_) state = pressed_ ? ControlState::Down : ControlState::Over;
    SetTextColor(dc, item_.itemTextColors[state]);
    if (const CSkinImage* image = images_.OrNormal(state)) image->DrawNineGrid(dc, rect, item_.borderOffset);
    model_.DrawItem(dc, column, rect, [&](int /*image*/) { DrawColumnText(dc, rect, column); });
    DrawSeparator(dc, rect.left, rect);
}

// A heading is read as UTF-16, which loses nothing whether the application speaks ANSI or Unicode.
void CSkinHeaderCtrl::DrawColumnText(HDC dc, const Rect& rect, int column) const {
    wchar_t text[kTextLength]{};
    HDITEMW heading{};
    heading.mask = HDI_TEXT | HDI_FORMAT;
    heading.pszText = text;
    heading.cchTextMax = std::size(text);
    if (!Send(HDM_GETITEMW, column, ToParam(&heading))) return;
    const std::wstring_view shown{text, wcsnlen(text, std::size(text))};

    const Selected withFont{dc, font_ ? font_ : reinterpret_cast<HFONT>(Send(WM_GETFONT))};
    SIZE extent{};
    GetTextExtentPoint32W(dc, shown.data(), static_cast<int>(shown.size()), &extent);
    Rect box = rect;
    switch (heading.fmt & HDF_JUSTIFYMASK) {
    case HDF_CENTER: box.left = std::max<LONG>(rect.left + (rect.Width() - extent.cx) / 2, rect.left); break;
    case HDF_RIGHT: box.left = std::max<LONG>(rect.right - extent.cx, rect.left); break;
    default: box.left += kTextIndent; break;
    }
    SetBkMode(dc, TRANSPARENT);
    DrawTextIn(dc, shown, box, DT_END_ELLIPSIS | DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
}

// The separator straddles the edge, and is as high as its picture.
void CSkinHeaderCtrl::DrawSeparator(HDC dc, int edge, const Rect& column) const {
    if (!separator_) return;
    const int width = separator_->GetWidth();
    separator_->Draw(dc, {edge + width / 2 - width, column.top + (column.Height() - separator_->GetHeight()) / 2});
}

}  // namespace quilvo
