#include "controls/skin_progress.h"

#include <commctrl.h>

#include "engine/paint_dc.h"
#include "engine/skin_engine.h"

namespace quilvo {

void CSkinProgress::SetSkinItem(const ProgressSkinItem& item) {
    renderer_ = ProgressRenderer{item};
    CSkinWnd::SetSkinItem(item);
}

LRESULT CSkinProgress::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint();
    case WM_ERASEBKGND: return 1;
    case WM_NCCALCSIZE: return OnNcCalcSize(message);
    case PBM_SETPOS:
    case PBM_DELTAPOS:
    case PBM_STEPIT:
    case PBM_SETRANGE:
    case PBM_SETRANGE32: return OnProgressChange(message);
    default: return CSkinWnd::OnMessage(message);
    }
}

LRESULT CSkinProgress::OnPaint() {
    const PaintDC screen{window_};
    const Progress progress = ReadProgress();
    if (!IsAttached()) return 1;

    const Rect client = GetClientRect();
    const CMemoryDC dc{screen, client};
    CSkinEngine::DrawParentBack(window_, dc, client);
    if (Style() & PBS_VERTICAL) {
        renderer_.DrawVertical(dc, client, progress);
    } else {
        renderer_.DrawHorizontal(dc, client, progress);
    }
    return 1;
}

// The control invalidates only what changes in its own look, and may paint that before it returns. With the whole
// window invalid beforehand, one paint shows the new position whenever it comes.
LRESULT CSkinProgress::OnProgressChange(const Message& message) const {
    Redraw();
    return CallOldProc(message);
}

// There is no border: the client area is the whole window.
LRESULT CSkinProgress::OnNcCalcSize(const Message& message) {
    auto* sizes = message.Data<NCCALCSIZE_PARAMS>();
    if (message.wParam && sizes) sizes->rgrc[1] = sizes->rgrc[0];
    return 0;
}

Progress CSkinProgress::ReadProgress() const {
    PBRANGE range{};
    Send(PBM_GETRANGE, FALSE, ToParam(&range));
    return {range.iLow, range.iHigh, static_cast<int>(Send(PBM_GETPOS))};
}

}  // namespace quilvo
