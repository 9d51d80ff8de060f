// CTitleMenuBar is the menu bar that a skinned frame draws, below its caption or inside it. The system still lays the
// items out and runs the keyboard's menu loop; the mouse is followed here.
#pragma once

#include <windows.h>

#include <optional>
#include <vector>

#include "core/handles.h"
#include "core/window_utils.h"
#include "frames/menu_item.h"
#include "resources/skin_items.h"

namespace quilvo {

class CSkinFrame;
class CSkinImage;

// What WM_NCHITTEST answers for the bar. HTMENU would make the system track its own.
inline constexpr LRESULT HT_TITLEMENUBAR = 0x1201;

// A "menubar" record and the images that it names.
struct CMenuBarImages : MenuBarSkinItem {
    void ResolveImages();

    CSkinImage* background = nullptr;
    PerState<CSkinImage*> items{};
    CSkinImage* minimize = nullptr;
    CSkinImage* restore = nullptr;
    CSkinImage* close = nullptr;
};

// Rectangles and points are in window coordinates unless their names say otherwise.
class CTitleMenuBar : Pinned {
public:
    explicit CTitleMenuBar(CSkinFrame& frame);

    // The first record stays. Until there is one, a menu that the window is given is drawn with the defaults.
    void SetSkinItem(const MenuBarSkinItem* item);
    void ResolveImages() { skin_.ResolveImages(); }

    // Gives the previous menu its items back and converts those of this one, which may be null or the same.
    void SetMenu(HMENU menu);
    void Detach();

    // Takes the rows from the system, which must have laid the menu out.
    void CountMenuRows();
    int Height() const { return rows_ * skin_.height; }

    // `topBorder` is that of the frame. Inside the caption the bar takes its room from the caption's text.
    void LayoutBelowCaption(int windowWidth, int top, int topBorder, bool hasBorder);
    void LayoutInCaption(Rect& text, int topBorder);
    const Rect& Bounds() const { return bounds_; }

    // Over what the DC already shows of the frame.
    void Draw(HDC dc);

    bool HitTest(POINT point);
    // Sees the frame's messages first. A result means that the message was the bar's alone.
    std::optional<LRESULT> OnMessage(const Message& message);
    // WM_INITMENU or WM_INITMENUPOPUP as the system sends it when it opens a popup from the bar itself.
    Message AsFromSystemBar(Message message) const;

private:
    static constexpr int kNoItem = -1;

    struct PlacedItem : MenuItem {
        Rect rect;
        int row;
    };

    // title_menu_bar.cpp: geometry and drawing
    std::vector<PlacedItem> SystemLayout() const;
    std::vector<PlacedItem> PlacedItems() const;
    void SetItemDrop(int topBorder);
    POINT WindowCornerInClient() const;
    int MenuBarHitTest(POINT onScreen) const;
    POINT GetMenuPopupPos(const PlacedItem& item) const;
    void StoreMenuPopupPositions() const;
    void DrawItem(HDC dc, const PlacedItem& item) const;
    void DrawLabel(HDC dc, const PlacedItem& item, ControlState state) const;
    void DrawMdiItem(HDC dc, const PlacedItem& item, ControlState state) const;

    // title_menu_bar_input.cpp: the mouse, the timers and the system's menu loop
    void SetHot(int item, ControlState state);
    void OnMouseMove(POINT onScreen);
    void TrackMenuBarItem(POINT onScreen);
    void OnLButtonUp(POINT onScreen);
    void OnTimer(UINT_PTR timer);
    void FollowCursor();
    void TravelTo(int item);
    bool OnMenuKey(WPARAM key);
    int NextItemWithPopup(int step) const;
    static LRESULT CALLBACK FilterMenuKeys(int code, WPARAM wParam, LPARAM lParam);
    void EndHoverIfLeft();
    void OpenHotItem();
    bool ShowHotItemPopup();
    void EndTracking();
    void DropClosingPress(int item) const;
    bool IsMenuItemBefore(int a, int b) const;
    void OnEnterMenuLoop(bool isPopupLoop);
    void OnExitMenuLoop();
    void OnMenuSelect(const Message& message);
    bool OnMeasureItem(const Message& message) const;
    bool OnDrawItem(const Message& message);
    bool NotifiesByPosition() const;

    CSkinFrame& frame_;
    const HWND window_;
    CMenuBarImages skin_;
    bool hasRecord_ = false;

    HMENU menu_ = nullptr;
    int rows_ = 0;
    Rect bounds_;
    int itemDrop_ = 0;  // how far the items lie below their rows
    bool inCaption_ = false;

    int hotItem_ = kNoItem;
    ControlState hotState_ = ControlState::Normal;
    HMENU openPopup_ = nullptr;  // while TrackPopupMenu runs
    bool tracking_ = false;      // from the press that opens a popup until the last of them has closed
    bool travelling_ = false;    // between closing one popup and opening the next
    // When a key has moved to another item: its popup opens with the first item highlighted, and the mouse is not
    // followed until it leaves the place where it rested.
    bool openedByKey_ = false;
    std::optional<POINT> keyTravelCursor_;
    bool inSystemLoop_ = false;
    bool hoverTimerRunning_ = false;
};

}  // namespace quilvo
