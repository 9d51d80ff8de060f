#include "controls/skin_ip_address.h"

#include "controls/skin_edit.h"

namespace quilvo {
namespace {

constexpr UINT_PTR kHoverTimer = 7602;
constexpr UINT kHoverInterval = 100;

}  // namespace

void CSkinIPAddress::ResolveSkinImages(const HsbShift& shift) {
    frame_.Resolve(item_, shift);
    for (const HWND child : ChildrenOf(window_)) {
        if (const auto field = SkinOf<CSkinEdit>(child)) field->SetTextColor(item_.textColor);
    }
}

void CSkinIPAddress::OnDetach() {
    KillTimer(window_, kHoverTimer);
    redirect_.Remove();
}

LRESULT CSkinIPAddress::OnMessage(const Message& message) {
    switch (message.id) {
    case WM_NCCALCSIZE: return MakeRoomForFrame(message);
    case WM_PAINT: return OnPaint(message);
    case WM_CTLCOLOREDIT: return OnCtlColorEdit(message);
    case WM_TIMER:
        if (message.wParam != kHoverTimer) return CallOldProc(message);
        FollowCursor();
        return 0;
    case WM_SETCURSOR:
    case WM_MOUSEMOVE:
    case WM_MOUSEHOVER:
    case WM_MOUSELEAVE: FollowCursor(); return CallOldProc(message);
    default: return CSkinFramedInput::OnMessage(message);
    }
}

// The fields hand WM_SETCURSOR up, but nobody says when the mouse has left one of them, so a timer looks.
void CSkinIPAddress::FollowCursor() {
    const POINT cursor = CursorPosIn(nullptr);
    const bool over = GetWindowRect().Contains(cursor);
    if (std::exchange(hover_, over) == over) return;
    if (over) {
        SetTimer(window_, kHoverTimer, kHoverInterval, nullptr);
    } else {
        KillTimer(window_, kHoverTimer);
    }
    SetFrameOver(over);
}

// A control that has not asked the system for an edge draws one of its own, inside its client area.
LRESULT CSkinIPAddress::OnPaint(const Message& message) {
    if (ExStyle() & WS_EX_CLIENTEDGE) return CallOldProc(message);
    const Rect client = GetClientRect();
    const Rect inside = client.Inflated(-GetSystemMetrics(SM_CXEDGE), -GetSystemMetrics(SM_CYEDGE));
    redirect_.Install(window_, PaintRedirect::Mode::ClipToRect, inside);
    const LRESULT result = CallOldProc(message);

    const ClientDC dc{window_};
    const SavedDC saved{dc};
    ExcludeClipRect(dc, inside.left, inside.top, inside.right, inside.bottom);
    FillSolidRect(dc, client, FieldColor());
    return result;
}

LRESULT CSkinIPAddress::OnCtlColorEdit(const Message& message) {
    const auto field = SkinOf<CSkinEdit>(message.Data<HWND__>());
    if (!field) return CallOldProc(message);
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    const HBRUSH brush = field->OnCtlColor(dc, nullptr);
    if (!field->IsTransparent()) return ToParam(brush);
    SetBkMode(dc, TRANSPARENT);
    return ToParam(GetStockObject(NULL_BRUSH));
}

}  // namespace quilvo
