#include "controls/skin_check_box.h"

#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kLabelGap = 3;

}  // namespace

void CSkinTwoStateButton::SetSkinItem(const TwoStateSkinItem& item) {
    item_ = item;
    CSkinWnd::SetSkinItem(item);
}

void CSkinTwoStateButton::SetCursorName(const CRefString& name) {
    item_.cursor = name;
    SetSkinCursor(GetSkinResource().GetCursor(name));
}

void CSkinTwoStateButton::SetRecordToolTip(const CRefString& text) {
    item_.toolTip = text;
    ApplySkin();
}

void CSkinTwoStateButton::ApplySkin() {
    ApplyDecorations(item_.toolTip, item_.font, item_.cursor);
    RequestLayout();
}

void CSkinTwoStateButton::ResolveSkinImages(const HsbShift& /*shift*/) {
    uncheckedImages_ = GetSkinResource().GetImages(item_.uncheckedImages);
    checkedImages_ = GetSkinResource().GetImages(item_.checkedImages);
}

LRESULT CSkinTwoStateButton::OnMessage(const Message& message) {
    return message.id == BM_SETCHECK ? CallOldProcNoRedraw(message) : CSkinButtonBase::OnMessage(message);
}

void CSkinTwoStateButton::Draw(const CDCBase& dc, const Rect& client) {
    DrawParentBackground(dc, client, WM_CTLCOLORSTATIC);
    if (!IsAttached()) return;  // the parent's answer may have taken the skin away
    const bool checked = Send(BM_GETCHECK) != BST_UNCHECKED;

    if (const CSkinImage* box = uncheckedImages_.normal) {
        const int top = client.top + (client.Height() - box->GetHeight()) / 2;
        if (styleAtAttachment_ & BS_LEFTTEXT) {
            DrawCheckImage(dc, {client.right - box->GetWidth(), top}, checked);
            DrawLabel(dc, client.Deflated({.right = box->GetWidth()}));
        } else {
            DrawCheckImage(dc, {client.left, top}, checked);
            DrawLabel(dc, client.Deflated({.left = box->GetWidth() + kLabelGap}));
        }
    }

    stateBits_ = StateBits(checked);
    DrawItems(dc, client);
    if (item_.drawFocusRect && HasFocus()) DrawFocusRect(dc, &client);
}

void CSkinTwoStateButton::DrawCheckImage(HDC dc, POINT at, bool checked) const {
    const auto& images = checked ? checkedImages_ : uncheckedImages_;
    if (const CSkinImage* image = images.OrNormal(state_)) image->DrawTransparent(dc, at);
}

// A caption that the application has asked to wrap would lose its end on a single line.
void CSkinTwoStateButton::DrawLabel(HDC dc, const Rect& box) const {
    const std::wstring text = TextOf(window_);
    const Selected withFont{dc, font_};
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, item_.textColors[state_]);
    if (styleAtAttachment_ & BS_MULTILINE) {
        const int height = DrawTextIn(dc, text, box, DT_WORDBREAK | DT_CALCRECT);
        DrawTextIn(dc, text, box.Offset(0, std::max(box.Height() - height, 0) / 2), DT_WORDBREAK);
    } else {
        DrawTextIn(dc, text, box, DT_SINGLELINE | DT_VCENTER);
    }
}

unsigned CSkinTwoStateButton::StateBits(bool checked) const {
    const bool over = hover_ && !pressed_;
    if (checked) return over ? UI_STATE_CHECKEDOVER : UI_STATE_CHECKEDNORMAL;
    return over ? UI_STATE_UNCHECKOVER : UI_STATE_UNCHECKNORMAL;
}

}  // namespace quilvo
