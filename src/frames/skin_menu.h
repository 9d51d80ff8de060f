// CSkinMenu is the skin of a popup menu's window: its borders, its shape and every item.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/skin_wnd.h"
#include "frames/menu_conversion.h"

namespace quilvo {

// What the system sends a popup before it measures the items, and to highlight one. Not every system does, so the skin
// also learns the menu when the window is created, and the highlight from what the menu's owner is sent.
inline constexpr UINT MN_SIZEWINDOW = 0x01E2;
inline constexpr UINT MN_SELECTITEM = 0x01E5;

class CSkinMenu final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    // Skins a popup's window with the current "menu" record, unless it has a skin.
    static void AttachMenu(HWND window);
    // The skins of the popups that exist, oldest first.
    static std::vector<std::shared_ptr<CSkinMenu>> All();
    static std::shared_ptr<CSkinMenu> FindMenuSkinByMenu(HMENU menu);

    void SetSkinItem(const MenuSkinItem& item) { item_ = item; }

    void ConvertMenuItems();
    void RestoreMenuItems();

    // What the system asks of the menu's owner.
    void MeasureItem(HWND owner, const MenuItemRecord& record, MEASUREITEMSTRUCT& request);
    void OnSystemDrawItem(HWND owner, const DRAWITEMSTRUCT& request);

private:
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnAttached() override;
    void OnDetach() override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnMessageWithMenu(const Message& message);

    LRESULT OnCreate(const Message& message);
    LRESULT OnSizeWindow(const Message& message);
    LRESULT OnSize(const Message& message);
    LRESULT OnWindowPosChanging(const Message& message);
    LRESULT OnNcCalcSize(const Message& message) const;
    LRESULT OnNcPaint() const;
    LRESULT OnPaint(const Message& message);
    LRESULT OnEraseBkgnd(HDC dc);
    LRESULT OnPrint(const Message& message);
    LRESULT OnSelectItem(const Message& message);
    LRESULT OnKeyDown(const Message& message);

    void LearnMenu();
    void ApplyAlpha() const;
    void GrowByBorders(WINDOWPOS& position);
    void MoveBelowMenuBar(WINDOWPOS& position) const;
    void BuildBackground();
    void UpdateRegion() const;

    // A system that gives the popup no border of its own lays the items out, and finds the mouse, from the corner
    // of the window rather than that of the client area.
    bool CountsFromWindowCorner() const { return !(styleAtAttachment_ & WS_BORDER); }
    Rect SystemItemRect(const MenuItem& item) const { return ScreenToClient(item.ScreenRect(nullptr)); }
    Rect ItemRect(const MenuItem& item) const;

    void Paint();
    void Paint(HDC dc, POINT at);
    void DrawBorder(HDC dc) const;
    void DrawBackgroundStretched(HDC dc, const Rect& client) const;
    void DrawMenuItem(HDC dc, const Rect& rect, const MenuItem& item) const;
    void DrawThreePart(HDC dc, const CSkinImage* image, const Rect& rect) const;
    void DrawItemText(HDC dc, const Rect& rect, const MenuItem& item) const;
    void DrawItemBitmap(HDC dc, const Rect& rect, const MenuItem& item) const;
    void DrawItemImages(HDC dc, const Rect& rect, const MenuItem& item) const;
    COLORREF GlyphColor(const MenuItem& item) const;
    static HFONT FontOf(const MenuItem& item);

    MenuSkinItem item_;
    CSkinImage* background_ = nullptr;
    CSkinImage* overImage_ = nullptr;
    CSkinImage* separatorImage_ = nullptr;
    CSkinImage* arrowImage_ = nullptr;
    std::optional<BitmapDC> border_;  // at the window's size
    HMENU menu_ = nullptr;
    HWND owner_ = nullptr;  // known once the system has asked it about an item
    SIZE grownSize_{};
    int unreportedScroll_ = 0;
    int selectedItem_ = -1;
    bool isMainMenu_ = false;
    bool converting_ = false;
};

}  // namespace quilvo
