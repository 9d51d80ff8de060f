// CSkinWnd is the base of every skin object: one per skinned window, which it subclasses and draws.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>

#include "core/color_hsb.h"
#include "core/gdi_utils.h"
#include "core/handles.h"
#include "core/ref_string.h"
#include "core/thread_shared.h"
#include "core/window_utils.h"
#include "engine/skin_messages.h"
#include "engine/subclass.h"
#include "engine/tool_tip.h"
#include "engine/ui_item_list.h"
#include "resources/skin_items.h"

namespace quilvo {

class CSkinImage;

// The default font for an empty name; none for a name that the skin lacks.
HFONT SkinFontByName(const CRefString& name);

// The hook skins a window just before its WM_CREATE, when its control does not exist yet. While the hook does, this
// names that window; every other window that a skin reaches has been made already.
class WindowInCreation : Pinned {
public:
    explicit WindowInCreation(HWND window);
    ~WindowInCreation();

private:
    HWND outer_;
};

// Any call into a window can destroy it, unskin it or shut the engine down. The engine therefore shares its skin
// objects with whoever is using one: such a call only detaches the object, and the last user frees it. A detached
// object reports its window as hidden, and must not use what it borrowed from the skin. Skin objects are made by
// MakeThreadShared, because the replacements of the user32 functions look them up from any thread.
class CSkinWnd : public ThreadShared<CSkinWnd>, Pinned {
public:
    explicit CSkinWnd(HWND window);
    ~CSkinWnd() override;

    // The skin object of a window of this process, or null. SkinOf also checks its class. Any thread may ask.
    static std::shared_ptr<CSkinWnd> FromWindow(HWND window);

    // The steps of attach_skin.h that follow a skin class's SetSkinItem, and the end of the attachment.
    void Attach();
    void Reattach();
    void Detach();
    bool IsAttached() const { return attached_; }
    Subclass& Chain() { return chain_; }

    HWND Window() const { return window_; }
    HWND GetParent() const { return ::GetParent(window_); }
    bool IsEnabled() const { return IsWindowEnabled(window_); }
    bool IsVisible() const { return attached_ && IsWindowVisible(window_); }
    bool HasFocus() const { return GetFocus() == window_; }
    DWORD Style() const { return StyleOf(window_); }
    DWORD ExStyle() const { return ExStyleOf(window_); }
    Rect GetClientRect() const { return ClientRectOf(window_); }
    Rect GetWindowRect() const { return WindowRectOf(window_); }
    Rect ScreenToClient(const Rect& rect) const { return MapRect(nullptr, window_, rect); }

    // Resolves the record's images and colours again, after a setter has changed it.
    void RefreshImages();
    void Redraw(bool erase = false) const;
    void RedrawFrame() const;

    // Places the window inside its parent's client area as its record says. With a batch from BeginDeferWindowPos,
    // which may be replaced, the move joins the batch. False for a record that gives no place.
    bool MoveToLayout(HDWP* batch, const Rect& parent) const;

    // Fonts and cursors are borrowed.
    HFONT GetFont() const { return font_; }
    virtual void SetFont(HFONT font) { font_ = font; }
    void SetSkinCursor(HCURSOR cursor) { cursor_ = cursor; }
    void SetToolTipText(const CRefString& text) { toolTipText_ = text; }
    void EnableToolTip(bool on);

    // The owner-draw items that the window's record places on it.
    UIItemList& Items() { return items_; }

    // Windows tells a control's parent what concerns the control; a frame passes these back to the child's skin.
    // The brush for WM_CTLCOLOREDIT or WM_CTLCOLORSTATIC after setting the DC up, or null for no answer. The frame's
    // brush is null when the frame paints a background of its own.
    virtual HBRUSH OnCtlColor(HDC /*dc*/, HBRUSH /*frameBrush*/) { return nullptr; }
    // True when the skin has answered.
    virtual bool OnDrawItem(const DRAWITEMSTRUCT& /*item*/) { return false; }
    virtual bool OnMeasureItem(MEASUREITEMSTRUCT& /*item*/) { return false; }
    virtual std::optional<LRESULT> OnVKeyToItem(UINT /*key*/, int /*caret*/) { return std::nullopt; }
    // After the application has answered.
    virtual void OnNotify(const NMHDR& /*notification*/, LRESULT /*answer*/) {}

protected:
    // Takes the layout and the owner-draw items of a record. A skin class that does not call it has neither.
    void SetSkinItem(const SkinItemHead& head);

    // Both run on every attachment, the first time before the window is subclassed.
    virtual void ApplySkin() { RequestLayout(); }
    virtual void ResolveSkinImages(const HsbShift& /*shift*/) {}
    // What a kind of window needs once it is subclassed, once it has a new record, and when the skin leaves it.
    // The window may be dead by OnDetach, and may live on after it.
    virtual void OnAttached() {}
    virtual void OnReattached() {}
    virtual void OnDetach() {}
    // What a kind of window needs of its control, once, whichever way the skin came: after OnAttached for a window
    // that exists, and after WM_CREATE for one that the hook skins as it is made. Not for a window that refused to be
    // made.
    virtual void OnReady() {}
    // True from an attachment ahead of WM_CREATE until the control has handled it.
    bool IsBeingCreated() const { return beingCreated_; }

    // Every message of the window. The base passes it on, and detaches after WM_NCDESTROY.
    virtual LRESULT OnMessage(const Message& message);
    LRESULT CallOldProc(const Message& message) const { return chain_.CallPrevious(message); }
    // For messages on which the control would paint its own look straight to the screen.
    LRESULT CallOldProcNoRedraw(const Message& message) const;
    LRESULT Send(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const;
    // Asks the control behind the skin directly, for a message that no skin handles. Sending it would find the skin
    // object first, which costs a property look-up per question in the middle of a paint.
    LRESULT AskControl(UINT id, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return CallOldProc({id, wParam, lParam});
    }
    // The owner-draw items under the pointer choose the cursor, then the skin's own cursor, and without one the
    // control. `taken` says that a draw item the skin keeps elsewhere, such as a list item's, has set it already.
    LRESULT OnSetCursor(const Message& message, bool taken = false);
    // For WM_NCPAINT: a sunken border is the skin's to paint, in that colour, and any other the control's.
    LRESULT PaintSunkenBorder(const Message& message, COLORREF color) const;
    // Sends WM_SKIN_REFRESH to the window, the first time only.
    void SendRefreshOnce();

    void RequestLayout() const;
    void SetFontByName(const CRefString& name);
    // The tool tip, font and cursor of a record.
    void ApplyDecorations(const CRefString& toolTip, const CRefString& font, const CRefString& cursor);
    void RelayToolTip(const Message& mouseMove);
    // Asks the parent, by message, to draw what lies behind that part of the client area.
    LRESULT DrawParentBackground(const CDCBase& dc, const Rect& rect) const;
    // The same for a control that stands in for one of the system's: a parent that is no skinned frame first gives
    // the brush that it would give that control for its WM_CTLCOLOR message.
    LRESULT DrawParentBackground(const CDCBase& dc, const Rect& rect, UINT colorMessage) const;

    // True when the mouse has just come in. WM_MOUSELEAVE follows, and with TME_HOVER a prompt WM_MOUSEHOVER.
    bool TrackMouseHover(DWORD events = TME_HOVER | TME_LEAVE);
    void ClearHover();
    void SetPressed();
    void ClearPressed();
    // Works state_ and stateBits_ out, at the start of a paint.
    void UpdateState();

    void DrawItems(HDC dc, const Rect& rect) { items_.Draw(dc, rect, stateBits_); }
    void ItemsOnMouseMove(POINT point) { items_.OnMouseMove(point); }
    // True when an item took it.
    bool ItemsOnLButtonDown(POINT point) { return items_.OnLButtonDown(point); }
    bool ItemsOnLButtonUp(POINT point) { return items_.OnLButtonUp(point); }
    bool ItemsOnSetCursor() { return items_.OnSetCursor(); }
    void SetItemsHSB(const HsbShift& shift) { items_.SetHSB(shift); }

    // Skins the window's non-client scroll bars with scrollBarImage_, or only hands them a new image.
    bool AttachNcScrollBars(bool install);

    const HWND window_;
    const DWORD styleAtAttachment_;
    HFONT font_ = nullptr;
    CSkinImage* scrollBarImage_ = nullptr;
    bool hover_ = false;
    bool pressed_ = false;
    bool refreshSent_ = false;
    ControlState state_ = ControlState::Normal;
    unsigned stateBits_ = UI_STATE_ALL;

private:
    static LRESULT Dispatch(HWND window, const Message& message);
    LRESULT OnCreated(const Message& message);
    LRESULT OnNcDestroy(const Message& message);
    void TakeSkin();

    Subclass chain_;
    bool attached_ = true;
    bool beingCreated_ = false;
    LayoutRect layout_;
    HCURSOR cursor_ = nullptr;
    CRefString toolTipText_;
    ToolTip toolTip_;
    UIItemList items_;
};

// A window's skin object if it is of that class, else null. It stays allocated for as long as the result is held.
template <class Skin>
std::shared_ptr<Skin> SkinOf(HWND window) {
    return std::dynamic_pointer_cast<Skin>(CSkinWnd::FromWindow(window));
}

}  // namespace quilvo
