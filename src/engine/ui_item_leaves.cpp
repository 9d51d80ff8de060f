#include "engine/ui_item_leaves.h"

#include "engine/skin_engine.h"
#include "engine/skin_wnd.h"
#include "resources/gif_animation.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr size_t kMaxOwnerText = 511;

// Unlike the controls' colours, an item's are shifted only when all three parts of the shift are set.
COLORREF ItemColor(COLORREF color, bool adjust, const HsbShift& shift) {
    const bool shifted = adjust && shift.hue != 0 && shift.saturation != 0 && shift.brightness != 0;
    return shifted ? AdjustColorHSB(color, shift, kColorKey) : color;
}

int SourceLength(int wanted, int whole) {
    return wanted > 0 && wanted < whole ? wanted : whole;
}

TRIVERTEX Vertex(int x, int y, COLORREF color) {
    const auto channel = [](BYTE value) { return static_cast<COLOR16>(value << 8); };
    return {x, y, channel(GetRValue(color)), channel(GetGValue(color)), channel(GetBValue(color)), 0};
}

}  // namespace

CUITextItem::CUITextItem(const UITextItemDesc& desc, CSkinWnd& owner)
    : CUIItem(desc, owner), desc_(desc), font_(GetSkinResource().GetFont(desc.font)) {
    SetHSB(GetSkinEngine().Shift());
}

bool CUITextItem::SetValue(const CRefString& value) {
    desc_.text = value;
    return true;
}

void CUITextItem::SetHSB(const HsbShift& shift) {
    color_ = ItemColor(desc_.color, desc_.adjustHsb, shift);
}

void CUITextItem::Paint(HDC dc) {
    const std::wstring text =
        desc_.text.IsEmpty() ? TextOf(owner_.Window()).substr(0, kMaxOwnerText) : Widen(desc_.text.View());
    const Selected withFont{dc, font_ ? font_ : owner_.GetFont()};
    SetTextColor(dc, color_);
    SetBkMode(dc, TRANSPARENT);
    DrawTextIn(dc, text, rect_, desc_.format);
}

CUIImageItem::CUIImageItem(const UIImageItemDesc& desc, CSkinWnd& owner) : CUIItem(desc, owner), desc_(desc) {
    Resolve();
}

bool CUIImageItem::SetValue(const CRefString& value) {
    desc_.image = value;
    Resolve();
    return true;
}

void CUIImageItem::Resolve() {
    image_ = GetSkinResource().GetImage(desc_.image);
}

void CUIImageItem::Paint(HDC dc) {
    if (!image_) return;
    const Rect source = Rect::FromSize(desc_.sourceOrigin, {SourceLength(desc_.sourceSize.cx, image_->GetWidth()),
                                                            SourceLength(desc_.sourceSize.cy, image_->GetHeight())});
    switch (desc_.style) {
    case ImageStyle::Plain: image_->DrawPart(dc, rect_.TopLeft(), source); break;
    case ImageStyle::Transparent: image_->DrawTransparentPart(dc, rect_.TopLeft(), source); break;
    case ImageStyle::Stretch: image_->DrawStretchedPart(dc, rect_, source); break;
    case ImageStyle::NineGrid: image_->DrawNineGrid(dc, rect_, desc_.grid); break;
    case ImageStyle::NineGridPart: image_->DrawNineGridPart(dc, rect_, desc_.grid, source); break;
    case ImageStyle::ThreePart:
        image_->DrawThreePart(dc, rect_, desc_.partOffsets.x, desc_.partOffsets.y, desc_.vertical);
        break;
    }
}

CUILineItem::CUILineItem(const UILineItemDesc& desc, CSkinWnd& owner) : CUIItem(desc, owner), desc_(desc) {
    SetHSB(GetSkinEngine().Shift());
}

void CUILineItem::SetHSB(const HsbShift& shift) {
    color_ = ItemColor(desc_.color, desc_.adjustHsb, shift);
}

void CUILineItem::Paint(HDC dc) {
    const Pen pen{CreatePen(desc_.penStyle, desc_.penWidth, color_)};
    const Selected withPen{dc, pen};
    MoveToEx(dc, rect_.left, rect_.top, nullptr);
    LineTo(dc, rect_.right, rect_.bottom);
}

CUIRectItem::CUIRectItem(const UIRectItemDesc& desc, CSkinWnd& owner) : CUIItem(desc, owner), desc_(desc) {
    SetHSB(GetSkinEngine().Shift());
}

void CUIRectItem::SetHSB(const HsbShift& shift) {
    beginColor_ = ItemColor(desc_.gradientBeginColor, desc_.adjustHsb, shift);
    endColor_ = ItemColor(desc_.gradientEndColor, desc_.adjustHsb, shift);
    borderColor_ = ItemColor(desc_.borderColor, desc_.adjustHsb, shift);
    fillColor_ = ItemColor(desc_.fillColor, desc_.adjustHsb, shift);
}

void CUIRectItem::Paint(HDC dc) {
    if (desc_.style == RectStyle::Fill) {
        PaintBox(dc);
    } else {
        PaintGradient(dc);
    }
}

void CUIRectItem::PaintBox(HDC dc) const {
    const Selected withPen{dc, GetStockObject(DC_PEN)};
    const Selected withBrush{dc, GetStockObject(fillColor_ == 0 ? NULL_BRUSH : DC_BRUSH)};
    SetDCPenColor(dc, borderColor_);
    SetDCBrushColor(dc, fillColor_);
    RoundRect(dc, rect_.left, rect_.top, rect_.right, rect_.bottom, desc_.round.cx, desc_.round.cy);
}

void CUIRectItem::PaintGradient(HDC dc) const {
    TRIVERTEX corners[] = {Vertex(rect_.left, rect_.top, beginColor_), Vertex(rect_.right, rect_.bottom, endColor_)};
    GRADIENT_RECT mesh{0, 1};
    const bool vertical = desc_.style == RectStyle::VerticalGradient;
    GradientFill(dc, corners, std::size(corners), &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

CUIAnimateItem::CUIAnimateItem(const UIAnimateItemDesc& desc, CSkinWnd& owner) : CUIItem(desc, owner), desc_(desc) {
    Resolve();
    strip_.SetCurrentFrame(desc.beginFrame);
}

void CUIAnimateItem::Resolve() {
    const CSkinImage* image = GetSkinResource().GetImage(desc_.image);
    isStrip_ = image != nullptr;
    gif_ = isStrip_ ? nullptr : GetSkinResource().GetGifAnimation(desc_.image);
    if (isStrip_) strip_.Init(owner_.Window(), image, desc_.frameCount, desc_.delayTime, desc_.cycle);
    PlayAnimate(desc_.play);
    // A strip that has come to rest starts again only from a paint.
    if (isStrip_ && !rect_.IsEmpty()) Invalidate();
}

void CUIAnimateItem::PlayAnimate(bool play) {
    desc_.play = play;
    if (isStrip_) strip_.SetEnabled(play);
    if (!gif_) return;
    // This cancels the tick that the GIF's other items wait for, and only a paint arms the next.
    gif_->SetPlaying(play);
    gif_->Invalidate();
}

bool CUIAnimateItem::OnMouseMove(POINT point) {
    if (rect_.Contains(point)) {
        hovered_ = true;
    } else {
        OnMouseLeave();
    }
    return hovered_;
}

void CUIAnimateItem::OnMouseLeave() {
    if (std::exchange(hovered_, false)) Resolve();
}

void CUIAnimateItem::Paint(HDC dc) {
    if (isStrip_) {
        strip_.ScheduleNextFrame();
        strip_.DrawFrame(dc, rect_);
    } else if (gif_) {
        gif_->SetTarget(owner_.Window(), rect_);
        gif_->Draw(dc, rect_);
        gif_->ScheduleNextFrame();
    }
}

}  // namespace quilvo
