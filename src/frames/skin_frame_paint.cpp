// How CSkinFrame paints the non-client area.
#include "engine/nc_scroll.h"
#include "engine/skin_engine.h"
#include "frames/skin_frame.h"
#include "frames/tiled_border.h"
#include "resources/blitter.h"
#include "resources/nine_grid.h"
#include "resources/skin_image.h"

namespace quilvo {

LRESULT CSkinFrame::OnNcPaint(const Message& message) {
    if (!PrepareToDraw()) return 0;
    if (HasSystemScrollBars()) DrawSystemScrollBars();
    if (captionKind_ != CAPTION_NONE || !menuBar_.Bounds().IsEmpty()) {
        const WindowDC dc{window_};
        if (captionKind_ != CAPTION_NONE) {
            DrawBorders(dc);
            DrawCaption(dc);
        }
        DrawMenuBar(dc);
    }
    if (NcScrollIsInstalled(window_)) NcScrollPaint(window_, WindowDC{window_});
    Send(WM_SKIN_NCPAINTED, message.wParam, message.lParam);
    return 0;
}

void CSkinFrame::RepaintNonClient() {
    constexpr WPARAM kWholeFrame = 1;
    OnNcPaint({WM_NCPAINT, kWholeFrame, 0});
}

// The MDI client puts a maximised child's title into the main window's caption without a message to that window.
void CSkinFrame::RepaintMdiFrame() const {
    if (!IsMdiChild()) return;
    if (const auto frame = SkinOf<CSkinFrame>(::GetParent(GetParent()))) frame->RepaintNonClient();
}

// False when nothing is to be drawn. While the menu is off the window, OnActivate is about to paint everything.
bool CSkinFrame::PrepareToDraw() {
    if (menuHidden_ || !IsVisible()) return false;
    UpdateGeometry();
    return frameBitmap_ && IsVisible();
}

// A window without a border shows nothing of the bitmap, and has it only for its shape.
void CSkinFrame::RenderFrame() {
    const bool isUsed = captionKind_ != CAPTION_NONE || item_.frameKind == FrameKind::BitmapRegion;
    const BitmapDC& dc = frameBitmap_.emplace(GetSkinEngine().ScreenDC(), isUsed ? windowRect_.Size() : SIZE{});
    if (!isUsed) return;
    dc.FillSolidRect(windowRect_, backgroundColor_);
    if (!backgroundImage_) return;
    DrawTiledBorder(dc, windowRect_.Size(), *backgroundImage_, item_.borderWidth, item_.borderOffset);
    DrawCaptionBand(dc);
}

void CSkinFrame::DrawCaptionBand(HDC dc) const {
    const Rect target = CaptionBand();
    const Rect source(target.left, target.top, backgroundImage_->GetWidth() - item_.borderWidth.right, target.bottom);
    const NineGrid parts{target, {item_.captionOffset.x, 0, item_.captionOffset.y, 0}, source};
    const StretchMode plain{dc, COLORONCOLOR};
    const Blitter blitter{dc, backgroundImage_->GetBitmap()};
    for (const auto cell : {NineGrid::Left, NineGrid::Center, NineGrid::Right}) {
        blitter.Stretch(parts.Target(cell), parts.Source(cell));
    }
}

// The sides and the bottom; the top border is drawn with the caption.
void CSkinFrame::DrawBorders(HDC dc) const {
    const Rect inner = windowRect_.Deflated(item_.borderWidth);
    const int top = CaptionBand().bottom;
    for (const Rect& border :
         {Rect(0, top, inner.left, inner.bottom), Rect(inner.right, top, windowRect_.right, inner.bottom),
          Rect(0, inner.bottom, windowRect_.right, windowRect_.bottom)}) {
        if (!border.IsEmpty()) Blit(dc, border, *frameBitmap_, border.TopLeft());
    }
}

// For a skin that has no image for them. The system is kept to what lies inside the skin's frame.
void CSkinFrame::DrawSystemScrollBars() const {
    Rect inside = GetWindowRect();
    if (captionKind_ != CAPTION_NONE) inside = inside.Deflated(item_.borderWidth).Deflated({0, CaptionHeight(), 0, 0});
    const Region area = CreateRegion(inside);
    CallDefaultProc(window_, {WM_NCPAINT, reinterpret_cast<WPARAM>(area.Get()), 0});
}

// Without a DC it draws on the window.
void CSkinFrame::DrawCaption(HDC dc) {
    if (!dc) {
        if (PrepareToDraw() && captionKind_ != CAPTION_NONE) DrawCaption(WindowDC{window_});
        return;
    }
    const std::wstring text = HasCaption() ? TextOf(window_) : std::wstring{};
    const Rect top = Rect(0, 0, windowRect_.right, CaptionBand().bottom).Intersection(windowRect_);
    if (!IsAttached() || !frameBitmap_ || top.IsEmpty()) return;

    const BitmapDC buffer{dc, top.Size()};
    Blit(buffer, top, *frameBitmap_, {});
    if (CaptionHeight() > 0) {
        DrawCaptionButtons(buffer);
        if (icon_) {
            DrawIconEx(buffer, iconRect_.left, iconRect_.top, icon_, iconRect_.Width(), iconRect_.Height(), 0, nullptr,
                       DI_NORMAL);
        }
        DrawCaptionText(buffer, text);
        if (IsMenuBarInCaption()) menuBar_.Draw(buffer);
    }
    Blit(dc, top, buffer, {});
}

void CSkinFrame::DrawCaptionButtons(HDC dc) const {
    for (const CaptionButton* button : Buttons()) {
        if (button->rect.IsEmpty()) continue;
        const UINT command = CommandOfButton(button->hitCode);
        ControlState state = command ? ControlState::Normal : ControlState::Disabled;
        if (command && hotButton_ == button->hitCode) {
            state = pressedButton_ == hotButton_ ? ControlState::Down : ControlState::Over;
        }
        const bool restores =
            (button == &minimize_ && IsIconic(window_)) || (button == &maximize_ && IsZoomed(window_));
        const CSkinImage* image = (restores ? restoreImages_ : button->images)[state];
        if (image) image->DrawTransparent(dc, button->rect.TopLeft());
    }
}

void CSkinFrame::DrawCaptionText(HDC dc, const std::wstring& text) {
    if (!font_ && !fallbackFont_) {
        LOGFONTW font{};
        SystemParametersInfoW(SPI_GETICONTITLELOGFONT, sizeof font, &font, 0);
        fallbackFont_.Reset(CreateFontIndirectW(&font));
    }
    if (textRect_.IsEmpty()) return;
    const Selected withFont{dc, font_ ? font_ : fallbackFont_.Get()};
    SetTextColor(dc, item_.textColor);
    SetBkMode(dc, TRANSPARENT);
    DrawTextIn(dc, text, textRect_, DT_WORD_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

}  // namespace quilvo
