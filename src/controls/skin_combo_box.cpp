#include "controls/skin_combo_box.h"

#include "controls/skin_combo_list.h"
#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {

void CSkinComboBox::ResolveSkinImages(const HsbShift& /*shift*/) {
    frame_.Resolve(item_, {});
    buttonImages_ = GetSkinResource().GetImages(item_.buttonImages);
    scrollBarImage_ = GetSkinResource().GetImage(item_.scrollBarImage);
}

// The list takes the new look with its next paint.
void CSkinComboBox::OnReattached() {
    GetSkinEngine().UnsubclassWindow(Info().hwndList);
}

LRESULT CSkinComboBox::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_PAINT: return OnPaint(message);
    case WM_ERASEBKGND: return 1;
    case WM_KILLFOCUS:
    case WM_WINDOWPOSCHANGED: return PassOnAndDrawButton(message);
    case WM_CTLCOLORLISTBOX: return OnCtlColorListBox(message);
    case WM_MOUSEMOVE: SetButtonHot(Rect{Info().rcButton}.Contains(message.Point())); break;
    case WM_MOUSELEAVE: SetButtonHot(false); break;
    case WM_SKIN_DROPLISTSHOW:
        if (!message.wParam) SetButtonHot(Rect{Info().rcButton}.Contains(CursorPosIn(window_)) && hover_);
        return 0;
    default: break;
    }
    return CSkinFramedInput::OnMessage(message);
}

// An edit field paints itself, so the control is needed only for the item of a drop-down list.
LRESULT CSkinComboBox::OnPaint(const Message& message) {
    const COMBOBOXINFO info = Info();
    if (IsOfType(CBS_DROPDOWNLIST) && IsAttached()) {
        redirect_.Install(window_, PaintRedirect::Mode::ClipToRect, info.rcItem);
        CallOldProc(message);
    } else {
        const PaintDC validated{window_};
    }
    if (!IsVisible()) return 0;

    const Rect client = GetClientRect();
    const ClientDC screen{window_};
    const SavedDC saved{screen};
    const Rect list = IsOfType(CBS_SIMPLE) ? ScreenToClient(WindowRectOf(info.hwndList)) : Rect{};
    for (const Rect& part : {Rect{info.rcItem}, list}) {
        ExcludeClipRect(screen, part.left, part.top, part.right, part.bottom);
    }
    const CMemoryDC dc{screen, client};
    if (IsOfType(CBS_SIMPLE)) {
        FillSolidRect(dc, client, GetSysColor(COLOR_BTNFACE));
        CSkinEngine::DrawParentBack(window_, dc, client);
        DrawFrameRing(dc, {0, 0, client.right, list.top - 1}, info.rcItem, frame_.BorderColor());
    } else {
        const Rect inside = client.Inflated(-FramePainter::kThickness, -FramePainter::kThickness);
        FillSolidRect(dc, inside, FieldColor());
        frame_.Paint(window_, dc, inside, false);
        DrawDropButton(dc, info);
    }
    return 0;
}

LRESULT CSkinComboBox::OnCtlColorListBox(const Message& message) {
    const HWND list = message.Data<HWND__>();
    if (Send(CB_GETCOUNT) > 0 && ClassNameOf(list) == "ComboLBox" && IsAttached()) {
        AttachComboList(list, {window_, scrollBarImage_, frame_.BorderColor()});
        SendMessageW(list, WM_NCPAINT, 1, 0);
    }
    return CallOldProc(message);
}

// For the item of a drop-down list. The system has colours of its own for a disabled one.
HBRUSH CSkinComboBox::OnCtlColor(HDC dc, HBRUSH /*frameBrush*/) {
    if (!IsEnabled()) return nullptr;
    ::SetTextColor(dc, item_.textColor);
    SetBkColor(dc, GetSysColor(COLOR_WINDOW));
    return GetSysColorBrush(COLOR_WINDOW);
}

LRESULT CSkinComboBox::PassOnAndDrawButton(const Message& message) {
    const LRESULT result = CallOldProc(message);
    RedrawDropButton();
    return result;
}

void CSkinComboBox::SetButtonHot(bool hot) {
    if (std::exchange(buttonHot_, hot) != hot) RedrawDropButton();
}

COMBOBOXINFO CSkinComboBox::Info() const {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    GetComboBoxInfo(window_, &info);
    return info;
}

void CSkinComboBox::DrawDropButton(HDC dc, const COMBOBOXINFO& info) const {
    if (!buttonImages_.normal) return;
    const ControlState state = DropButtonState(buttonHot_, info.stateButton == STATE_SYSTEM_PRESSED);
    buttonImages_.OrNormal(state)->DrawStretched(dc, info.rcButton);
}

void CSkinComboBox::RedrawDropButton() const {
    if (!IsVisible()) return;
    const COMBOBOXINFO info = Info();
    if (Rect{info.rcButton}.IsEmpty()) return;
    const ClientDC screen{window_};
    const CMemoryDC dc{screen, info.rcButton};
    FillSolidRect(dc, info.rcButton, FieldColor());
    DrawDropButton(dc, info);
}

}  // namespace quilvo
