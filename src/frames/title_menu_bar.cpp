// Where the menu bar's items are, and how they are drawn.
#include "frames/title_menu_bar.h"

#include <algorithm>

#include "engine/menu_manager.h"
#include "frames/menu_conversion.h"
#include "frames/skin_frame.h"
#include "resources/blitter.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kMdiButtonShift = 5;
constexpr int kMdiButtonFrames = 3;
constexpr int kMdiIconSize = 16;
constexpr Margins kHotItemInset{2, 1, 1, 1};

bool IsMdiItem(const MenuItem& item) {
    return item.hbmpItem && item.hbmpItem <= HBMMENU_MBAR_MINIMIZE_D;
}

}  // namespace

void CMenuBarImages::ResolveImages() {
    const CSkinResource& resource = GetSkinResource();
    background = resource.GetImage(backgroundImage);
    items = resource.GetImages(itemImages);
    minimize = resource.GetImage(minButtonImage);
    restore = resource.GetImage(restoreButtonImage);
    close = resource.GetImage(closeButtonImage);
}

CTitleMenuBar::CTitleMenuBar(CSkinFrame& frame) : frame_(frame), window_(frame.Window()) {}

void CTitleMenuBar::SetSkinItem(const MenuBarSkinItem* item) {
    if (!item || std::exchange(hasRecord_, true)) return;
    skin_ = {*item};
    skin_.height = std::max(skin_.height, 0);
}

void CTitleMenuBar::SetMenu(HMENU menu) {
    if (menu != menu_) {
        RestoreMenuItems(std::exchange(menu_, menu), MenuKind::Bar);
        hotItem_ = kNoItem;
    }
    if (menu_) ConvertMenuItems(menu_, MenuKind::Bar);
}

// The items with the first one at the origin.
std::vector<CTitleMenuBar::PlacedItem> CTitleMenuBar::SystemLayout() const {
    std::vector<PlacedItem> items;
    POINT origin{};
    for (const MenuItem& item : ItemsOf(menu_)) {
        const Rect rect = MapRect(nullptr, window_, item.ScreenRect(window_));
        if (items.empty()) origin = rect.TopLeft();
        PlacedItem placed{item, rect.Offset(-origin.x, -origin.y), 0};
        if (!items.empty()) placed.row = items.back().row + (placed.rect.top > items.back().rect.top ? 1 : 0);
        items.push_back(placed);
    }
    return items;
}

std::vector<CTitleMenuBar::PlacedItem> CTitleMenuBar::PlacedItems() const {
    std::vector<PlacedItem> items = SystemLayout();
    for (PlacedItem& item : items) {
        const int shift = IsMdiItem(item) && item.hbmpItem != HBMMENU_SYSTEM ? kMdiButtonShift : 0;
        item.rect = Rect::FromSize(bounds_.left + item.rect.left + shift,
                                   bounds_.top + item.row * skin_.height + itemDrop_, item.rect.Width(), skin_.height);
    }

    // The system pushes these against the end of its own bar, which may be longer than this one.
    const auto justified = std::ranges::find_if(items, [](const auto& item) { return item.fType & MFT_RIGHTJUSTIFY; });
    for (auto item = justified; item != items.end(); ++item) {
        const int excess = items.back().rect.right - bounds_.right;
        if (excess > 0 && item->row == items.back().row) item->rect = item->rect.Offset(-excess, 0);
    }
    return items;
}

void CTitleMenuBar::CountMenuRows() {
    const std::vector<PlacedItem> items = SystemLayout();
    rows_ = items.empty() ? 0 : items.back().row + 1;
}

void CTitleMenuBar::LayoutBelowCaption(int windowWidth, int top, int topBorder, bool hasBorder) {
    inCaption_ = false;
    SetItemDrop(topBorder);
    bounds_ = Rect(hasBorder ? skin_.borderOffsetLeft : 0, top, windowWidth - skin_.borderOffsetRight, top + Height());
}

void CTitleMenuBar::LayoutInCaption(Rect& text, int topBorder) {
    inCaption_ = true;
    SetItemDrop(topBorder);
    bounds_ = {};
    const std::vector<PlacedItem> items = SystemLayout();
    if (items.empty()) return;

    const int left = items.back().row == 0 ? std::max(text.left, text.right - items.back().rect.right) : text.left;
    bounds_ = Rect::FromSize(left, (text.top + text.bottom - skin_.height) / 2, text.right - left, skin_.height);
    text.right = left;
}

// The items lie as far down as the frame's top border is thick, but not so far that their text would be cut off.
void CTitleMenuBar::SetItemDrop(int topBorder) {
    LOGFONTW font{};
    GetObjectW(GetMenuManager().MenuFont(), sizeof font, &font);
    const int textHeight = std::abs(font.lfHeight) * 4 / 3;
    itemDrop_ = std::max(std::min(topBorder, (skin_.height - textHeight) / 2), 0);
}

POINT CTitleMenuBar::WindowCornerInClient() const {
    return frame_.ScreenToClient(frame_.GetWindowRect()).TopLeft();
}

int CTitleMenuBar::MenuBarHitTest(POINT onScreen) const {
    const POINT corner = WindowCornerInClient();
    POINT point = onScreen;
    ScreenToClient(window_, &point);
    point = {point.x - corner.x, point.y - corner.y};
    if (!bounds_.Contains(point)) return kNoItem;
    for (const PlacedItem& item : PlacedItems()) {
        if (item.rect.Contains(point)) return item.position;
    }
    return kNoItem;
}

POINT CTitleMenuBar::GetMenuPopupPos(const PlacedItem& item) const {
    const POINT corner = WindowCornerInClient();
    POINT point{corner.x + item.rect.left + 1, corner.y + std::min(item.rect.bottom - itemDrop_, bounds_.bottom)};
    ClientToScreen(window_, &point);
    return point;
}

void CTitleMenuBar::StoreMenuPopupPositions() const {
    CSkinMenuManager& manager = GetMenuManager();
    manager.ClearMenuPositions();
    for (const PlacedItem& item : PlacedItems()) {
        if (item.hSubMenu) manager.AddMenuPosition(item.hSubMenu, GetMenuPopupPos(item));
    }
}

void CTitleMenuBar::Draw(HDC dc) {
    if (bounds_.IsEmpty() || !frame_.IsAttached()) return;
    SetMenu(menu_);
    const SavedDC state{dc};
    IntersectClipRect(dc, bounds_.left, bounds_.top, bounds_.right, bounds_.bottom);
    for (int row = 0; skin_.background && !inCaption_ && row < rows_; ++row) {
        skin_.background->DrawThreePart(dc, bounds_.Deflated({.top = row * skin_.height}), skin_.imageOffset,
                                        skin_.imageOffset, false);
    }

    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, GetMenuManager().MenuFont());
    for (const PlacedItem& item : PlacedItems()) {
        if (frame_.IsAttached()) DrawItem(dc, item);
    }
}

void CTitleMenuBar::DrawItem(HDC dc, const PlacedItem& item) const {
    ControlState state = item.position == hotItem_ ? hotState_ : ControlState::Normal;
    if (IsMdiItem(item)) return DrawMdiItem(dc, item, state);
    if (item.IsDisabled()) state = ControlState::Disabled;
    SetTextColor(dc, skin_.textColors[state]);
    if (!IsDrawnByApplication(item)) return DrawLabel(dc, item, state);

    MenuItem shown = item;
    if (state == ControlState::Down) shown.fState |= MFS_HILITE;
    shown.DrawByApplication(window_, dc, item.rect);
}

// Some MDI clients turn the maximised child's icon into an ordinary item bitmap.
void CTitleMenuBar::DrawLabel(HDC dc, const PlacedItem& item, ControlState state) const {
    Rect area = item.rect;
    if (state == ControlState::Over || state == ControlState::Down) {
        area = area.Deflated(kHotItemInset);
        const CSkinImage* image = skin_.items[state];
        if (image) image->DrawThreePart(dc, area, skin_.imageOffset, skin_.imageOffset, false);
    }

    const std::wstring text = item.Text();
    if (const Rect picture = Rect::FromSize({}, SizeOfMenuBitmap(item.hbmpItem)); !picture.IsEmpty()) {
        const int left = text.empty() ? area.Center().x - picture.right / 2 : area.left + kHotItemInset.left;
        Blitter{dc, item.hbmpItem}.Copy({left, area.Center().y - picture.bottom / 2}, picture);
        area.left = left + picture.right;
    }
    DrawTextIn(dc, text, area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

void CTitleMenuBar::DrawMdiItem(HDC dc, const PlacedItem& item, ControlState state) const {
    if (item.hbmpItem == HBMMENU_SYSTEM) {
        const HICON icon = CSkinFrame::GetWindowIcon(reinterpret_cast<HWND>(item.dwItemData));
        const POINT center = item.rect.Center();
        DrawIconEx(dc, center.x - kMdiIconSize / 2, center.y - kMdiIconSize / 2, icon, kMdiIconSize, kMdiIconSize, 0,
                   nullptr, DI_NORMAL);
        return;
    }
    const CSkinImage* strip = item.hbmpItem == HBMMENU_MBAR_RESTORE    ? skin_.restore
                              : item.hbmpItem == HBMMENU_MBAR_MINIMIZE ? skin_.minimize
                              : item.hbmpItem == HBMMENU_MBAR_CLOSE    ? skin_.close
                                                                       : nullptr;
    const int frame = state == ControlState::Down ? 2 : state == ControlState::Over ? 1 : 0;
    if (strip) strip->DrawFrame(dc, item.rect.TopLeft(), frame, kMdiButtonFrames);
}

}  // namespace quilvo
