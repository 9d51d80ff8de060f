// A popup's borders, shape, background and items.
#include <optional>
#include <string_view>

#include "engine/api_hooks.h"
#include "engine/menu_manager.h"
#include "frames/skin_menu.h"
#include "frames/tiled_border.h"
#include "resources/blitter.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kImageInset = 3;
constexpr int kTextGap = 2;
constexpr int kAcceleratorInset = 6;
constexpr int kSeparatorInset = 3;
constexpr int kArrowInset = 2;
constexpr int kArrowGlyphWidth = 8;
constexpr int kMarkInset = 2;
constexpr int kMarkSize = 16;
constexpr COLORREF kCheckBitmapKey = RGB(255, 0, 255);

void DrawMiddled(HDC dc, const CSkinImage& image, int x, const Rect& rect) {
    image.DrawTransparent(dc, {x, rect.top + (rect.Height() - image.GetHeight()) / 2});
}

bool DrawCommandImage(HDC dc, const Rect& rect, const CRefString& key) {
    const CSkinImage* image = GetSkinResource().GetMenuImage(key);
    if (image) DrawMiddled(dc, *image, rect.left + kImageInset, rect);
    return image != nullptr;
}

// A submenu has no command id, so a skin lists its image under its text.
CRefString SubMenuKey(const MenuItem& item) {
    char text[257] = "";
    GetMenuStringA(item.menu, item.position, text, sizeof text, MF_BYPOSITION);
    return text;
}

std::optional<SkinGlyph> GlyphOf(const MenuItem& item) {
    if (item.IsChecked()) return item.fType & MFT_RADIOCHECK ? GLYPH_BULLET : GLYPH_CHECK;
    const MenuItemRecord* record = FindMenuItemRecord(item);
    const HBITMAP bitmap = record ? record->savedBitmap : item.hbmpItem;
    if (bitmap == HBMMENU_POPUP_CLOSE) return GLYPH_CLOSE;
    if (bitmap == HBMMENU_POPUP_RESTORE) return GLYPH_RESTORE;
    if (bitmap == HBMMENU_POPUP_MAXIMIZE) return GLYPH_MAXIMIZE;
    if (bitmap == HBMMENU_POPUP_MINIMIZE) return GLYPH_MINIMIZE;
    return std::nullopt;
}

}  // namespace

void CSkinMenu::BuildBackground() {
    const Rect whole = GetWindowRect().AtOrigin();
    border_.reset();
    if (whole.IsEmpty()) return;
    border_.emplace(ClientDC{nullptr}, whole.Size());
    FillSolidRect(*border_, whole, GetSysColor(COLOR_MENU));
    DrawTiledBorder(*border_, whole.Size(), *background_, item_.borderWidth, item_.borderOffset);
}

// A region moves with its window, so only a new size calls for a new one.
void CSkinMenu::UpdateRegion() const {
    if (!border_) return;
    Region shape = CreateBorderRegion(*border_, border_->Size(), item_.borderWidth, background_->GetTransparentColor());
    if (RealSetWindowRgn(window_, shape, TRUE)) static_cast<void>(shape.Release());
}

void CSkinMenu::DrawBorder(HDC dc) const {
    if (!border_) return;
    const Rect whole = Rect::FromSize({}, border_->Size());
    const Rect client = whole.Deflated(item_.borderWidth);
    const SavedDC state{dc};
    ExcludeClipRect(dc, client.left, client.top, client.right, client.bottom);
    Blit(dc, whole, *border_, {});
}

void CSkinMenu::Paint() {
    if (!IsVisible()) return;
    Paint(ClientDC{window_}, {});
    ValidateRect(window_, nullptr);
}

void CSkinMenu::Paint(HDC dc, POINT at) {
    const Rect client = GetClientRect();
    if (!IsAttached() || client.IsEmpty()) return;
    const BitmapDC buffer{dc, client.Size()};
    DrawBackgroundStretched(buffer, client);
    SetBkMode(buffer, TRANSPARENT);

    for (int position = 0; IsAttached() && position < GetMenuItemCount(menu_); ++position) {
        const MenuItem item{menu_, position};
        const Rect rect = ItemRect(item);
        if (rect.top >= client.bottom) break;
        if (rect.bottom > 0) DrawMenuItem(buffer, rect, item);
    }
    Blit(dc, Rect::FromSize(at, client.Size()), buffer, {});
}

// The fill is for what a translucent image, or one that is all border, leaves uncovered.
void CSkinMenu::DrawBackgroundStretched(HDC dc, const Rect& client) const {
    FillSolidRect(dc, client, GetSysColor(COLOR_MENU));
    const StretchMode smooth{dc, HALFTONE};
    background_->DrawNineGridPart(dc, client, item_.grid, background_->GetBounds().Deflated(item_.borderWidth));
}

void CSkinMenu::DrawMenuItem(HDC dc, const Rect& rect, const MenuItem& item) const {
    const bool isApplications = IsDrawnByApplication(item);
    if (item.IsSeparator() && !isApplications) {
        DrawThreePart(dc, separatorImage_,
                      Rect(rect.left + item_.grid.left, rect.top, rect.right - kSeparatorInset, rect.bottom));
        return;
    }

    const bool isLit = item.IsHighlighted() && !item.IsDisabled();
    if (isLit) DrawThreePart(dc, overImage_, rect);
    SetTextColor(dc, isLit ? item_.textColors.over : GlyphColor(item));
    if (isApplications) {
        item.DrawByApplication(owner_, dc, rect);
    } else {
        DrawItemText(dc, rect, item);
        DrawItemBitmap(dc, rect, item);
    }
    if (item.hSubMenu && IsAttached()) DrawItemImages(dc, rect, item);
}

void CSkinMenu::DrawThreePart(HDC dc, const CSkinImage* image, const Rect& rect) const {
    if (image) image->DrawThreePart(dc, rect, item_.partOffset, item_.partOffset, false);
}

void CSkinMenu::DrawItemText(HDC dc, const Rect& rect, const MenuItem& item) const {
    constexpr UINT kLine = DT_SINGLELINE | DT_VCENTER;
    const Selected withFont{dc, FontOf(item)};
    const std::wstring whole = item.Text();
    const std::wstring_view text = whole;
    const size_t tab = text.find_first_of(L"\t\b");  // a resource's "\a" right-aligns too, and is stored as 8
    const Rect area = rect.Deflated({.left = item_.grid.left + kTextGap});

    DrawTextIn(dc, text.substr(0, tab), area, kLine);
    if (tab == std::wstring_view::npos) return;
    DrawTextIn(dc, text.substr(tab + 1), area.Deflated({.right = kAcceleratorInset}), kLine | DT_RIGHT);
}

void CSkinMenu::DrawItemBitmap(HDC dc, const Rect& rect, const MenuItem& item) const {
    if (DrawCommandImage(dc, rect, DecimalText(static_cast<int>(item.wID)))) return;

    if (const HBITMAP mark = item.IsChecked() ? item.hbmpChecked : item.hbmpUnchecked) {
        const Rect source = Rect::FromSize({}, SizeOfMenuBitmap(mark));
        const Rect target = source.Offset(rect.left + kImageInset, rect.Center().y - kMarkSize / 2);
        Blitter{dc, mark}.Keyed(target, source, kCheckBitmapKey);
    } else if (const auto glyph = GlyphOf(item)) {
        DrawGlyph(dc, Rect::FromSize(rect.left + kMarkInset, rect.top, kMarkSize, rect.Height()), *glyph,
                  GlyphColor(item));
    }
}

void CSkinMenu::DrawItemImages(HDC dc, const Rect& rect, const MenuItem& item) const {
    DrawCommandImage(dc, rect, SubMenuKey(item));
    const int right = rect.right - kArrowInset;
    if (arrowImage_) {
        DrawMiddled(dc, *arrowImage_, right - arrowImage_->GetWidth(), rect);
    } else {
        DrawGlyph(dc, Rect(right - kArrowGlyphWidth, rect.top, right, rect.bottom), GLYPH_ARROW_RIGHT,
                  GlyphColor(item));
    }
}

COLORREF CSkinMenu::GlyphColor(const MenuItem& item) const {
    return item.IsDisabled() ? item_.textColors.disabled : item_.textColors.normal;
}

HFONT CSkinMenu::FontOf(const MenuItem& item) {
    return item.IsDefault() ? GetMenuManager().BoldMenuFont() : GetMenuManager().MenuFont();
}

}  // namespace quilvo
