#include "controls/skin_group_box.h"

#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "engine/skin_frame_base.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kCaptionIndent = 8;  // from the side of the box to the gap in its border
constexpr int kGapLead = 5;        // from the start of the gap to the image or the text
constexpr int kGapTrail = 3;
constexpr int kImageToText = 3;
constexpr int kImageRoom = 2;  // what a gap with an image needs beyond the image's width

}  // namespace

void CSkinGroupBox::SetSkinItem(const GroupButtonSkinItem& item) {
    item_ = item;
    CSkinWnd::SetSkinItem(item);
}

void CSkinGroupBox::ApplySkin() {
    logo_ = GetSkinResource().GetImage(item_.logo);
    SetFontByName(item_.font);
    RequestLayout();
}

void CSkinGroupBox::ResolveSkinImages(const HsbShift& shift) {
    borderColor_ = ShiftColor(item_.borderColor, shift);
}

LRESULT CSkinGroupBox::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return 1;
    case WM_SETTEXT:
    case BM_SETIMAGE: return OnCaptionChange(message);
    case WM_ENABLE:
    case WM_SETFONT:
    case WM_UPDATEUISTATE: return CallOldProcNoRedraw(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

LRESULT CSkinGroupBox::OnPaint() {
    Draw(PaintDC{window_});
    return 0;
}

// Where the parent owns the background, only the parent can wipe the old caption out.
LRESULT CSkinGroupBox::OnCaptionChange(const Message& message) {
    const LRESULT result = CallOldProcNoRedraw(message);
    if (!IsVisible()) return result;
    if (!ParentPaintsClientArea(window_)) {
        const Rect behind = MapRect(window_, GetParent(), GetClientRect());
        RedrawWindow(GetParent(), &behind, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ERASENOW | RDW_ALLCHILDREN);
    }
    UpdateWindow(window_);
    return result;
}

void CSkinGroupBox::Draw(HDC dc) const {
    const Rect client = GetClientRect();
    if (ParentPaintsClientArea(window_)) DrawBackground(dc, client);
    const std::optional<CaptionImage> image = FindCaptionImage();
    if (!image) return;

    const std::wstring text = TextOf(window_);
    const Selected withFont{dc, font_};
    SIZE extent{};
    GetTextExtentPoint32W(dc, text.c_str(), text.size(), &extent);

    const int half = std::max(image->size.cy, extent.cy) / 2;
    const int imageWidth = image->Exists() ? image->size.cx + kImageRoom : 0;
    const Rect caption = PlaceCaption(client, {kGapLead + imageWidth + extent.cx + kGapTrail, 2 * half});
    DrawBorder(dc, client, caption);
    CSkinEngine::DrawParentBack(window_, dc, caption, WM_CTLCOLORSTATIC);
    if (!IsAttached()) return;  // the parent's answer may have taken the skin away
    image->Draw(dc, {caption.left + kGapLead, caption.top});

    const int indent = kGapLead + (image->Exists() ? image->size.cx + kImageToText : 0);
    SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, item_.textColor);
    DrawTextIn(dc, text, caption.Deflated({indent, half - extent.cy / 2, 0, 0}), DT_NOCLIP);
}

void CSkinGroupBox::DrawBackground(HDC dc, const Rect& client) const {
    const SavedDC saved{dc};
    ExcludeChildren(dc, client);
    CSkinEngine::DrawParentBack(window_, dc, client);
}

// The gap is clipped out rather than painted over, which an unskinned parent could not do.
void CSkinGroupBox::DrawBorder(HDC dc, const Rect& client, const Rect& caption) const {
    const Pen pen{CreatePen(PS_SOLID, 1, borderColor_)};
    const SavedDC saved{dc};
    SelectObject(dc, pen);
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    ExcludeClipRect(dc, caption.left, caption.top, caption.right, caption.bottom);
    RoundRect(dc, client.left + 1, caption.Center().y, client.right - 1, client.bottom - 1, item_.borderRound,
              item_.borderRound);
}

// The controls in a group are the box's siblings, so the system does not clip them out.
void CSkinGroupBox::ExcludeChildren(HDC dc, const Rect& client) const {
    for (const HWND sibling : ChildrenOf(GetParent())) {
        if (sibling == window_ || !IsWindowVisible(sibling)) continue;
        const Rect place = ScreenToClient(WindowRectOf(sibling));
        if (place.Intersection(client) == place) ExcludeClipRect(dc, place.left, place.top, place.right, place.bottom);
    }
}

// Nothing at all for a box whose style promises an image that it does not have.
std::optional<CSkinGroupBox::CaptionImage> CSkinGroupBox::FindCaptionImage() const {
    CaptionImage image;
    switch (Style() & (BS_ICON | BS_BITMAP)) {
    case BS_ICON: {
        image.icon = reinterpret_cast<HICON>(Send(BM_GETIMAGE, IMAGE_ICON));
        const POINT middle = IconInfo{image.icon}.hotspot;
        image.size = {middle.x, middle.y};  // half its size
        break;
    }
    case BS_BITMAP:
        image.bitmap = reinterpret_cast<HBITMAP>(Send(BM_GETIMAGE, IMAGE_BITMAP));
        image.size = SizeOfBitmap(image.bitmap);
        break;
    default: return logo_ ? CaptionImage{.logo = logo_, .size = logo_->GetSize()} : image;
    }
    return image.Exists() ? std::optional{image} : std::nullopt;
}

Rect CSkinGroupBox::PlaceCaption(const Rect& client, SIZE size) const {
    const int top = client.top + 1;
    switch (styleAtAttachment_ & BS_CENTER) {
    case BS_CENTER: return Rect::FromSize({client.left + (client.Width() - size.cx) / 2, top}, size);
    case BS_RIGHT: return Rect::FromSize({client.right - kCaptionIndent - size.cx, top}, size);
    default: return Rect::FromSize({client.left + kCaptionIndent, top}, size);
    }
}

void CSkinGroupBox::CaptionImage::Draw(HDC dc, POINT at) const {
    if (icon) DrawIconEx(dc, at.x, at.y, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    if (bitmap) Blit(dc, Rect::FromSize(at, size), BitmapView{bitmap, dc}, {});
    if (logo) logo->Draw(dc, at);
}

}  // namespace quilvo
