#include "controls/skin_tree_ctrl.h"

#include <algorithm>
#include <cwchar>

#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kFirstTextLength = 256;
constexpr int kExpanderGap = 5;  // between the expand image and what follows it
constexpr int kIconGap = 3;      // between an icon and the text

SIZE IconSize(HIMAGELIST icons) {
    int width = 0;
    int height = 0;
    if (!ImageList_GetIconSize(icons, &width, &height)) return {};
    return {width, height};
}

}  // namespace

void CSkinTreeCtrl::SetSkinItem(const TreeSkinItem& item) {
    item_ = item;
    backTransparent_ = item.backgroundTransparent;
    CSkinWnd::SetSkinItem(item);
}

// A tree that keeps its own painting keeps its own place and font too.
void CSkinTreeCtrl::ApplySkin() {
    if (!DrawsItems()) return;
    RequestLayout();
    SetFontByName(item_.font);
}

// The pictures are resolved whatever "drawItem" says, so that none stays behind from an earlier record.
void CSkinTreeCtrl::ResolveSkinImages(const HsbShift& shift) {
    const CSkinResource& skin = GetSkinResource();
    backgroundImage_ = skin.GetImage(item_.backgroundImage);
    rowImages_ = skin.GetImages(item_.itemImages);
    expandImage_ = skin.GetImage(item_.expandImage);
    collapseImage_ = skin.GetImage(item_.collapseImage);
    scrollBarImage_ = skin.GetImage(item_.scrollBarImage);
    borderColor_ = ShiftColor(item_.borderColor, shift);
    AttachNcScrollBars(false);
}

// The draw items and bars borrow from the skin.
void CSkinTreeCtrl::OnDetach() {
    hot_ = nullptr;
    model_.Clear();
}

// Full-row selection makes the whole row the control's own, as the skin paints it. The control takes a new style as
// it comes, but reads its first one only once it has been created.
void CSkinTreeCtrl::OnReady() {
    RealSetWindowLongA(window_, GWL_STYLE, static_cast<LONG>(Style() | TVS_FULLROWSELECT));
    if (DrawsItems() && item_.itemHeight > 0) Send(TVM_SETITEMHEIGHT, item_.itemHeight);
    AttachNcScrollBars(true);
    NotifyFrameChanged(window_);
    Redraw();
}

LRESULT CSkinTreeCtrl::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_NCPAINT: return PaintSunkenBorder(message, borderColor_);
    case WM_SETCURSOR: return OnSetCursor(message, model_.OnSetCursor());
    case TVM_DELETEITEM: return OnDeleteItem(message);
    case TVM_EXPAND: return OnExpand(message);
    default: return DrawsItems() ? OnDrawnMessage(message) : CSkinWnd::OnMessage(message);
    }
}

// The messages that concern a tree whose rows the skin paints.
LRESULT CSkinTreeCtrl::OnDrawnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return 1;
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    case WM_LBUTTONDOWN: return OnLButtonDown(message);
    case WM_LBUTTONUP: return OnLButtonUp(message);
    case WM_SETFOCUS:
    case WM_KILLFOCUS: return CallOldProcAndRedraw(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// A skinned parent passes on what the tree tells it.
void CSkinTreeCtrl::OnNotify(const NMHDR& notification, LRESULT /*answer*/) {
    if (notification.code == TVN_BEGINDRAGA || notification.code == TVN_BEGINDRAGW) dragged_ = true;
}

// The control tells only its parent which items go, so the skin learns it from the request itself. Null and TVI_ROOT
// both delete every item.
LRESULT CSkinTreeCtrl::OnDeleteItem(const Message& message) {
    const auto top = reinterpret_cast<HTREEITEM>(message.lParam);
    if (top && top != TVI_ROOT) {
        ForgetItems(top, true);
    } else {
        hot_ = nullptr;
        model_.Clear();
    }
    return CallOldProc(message);
}

// Collapsing with TVE_COLLAPSERESET deletes the item's children.
LRESULT CSkinTreeCtrl::OnExpand(const Message& message) {
    const bool resets =
        (message.wParam & (TVE_COLLAPSE | TVE_EXPAND)) == TVE_COLLAPSE && (message.wParam & TVE_COLLAPSERESET);
    const auto item = reinterpret_cast<HTREEITEM>(message.lParam);
    if (resets && item) ForgetItems(item, false);
    return CallOldProc(message);
}

// Walks the branch without recursion, however deep it is.
void CSkinTreeCtrl::ForgetItems(HTREEITEM top, bool withTop) {
    if (hot_ && (withTop || hot_ != top) && IsInBranch(hot_, top)) hot_ = nullptr;
    if (withTop) model_.Remove(top);

    HTREEITEM item = NextItem(top, TVGN_CHILD);
    while (item) {
        model_.Remove(item);
        if (const HTREEITEM child = NextItem(item, TVGN_CHILD)) {
            item = child;
            continue;
        }
        while (item && !NextItem(item, TVGN_NEXT)) {
            item = NextItem(item, TVGN_PARENT);
            if (item == top) item = nullptr;
        }
        if (item) item = NextItem(item, TVGN_NEXT);
    }
}

// The control scrolls by moving what the screen shows, which takes the background along with the rows. Unless the
// background is a plain colour, the first paint after a scroll paints it all again.
LRESULT CSkinTreeCtrl::OnPaint() {
    const ScrollPlace place = ReadScrollPlace();
    if (std::exchange(paintedAt_, place) != place && (backgroundImage_ || backTransparent_)) Redraw();
    const PaintDC screen{window_};
    if (IsAttached()) PaintItems(screen);
    return 1;
}

LRESULT CSkinTreeCtrl::OnMouseMove(const Message& message) {
    TrackMouseHover(TME_LEAVE);
    UpdateHotItem(message.Point());
    const LRESULT result = CallOldProc(message);
    if (IsAttached()) model_.OnMouseMove(HotItem(), message.Point());
    return result;
}

LRESULT CSkinTreeCtrl::OnMouseLeave(const Message& message) {
    model_.OnMouseLeave();
    ClearHover();
    hot_ = nullptr;
    return CallOldProc(message);
}

// A press anywhere on a row that has children opens or closes it. The control does that itself for a press on its
// own button, and with TVS_SINGLEEXPAND for a press that selects; the skin toggles only a row that it left alone, so
// that one click toggles once. A press that the control has taken for the start of a drag, as far as a skinned parent
// tells, toggles nothing. The rows may have moved under a mouse that stood still, so the press finds its item afresh.
LRESULT CSkinTreeCtrl::OnLButtonDown(const Message& message) {
    UpdateHotItem(message.Point());
    if (model_.OnLButtonDown(HotItem(), message.Point())) return 0;
    const HTREEITEM item = hot_;
    const UINT before = item ? GetItemState(item, TVIS_EXPANDED) : 0;
    dragged_ = false;
    const LRESULT result = CallOldProc(message);
    if (!IsAttached() || !item || hot_ != item || dragged_) return result;  // deleted or left behind meanwhile

    if (GetItemChildren(item) && GetItemState(item, TVIS_EXPANDED) == before) Toggle(item);
    if (hot_ == item && NextItem(nullptr, TVGN_CARET) != item) Send(TVM_SELECTITEM, TVGN_CARET, ToParam(item));
    return result;
}

LRESULT CSkinTreeCtrl::OnLButtonUp(const Message& message) {
    return model_.OnLButtonUp(HotItem(), message.Point()) ? 0 : CallOldProc(message);
}

// Over empty space the hot item stays what it was.
void CSkinTreeCtrl::UpdateHotItem(POINT point) {
    const HTREEITEM item = HitTest(point);
    if (item && std::exchange(hot_, item) != item) Redraw();
}

LRESULT CSkinTreeCtrl::CallOldProcAndRedraw(const Message& message) const {
    const LRESULT result = CallOldProc(message);
    Redraw();
    return result;
}

bool CSkinTreeCtrl::IsInBranch(HTREEITEM item, HTREEITEM top) const {
    for (; item; item = NextItem(item, TVGN_PARENT)) {
        if (item == top) return true;
    }
    return false;
}

std::optional<HTREEITEM> CSkinTreeCtrl::HotItem() const {
    return hot_ ? std::optional{hot_} : std::nullopt;
}

HTREEITEM CSkinTreeCtrl::HitTest(POINT point) const {
    TVHITTESTINFO test{};
    test.pt = point;
    return reinterpret_cast<HTREEITEM>(Send(TVM_HITTEST, 0, ToParam(&test)));
}

TVITEMEXW CSkinTreeCtrl::ReadItem(HTREEITEM item, UINT mask) const {
    TVITEMEXW info{};
    info.mask = mask;
    info.hItem = item;
    info.stateMask = ~0U;
    return Send(TVM_GETITEMW, 0, ToParam(&info)) ? info : TVITEMEXW{};
}

UINT CSkinTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const {
    return ReadItem(item, TVIF_STATE).state & mask;
}

bool CSkinTreeCtrl::GetItemChildren(HTREEITEM item) const {
    return ReadItem(item, TVIF_CHILDREN).cChildren != 0;
}

bool CSkinTreeCtrl::GetItemRect(HTREEITEM item, bool textOnly, Rect& rect) const {
    RECT answer{};
    answer.left = static_cast<LONG>(reinterpret_cast<LONG_PTR>(item));  // the message takes the item there
    if (!Send(TVM_GETITEMRECT, textOnly, ToParam(&answer))) return false;
    rect = answer;
    return true;
}

// Read as UTF-16, which loses nothing whether the application speaks ANSI or Unicode. The control cuts a text to the
// buffer, so a text that fills it is read again into one twice as long. An application that answers for its items
// may point to a buffer of its own.
std::wstring CSkinTreeCtrl::GetItemText(HTREEITEM item) const {
    std::wstring buffer(kFirstTextLength, L'\0');
    for (;;) {
        TVITEMW info{};
        info.mask = TVIF_TEXT;
        info.hItem = item;
        info.pszText = buffer.data();
        info.cchTextMax = static_cast<int>(buffer.size());
        if (!Send(TVM_GETITEMW, 0, ToParam(&info)) || !info.pszText) return {};
        if (info.pszText != buffer.data()) return info.pszText;
        const size_t length = wcsnlen(buffer.data(), buffer.size());
        if (length + 1 < buffer.size()) return buffer.substr(0, length);
        buffer.assign(buffer.size() * 2, L'\0');
    }
}

CSkinTreeCtrl::ScrollPlace CSkinTreeCtrl::ReadScrollPlace() const {
    ScrollPlace place{NextItem(nullptr, TVGN_FIRSTVISIBLE)};
    Rect text;
    if (place.top && GetItemRect(place.top, true, text)) place.left = text.left;
    return place;
}

HTREEITEM CSkinTreeCtrl::NextItem(HTREEITEM item, UINT relation) const {
    return reinterpret_cast<HTREEITEM>(Send(TVM_GETNEXTITEM, relation, ToParam(item)));
}

void CSkinTreeCtrl::Toggle(HTREEITEM item) const {
    const bool expanded = GetItemState(item, TVIS_EXPANDED);
    Send(TVM_EXPAND, expanded ? TVE_COLLAPSE : TVE_EXPAND, ToParam(item));
}

const UIItemDescList* CSkinTreeCtrl::CurrentItemDescs() const {
    const TreeSkinItem* item = GetSkinResource().GetTreeItem(itemName_);
    return item ? &item->items : nullptr;
}

// Only the visible items are visited, from the top one down to the first below the client area. A row is as high as
// the control says its items are; the rectangles that it gives may fall a pixel short.
void CSkinTreeCtrl::PaintItems(HDC target) {
    const Rect client = GetClientRect();
    const CMemoryDC dc{target, client};
    DrawBackground(dc, client);
    const int height = static_cast<int>(Send(TVM_GETITEMHEIGHT));
    for (HTREEITEM item = NextItem(nullptr, TVGN_FIRSTVISIBLE); item && IsAttached();
         item = NextItem(item, TVGN_NEXTVISIBLE)) {
        Rect text;
        if (!GetItemRect(item, true, text)) continue;
        if (text.top >= client.bottom) break;
        const TVITEMEXW info = ReadItem(item, TVIF_STATE | TVIF_CHILDREN | TVIF_INTEGRAL);
        text.bottom = text.top + height * std::max(info.iIntegral, 1);
        if (text.bottom > client.top) DrawRow(dc, info, text, client);
    }
}

void CSkinTreeCtrl::DrawBackground(const CDCBase& dc, const Rect& client) const {
    if (backTransparent_) {
        CSkinEngine::DrawParentBack(window_, dc, client);
        return;
    }
    dc.FillSolidRect(client, item_.backgroundColor);
    if (backgroundImage_) backgroundImage_->DrawStretched(dc, client);
}

// A root item always counts as having children. The selection shows while the tree has the focus, or always with
// TVS_SHOWSELALWAYS.
void CSkinTreeCtrl::DrawRow(const CDCBase& dc, const TVITEMEXW& info, Rect text, const Rect& client) {
    const HTREEITEM item = info.hItem;
    const bool expandable = info.cChildren != 0 || !NextItem(item, TVGN_PARENT);
    const bool selected = (info.state & TVIS_SELECTED) && (HasFocus() || (Style() & TVS_SHOWSELALWAYS));
    const Rect row{client.left, text.top, client.right, text.bottom};

    DrawItemBackground(dc, row, item, selected);
    if (expandable) DrawExpandImage(dc, text, info.state);
    DrawItemIcon(dc, text, item, selected);
    model_.DrawItem(dc, item, row, [&](int /*imageIndex*/) { DrawItemText(dc, text, client, item, selected); });
}

void CSkinTreeCtrl::DrawItemBackground(HDC dc, const Rect& row, HTREEITEM item, bool selected) const {
    const CSkinImage* image = rowImages_.normal;
    if (selected) {
        image = rowImages_.checked;
    } else if (item == hot_) {
        image = rowImages_.over;
    }
    if (image) image->DrawNineGrid(dc, row.Inflated(-1, 0), item_.drawImageOffset);
}

// The image goes left of the text, placed by the size of the other image of the pair; the pair normally has one size.
void CSkinTreeCtrl::DrawExpandImage(HDC dc, Rect& text, UINT state) const {
    if (!expandImage_ || !collapseImage_) return;
    const bool expanded = state & TVIS_EXPANDED;
    const CSkinImage& shown = expanded ? *collapseImage_ : *expandImage_;
    const SIZE size = (expanded ? expandImage_ : collapseImage_)->GetSize();
    int x = text.left - size.cx;
    if (x < 0) {
        text.left = size.cx;
        x = 0;
    }
    shown.DrawTransparent(dc, {x + 2, text.top + (text.Height() - size.cy) / 2});
    text.left += kExpanderGap;
}

// With an image list from the application, only the items that it gave an index have an icon. Without one, the
// tree's own icons are drawn. Either way the text keeps clear of the icon.
void CSkinTreeCtrl::DrawItemIcon(HDC dc, Rect& text, HTREEITEM item, bool selected) const {
    if (model_.ImageList()) {
        const ListItemRecord* record = model_.Find(item);
        if (!record || record->imageIndex < 0) return;
        const int width = model_.DrawIcon(dc, record->imageIndex, text, text.left + 1);
        text.left += width + kIconGap;
        return;
    }

    const auto icons = reinterpret_cast<HIMAGELIST>(Send(TVM_GETIMAGELIST, TVSIL_NORMAL));
    if (!icons) return;
    const TVITEMEXW info = ReadItem(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE);
    const SIZE size = IconSize(icons);
    ImageList_Draw(icons, selected ? info.iSelectedImage : info.iImage, dc, text.left + 1,
                   text.top + (text.Height() - size.cy) / 2, ILD_TRANSPARENT);
    text.left += size.cx + kIconGap;
}

// The text runs to the client's right edge, centred on the row in the skin's font.
void CSkinTreeCtrl::DrawItemText(const CDCBase& dc, Rect text, const Rect& client, HTREEITEM item,
                                 bool selected) const {
    const std::wstring label = GetItemText(item);
    const Selected withFont{dc, font_ ? font_ : reinterpret_cast<HFONT>(Send(WM_GETFONT))};
    SIZE extent{};
    GetTextExtentPoint32W(dc, label.data(), static_cast<int>(label.size()), &extent);

    const int height = text.Height();
    text.right = client.right;
    text.bottom -= 1;
    text.top += (height - extent.cy - 2) / 2 + 1;
    COLORREF color = item_.itemTextColors.normal;
    if (selected) {
        color = item_.itemTextColors.checked;
    } else if (item == hot_) {
        color = item_.itemTextColors.over;
    }
    dc.SetTextColor(color);
    dc.SetBkMode(TRANSPARENT);
    DrawTextIn(dc, label, text, DT_NOPREFIX);
}

}  // namespace quilvo
