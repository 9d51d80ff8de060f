// CSkinFrame as a parent: the client background, and the colours, messages and layout of the children.
#include <cstring>

#include "core/memory_access.h"
#include "engine/paint_dc.h"
#include "engine/skin_engine.h"
#include "frames/skin_frame.h"
#include "resources/blitter.h"
#include "resources/skin_image.h"

namespace quilvo {
namespace {

// Where a child covers its parent's client area, unless the system does the clipping for it.
Rect CoveredArea(const CSkinWnd& child, HWND parent) {
    if (!child.IsVisible() || (child.Style() & WS_CLIPSIBLINGS)) return {};
    return MapRect(nullptr, parent, child.GetWindowRect());
}

// An answer to WM_CTLCOLOR that the application chose, rather than the system's default. A hollow brush asks to
// show what lies behind, and that is the frame's to say.
bool IsApplicationBrush(LRESULT answer) {
    const auto brush = reinterpret_cast<HBRUSH>(answer);
    LOGBRUSH description{};
    if (GetObjectType(brush) != OBJ_BRUSH || !GetObjectW(brush, sizeof description, &description)) return false;
    return brush != GetSysColorBrush(COLOR_BTNFACE) && description.lbStyle != BS_HOLLOW;
}

}  // namespace

// A frame that reaches a window already on the screen gives it another client area. The system carries the old pixels
// along, the children's with them, and the application may lay its children out anew; either way, what is on the
// screen need not be what the windows would paint now. So every one of them paints again. Where the application
// erases nothing, as a window whose children are meant to cover it may do, the skin's background replaces whatever
// the move has left there.
void CSkinFrame::RepaintAfterFrameChange() {
    if (!IsVisible()) return;
    fillingLeftovers_ = true;
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASENOW);
    fillingLeftovers_ = false;
}

// Covers with the skin's background what the visible children do not.
void CSkinFrame::FillLeftovers(HDC dc) const {
    const SavedDC saved{dc};
    for (const HWND child : ChildrenOf(window_)) {
        if (!IsWindowVisible(child)) continue;
        const Rect covered = MapRect(nullptr, window_, WindowRectOf(child));
        ExcludeClipRect(dc, covered.left, covered.top, covered.right, covered.bottom);
    }
    FillSolidRect(dc, GetClientRect(), backgroundColor_);
}

LRESULT CSkinFrame::OnPaint() {
    const PaintDC dc{window_};
    if (!IsAttached()) return 1;
    const DWORD style = Style();
    if (!(style & WS_CLIPCHILDREN) && (style & (WS_POPUP | WS_CHILD | WS_THICKFRAME))) ExcludeChildren(dc);
    PaintBackground(dc);
    return 1;
}

// Only skinned children are sure to paint all of themselves. An etched frame, for one, relies on its parent.
void CSkinFrame::ExcludeChildren(HDC dc) const {
    for (const HWND child : ChildrenOf(window_)) {
        const auto skin = FromWindow(child);
        const Rect covered = skin ? CoveredArea(*skin, window_) : Rect{};
        if (!covered.IsEmpty()) ExcludeClipRect(dc, covered.left, covered.top, covered.right, covered.bottom);
    }
}

void CSkinFrame::PaintBackground(HDC dc) {
    const Rect client = GetClientRect();
    if (!clientBackground_ || Rect::FromSize({}, clientBackground_->Size()) != client) {
        clientBackground_.emplace(GetSkinEngine().ScreenDC(), client.Size());
        // The children show pieces of the background, and at a new size these are other pieces.
        if (item_.backgroundMode != BackgroundMode::Other || !Items().IsEmpty()) RedrawChildren();
    }
    DrawBackground(*clientBackground_, client);
    DrawItems(*clientBackground_, client);
    Blit(dc, client, *clientBackground_, {});
}

void CSkinFrame::DrawBackground(HDC dc, const Rect& client) const {
    FillSolidRect(dc, client, backgroundColor_);
    const auto drawImage = [&](Margins frame, const Margins& grid) {
        if (!backgroundImage_) return;
        frame.top += item_.captionHeight;
        const StretchMode plain{dc, COLORONCOLOR};
        backgroundImage_->DrawNineGridPart(dc, client, grid, backgroundImage_->GetBounds().Deflated(frame));
    };
    switch (item_.backgroundMode) {
    case BackgroundMode::NineGrid: drawImage(item_.borderWidth, item_.grid); break;
    case BackgroundMode::Stretch: drawImage(item_.borderOffset, {}); break;
    case BackgroundMode::Transparent: CSkinEngine::DrawParentBack(window_, dc, client); break;
    default: break;
    }
}

void CSkinFrame::RedrawChildren() const {
    for (const HWND child : ChildrenOf(window_)) {
        RedrawWindow(child, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
}

// In "nodraw" the application erases the client area. A dialog's erase asks for the dialog's brush, which the frame
// answers with its own. One that does not ask paints what the application chose, as a property sheet does under its
// pages, and then the children stand on what the application hands them.
LRESULT CSkinFrame::OnEraseBackground(const Message& message) {
    if (PaintsClientArea()) return TRUE;
    if (erasing_) return CallOldProc(message);
    erasing_ = true;
    dialogBrushAsked_ = false;
    const LRESULT erased = CallOldProc(message);
    erasing_ = false;
    if (!IsAttached()) return erased;
    const bool ownBackground = !dialogBrushAsked_;
    if (std::exchange(applicationPaintsClient_, ownBackground) != ownBackground) RedrawChildren();
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    if (erased || !fillingLeftovers_ || !dc) return erased;
    FillLeftovers(dc);
    return TRUE;
}

// In "nodraw" a child stands where a control of the system would, on the brush of WM_CTLCOLORSTATIC unless the frame
// stands in for it. The application may set the DC up for that brush, the origin of a pattern included.
bool CSkinFrame::DrawChildBackground(HWND child, HDC dc, const Rect& rect) const {
    if (!PaintsClientArea()) {
        const SavedDC saved{dc};
        const LRESULT answer = applicationPaintsClient_
                                   ? CallOldProc({WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), ToParam(child)})
                                   : 0;
        const HBRUSH standIn = ChildBrush(answer);
        FillRect(dc, &rect, standIn ? standIn : reinterpret_cast<HBRUSH>(answer));
        return false;
    }
    FillSolidRect(dc, rect, backgroundColor_);
    if (!clientBackground_) return false;
    const Rect behind = MapRect(child, window_, rect);
    const Rect known = behind.Intersection(Rect::FromSize({}, clientBackground_->Size()));
    Blit(dc, known.Offset(rect.left - behind.left, rect.top - behind.top), *clientBackground_, known.TopLeft());
    return true;
}

// The message's number lies in the range that applications use too. It is a request only when wParam is memory that
// names a skinned child of this frame and a drawing context that is memory too; anything else is the application's
// own message, and goes on to it as it came.
LRESULT CSkinFrame::OnDrawChildBackground(const Message& message) const {
    const auto* request = message.lParam == 0 ? ReadableAt<BackgroundRequest>(message.wParam) : nullptr;
    const bool isChild = request && ::GetParent(request->child) == window_ && FromWindow(request->child);
    const CDCBase* dc = isChild ? ReadableAt<CDCBase>(reinterpret_cast<UINT_PTR>(request->dc)) : nullptr;
    return dc ? DrawChildBackground(request->child, *dc, request->rect) : CallOldProc(message);
}

HBRUSH CSkinFrame::ChildBrush(LRESULT applicationAnswer) const {
    if (PaintsClientArea() || (applicationPaintsClient_ && IsApplicationBrush(applicationAnswer))) return nullptr;
    return backgroundBrush_.Get();
}

LRESULT CSkinFrame::OnCtlColorEdit(const Message& message) const {
    const auto skin = FromWindow(reinterpret_cast<HWND>(message.lParam));
    const HBRUSH brush = skin ? skin->OnCtlColor(reinterpret_cast<HDC>(message.wParam), ChildBrush()) : nullptr;
    return brush ? ToParam(brush) : CallOldProc(message);
}

LRESULT CSkinFrame::OnCtlColorStatic(const Message& message) {
    const LRESULT answer = CallOldProc(message);
    if (!IsAttached()) return answer;
    const auto dc = reinterpret_cast<HDC>(message.wParam);
    const auto child = reinterpret_cast<HWND>(message.lParam);

    HBRUSH brush = nullptr;
    if (message.id == WM_CTLCOLORDLG) {
        dialogBrushAsked_ = dialogBrushAsked_ || erasing_;
        brush = ChildBrush();
    } else if (const auto skin = FromWindow(child)) {
        brush = skin->OnCtlColor(dc, ChildBrush(answer));
    } else {
        const std::string className = ClassNameOf(child);
        if (className == "Static") brush = ChildBrush(answer);
        if (className == "SysLink") brush = PaintsClientArea() ? backgroundBrush_.Get() : ChildBrush(answer);
        if (brush) SetBkMode(dc, TRANSPARENT);
    }
    return brush ? ToParam(brush) : answer;
}

// An application may send WM_DRAWITEM, WM_MEASUREITEM and WM_NOTIFY itself, with anything in lParam, and without the
// skin nothing would read it: a child's skin is asked only about a structure that is memory.
LRESULT CSkinFrame::ForwardDrawItem(const Message& message) {
    const auto* item = ReadableAt<DRAWITEMSTRUCT>(message.lParam);
    const auto skin = item && item->CtlType != ODT_MENU ? FromWindow(item->hwndItem) : nullptr;
    return skin && skin->OnDrawItem(*item) ? TRUE : CallOldProc(message);
}

LRESULT CSkinFrame::ForwardMeasureItem(const Message& message) {
    auto* item = WritableAt<MEASUREITEMSTRUCT>(message.lParam);
    const auto skin = item && item->CtlType != ODT_MENU ? FromWindow(GetDlgItem(window_, item->CtlID)) : nullptr;
    return skin && skin->OnMeasureItem(*item) ? TRUE : CallOldProc(message);
}

LRESULT CSkinFrame::ForwardVKeyToItem(const Message& message) const {
    const auto skin = FromWindow(reinterpret_cast<HWND>(message.lParam));
    const auto answer = skin ? skin->OnVKeyToItem(LOWORD(message.wParam), HIWORD(message.wParam)) : std::nullopt;
    return answer ? *answer : CallOldProc(message);
}

// Some notifications are byte-packed, such as a list view's LVN_KEYDOWN, so the header may lie at any address. It is
// copied before the application answers, which may free it.
LRESULT CSkinFrame::ForwardNotify(const Message& message) const {
    const auto* sent = reinterpret_cast<const void*>(message.lParam);
    NMHDR notification{};
    const bool isHeader = CanRead(sent, sizeof notification);
    if (isHeader) std::memcpy(&notification, sent, sizeof notification);
    const auto skin = isHeader ? FromWindow(notification.hwndFrom) : nullptr;
    const LRESULT answer = CallOldProc(message);
    if (skin && skin->IsAttached()) skin->OnNotify(notification, answer);
    return answer;
}

// The message's number lies in the range that applications use too, so wParam is compared and never followed.
LRESULT CSkinFrame::OnRegisterLayout(const Message& message) {
    for (const HWND child : ChildrenOf(window_)) {
        const auto skin = FromWindow(child);
        if (!skin || reinterpret_cast<WPARAM>(skin.get()) != message.wParam) continue;
        RemoveFromLayout(*skin);
        layoutList_.push_back(skin);
        return 0;
    }
    return CallOldProc(message);
}

void CSkinFrame::RemoveFromLayout(const CSkinWnd& child) {
    std::erase_if(layoutList_, [&](const auto& entry) { return entry.expired() || entry.lock().get() == &child; });
}

// Moving a child runs the application's code, which may change the list.
void CSkinFrame::LayoutChildren() {
    const Rect client = GetClientRect();
    if (client.IsEmpty()) return;
    std::vector<std::shared_ptr<CSkinWnd>> children;
    for (const auto& entry : layoutList_) {
        auto child = entry.lock();
        if (child && child->IsAttached() && child->GetParent() == window_) children.push_back(std::move(child));
    }

    if (!children.empty()) {
        HDWP batch = BeginDeferWindowPos(static_cast<int>(children.size()));
        for (const auto& child : children) child->MoveToLayout(&batch, client);
        if (batch) EndDeferWindowPos(batch);
    }
    const Region uncovered = CreateRegion(client);
    for (const auto& child : children) {
        CombineRgn(uncovered, uncovered, CreateRegion(CoveredArea(*child, window_)), RGN_DIFF);
    }
    InvalidateRgn(window_, uncovered, TRUE);
}

}  // namespace quilvo
