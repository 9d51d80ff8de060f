#include "controls/skin_combo_list.h"

#include "engine/attach_skin.h"
#include "engine/nc_scroll.h"
#include "engine/skin_scroll_base.h"

namespace quilvo {
namespace {

class CSkinComboLBox final : public CSkinScrollBase {
public:
    using CSkinScrollBase::CSkinScrollBase;

    void SetSkinItem(const ComboListLook& look) {
        look_ = look;
        scrollBarImage_ = look.scrollBarImage;
    }

private:
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnNcPaint(const Message& message);
    LRESULT OnPrint(const Message& message);
    void PaintNonClient(HDC dc);

    ComboListLook look_{};
};

LRESULT CSkinComboLBox::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_NCPAINT: return OnNcPaint(message);
    case WM_PRINT: return OnPrint(message);
    case WM_SHOWWINDOW: PostMessageW(look_.comboBox, WM_SKIN_DROPLISTSHOW, message.wParam, message.lParam); break;
    default: break;
    }
    return CSkinScrollBase::OnMessage(message);
}

LRESULT CSkinComboLBox::OnNcPaint(const Message& message) {
    SendRefreshOnce();
    PaintNonClient(WindowDC{window_});
    Send(WM_SKIN_NCPAINTED, message.wParam, message.lParam);
    return 0;
}

LRESULT CSkinComboLBox::OnPrint(const Message& message) {
    SendRefreshOnce();
    const LRESULT result = CallOldProc(message);
    if (message.lParam & PRF_NONCLIENT) PaintNonClient(reinterpret_cast<HDC>(message.wParam));
    return result;
}

void CSkinComboLBox::PaintNonClient(HDC dc) {
    DrawNcBorder(dc, look_.borderColor);
    Paint(dc);
}

// Bars that were taken over without an image to draw them with would be invisible.
class CSkinComboLBoxBorder final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    void SetSkinItem(const ComboListLook& look) { color_ = look.borderColor; }

private:
    LRESULT OnMessage(const Message& message) override {
        if (message.id != WM_NCPAINT) return CSkinWnd::OnMessage(message);
        DrawNcBorder(window_, color_);
        return 0;
    }

    COLORREF color_ = 0;
};

}  // namespace

void AttachComboList(HWND list, const ComboListLook& look) {
    if (look.scrollBarImage) {
        AttachSkin<CSkinComboLBox>(list, &look);
    } else {
        AttachSkin<CSkinComboLBoxBorder>(list, &look);
    }
}

}  // namespace quilvo
