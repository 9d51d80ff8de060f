#include "controls/skin_status_bar.h"

#include <commctrl.h>

#include <string>

#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {
namespace {

constexpr int kTextIndent = 3;
constexpr int kSizeGripInset = 2;

// What the skin's own drawing of an owner-drawn part puts in the fields that say what kind of item it is.
constexpr UINT kOwnerDrawType = 26;
constexpr UINT kOwnerDrawState = 26;

}  // namespace

void CSkinStatusBar::ResolveSkinImages(const HsbShift& /*shift*/) {
    const CSkinResource& skin = GetSkinResource();
    backgroundImage_ = skin.GetImage(item_.backgroundImage);
    separatorImage_ = skin.GetImage(item_.separatorImage);
    sizeGripImage_ = skin.GetImage(item_.sizeGripImage);
}

// The text of a simple status bar cannot be read back from every version of the control, so in simple mode the
// control's own painting stands.
void CSkinStatusBar::PaintOver(HDC dc) {
    if (Send(SB_ISSIMPLE)) return;
    const Rect client = GetClientRect();
    const BitmapDC buffer{dc, client.Size()};
    if (backgroundImage_) {
        backgroundImage_->DrawStretched(buffer, client);
    } else {
        buffer.FillSolidRect(client, item_.backgroundColor);
    }
    buffer.SetBkMode(TRANSPARENT);
    const Selected withFont{buffer, font_};
    DrawParts(buffer);
    if (!IsAttached()) return;  // the parent's drawing of a part may have destroyed the bar

    SelectClipRgn(buffer, nullptr);
    if ((Style() & SBARS_SIZEGRIP) && sizeGripImage_) {
        const SIZE size = sizeGripImage_->GetSize();
        sizeGripImage_->DrawTransparent(
            buffer, {client.right - size.cx - kSizeGripInset, client.bottom - size.cy - kSizeGripInset});
    }
    Blit(dc, ClientToWindow(window_, client), buffer, {});
}

// A part that does not start right of the last one drawn has no room of its own, and is left out.
void CSkinStatusBar::DrawParts(const CDCBase& dc) const {
    Rect previous;
    int lastLeft = -1;
    const auto count = static_cast<int>(Send(SB_GETPARTS));
    for (int index = 0; index < count && IsAttached(); ++index) {
        if (lastLeft >= 0 && separatorImage_) {
            const SIZE size = separatorImage_->GetSize();
            separatorImage_->DrawTransparent(dc, {previous.right - size.cx, previous.Center().y - size.cy / 2});
        }
        Rect part;
        if (!Send(SB_GETRECT, index, ToParam(&part)) || part.left <= lastLeft) continue;
        ClipToRect(dc, part);
        const int left = part.left;
        DrawIcon(dc, index, part);
        DrawText(dc, index, part);
        previous = part;
        lastLeft = left;
    }
}

void CSkinStatusBar::DrawIcon(HDC dc, int index, Rect& part) const {
    const auto icon = reinterpret_cast<HICON>(Send(SB_GETICON, index));
    if (!icon) return;
    const SIZE size = SizeOfBitmap(IconInfo{icon}.color);
    DrawIconEx(dc, part.left, part.Center().y - size.cy / 2, icon, size.cx, size.cy, 0, nullptr, DI_NORMAL);
    part.left += size.cx;
}

// The control tells the length of a part's text, and of an owner-drawn part only its type.
void CSkinStatusBar::DrawText(const CDCBase& dc, int index, const Rect& part) const {
    const LRESULT info = Send(SB_GETTEXTLENGTHW, index);
    const int length = LOWORD(info);
    if (length == 0) {
        if (HIWORD(info) & SBT_OWNERDRAW) DrawOwnerDrawnPart(dc, index, part);
        return;
    }
    std::wstring text(length, L'\0');
    text.resize(std::min<int>(LOWORD(Send(SB_GETTEXTW, index, ToParam(text.data()))), length));
    dc.SetTextColor(item_.textColor);
    DrawTextIn(dc, text, part.Deflated({.left = kTextIndent}), DT_SINGLELINE | DT_VCENTER);
}

// The parent gets what the control itself sends it, but draws into the skin's picture. The parent may change the
// DC as it likes.
void CSkinStatusBar::DrawOwnerDrawnPart(HDC dc, int index, const Rect& part) const {
    wchar_t none[1]{};
    const LRESULT data = Send(SB_GETTEXTW, index, ToParam(none));
    const auto id = static_cast<UINT>(GetDlgCtrlID(window_));
    DRAWITEMSTRUCT item{kOwnerDrawType,
                        id,
                        static_cast<UINT>(index),
                        0,
                        kOwnerDrawState,
                        window_,
                        dc,
                        part,
                        static_cast<ULONG_PTR>(data)};
    const SavedDC saved{dc};
    SendMessageW(GetParent(), WM_DRAWITEM, id, ToParam(&item));
}

}  // namespace quilvo
