#include "controls/skin_slider.h"

#include "engine/paint_dc.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

// Where something of that length starts when it is centred on a span.
int CenteredOn(int start, int end, int length) {
    return start + (end - start - length) / 2;
}

// The top cap of a vertical image, its middle stretched down to `bottom`, and there optionally its bottom cap.
void DrawColumn(HDC dc, const CSkinImage& image, POINT top, int bottom, int cap, bool withBottomCap) {
    const Rect source = image.GetBounds();
    const int middleEnd = withBottomCap ? bottom - cap : bottom;
    image.DrawTransparentPart(dc, top, {0, 0, source.right, cap});
    image.DrawStretchedPart(dc, {top.x, top.y + cap, top.x + source.right, middleEnd}, source.Inflated(0, -cap));
    if (withBottomCap) image.DrawTransparentPart(dc, {top.x, middleEnd}, source.Deflated({.top = source.bottom - cap}));
}

}  // namespace

void CSkinSlider::SetSkinItem(const SliderSkinItem& item) {
    item_ = item;
    CSkinWnd::SetSkinItem(item);
}

void CSkinSlider::ResolveSkinImages(const HsbShift& /*shift*/) {
    const CSkinResource& skin = GetSkinResource();
    const ChannelImages& channel = IsVertical() ? item_.verticalChannel : item_.horizontalChannel;
    thumbImages_ = skin.GetImages(IsVertical() ? item_.verticalThumb : item_.horizontalThumb);
    channelImage_ = skin.GetImage(channel.normal);
    activeImage_ = skin.GetImage(channel.active);
}

LRESULT CSkinSlider::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return 1;
    case WM_ENABLE: return CallOldProcNoRedraw(message);
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_MOUSELEAVE: return OnMouseLeave(message);
    case WM_LBUTTONDOWN: return OnLButtonDown(message);
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: pressed_ = false; return CallOldProcAndRedraw(message);
    case WM_KEYDOWN:
    case WM_TIMER:
    case TBM_SETPOS: return CallOldProcAndRedraw(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

// The control invalidates only its own thumb, but the skin's thumb and active channel reach further.
LRESULT CSkinSlider::OnPaint() {
    const Geometry geometry = ReadGeometry();
    if (std::exchange(drawn_, geometry) != geometry) Redraw();

    const Rect client = GetClientRect();
    const PaintDC screen{window_};
    Draw(CMemoryDC{screen, client}, client);
    return 1;
}

LRESULT CSkinSlider::OnMouseMove(const Message& message) {
    TrackMouseHover();
    const bool hot = drawn_.thumb.Contains(message.Point());
    if (std::exchange(thumbHot_, hot) != hot || pressed_) Redraw();
    return CallOldProc(message);
}

LRESULT CSkinSlider::OnMouseLeave(const Message& message) {
    thumbHot_ = false;
    ClearHover();
    return CallOldProc(message);
}

// Without a thumb to grab, a press anywhere on the channel sets the position.
LRESULT CSkinSlider::OnLButtonDown(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (!IsVertical() && !thumbImages_.normal) JumpTo(message.Point().x);
    pressed_ = true;
    Redraw();
    return result;
}

LRESULT CSkinSlider::CallOldProcAndRedraw(const Message& message) const {
    const LRESULT result = CallOldProc(message);
    Redraw();
    return result;
}

CSkinSlider::Geometry CSkinSlider::ReadGeometry() const {
    Geometry geometry;
    Send(TBM_GETTHUMBRECT, 0, ToParam(&geometry.thumb));
    Send(TBM_GETCHANNELRECT, 0, ToParam(&geometry.channel));
    geometry.position = Send(TBM_GETPOS);
    geometry.min = Send(TBM_GETRANGEMIN);
    geometry.max = Send(TBM_GETRANGEMAX);
    return geometry;
}

void CSkinSlider::JumpTo(int x) const {
    const Geometry now = ReadGeometry();
    if (now.channel.Width() <= 0) return;
    const double min = now.min;
    const double max = now.max;
    const double position = min + (max - min) * (x - now.channel.left) / now.channel.Width();
    Send(TBM_SETPOS, TRUE, static_cast<LPARAM>(position > max - 1 ? max : std::max(position, min)));
}

void CSkinSlider::Draw(const CDCBase& dc, const Rect& client) const {
    DrawParentBackground(dc, client, WM_CTLCOLORSTATIC);
    if (!IsAttached()) return;  // the parent's answer may have taken the skin away
    if (channelImage_ && activeImage_) {
        if (IsVertical()) {
            DrawVerticalChannel(dc, client);
        } else {
            DrawHorizontalChannel(dc, client);
        }
    }
    DrawThumb(dc, client);
    if (item_.drawFocusRect && HasFocus()) DrawFocusRect(dc, &client);
}

void CSkinSlider::DrawHorizontalChannel(HDC dc, const Rect& client) const {
    const int height = channelImage_->GetHeight();
    const int top = CenteredOn(client.top, client.bottom, height);
    const auto drawUpTo = [&](const CSkinImage& image, int right) {
        const Rect part(drawn_.channel.left, top, right, top + height);
        if (item_.drawSize) {
            image.DrawThreePart(dc, part, item_.channelOffset, item_.channelOffset, false);
        } else {
            image.DrawTransparentPart(dc, part.TopLeft(), {0, 0, part.Width(), image.GetHeight()});
        }
    };

    drawUpTo(*channelImage_, drawn_.channel.right);
    if (drawn_.position == drawn_.min) return;
    const int thumbEdge = thumbImages_.normal ? drawn_.thumb.left : drawn_.thumb.Center().x;
    drawUpTo(*activeImage_, drawn_.position == drawn_.max ? drawn_.channel.right : thumbEdge);
}

void CSkinSlider::DrawVerticalChannel(HDC dc, const Rect& client) const {
    const int length = std::max(drawn_.channel.Width(), drawn_.channel.Height());
    const int top = client.Center().y - length / 2;
    const POINT channelAt{CenteredOn(client.left, client.right, channelImage_->GetWidth()), top};
    const POINT activeAt{CenteredOn(client.left, client.right, activeImage_->GetWidth()), top};
    const bool isActive = drawn_.position != drawn_.min;

    if (item_.drawSize) {
        DrawColumn(dc, *channelImage_, channelAt, top + length, item_.channelOffset, true);
        if (isActive) DrawColumn(dc, *activeImage_, activeAt, drawn_.thumb.top, item_.channelOffset, false);
    } else {
        channelImage_->DrawTransparent(dc, channelAt);
        const Rect active(0, 0, activeImage_->GetWidth(), drawn_.thumb.top - top);
        if (isActive) activeImage_->DrawTransparentPart(dc, activeAt, active);
    }
}

void CSkinSlider::DrawThumb(HDC dc, const Rect& client) const {
    const ControlState hotState = thumbHot_ ? ControlState::Over : ControlState::Normal;
    const CSkinImage* image = thumbImages_.OrNormal(pressed_ ? ControlState::Down : hotState);
    if (!image) return;
    const Rect& across = IsVertical() ? client : drawn_.thumb;
    const Rect& down = IsVertical() ? drawn_.thumb : client;
    image->DrawTransparent(dc, {std::max(CenteredOn(across.left, across.right, image->GetWidth()), 0),
                                std::max(CenteredOn(down.top, down.bottom, image->GetHeight()), 0)});
}

}  // namespace quilvo
