#include "controls/skin_list_box.h"

#include <string>

#include "engine/skin_engine.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

// From a row's left edge to its icon, from the icon to the text, and from there to the first letter.
constexpr int kIconIndent = 2;
constexpr int kIconGap = 4;
constexpr int kTextIndent = 3;

}  // namespace

void CSkinListBox::SetSkinItem(const ListBoxSkinItem& item) {
    item_ = item;
    backTransparent_ = item.backgroundTransparent;
    CSkinWnd::SetSkinItem(item);
    UpdateStyle();
    // The control's own painting goes to a bitmap that nobody sees.
    if (DrawsRows()) {
        redirect_.Install(window_, PaintRedirect::Mode::Capture);
    } else {
        redirect_.Remove();
    }
}

// A list box reads its style when it is created. One that the hook skins, before its WM_CREATE, becomes owner-drawn
// with rows of their own heights; one skinned later goes on painting rows of one height, which the skin paints over.
// Sorting would move rows away from their records, so a list whose rows the skin draws is not sorted. Any other keeps
// the style that the application gave it, on which more than the order hangs: a sorted list cannot be LBS_NODATA.
void CSkinListBox::UpdateStyle() const {
    if (!DrawsRows()) return;
    const DWORD style = (Style() & ~LBS_SORT) | LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS;
    if (style != Style()) RealSetWindowLongA(window_, GWL_STYLE, static_cast<LONG>(style));
}

void CSkinListBox::ApplySkin() {
    RequestLayout();
    SetFontByName(item_.font);
}

void CSkinListBox::ResolveSkinImages(const HsbShift& shift) {
    const CSkinResource& skin = GetSkinResource();
    scrollBarImage_ = skin.GetImage(item_.scrollBarImage);
    backgroundImage_ = skin.GetImage(item_.backgroundImage);
    rowImages_.over = skin.GetImage(item_.itemImages.over);
    rowImages_.checked = skin.GetImage(item_.itemImages.checked);
    borderColor_ = ShiftColor(item_.borderColor, shift);
    rowColor1_ = ShiftColor(item_.itemBackgroundColor1, shift);
    rowColor2_ = ShiftColor(item_.itemBackgroundColor2, shift);
    AttachNcScrollBars(false);
}

void CSkinListBox::OnReady() {
    ApplyRowHeights();
    AttachNcScrollBars(true);
    if (IsVisible()) NotifyFrameChanged(window_);
}

void CSkinListBox::OnDetach() {
    items_.Clear();
    redirect_.Remove();
}

std::optional<int> CSkinListBox::SkinRowHeight() const {
    return item_.itemHeight > 0 ? std::optional{item_.itemHeight} : std::nullopt;
}

bool CSkinListBox::SetBackTransparent(bool on) {
    if (!DrawsRows()) return false;
    backTransparent_ = on;
    return true;
}

bool CSkinListBox::SetImageList(HIMAGELIST list) {
    items_.SetImageList(list);
    return true;
}

bool CSkinListBox::SetImageListIndex(Key row, int index, bool redraw) {
    return items_.ImageList() && items_.SetImageListIndex(row, index, redraw);
}

const UIItemDescList* CSkinListBox::CurrentItemDescs() const {
    const ListBoxSkinItem* record = GetSkinResource().GetListBoxItem(itemName_);
    return record ? &record->items : nullptr;
}

Rect CSkinListBox::RedrawRect(const Key& row) const {
    Rect rect;
    return Send(LB_GETITEMRECT, row, ToParam(&rect)) == LB_ERR ? Rect{} : rect;
}

LPARAM CSkinListBox::ClickParam(const Key& row) const {
    return MAKELPARAM(GetDlgCtrlID(window_), row);
}

LRESULT CSkinListBox::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_CREATE: return OnCreate(message);
    case WM_SETCURSOR: return OnSetCursor(message, DrawsRows() && items_.OnSetCursor());
    case WM_NCPAINT: return PaintSunkenBorder(message, borderColor_);
    default: return DrawsRows() ? OnDrawnMessage(message) : CSkinWnd::OnMessage(message);
    }
}

// The messages that matter only while the skin paints the rows.
LRESULT CSkinListBox::OnDrawnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint(message);
    case WM_ERASEBKGND: return 1;
    case WM_KEYDOWN:
    case WM_CHAR:
    case WM_VSCROLL:
    case WM_HSCROLL:
    case WM_MOUSEWHEEL:
    case WM_TIMER:
    case WM_LBUTTONDBLCLK:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
    case LB_SETCURSEL:
    case LB_SETSEL:
    case LB_SETCARETINDEX:
    case LB_SETTOPINDEX:
    case LB_SELITEMRANGE:
    case LB_SELITEMRANGEEX: return CallOldProcMuted(message);
    case LB_ADDSTRING:
    case LB_INSERTSTRING: return OnAddString(message);
    case LB_DELETESTRING: return OnDeleteString(message);
    case LB_RESETCONTENT: return OnResetContent(message);
    case LB_SETITEMHEIGHT: return OnSetItemHeight(message);
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    case WM_LBUTTONDOWN: return OnLButtonDown(message);
    case WM_LBUTTONUP: return OnLButtonUp(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// Only a list box that the hook skins as it is made sees its WM_CREATE, with the style that UpdateStyle gave it.
LRESULT CSkinListBox::OnCreate(const Message& message) {
    createdOwnerDrawn_ = Style() & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
    return CallOldProc(message);
}

// The control paints the rows of an owner-drawn list through its parent, which hands them here, whenever a row
// changes. Outside the skin's own paint that is the one sign that a row needs painting again.
bool CSkinListBox::OnDrawItem(const DRAWITEMSTRUCT& item) {
    if (!DrawsRows()) return false;
    if (!painting_ && item.itemID != static_cast<UINT>(-1)) InvalidateRect(window_, &item.rcItem, FALSE);
    return true;
}

bool CSkinListBox::OnMeasureItem(MEASUREITEMSTRUCT& item) {
    const ListItemRecord* record = items_.Find(static_cast<int>(item.itemID));
    const std::optional<int> height = record && record->itemHeight ? record->itemHeight : SkinRowHeight();
    if (!DrawsRows() || !height) return false;
    item.itemHeight = static_cast<UINT>(*height);
    return true;
}

// The caret row is selected before the control moves on from it, so that the row being left is painted as selected.
// The application still answers.
std::optional<LRESULT> CSkinListBox::OnVKeyToItem(UINT key, int caret) {
    if (!DrawsRows()) return std::nullopt;
    const bool isLast = caret + 1 >= Send(LB_GETCOUNT);
    if (key == VK_UP || (key == VK_DOWN && !isLast)) Send(LB_SETCURSEL, caret);
    Redraw();
    return std::nullopt;
}

LRESULT CSkinListBox::OnPaint(const Message& message) {
    Rect update;
    const bool hasUpdate = GetUpdateRect(window_, &update, FALSE);
    const auto paintingBefore = std::exchange(painting_, true);
    const LRESULT result = CallOldProc(message);
    painting_ = paintingBefore;
    if (hasUpdate && IsAttached()) PaintRows(ClientDC{window_}, update);
    return result;
}

// A row that the parent frame has measured has the skin's height already, and is spared the control's work of
// setting it again, which would make filling a long list twice as slow. Any other is given it.
LRESULT CSkinListBox::OnAddString(const Message& message) {
    const LRESULT row = CallOldProc(message);
    const std::optional<int> height = SkinRowHeight();
    if (row >= 0 && height && Send(LB_GETITEMHEIGHT, static_cast<WPARAM>(row)) != *height) {
        Send(LB_SETITEMHEIGHT, static_cast<WPARAM>(row), *height);
    }
    return row;
}

LRESULT CSkinListBox::OnDeleteString(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (result == LB_ERR) return result;
    ForgetHotRow();
    items_.Remove(static_cast<int>(message.wParam));
    return result;
}

LRESULT CSkinListBox::OnResetContent(const Message& message) {
    const LRESULT result = CallOldProc(message);
    ForgetHotRow();
    return result;
}

// The control measures its rows only when they are added, so it is nudged into measuring them again.
LRESULT CSkinListBox::OnSetItemHeight(const Message& message) {
    const int row = static_cast<int>(message.wParam);
    const bool changed = Send(LB_GETITEMHEIGHT, message.wParam) != LOWORD(message.lParam);
    KeepRowHeight(row, LOWORD(message.lParam));
    const LRESULT result = CallOldProc(message);
    if (changed && result != LB_ERR) CSkinEngine::NudgeWindow(window_);
    return result;
}

void CSkinListBox::OnReattached() {
    ApplyRowHeights();
    AttachNcScrollBars(true);
}

// The rows that the list has already are given the skin's height, and measured again once.
void CSkinListBox::ApplyRowHeights() {
    const std::optional<int> height = SkinRowHeight();
    if (!DrawsRows() || !height) return;
    bool changed = false;
    const LRESULT count = Send(LB_GETCOUNT);
    for (int row = 0; row < count; ++row) changed |= SetRowHeight(row, *height);
    if (changed) CSkinEngine::NudgeWindow(window_);
}

// Unlike OnSetItemHeight it leaves the measuring to its caller.
bool CSkinListBox::SetRowHeight(int row, int height) {
    if (Send(LB_GETITEMHEIGHT, row) == height) return false;
    KeepRowHeight(row, height);
    return CallOldProc({LB_SETITEMHEIGHT, static_cast<WPARAM>(row), height}) != LB_ERR;
}

void CSkinListBox::KeepRowHeight(int row, int height) {
    ListItemRecord* record = items_.Find(row);
    if (record) {
        record->itemHeight = height;
    } else if (height != SkinRowHeight()) {
        items_.FindOrAdd(row).itemHeight = height;
    }
}

std::optional<CSkinListBox::Key> CSkinListBox::RowAt(POINT point) const {
    const LRESULT hit = CallOldProc({LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y)});
    const int row = LOWORD(hit);
    return row < Send(LB_GETCOUNT) ? std::optional{row} : std::nullopt;
}

void CSkinListBox::ForgetHotRow() {
    items_.OnMouseLeave();
    hotRow_ = -1;
}

// An owner-drawn list box paints its rows only through its parent, which hands them to OnDrawItem. Any other paints
// them straight to the screen, unless redrawing is switched off meanwhile. That is not done to an owner-drawn one:
// switching it back on would have it work its top row out again as though all rows were of one height.
LRESULT CSkinListBox::CallOldProcMuted(const Message& message) {
    if (!IsOwnerDrawn()) return CallOldProcNoRedraw(message);
    const LRESULT result = CallOldProc(message);
    Redraw();
    return result;
}

bool CSkinListBox::IsOwnerDrawn() const {
    return createdOwnerDrawn_ || styleAtAttachment_ & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE);
}

// The control moves the selection and scrolls while it has the mouse captured; the skin repaints after it.
LRESULT CSkinListBox::OnMouseMove(const Message& message) {
    const POINT point = message.Point();
    const LRESULT result = CallOldProcMuted(message);
    if (!IsAttached() || !GetClientRect().Contains(point)) return result;
    TrackMouseHover();
    const std::optional<Key> row = RowAt(point);
    const int hot = row.value_or(-1);
    if (std::exchange(hotRow_, hot) != hot) Redraw();
    items_.OnMouseMove(row, point);
    return result;
}

LRESULT CSkinListBox::OnMouseLeave(const Message& message) {
    ForgetHotRow();
    ClearHover();
    return CallOldProc(message);
}

// A press or a release that an event item takes is the item's alone.
LRESULT CSkinListBox::OnLButtonDown(const Message& message) {
    if (items_.OnLButtonDown(RowAt(message.Point()), message.Point())) return 0;
    return CallOldProcMuted(message);
}

LRESULT CSkinListBox::OnLButtonUp(const Message& message) {
    if (items_.OnLButtonUp(RowAt(message.Point()), message.Point())) return 0;
    return CallOldProcMuted(message);
}

// Only the rows that are in view are asked for, which keeps a paint as quick in a long list as in a short one.
void CSkinListBox::PaintRows(HDC target, const Rect& update) {
    const Rect client = GetClientRect();
    const Rect area = update.Intersection(client);
    if (area.IsEmpty()) return;
    const CMemoryDC dc{target, area};
    PaintBackground(dc, client);
    const Selected withFont{dc, font_};
    SetBkMode(dc, TRANSPARENT);

    const LRESULT count = Send(LB_GETCOUNT);
    for (int row = std::max(0, static_cast<int>(Send(LB_GETTOPINDEX))); row < count && IsAttached(); ++row) {
        Rect rect;
        if (Send(LB_GETITEMRECT, row, ToParam(&rect)) == LB_ERR || rect.top >= area.bottom) break;
        if (rect.bottom <= area.top) continue;
        const RowState state{.selected = Send(LB_GETSEL, row) > 0, .hot = row == hotRow_};
        PaintRowBackground(dc, row, rect, state);
        items_.DrawItem(dc, row, rect, [&](int imageIndex) {
            const int icon = items_.DrawIcon(dc, imageIndex, rect, rect.left + kIconIndent);
            const int textLeft = icon ? rect.left + kIconIndent + icon + kIconGap : rect.left;
            DrawRowText(dc, row, Rect{textLeft + kTextIndent, rect.top, rect.right, rect.bottom}, state);
        });
    }
}

void CSkinListBox::PaintBackground(const CDCBase& dc, const Rect& client) const {
    if (backTransparent_) {
        CSkinEngine::DrawParentBack(window_, dc, client);
    } else if (backgroundImage_) {
        backgroundImage_->DrawStretched(dc, client);
    } else {
        dc.FillSolidRect(client, item_.backgroundColor);
    }
}

// A selected row shows its image, or the hot row's; a hot row shows its image, or its colour where the rows do not
// alternate. Without a background of its own a row lets what lies behind it show.
void CSkinListBox::PaintRowBackground(HDC dc, Key row, const Rect& rect, RowState state) const {
    const Margins& grid = item_.drawImageOffset;
    if (state.selected) {
        const CSkinImage* image = rowImages_.checked ? rowImages_.checked : state.hot ? rowImages_.over : nullptr;
        if (image && image->DrawNineGrid(dc, rect, grid)) return;
        if (!backTransparent_) FillSolidRect(dc, rect, item_.itemBackgroundCheckedColor);
        return;
    }
    if (state.hot && rowImages_.over && rowImages_.over->DrawNineGrid(dc, rect, grid)) return;
    if (state.hot && rowColor1_ == rowColor2_) {
        FillSolidRect(dc, rect, item_.itemBackgroundOverColor);
    } else if (!backTransparent_) {
        FillSolidRect(dc, rect, row % 2 ? rowColor1_ : rowColor2_);
    }
}

void CSkinListBox::DrawRowText(HDC dc, Key row, const Rect& rect, RowState state) const {
    const PerItemState<COLORREF>& colors = item_.itemTextColors;
    SetTextColor(dc, state.selected ? colors.checked : state.hot ? colors.over : colors.normal);
    DrawTextIn(dc, RowText(row), rect, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

std::wstring CSkinListBox::RowText(Key row) const {
    const LRESULT length = Send(LB_GETTEXTLEN, row);
    if (length <= 0 || !IsAttached()) return {};
    // Without LBS_HASSTRINGS the control copies out its item data, which is never longer than the length it gives.
    std::wstring text(static_cast<size_t>(length) + 1, L'\0');
    const LRESULT copied = Send(LB_GETTEXT, row, ToParam(text.data()));
    text.resize(copied > 0 && copied <= length ? static_cast<size_t>(copied) : 0);
    return text;
}

}  // namespace quilvo
