// On some messages the system draws its own caption straight to the screen, without a WM_NCPAINT. CSkinFrame has
// the window handle these while its style says that there is no caption.
#include "engine/api_hooks.h"
#include "engine/skin_engine.h"
#include "frames/skin_frame.h"

namespace quilvo {
namespace {

// The application may have changed the style meanwhile, so only the hidden bits are put back. When it has taken
// the rest of the caption away, it wants none of them.
void RestoreStyleBits(HWND window, DWORD before, DWORD hidden) {
    const DWORD style = StyleOf(window);
    const bool captionRemoved = (before & WS_BORDER) && !(style & WS_BORDER);
    if (!captionRemoved) RealSetWindowLongA(window, GWL_STYLE, style | hidden);
}

}  // namespace

LRESULT CSkinFrame::OnActivate(const Message& message) {
    const LRESULT result = CallOldProcNoFrame(message, Hide::CaptionAndMenu);
    RepaintMdiFrame();
    return result;
}

LRESULT CSkinFrame::OnCaptionChange(const Message& message) {
    ForgetGeometry();
    const LRESULT result = CallOldProcNoFrame(message);
    RepaintMdiFrame();
    return result;
}

LRESULT CSkinFrame::OnSysKeyDown(const Message& message) {
    const LRESULT result = CallOldProc(message);
    DrawCaption();
    return result;
}

// The frame keeps its geometry throughout, and paints over whatever the system has still drawn.
LRESULT CSkinFrame::CallOldProcNoFrame(const Message& message, Hide hide) {
    if (!IsVisible()) return CallOldProc(message);
    UpdateWindowInfo();
    const DWORD style = Style();
    if (!(style & WS_DLGFRAME) || captionKind_ == CAPTION_NONE) {
        const LRESULT result = CallOldProc(message);
        RepaintNonClient();
        return result;
    }

    const DWORD hidden = style & (GetSkinEngine().VersionFlag() ? WS_DLGFRAME | WS_THICKFRAME : WS_DLGFRAME);
    const HMENU menu = hide == Hide::CaptionAndMenu && !(style & WS_CHILD) ? ::GetMenu(window_) : nullptr;
    ++paintLock_;
    if (menu) {
        menuHidden_ = true;
        SetMenu(window_, nullptr);
    }
    RealSetWindowLongA(window_, GWL_STYLE, Style() & ~hidden);

    const LRESULT result = CallOldProc(message);

    RestoreStyleBits(window_, style, hidden);
    if (menu) {
        // A window destroys only the menu that it has.
        if (!IsWindow(window_)) DestroyMenu(menu);
        if (!::GetMenu(window_)) SetMenu(window_, menu);
        menuHidden_ = false;
    }
    if (--paintLock_ == 0) CatchUpAfterLock();
    return result;
}

void CSkinFrame::CatchUpAfterLock() {
    if (UpdateWindowInfo() || !IsAttached()) NotifyFrameChanged(window_, SWP_NOOWNERZORDER | SWP_NOSENDCHANGING);
    if (const auto size = std::exchange(heldBackSize_, std::nullopt)) {
        const SIZE client = GetClientRect().Size();
        Send(WM_SIZE, size->wParam, MAKELPARAM(client.cx, client.cy));
        if (IsAttached() && !isAfxFrame_) LayoutChildren();
    }
    RepaintNonClient();
}

}  // namespace quilvo
