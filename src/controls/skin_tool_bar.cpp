#include "controls/skin_tool_bar.h"

#include <optional>
#include <string_view>

#include "engine/skin_engine.h"
#include "engine/skin_frame_base.h"
#include "resources/skin_image.h"

namespace quilvo {
namespace {

// The toolbar tracks the mouse itself; this timer only notices that the mouse has left it.
constexpr UINT_PTR kHoverTimer = 30496;
constexpr UINT kHoverInterval = 200;

constexpr int kDropSpan = 9;
constexpr int kArrowWidth = 8;
constexpr int kImageGap = 2;

// How much red, green and blue weigh in the grey of a disabled icon, in hundredths.
constexpr int kGreyRed = 30;
constexpr int kGreyGreen = 59;
constexpr int kGreyBlue = 11;

// A disabled or indeterminate button draws its icon from the disabled images.
bool IsDimmed(const TBBUTTON& button) {
    return !(button.fsState & TBSTATE_ENABLED) || (button.fsState & TBSTATE_INDETERMINATE);
}

POINT CenteredIn(const Rect& area, SIZE size) {
    return {area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2};
}

struct ContentPlaces {
    Rect image;
    Rect text;
    Rect arrow;
};

// The pixels that the icon changed over a copy of the background become grey, and fade halfway into the background,
// as the system's own disabled images do; the others stay as they were. Grey alone would leave the black and grey
// icons of a classic toolbar bitmap exactly as they are, and the tool would look as if it worked.
void GreyOverBackground(CDibSection& drawn, CDibSection& behind) {
    while (BYTE* pixel = drawn.NextPixel()) {
        const BYTE* before = behind.NextPixel();
        if (pixel[0] == before[0] && pixel[1] == before[1] && pixel[2] == before[2]) continue;
        const int grey = (kGreyRed * pixel[2] + kGreyGreen * pixel[1] + kGreyBlue * pixel[0]) / 100;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = static_cast<BYTE>((grey + before[channel]) / 2);
    }
}

// Where a button's image and text go inside its content rectangle, as the control itself lays them out. A text
// beside the image that does not fit is left out.
ContentPlaces PlaceContent(HDC dc, const Rect& content, std::wstring_view text, std::optional<SIZE> image,
                           bool hasArrow, bool isList) {
    ContentPlaces places;
    if (!hasArrow && text.empty()) {
        if (image) places.image = Rect::FromSize(CenteredIn(content, *image), *image);
        return places;
    }
    const int limit = hasArrow ? content.right - kArrowWidth : content.right;
    places.arrow = {limit, content.top, content.right, content.bottom};
    places.text = {content.left, content.top, limit, content.bottom};
    if (!image) return places;

    const SIZE size = *image;
    if (text.empty()) {
        places.image = Rect::FromSize(CenteredIn(places.text, size), size);
    } else if (isList) {
        SIZE extent{};
        GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &extent);
        const int textLeft = content.left + size.cx + kImageGap;
        const bool fits = limit - content.left >= extent.cx + size.cx + kImageGap;
        places.text = fits ? Rect{textLeft, content.top, textLeft + extent.cx, content.bottom} : Rect{};
        places.image = Rect::FromSize({content.left, CenteredIn(content, size).y}, size);
    } else {
        Rect measured = places.text;
        DrawTextW(dc, text.data(), static_cast<int>(text.size()), &measured, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
        const int top = (content.top + content.bottom - measured.Height() - size.cy - kImageGap) / 2;
        places.image = Rect::FromSize({CenteredIn(places.text, size).x, top}, size);
        const int textTop = places.image.bottom + kImageGap;
        places.text = {content.left, textTop, limit, textTop + measured.Height()};
    }
    return places;
}

// A disabled icon of a control that has no disabled images of its own.
void DrawGreyedImage(HDC dc, HIMAGELIST list, int image, const Rect& place) {
    IMAGEINFO info{};
    DIBSECTION section{};
    if (!ImageList_GetImageInfo(list, image, &info)) return;
    if (GetObjectW(info.hbmImage, sizeof section, &section) != sizeof section) {
        const Icon icon{ImageList_GetIcon(list, image, ILD_NORMAL)};
        DrawStateW(dc, nullptr, nullptr, ToParam(icon.Get()), 0, place.left, place.top, 0, 0, DST_ICON | DSS_DISABLED);
        return;
    }

    CDibSection behind;
    CDibSection drawn;
    if (!behind.Create(place.Width(), place.Height(), 24) || !drawn.Create(place.Width(), place.Height(), 24)) return;
    for (const CDibSection* copy : {&behind, &drawn}) {
        const BitmapView view{copy->GetBitmap(), dc};
        BitBlt(view, 0, 0, place.Width(), place.Height(), dc, place.left, place.top, SRCCOPY);
    }
    const BitmapView view{drawn.GetBitmap(), dc};
    ImageList_Draw(list, image, view, 0, 0, ILD_TRANSPARENT);
    GdiFlush();
    GreyOverBackground(drawn, behind);
    Blit(dc, place, view, {});
}

}  // namespace

void CSkinToolBar::ResolveSkinImages(const HsbShift& /*shift*/) {
    const CSkinResource& skin = GetSkinResource();
    buttonImages_ = skin.GetImages(item_.buttonImages);
    horizontalImages_ = skin.GetImages(item_.horizontal);
    verticalImages_ = skin.GetImages(item_.vertical);
}

void CSkinToolBar::OnDetach() {
    KillTimer(window_, kHoverTimer);
    timerRunning_ = false;
    CSkinBar::OnDetach();
}

LRESULT CSkinToolBar::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_TIMER: return OnTimer(message);
    case WM_MOUSEMOVE: return OnMouseMove(message);
    case WM_LBUTTONDOWN: return OnLButtonDown(message);
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED: return OnLButtonUp(message);
    default: return CSkinBar::OnMessage(message);
    }
}

LRESULT CSkinToolBar::OnTimer(const Message& message) {
    if (message.wParam == kHoverTimer && mouse_ != Mouse::Pressed && !GetWindowRect().Contains(CursorPosIn(nullptr))) {
        KillTimer(window_, kHoverTimer);
        timerRunning_ = false;
        mouse_ = Mouse::Away;
        Redraw();
    }
    return CallOldProc(message);
}

LRESULT CSkinToolBar::OnMouseMove(const Message& message) {
    if (mouse_ != Mouse::Pressed) {
        if (!timerRunning_) timerRunning_ = SetTimer(window_, kHoverTimer, kHoverInterval, nullptr) != 0;
        mouse_ = Mouse::Over;
        if (HitTestButton(message.Point()) != hotButton_) Redraw();
    }
    return CallOldProc(message);
}

// A button that presses takes the capture. One that does not, and a drop-down button whose menu has come and gone
// by the time the control returns, leaves nothing pressed.
LRESULT CSkinToolBar::OnLButtonDown(const Message& message) {
    if (HitTestButton(message.Point()) >= 0) {
        mouse_ = Mouse::Pressed;
        Redraw();
    }
    const LRESULT result = CallOldProc(message);
    if (mouse_ == Mouse::Pressed && GetCapture() != window_) {
        mouse_ = Mouse::Over;
        Redraw();
    }
    return result;
}

// The press ends wherever the button is released, and when the control loses the capture without a release.
LRESULT CSkinToolBar::OnLButtonUp(const Message& message) {
    if (mouse_ == Mouse::Pressed) {
        mouse_ = Mouse::Over;
        Redraw();
    }
    return CallOldProc(message);
}

int CSkinToolBar::HitTestButton(POINT point) const {
    const auto hit = static_cast<int>(AskControl(TB_HITTEST, 0, ToParam(&point)));
    return hit >= 0 ? hit : -1;
}

CSkinToolBar::ImageLists CSkinToolBar::GetImageLists() const {
    const auto normal = reinterpret_cast<HIMAGELIST>(AskControl(TB_GETIMAGELIST));
    const auto disabled = reinterpret_cast<HIMAGELIST>(AskControl(TB_GETDISABLEDIMAGELIST));
    const auto hot = reinterpret_cast<HIMAGELIST>(AskControl(TB_GETHOTIMAGELIST));
    return {normal, disabled ? disabled : normal, hot ? hot : normal};
}

// A string of the control's pool comes with a size limit. A button's own text does not, so its length comes first.
std::wstring CSkinToolBar::GetButtonText(const TBBUTTON& button, DWORD exStyle) const {
    constexpr int kPoolBuffer = 256;
    if ((exStyle & TBSTYLE_EX_MIXEDBUTTONS) && !(button.fsStyle & BTNS_SHOWTEXT)) return {};
    if (button.iString >= 0 && button.iString < 0x10000) {
        wchar_t pooled[kPoolBuffer]{};
        if (AskControl(TB_GETSTRINGW, MAKEWPARAM(kPoolBuffer, button.iString), ToParam(pooled)) > 0) return pooled;
    }
    const auto length = static_cast<int>(AskControl(TB_GETBUTTONTEXTW, button.idCommand));
    if (length <= 0) return {};
    std::wstring text(length, L'\0');
    const auto copied = static_cast<int>(AskControl(TB_GETBUTTONTEXTW, button.idCommand, ToParam(text.data())));
    text.resize(std::clamp(copied, 0, length));
    return text;
}

HIMAGELIST CSkinToolBar::GetButtonImage(const BarState& bar, const TBBUTTON& button, int index) {
    if (IsDimmed(button)) return bar.lists.disabled;
    return index == bar.hotButton ? bar.lists.hot : bar.lists.normal;
}

// The whole bar is built off screen; the DC's clip region decides how much of it reaches the screen.
void CSkinToolBar::PaintOver(HDC dc) {
    const Rect bounds = GetWindowRect().AtOrigin();
    const Rect client = ClientToWindow(window_, GetClientRect());
    vertical_ = client.Height() >= client.Width();
    const BitmapDC buffer{dc, bounds.Size(), true};
    const BarState bar{Style(), static_cast<DWORD>(AskControl(TB_GETEXTENDEDSTYLE)), GetImageLists(),
                       HitTestButton(CursorPosIn(window_))};
    hotButton_ = bar.hotButton;
    DrawBackground(buffer, bounds, client);
    buffer.SetBkMode(TRANSPARENT);
    const Selected withFont{buffer, reinterpret_cast<HFONT>(AskControl(WM_GETFONT))};

    Rect previous;
    const auto count = static_cast<int>(AskControl(TB_BUTTONCOUNT));
    for (int index = 0; index < count; ++index) {
        TBBUTTON button{};
        Rect item;
        if (!AskControl(TB_GETBUTTON, index, ToParam(&button)) || (button.fsState & TBSTATE_HIDDEN)) continue;
        if (!AskControl(TB_GETITEMRECT, index, ToParam(&item))) continue;
        item = item.Offset(client.left, client.top);
        if (button.fsStyle & BTNS_SEP) {
            // Down a vertical bar a separator lies across, between the buttons above and below it.
            if (vertical_) item = {previous.left, previous.bottom, previous.right, item.bottom};
            DrawSeparator(buffer, item);
            previous = item;
            continue;
        }
        previous = item;
        const Rect face = item.Inflated(-1, -1);
        if (const CSkinImage* image = StateImage(bar, button, index)) image->DrawNineGrid(buffer, face, item_.margins);
        DrawContent(buffer, bar, button, index, face.Inflated(-2, -2));
    }
    Blit(dc, bounds, buffer, {});
}

// Inside a skinned frame the bar shows the frame's background and none of its own.
void CSkinToolBar::DrawBackground(const CDCBase& dc, const Rect& bounds, const Rect& client) const {
    dc.FillSolidRect(bounds, item_.backgroundColor);
    if (SkinOf<CSkinFrameBase>(GetParent())) {
        CSkinEngine::DrawParentBackBehindWindow(window_, dc);
        return;
    }
    const BarImageSet& images = Images();
    if (images.background) images.background->DrawStretched(dc, bounds);
    // Only a frame of the application's own leaves room for a gripper, in the toolbar's non-client area.
    const bool hasRoom = (vertical_ ? client.top : client.left) >= kDropSpan;
    if (images.drop && hasRoom) DrawDropImage(dc, *images.drop, bounds, vertical_);
}

void CSkinToolBar::DrawSeparator(HDC dc, const Rect& rect) const {
    if (const CSkinImage* image = Images().separator) image->DrawTransparent(dc, CenteredIn(rect, image->GetSize()));
}

// A flat toolbar shows a state image only where something happens.
const CSkinImage* CSkinToolBar::StateImage(const BarState& bar, const TBBUTTON& button, int index) const {
    const bool flat = bar.style & TBSTYLE_FLAT;
    if (!(button.fsState & TBSTATE_ENABLED)) return flat ? nullptr : buttonImages_.disabled;
    if (button.fsState & (TBSTATE_CHECKED | TBSTATE_PRESSED)) return buttonImages_.down;
    if (index == bar.hotButton && mouse_ == Mouse::Pressed) return buttonImages_.down;
    if (index == bar.hotButton && mouse_ == Mouse::Over) return buttonImages_.over;
    return flat ? nullptr : buttonImages_.normal;
}

void CSkinToolBar::DrawContent(const CDCBase& dc, const BarState& bar, const TBBUTTON& button, int index,
                               const Rect& content) const {
    const bool hasArrow = ((button.fsStyle & BTNS_DROPDOWN) && (bar.exStyle & TBSTYLE_EX_DRAWDDARROWS)) ||
                          (button.fsStyle & BTNS_WHOLEDROPDOWN);
    const std::wstring text = GetButtonText(button, bar.exStyle);
    const HIMAGELIST list = GetButtonImage(bar, button, index);
    IMAGEINFO info{};
    const bool hasImage =
        button.iBitmap != I_IMAGENONE && bar.lists.normal && ImageList_GetImageInfo(list, button.iBitmap, &info);
    const bool isList = bar.style & TBSTYLE_LIST;
    const auto image = hasImage ? std::optional{Rect(info.rcImage).Size()} : std::nullopt;
    const ContentPlaces places = PlaceContent(dc, content, text, image, hasArrow, isList);

    if (hasArrow) DrawGlyph(dc, places.arrow, GLYPH_ARROW_DOWN, 0);
    dc.SetTextColor(0);
    DrawTextIn(dc, text, places.text,
               isList ? DT_SINGLELINE | DT_VCENTER | DT_CENTER : DT_WORDBREAK | DT_BOTTOM | DT_CENTER);
    if (!hasImage) return;
    if (IsDimmed(button) && bar.lists.disabled == bar.lists.normal) {
        DrawGreyedImage(dc, list, button.iBitmap, places.image);
    } else {
        ImageList_Draw(list, button.iBitmap, dc, places.image.left, places.image.top, ILD_TRANSPARENT);
    }
}

}  // namespace quilvo
