#include "controls/skin_tab_ctrl.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <cwchar>
#include <iterator>

#include "controls/skin_spin.h"
#include "engine/attach_skin.h"
#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kLabelInset = 2;
constexpr int kMinPageHeight = 10;
constexpr int kTextLength = 1024;
// Room for what an application keeps with a tab, beyond what it told TCM_SETITEMEXTRA while the skin was watching.
constexpr size_t kSpareItemData = 1024;
// The selected tab stands out over its neighbours, and over the page's border where it meets the page.
constexpr Margins kGrowAcross{-2, -2, -2, -1};
constexpr Margins kGrowUpright{-2, -2, -2, -2};

// A copy of the font that runs up or down the page. None for horizontal text, which takes the font as it is.
Font TurnedFont(HFONT font, TextMode mode) {
    LOGFONTW shape{};
    if (mode == TextMode::Horizontal || !GetObjectW(font, sizeof shape, &shape)) return {};
    shape.lfEscapement = shape.lfOrientation = mode == TextMode::Upwards ? 900 : -900;
    return Font{CreateFontIndirectW(&shape)};
}

}  // namespace

void CSkinTabCtrl::SetSkinItem(const TabCtrlSkinItem& item) {
    item_ = item;
    CSkinWnd::SetSkinItem(item);  // for the layout: the control shows no owner-draw items
    // Kept whatever the style, which the application may change to TCS_BUTTONS later.
    const ButtonSkinItem* button = GetSkinResource().GetButtonItem(item.pushButtonLabel);
    buttonItem_ = button ? *button : ButtonSkinItem{};
}

// A redraw applies the record again, as an attachment does, which also gives back the skin's font.
void CSkinTabCtrl::SetItemImage(int tab, const CSkinImage* image, bool redraw) {
    if (image) {
        tabImages_[tab] = image;
    } else {
        tabImages_.erase(tab);
    }
    if (!redraw) return;
    ApplySkin();
    Redraw();
}

void CSkinTabCtrl::ApplySkin() {
    RequestLayout();
    SetFontByName(item_.font);
}

void CSkinTabCtrl::ResolveSkinImages(const HsbShift& shift) {
    const CSkinResource& skin = GetSkinResource();
    topImages_ = skin.GetImages(item_.topImages);
    bottomImages_ = skin.GetImages(item_.bottomImages);
    leftImages_ = skin.GetImages(item_.leftImages);
    rightImages_ = skin.GetImages(item_.rightImages);
    buttonImages_ = skin.GetImages(buttonItem_.images);
    borderColor_ = ShiftColor(item_.borderColor, shift);
}

LRESULT CSkinTabCtrl::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return 1;
    case WM_SETCURSOR: return OnSetCursor(message);
    case WM_SIZE:
    case TCM_SETITEMSIZE:
    case TCM_INSERTITEMA:
    case TCM_INSERTITEMW: return PassOnAndSkinArrows(message);
    case TCM_DELETEITEM:
    case TCM_DELETEALLITEMS: return PassOnAndRedrawArrows(message);
    case TCM_SETITEMEXTRA: return OnSetItemExtra(message);
    case WM_HSCROLL:
    case WM_LBUTTONDOWN: return CallOldProcNoRedraw(message);
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// The control is never let paint, not even the parts that the skin has no image for.
LRESULT CSkinTabCtrl::OnPaint() {
    if (const HWND arrows = ScrollArrows(); arrows && !FromWindow(arrows)) SkinScrollArrows();
    const Rect client = GetClientRect();
    const PaintDC screen{window_};
    Draw(CMemoryDC{screen, client}, client);
    return 0;
}

LRESULT CSkinTabCtrl::OnMouseMove(const Message& message) {
    TrackMouseHover();
    TCHITTESTINFO hit{message.Point(), 0};
    SetHotTab(static_cast<int>(Send(TCM_HITTEST, 0, ToParam(&hit))));
    return CallOldProc(message);
}

LRESULT CSkinTabCtrl::OnMouseLeave(const Message& message) {
    hover_ = false;
    SetHotTab(-1);
    return CallOldProc(message);
}

// These are when the control makes its arrows, once its tabs no longer fit.
LRESULT CSkinTabCtrl::PassOnAndSkinArrows(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (IsAttached()) SkinScrollArrows();
    return result;
}

// The arrows have the tab strip's background, which the control changes under them.
LRESULT CSkinTabCtrl::PassOnAndRedrawArrows(const Message& message) const {
    const LRESULT result = CallOldProc(message);
    if (const HWND arrows = ScrollArrows()) InvalidateRect(arrows, nullptr, TRUE);
    return result;
}

LRESULT CSkinTabCtrl::OnSetItemExtra(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (result) itemExtra_ = message.wParam;
    return result;
}

// Only the first child counts: an application may put windows of its own into the control.
HWND CSkinTabCtrl::ScrollArrows() const {
    const HWND first = GetWindow(window_, GW_CHILD);
    return first && ClassNameOf(first) == UPDOWN_CLASSA ? first : nullptr;
}

// Without a record for them the arrows keep the system's look; they are no window that the application asked for, so
// that is no error.
void CSkinTabCtrl::SkinScrollArrows() const {
    const HWND arrows = ScrollArrows();
    const SpinButtonSkinItem* item = arrows ? GetSkinResource().GetSpinButtonItem(item_.spinButtonLabel) : nullptr;
    if (item) AttachOrReskin<CSkinSpin>(arrows, item);
}

void CSkinTabCtrl::SetHotTab(int tab) {
    const int old = std::exchange(hotTab_, tab);
    if (old == tab || !IsVisible()) return;
    for (const int changed : {old, tab}) {
        if (changed < 0) continue;
        const Rect rect = ItemRect(changed);
        InvalidateRect(window_, &rect, FALSE);
    }
}

Rect CSkinTabCtrl::ItemRect(int tab) const {
    Rect rect;
    Send(TCM_GETITEMRECT, tab, ToParam(&rect));
    return rect;
}

std::vector<CSkinTabCtrl::Tab> CSkinTabCtrl::VisibleTabs(const Rect& client) const {
    std::vector<Tab> tabs;
    const int count = static_cast<int>(Send(TCM_GETITEMCOUNT));
    for (int index = 0; index < count; ++index) {
        const Rect rect = ItemRect(index);
        if (rect.left >= client.left && !rect.IsEmpty()) tabs.push_back({index, rect});
    }
    return tabs;
}

// TCS_RIGHT and TCS_BOTTOM are the same bit.
CSkinTabCtrl::Side CSkinTabCtrl::SideOf(DWORD style) {
    if (style & TCS_VERTICAL) return style & TCS_RIGHT ? Side::Right : Side::Left;
    return style & TCS_BOTTOM ? Side::Bottom : Side::Top;
}

// On the left the text runs upwards and on the right downwards, as the control turns it, and the icon comes before
// the text, also on the selected tab. Buttons that lie across have their icon above the text.
CSkinTabCtrl::LabelStyle CSkinTabCtrl::LabelStyleOf(Side side, bool buttons) {
    switch (side) {
    case Side::Left: return {IconPlacement::Below, TextMode::Upwards};
    case Side::Right: return {IconPlacement::Above, TextMode::Downwards};
    default: return {buttons ? IconPlacement::Above : IconPlacement::Left, TextMode::Horizontal};
    }
}

// Without a font of the skin's the texts have the control's own, which it also measures its tabs by.
void CSkinTabCtrl::Draw(HDC dc, const Rect& client) const {
    CSkinEngine::DrawParentBack(window_, dc, client);
    const DWORD style = Style();
    const Side side = SideOf(style);
    HFONT font = font_ ? font_ : reinterpret_cast<HFONT>(Send(WM_GETFONT));
    if (!font) font = static_cast<HFONT>(GetCurrentObject(dc, OBJ_FONT));
    const Font turned = TurnedFont(font, LabelStyleOf(side, false).mode);
    const Selected withFont{dc, turned ? turned.Get() : font};
    SetBkMode(dc, TRANSPARENT);

    const std::vector<Tab> tabs = VisibleTabs(client);
    if (style & TCS_BUTTONS) {
        DrawButtons(dc, tabs, LabelStyleOf(side, true));
    } else {
        DrawTabs(dc, client, tabs, side);
    }
}

// The page is what the tabs leave of the client area. The selected tab comes last, over the page's border.
void CSkinTabCtrl::DrawTabs(HDC dc, const Rect& client, const std::vector<Tab>& tabs, Side side) const {
    const PerItemState<CSkinImage*>& images = ImagesOf(side);
    const LabelStyle label = LabelStyleOf(side, false);
    const int current = static_cast<int>(Send(TCM_GETCURSEL));
    const Tab* chosen = nullptr;
    Rect page = client;
    for (const Tab& tab : tabs) {
        switch (side) {
        case Side::Top: page.top = std::max(page.top, tab.rect.bottom); break;
        case Side::Bottom: page.bottom = std::min(page.bottom, tab.rect.top); break;
        case Side::Left: page.left = std::max(page.left, tab.rect.right); break;
        case Side::Right: page.right = std::min(page.right, tab.rect.left); break;
        }
        const CSkinImage* image = tab.index == hotTab_ && images.over ? images.over : images.normal;
        if (image) image->DrawNineGrid(dc, tab.rect, item_.backOffset);
        if (tab.index == current) {
            chosen = &tab;
        } else if (!DrawFace(dc, tab.index, tab.rect, label, false)) {
            return;
        }
    }
    DrawRoundBorder(dc, page);
    if (!chosen) return;

    const bool upright = side == Side::Left || side == Side::Right;
    const Rect grown = chosen->rect.Deflated(upright ? kGrowUpright : kGrowAcross).Intersection(client);
    if (images.checked) images.checked->DrawNineGrid(dc, grown, item_.backOffset);
    DrawFace(dc, chosen->index, grown, label, true);
}

void CSkinTabCtrl::DrawButtons(HDC dc, const std::vector<Tab>& tabs, LabelStyle style) const {
    const int current = static_cast<int>(Send(TCM_GETCURSEL));
    for (const Tab& tab : tabs) {
        const bool chosen = tab.index == current || IsPressedButton(tab.index);
        const ControlState state = chosen                 ? ControlState::Down
                                   : tab.index == hotTab_ ? ControlState::Over
                                                          : ControlState::Normal;
        if (const CSkinImage* image = buttonImages_.OrNormal(state)) {
            image->DrawNineGrid(dc, tab.rect, buttonItem_.grid);
        }
        if (!DrawFace(dc, tab.index, tab.rect, style, chosen)) return;
    }
}

// The face is the part of the tab inside the border of its image, where the label goes.
bool CSkinTabCtrl::DrawFace(HDC dc, int tab, const Rect& rect, LabelStyle style, bool chosen) const {
    if (!(Style() & TCS_OWNERDRAWFIXED)) {
        DrawLabel(dc, tab, rect, style, chosen);
        return true;
    }
    SendDrawItem(dc, tab, rect.Inflated(-kLabelInset, -kLabelInset));
    return IsAttached();
}

// The text is read as UTF-16, which loses nothing whether the application speaks ANSI or Unicode. Label and icon sit
// one pixel lower than the middle, as the control places its own.
void CSkinTabCtrl::DrawLabel(HDC dc, int tab, const Rect& rect, LabelStyle style, bool chosen) const {
    wchar_t text[kTextLength]{};
    TCITEMW item{};
    item.mask = TCIF_TEXT | TCIF_IMAGE;
    item.pszText = text;
    item.cchTextMax = std::size(text);
    if (!Send(TCM_GETITEMW, tab, ToParam(&item))) return;

    const std::wstring_view label{text, wcsnlen(text, std::size(text))};
    const Rect box = rect.Inflated(-kLabelInset, -kLabelInset).Offset(0, 1);
    const TabIcon icon = IconOf(tab, item.iImage);
    ::SetTextColor(dc, chosen ? item_.textCheckedColor : item_.textNormalColor);
    if (!icon.Exists()) {
        DrawAlignedText(dc, box, label, ALIGN_CENTER, style.mode);
    } else if (label.empty()) {
        icon.Draw(dc, GetAlignedRect(box, icon.size, ALIGN_CENTER).TopLeft());
    } else {
        // The icon is centred in its share of the tab, and the text starts where that share ends.
        const IconAndText parts =
            LayoutIconAndText(dc, box, icon.size, label, ALIGN_CENTER, ALIGN_MIDDLE_LEFT, style.placement, style.mode);
        icon.Draw(dc, parts.icon.TopLeft());
        DrawAlignedText(dc, parts.text, label, ALIGN_CENTER, style.mode);
    }
}

// What the control itself sends for each tab while it paints. The owner draws on the skin's off-screen DC, in the
// control's client coordinates, and whatever it leaves selected or set there is put back afterwards.
void CSkinTabCtrl::SendDrawItem(HDC dc, int tab, const Rect& face) const {
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_TAB;
    item.CtlID = static_cast<UINT>(GetWindowLongA(window_, GWL_ID));
    item.itemID = static_cast<UINT>(tab);
    item.itemAction = ODA_DRAWENTIRE;
    if (tab == Send(TCM_GETCURSEL)) item.itemState |= ODS_SELECTED;
    if (tab == Send(TCM_GETCURFOCUS)) item.itemState |= ODS_FOCUS;
    item.hwndItem = window_;
    item.hDC = dc;
    item.rcItem = face;
    item.itemData = ItemData(tab);
    const SavedDC state{dc};
    SendMessageA(NotifyWindow(), WM_DRAWITEM, item.CtlID, ToParam(&item));
}

// The control copies what it keeps for a tab over the item's lParam and on past it: an LPARAM's worth, or as many
// bytes as the application asked TCM_SETITEMEXTRA for, which it may have done before the skin came. So the item is
// read twice, into room to spare filled differently each time, and the bytes that both reads agree on are the
// control's. Where there are more than an LPARAM holds, the control hands the owner their address.
ULONG_PTR CSkinTabCtrl::ItemData(int tab) const {
    constexpr size_t kHeader = offsetof(TCITEMW, lParam);
    const auto read = [&](std::byte filling) {
        std::vector<std::byte> item(kHeader + std::max(itemExtra_, kSpareItemData), filling);
        TCITEMW header{};
        header.mask = TCIF_PARAM;
        std::memcpy(item.data(), &header, kHeader);
        if (!Send(TCM_GETITEMW, tab, ToParam(item.data()))) item.clear();
        return item;
    };
    const std::vector<std::byte> zeros = read(std::byte{0x00});
    const std::vector<std::byte> ones = read(std::byte{0xFF});
    if (zeros.empty() || ones.empty()) return 0;

    const auto data = zeros.begin() + kHeader;
    const auto end = std::mismatch(data, zeros.end(), ones.begin() + kHeader).first;
    if (end - data <= static_cast<std::ptrdiff_t>(sizeof(LPARAM))) {
        LPARAM value = 0;
        std::memcpy(&value, &*data, sizeof value);
        return static_cast<ULONG_PTR>(value);
    }
    std::vector<std::byte>& kept = itemData_[tab];
    kept.assign(data, end);
    return reinterpret_cast<ULONG_PTR>(kept.data());
}

// The window that the control tells of its tabs: its parent, or the owner of a control that is no child window.
HWND CSkinTabCtrl::NotifyWindow() const {
    return Style() & WS_CHILD ? GetParent() : GetWindow(window_, GW_OWNER);
}

void CSkinTabCtrl::DrawRoundBorder(HDC dc, const Rect& page) const {
    if (page.Height() < kMinPageHeight) return;
    const Pen pen{CreatePen(PS_SOLID, 1, borderColor_)};
    const Selected withPen{dc, pen};
    const Selected withBrush{dc, GetStockObject(NULL_BRUSH)};
    RoundRect(dc, page.left, page.top, page.right, page.bottom, item_.borderRound, item_.borderRound);
}

// An image of the application's takes the place of the icon, and shows also where the tab has none.
CSkinTabCtrl::TabIcon CSkinTabCtrl::IconOf(int tab, int imageIndex) const {
    if (const auto own = tabImages_.find(tab); own != tabImages_.end()) {
        return {.image = own->second, .size = own->second->GetSize()};
    }
    const auto list = reinterpret_cast<HIMAGELIST>(Send(TCM_GETIMAGELIST));
    int width = 0;
    int height = 0;
    if (imageIndex < 0 || !list || !ImageList_GetIconSize(list, &width, &height)) return {};
    return {.list = list, .index = imageIndex, .size = {width, height}};
}

void CSkinTabCtrl::TabIcon::Draw(HDC dc, POINT at) const {
    if (image) {
        image->DrawTransparent(dc, at);
    } else if (list) {
        ImageList_Draw(list, index, dc, at.x, at.y, ILD_TRANSPARENT);
    }
}

const PerItemState<CSkinImage*>& CSkinTabCtrl::ImagesOf(Side side) const {
    switch (side) {
    case Side::Bottom: return bottomImages_;
    case Side::Left: return leftImages_;
    case Side::Right: return rightImages_;
    default: return topImages_;
    }
}

// Of buttons that the user may select several of, each selected one stays pressed.
bool CSkinTabCtrl::IsPressedButton(int tab) const {
    TCITEMW item{};
    item.mask = TCIF_STATE;
    item.dwStateMask = TCIS_BUTTONPRESSED;
    return Send(TCM_GETITEMW, tab, ToParam(&item)) && (item.dwState & TCIS_BUTTONPRESSED);
}

}  // namespace quilvo
