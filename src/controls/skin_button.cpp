#include "controls/skin_button.h"

#include "engine/skin_engine.h"
#include "resources/skin_icon.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kLabelInset = 2;
constexpr DWORD kAlignmentMask = BS_CENTER | BS_VCENTER;

Rect CenteredIn(const Rect& box, SIZE size) {
    return Rect::FromSize({box.Center().x - size.cx / 2, box.Center().y - size.cy / 2}, size);
}

}  // namespace

void CSkinButton::SetSkinItem(const ButtonSkinItem& item) {
    item_ = item;
    CSkinWnd::SetSkinItem(item);
}

void CSkinButton::ApplySkin() {
    ApplyDecorations(item_.toolTip, item_.font, item_.cursor);
    RequestLayout();
}

void CSkinButton::ResolveSkinImages(const HsbShift& /*shift*/) {
    images_ = GetSkinResource().GetImages(item_.images);
}

void CSkinButton::Draw(const CDCBase& dc, const Rect& client) {
    DrawBackground(dc, client);
    if (!IsAttached()) return;  // the parent's answer may have taken the skin away
    if (const CSkinImage* image = images_[state_]) image->DrawNineGrid(dc, client, item_.grid);
    DrawItems(dc, client);
    DrawLabel(dc, client);
    if (item_.drawFocusRect && HasFocus()) DrawFocusRect(dc, &client);
}

// A parent that has no skin gets asked for the brush that an ordinary button would paint with.
void CSkinButton::DrawBackground(HDC dc, const Rect& client) const {
    CSkinEngine::DrawParentBack(window_, dc, client, WM_CTLCOLORBTN);
}

void CSkinButton::DrawLabel(HDC dc, const Rect& client) const {
    const Rect box = client.Inflated(-kLabelInset, -kLabelInset);
    const DWORD style = Style();
    if (style & (BS_ICON | BS_BITMAP)) {
        DrawButtonImage(dc, box, style & BS_ICON);
    } else {
        DrawCaption(dc, box, style);
    }
}

// The alignment bits count only one at a time: BS_LEFT | BS_TOP centres the caption both ways.
void CSkinButton::DrawCaption(HDC dc, Rect box, DWORD style) const {
    const std::wstring text = TextOf(window_);
    const DWORD alignment = style & kAlignmentMask;
    const Selected withFont{dc, font_};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, item_.textColors[state_]);

    UINT format = alignment == BS_LEFT ? DT_LEFT : alignment == BS_RIGHT ? DT_RIGHT : DT_CENTER;
    if (style & BS_MULTILINE) {
        format |= DT_WORDBREAK;
        const int height = DrawTextIn(dc, text, box, format | DT_CALCRECT);
        if (alignment != BS_TOP) box.top = alignment == BS_BOTTOM ? box.bottom - height : box.Center().y - height / 2;
        box.bottom = box.top + height;
    } else {
        format |= DT_SINGLELINE | (alignment == BS_TOP ? DT_TOP : alignment == BS_BOTTOM ? DT_BOTTOM : DT_VCENTER);
    }
    if (state_ == ControlState::Down) box = box.Offset(item_.textOffset.x, item_.textOffset.y);
    DrawTextIn(dc, text, box, format);
}

void CSkinButton::DrawButtonImage(HDC dc, const Rect& box, bool icon) const {
    const LRESULT image = Send(BM_GETIMAGE, icon ? IMAGE_ICON : IMAGE_BITMAP);
    if (!image) return;
    if (icon) {
        const CSkinIcon picture{reinterpret_cast<HICON>(image)};
        picture.Draw(dc, CenteredIn(box, picture.GetSize()).TopLeft());
    } else {
        const auto handle = reinterpret_cast<HBITMAP>(image);
        Blit(dc, CenteredIn(box, SizeOfBitmap(handle)), BitmapView{handle, dc}, {});
    }
}

}  // namespace quilvo
