// Where CSkinFrame puts its menu bar.
#include "frames/skin_frame.h"

namespace quilvo {

void CSkinFrame::EnableTitleMenuBar(bool on) {
    if (on && captionKind_ != CAPTION_NORMAL) return;
    if (std::exchange(item_.titleMenuBar, on) == on) return;
    NotifyFrameChanged(window_, SWP_NOOWNERZORDER | SWP_DEFERERASE);
    RepaintNonClient();
}

// A child's menu handle is its control id. The bar keeps a menu that the frame has only hidden from the system.
void CSkinFrame::ConvertMenuBarItems() {
    const HMENU menu = style_ & WS_CHILD ? nullptr : ::GetMenu(window_);
    if (IsAttached() && (menu || !menuHidden_)) menuBar_.SetMenu(menu);
}

int CSkinFrame::MenuBarHeight() {
    if (!menuHidden_ || ::GetMenu(window_)) menuBar_.CountMenuRows();
    return IsMenuBarInCaption() ? 0 : menuBar_.Height();
}

void CSkinFrame::LayoutMenuBar() {
    ConvertMenuBarItems();
    if (IsMenuBarInCaption() && !IsIconic(window_)) return menuBar_.LayoutInCaption(textRect_, item_.borderWidth.top);
    const bool hasBorder = captionKind_ != CAPTION_NONE;
    menuBar_.LayoutBelowCaption(windowRect_.right, hasBorder ? CaptionBand().bottom : 0, item_.borderWidth.top,
                                hasBorder);
}

// Below the caption. The strip is as wide as the window, so that nothing is left unpainted beside the bar.
void CSkinFrame::DrawMenuBar(HDC dc) {
    const Rect strip(0, menuBar_.Bounds().top, windowRect_.right, menuBar_.Bounds().bottom);
    if (IsMenuBarInCaption() || strip.IsEmpty() || !frameBitmap_ || IsIconic(window_)) return;
    const CMemoryDC buffer{dc, strip};
    if (captionKind_ == CAPTION_NONE) {
        buffer.FillSolidRect(strip, backgroundColor_);
    } else {
        Blit(buffer, strip, *frameBitmap_, strip.TopLeft());
    }
    menuBar_.Draw(buffer);
}

void CSkinFrame::RedrawNonClient() {
    if (IsMenuBarInCaption()) {
        DrawCaption();
    } else if (PrepareToDraw()) {
        DrawMenuBar(WindowDC{window_});
    }
}

}  // namespace quilvo
