#include "controls/skin_rich_edit.h"

#include "resources/skin_resource.h"

namespace quilvo {

void CSkinRichEdit::ResolveSkinImages(const HsbShift& shift) {
    frame_.Resolve(item_, shift);
    scrollBarImage_ = GetSkinResource().GetImage(item_.scrollBarImage);
    AttachNcScrollBars(false);
}

// Whatever its styles are now: a rich edit shows its bars when the text needs them.
void CSkinRichEdit::OnReady() {
    AttachNcScrollBars(true);
    CSkinFramedInput::OnReady();
}

LRESULT CSkinRichEdit::OnMessage(const Message& message) {
    return message.id == WM_NCCALCSIZE ? OnNcCalcSize(message) : CSkinFramedInput::OnMessage(message);
}

LRESULT CSkinRichEdit::OnNcCalcSize(const Message& message) {
    const LRESULT result = CallOldProc(message);
    auto* rects = message.Data<RECT>();
    if (!rects || !HasFrame()) return result;
    if (message.wParam) {
        rects[1] = rects[0];
    } else {
        *rects = Rect{*rects}.Deflated({1, 1, GetSystemMetrics(SM_CXVSCROLL) + 1, GetSystemMetrics(SM_CYHSCROLL) + 1});
    }
    return result;
}

}  // namespace quilvo
