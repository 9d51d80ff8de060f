#include "engine/skin_wnd.h"

#include <atomic>
#include <cstdint>
#include <typeinfo>
#include <utility>

#include "engine/menu_manager.h"
#include "engine/nc_scroll.h"
#include "engine/skin_engine.h"
#include "engine/skin_frame_base.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace quilvo {
namespace {

// Only the hook sets it, and one thread at a time has the hook.
constinit std::atomic<HWND> windowInCreation{nullptr};

// Another copy of the library in the process sees the same property on the windows that this copy skins, and its
// replacements of the user32 functions may lie under this copy's, even after it has shut down. Each copy therefore
// takes only its own skin objects for skins, and knows them by their class, which lies in its own image.
bool IsOfThisCopy(const CSkinWnd& skin) {
    // The headers lie beyond the one that the linker names, so they are reached by address.
    const auto image = reinterpret_cast<uintptr_t>(&__ImageBase);
    const auto& headers = *reinterpret_cast<const IMAGE_NT_HEADERS*>(image + __ImageBase.e_lfanew);
    const auto type = reinterpret_cast<uintptr_t>(&typeid(skin));
    return type >= image && type - image < headers.OptionalHeader.SizeOfImage;
}

}  // namespace

WindowInCreation::WindowInCreation(HWND window) : outer_(windowInCreation.exchange(window)) {}

WindowInCreation::~WindowInCreation() {
    windowInCreation = outer_;
}

HFONT SkinFontByName(const CRefString& name) {
    return name.IsEmpty() ? GetMenuManager().DefaultFont() : GetSkinResource().GetFont(name);
}

CSkinWnd::CSkinWnd(HWND window)
    : window_(window), styleAtAttachment_(StyleOf(window)), chain_(window), toolTip_(window) {
    SetPropA(window, QUILVO_PROC, this);
}

CSkinWnd::~CSkinWnd() = default;

std::shared_ptr<CSkinWnd> CSkinWnd::FromWindow(HWND window) {
    return SharedFromProp<CSkinWnd>(window, QUILVO_PROC, IsOfThisCopy);
}

void CSkinWnd::Attach() {
    TakeSkin();
    if (!attached_) return;
    beingCreated_ = window_ == windowInCreation;
    chain_.Install(kWindowProcedure<&CSkinWnd::Dispatch>);
    OnAttached();
    if (attached_ && !beingCreated_) OnReady();
    Redraw();
}

void CSkinWnd::Reattach() {
    TakeSkin();
    if (attached_) OnReattached();
    Redraw();
}

void CSkinWnd::TakeSkin() {
    ApplySkin();
    RefreshImages();
}

void CSkinWnd::RefreshImages() {
    if (attached_) ResolveSkinImages(GetSkinEngine().Shift());
}

// The items go now rather than with the object, because they borrow from a skin that may be about to go too.
void CSkinWnd::Detach() {
    if (!std::exchange(attached_, false)) return;
    OnDetach();
    RemovePropA(window_, QUILVO_PROC);
    toolTip_.Close();
    items_.Clear();
}

// The window is this thread's, so the property needs no check; the reference lasts until the handler has returned.
LRESULT CSkinWnd::Dispatch(HWND window, const Message& message) {
    auto* found = static_cast<CSkinWnd*>(GetPropA(window, QUILVO_PROC));
    const auto skin = found ? found->weak_from_this().lock() : nullptr;  // none yet while it is being made
    if (!skin) return CallClassProc(window, message);
    if (message.id == WM_MOUSELEAVE) skin->items_.OnMouseLeave();  // the items ask for it themselves, whatever the skin
    return message.id == WM_CREATE && skin->beingCreated_ ? skin->OnCreated(message) : skin->OnMessage(message);
}

LRESULT CSkinWnd::OnCreated(const Message& message) {
    const LRESULT result = OnMessage(message);
    beingCreated_ = false;
    if (attached_ && result != -1) OnReady();
    return result;
}

LRESULT CSkinWnd::OnMessage(const Message& message) {
    return message.id == WM_NCDESTROY ? OnNcDestroy(message) : CallOldProc(message);
}

LRESULT CSkinWnd::OnNcDestroy(const Message& message) {
    const LRESULT result = CallOldProc(message);
    if (attached_) GetSkinEngine().DeleteWindowSkin(window_);
    return result;
}

// WM_SETREDRAW clears and sets WS_VISIBLE, so sending the pair to a hidden window would show it.
LRESULT CSkinWnd::CallOldProcNoRedraw(const Message& message) const {
    if (!IsVisible()) return CallOldProc(message);
    Send(WM_SETREDRAW, FALSE);
    const LRESULT result = CallOldProc(message);
    Send(WM_SETREDRAW, TRUE);
    Redraw();
    return result;
}

LRESULT CSkinWnd::Send(UINT id, WPARAM wParam, LPARAM lParam) const {
    return SendMessageW(window_, id, wParam, lParam);
}

LRESULT CSkinWnd::OnSetCursor(const Message& message, bool taken) {
    if (taken || ItemsOnSetCursor()) return TRUE;
    if (!cursor_) return CallOldProc(message);
    SetCursor(cursor_);
    return TRUE;
}

LRESULT CSkinWnd::PaintSunkenBorder(const Message& message, COLORREF color) const {
    if (!(ExStyle() & WS_EX_CLIENTEDGE)) return CallOldProc(message);
    DrawNcBorder(window_, color);
    return 0;
}

void CSkinWnd::SendRefreshOnce() {
    if (refreshSent_) return;
    Send(WM_SKIN_REFRESH);
    refreshSent_ = true;
}

void CSkinWnd::Redraw(bool erase) const {
    if (IsVisible()) InvalidateRect(window_, nullptr, erase);
}

void CSkinWnd::RedrawFrame() const {
    if (!IsVisible()) return;
    NotifyFrameChanged(window_);
    Redraw(true);
}

void CSkinWnd::SetSkinItem(const SkinItemHead& head) {
    layout_ = head.layout;
    items_.Build(head.items, *this);
}

void CSkinWnd::RequestLayout() const {
    if (layout_.PlacesWindow()) SendMessageA(GetParent(), WM_SKIN_REGISTERLAYOUT, ToParam(this), 0);
}

bool CSkinWnd::MoveToLayout(HDWP* batch, const Rect& parent) const {
    if (!layout_.PlacesWindow()) return false;
    const Rect place = layout_.Place(parent);
    if (batch && *batch) {
        *batch = DeferWindowPos(*batch, window_, nullptr, place.left, place.top, place.Width(), place.Height(),
                                SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);
    } else {
        MoveWindow(window_, place.left, place.top, place.Width(), place.Height(), TRUE);
    }
    return true;
}

void CSkinWnd::SetFontByName(const CRefString& name) {
    font_ = SkinFontByName(name);
}

void CSkinWnd::ApplyDecorations(const CRefString& toolTip, const CRefString& font, const CRefString& cursor) {
    if (toolTipText_ != toolTip) toolTip_.Close();  // the next mouse move opens it with the new text
    toolTipText_ = toolTip;
    SetFontByName(font);
    cursor_ = GetSkinResource().GetCursor(cursor);
}

void CSkinWnd::EnableToolTip(bool on) {
    if (on) {
        toolTip_.Open(toolTipText_);
    } else {
        toolTip_.Close();
    }
}

void CSkinWnd::RelayToolTip(const Message& mouseMove) {
    if (!toolTip_.IsOpen() && !toolTipText_.IsEmpty()) EnableToolTip(true);
    if (toolTip_.IsOpen()) toolTip_.Relay(mouseMove);
}

LRESULT CSkinWnd::DrawParentBackground(const CDCBase& dc, const Rect& rect) const {
    const BackgroundRequest request{window_, &dc, rect};
    return SendMessageA(GetParent(), WM_SKIN_DRAWBACKGROUND, ToParam(&request), 0);
}

LRESULT CSkinWnd::DrawParentBackground(const CDCBase& dc, const Rect& rect, UINT colorMessage) const {
    if (!SkinOf<CSkinFrameBase>(GetParent())) CSkinEngine::FillWithParentBrush(window_, dc, rect, colorMessage);
    return DrawParentBackground(dc, rect);
}

bool CSkinWnd::AttachNcScrollBars(bool install) {
    if (!attached_ || !scrollBarImage_) return false;
    const HBITMAP bitmap = scrollBarImage_->GetBitmap();
    return install ? NcScrollInstall(window_, bitmap) : NcScrollSetBitmap(window_, bitmap);
}

bool CSkinWnd::TrackMouseHover(DWORD events) {
    if (std::exchange(hover_, true)) return false;
    TRACKMOUSEEVENT tracking{sizeof tracking, events, window_, 1};
    TrackMouseEvent(&tracking);
    return true;
}

void CSkinWnd::ClearHover() {
    hover_ = false;
    pressed_ = false;
    Redraw();
}

void CSkinWnd::SetPressed() {
    if (!hover_) return;
    pressed_ = true;
    Redraw();
}

void CSkinWnd::ClearPressed() {
    if (!hover_) return;
    pressed_ = false;
    Redraw();
}

// A disabled window keeps the bits of its last state, so its items stay as they were.
void CSkinWnd::UpdateState() {
    if (!IsEnabled()) {
        state_ = ControlState::Disabled;
    } else if (hover_) {
        state_ = pressed_ ? ControlState::Down : ControlState::Over;
        stateBits_ = pressed_ ? UI_STATE_DOWN : UI_STATE_OVER;
    } else {
        state_ = HasFocus() ? ControlState::Focused : ControlState::Normal;
        stateBits_ = UI_STATE_NORMAL;
    }
}

}  // namespace quilvo
