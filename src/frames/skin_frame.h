// CSkinFrame is the skin of dialogs and captioned windows. It replaces the system's non-client area, and it is the
// parent's side of every control skin: their background, their colours and their layout.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/skin_frame_base.h"
#include "frames/title_menu_bar.h"

namespace quilvo {

// Undocumented: asks a window to show its system menu at the screen point in lParam.
inline constexpr UINT WM_POPUPSYSTEMMENU = 0x0313;

enum CaptionKind { CAPTION_NONE, CAPTION_NORMAL, CAPTION_TOOL, CAPTION_BORDER };

// Non-client rectangles are in window coordinates: (0, 0) is the window's top-left corner.
class CSkinFrame final : public CSkinFrameBase {
public:
    explicit CSkinFrame(HWND window);

    void SetSkinItem(const WindowSkinItem& item);

    bool DrawChildBackground(HWND child, HDC dc, const Rect& rect) const override;
    bool PaintsClientArea() const override { return item_.backgroundMode != BackgroundMode::NoDraw; }
    void LayoutChildren() override;
    void RemoveFromLayout(const CSkinWnd& child) override;
    bool OwnsWindowRegion() const override { return captionKind_ != CAPTION_NONE && !IsMdiChild(); }
    void ForgetGeometry() override { layoutIsCurrent_ = false; }

    // Switching on does nothing unless the window has an ordinary caption.
    void EnableTitleMenuBar(bool on);
    // The menu bar, with the caption if it is in there; and the whole frame.
    void RedrawNonClient();
    void RepaintNonClient();
    CTitleMenuBar& MenuBar() { return menuBar_; }
    static HICON GetWindowIcon(HWND window);

private:
    struct CaptionButton {
        LRESULT hitCode;
        PerState<CSkinImage*> images{};
        Rect rect{};  // empty when the button is not shown
    };

    // What CallOldProcNoFrame hides from the system.
    enum class Hide { Caption, CaptionAndMenu };

    // skin_frame.cpp: attachment, dispatch and geometry
    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnAttached() override;
    void OnReattached() override;
    void OnDetach() override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnCreate(const Message& message);
    LRESULT OnNcDestroy(const Message& message);
    LRESULT OnStyleChanged(const Message& message);
    LRESULT OnNcCalcSize(const Message& message);
    LRESULT OnWindowPosChanging(const Message& message);
    void KeepClientAreaAsMeant(WINDOWPOS& place);
    LRESULT OnWindowPosChanged(const Message& message);
    LRESULT OnSize(const Message& message);
    void FitWindowToSkin();
    void SkinScrollBars();
    bool HasSystemScrollBars() const;
    SIZE CalcSkinWindowSize();
    bool UpdateWindowInfo();
    void UpdateCaptionKind();
    void UpdateSizingMode();
    void UpdateGeometry();
    void LayoutNcParts();
    void LayoutCaptionButtons();
    Margins NonClientMargins();
    Margins SystemNonClientMargins() const;
    // A window without a sizing border has the size that its program works out from its client area.
    bool KeepsClientArea() const { return (style_ & WS_CAPTION) && !(style_ & WS_THICKFRAME); }
    bool IsMdiChild() const { return exStyle_ & WS_EX_MDICHILD; }
    bool HasCaption() const { return captionKind_ == CAPTION_NORMAL || captionKind_ == CAPTION_TOOL; }
    int CaptionHeight() const { return HasCaption() ? item_.captionHeight : 0; }
    Rect CaptionBand() const;
    std::array<const CaptionButton*, 4> Buttons() const { return {&close_, &minimize_, &maximize_, &help_}; }

    // skin_frame_paint.cpp: the non-client area
    LRESULT OnNcPaint(const Message& message);
    void RepaintMdiFrame() const;
    void RenderFrame();
    void DrawCaptionBand(HDC dc) const;
    bool PrepareToDraw();
    void DrawCaption(HDC dc = nullptr);
    void DrawBorders(HDC dc) const;
    void DrawSystemScrollBars() const;
    void DrawCaptionButtons(HDC dc) const;
    void DrawCaptionText(HDC dc, const std::wstring& text);

    // skin_frame_menu_bar.cpp: the menu bar's place
    bool IsMenuBarInCaption() const { return item_.titleMenuBar && HasCaption(); }
    void ConvertMenuBarItems();
    int MenuBarHeight();
    void LayoutMenuBar();
    void DrawMenuBar(HDC dc);

    // skin_frame_region.cpp: the window's shape
    void UpdateRegion();
    Region BuildRegion() const;
    void RemoveRegion();

    // skin_frame_client.cpp: the background and the children
    void RepaintAfterFrameChange();
    void FillLeftovers(HDC dc) const;
    LRESULT OnPaint();
    void ExcludeChildren(HDC dc) const;
    void PaintBackground(HDC dc);
    void DrawBackground(HDC dc, const Rect& client) const;
    void RedrawChildren() const;
    LRESULT OnEraseBackground(const Message& message);
    LRESULT OnDrawChildBackground(const Message& message) const;
    LRESULT OnCtlColorEdit(const Message& message) const;
    LRESULT OnCtlColorStatic(const Message& message);
    // The frame's brush where it stands in for the system's colour in "nodraw", or null. It does not stand in for
    // a brush that the application answered, where the application paints its client area itself.
    HBRUSH ChildBrush(LRESULT applicationAnswer = 0) const;
    LRESULT ForwardDrawItem(const Message& message);
    LRESULT ForwardMeasureItem(const Message& message);
    LRESULT ForwardVKeyToItem(const Message& message) const;
    LRESULT ForwardNotify(const Message& message) const;
    LRESULT OnRegisterLayout(const Message& message);

    // skin_frame_input.cpp: the mouse, system commands and size limits
    POINT ToWindowPoint(POINT onScreen) const;
    LRESULT OnNcHitTest(const Message& message);
    LRESULT HitTestSizingZones(POINT point) const;
    LRESULT OnNcMouseMove(const Message& message);
    LRESULT OnNcMouseLeave(const Message& message);
    LRESULT OnNcLButtonDown(const Message& message);
    LRESULT OnNcLButtonUp(const Message& message);
    LRESULT OnNcLButtonDblClk(const Message& message);
    LRESULT OnClientMouse(const Message& message);
    LRESULT OnSysCommand(const Message& message);
    LRESULT OnSetCursor(const Message& message);
    LRESULT OnGetMinMaxInfo(const Message& message) const;
    void SetButtonState(LRESULT hot, LRESULT pressed);
    UINT CommandOfButton(LRESULT hitCode) const;
    void SetSizingBorder(bool on);

    // skin_frame_system_menu.cpp: the ways to the system menu
    LRESULT OnInitMenu(const Message& message);
    void OpenSystemMenuAtIcon(LPARAM point) const;
    LRESULT OnNcRButtonDown(const Message& message);
    LRESULT OnNcRButtonUp(const Message& message);
    LRESULT OnPopupSystemMenu(const Message& message);
    void TrackSystemMenu(POINT onScreen) const;

    // skin_frame_suppression.cpp: keeping the system from drawing its own caption
    LRESULT OnActivate(const Message& message);
    LRESULT OnCaptionChange(const Message& message);
    LRESULT OnSysKeyDown(const Message& message);
    LRESULT CallOldProcNoFrame(const Message& message, Hide hide = Hide::Caption);
    void CatchUpAfterLock();

    WindowSkinItem item_;
    CSkinImage* backgroundImage_ = nullptr;
    PerState<CSkinImage*> restoreImages_;
    COLORREF backgroundColor_ = 0;
    Brush backgroundBrush_;
    Font fallbackFont_;
    CTitleMenuBar menuBar_{*this};

    // The styles are the application's: they keep the bits that the frame hides for a while.
    DWORD style_ = 0;
    DWORD exStyle_ = 0;
    CaptionKind captionKind_ = CAPTION_NONE;
    const bool isAfxFrame_;
    bool sizingMode_ = false;  // the frame starts moving and sizing itself
    bool sizingBorderRemoved_ = false;

    bool fitPending_ = false;
    bool beforeCreate_ = false;
    bool layoutIsCurrent_ = false;
    bool fillingLeftovers_ = false;  // the client area is being erased after the frame has moved it
    Rect windowRect_;
    Rect textRect_;
    Rect iconRect_;
    HICON icon_ = nullptr;
    CaptionButton close_{HTCLOSE};
    CaptionButton minimize_{HTMINBUTTON};
    CaptionButton maximize_{HTMAXBUTTON};
    CaptionButton help_{HTHELP};
    LRESULT hotButton_ = HTNOWHERE;
    LRESULT pressedButton_ = HTNOWHERE;

    unsigned menusOpened_ = 0;  // tells whether a call has shown a menu

    int paintLock_ = 0;  // the depth of CallOldProcNoFrame
    bool menuHidden_ = false;
    std::optional<Message> heldBackSize_;

    std::optional<BitmapDC> frameBitmap_;  // caption and borders at the window's size
    bool regionSet_ = false;
    std::optional<BitmapDC> clientBackground_;  // as last painted
    // In "nodraw": whether the application's last erase did without the frame's brush, and what it did so far.
    bool applicationPaintsClient_ = false;
    bool erasing_ = false;
    bool dialogBrushAsked_ = false;
    std::vector<std::weak_ptr<CSkinWnd>> layoutList_;
};

}  // namespace quilvo
