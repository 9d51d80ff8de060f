// CSkinTabCtrl is the skin of a tab control. It paints the whole control itself: the tabs by side and state, or as
// push buttons, their icons and texts, and a border around the page. An owner-drawn control's owner draws the tabs'
// faces instead of the icons and texts. The control's scroll arrows are an up-down child, which it gives a skin of
// its own.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <map>
#include <vector>

#include "engine/skin_wnd.h"

namespace quilvo {

class CSkinTabCtrl final : public CSkinWnd {
public:
    using CSkinWnd::CSkinWnd;

    void SetSkinItem(const TabCtrlSkinItem& item);
    // The name of the record for the scroll arrows.
    const CRefString& SpinButtonLabel() const { return item_.spinButtonLabel; }

    // Shows an image in a tab, in place of its image-list icon; null gives the icon back. The image is borrowed.
    void SetItemImage(int tab, const CSkinImage* image, bool redraw);

    // The up-down child that scrolls the tabs; null while they fit.
    HWND ScrollArrows() const;

private:
    enum class Side { Top, Bottom, Left, Right };

    // A tab as the control reports it.
    struct Tab {
        int index = 0;
        Rect rect;
    };

    // How a tab lays out its icon and text.
    struct LabelStyle {
        IconPlacement placement;
        TextMode mode;
    };

    // What stands before a tab's text: the image that the application gave the tab, or an icon of the image list.
    struct TabIcon {
        const CSkinImage* image = nullptr;
        HIMAGELIST list = nullptr;
        int index = -1;
        SIZE size{};

        bool Exists() const { return image || list; }
        void Draw(HDC dc, POINT at) const;
    };

    void ApplySkin() override;
    void ResolveSkinImages(const HsbShift& shift) override;
    void OnAttached() override { SkinScrollArrows(); }
    void OnReattached() override { SkinScrollArrows(); }
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnPaint();
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnMouseLeave(const Message& message);
    LRESULT PassOnAndSkinArrows(const Message& message);
    LRESULT PassOnAndRedrawArrows(const Message& message) const;
    LRESULT OnSetItemExtra(const Message& message);

    void SkinScrollArrows() const;
    void SetHotTab(int tab);
    Rect ItemRect(int tab) const;
    // Those that the control has not scrolled out to the left.
    std::vector<Tab> VisibleTabs(const Rect& client) const;
    static Side SideOf(DWORD style);
    static LabelStyle LabelStyleOf(Side side, bool buttons);

    void Draw(HDC dc, const Rect& client) const;
    void DrawTabs(HDC dc, const Rect& client, const std::vector<Tab>& tabs, Side side) const;
    void DrawButtons(HDC dc, const std::vector<Tab>& tabs, LabelStyle style) const;
    // False when the owner's drawing has taken the skin off the window.
    bool DrawFace(HDC dc, int tab, const Rect& rect, LabelStyle style, bool chosen) const;
    void DrawLabel(HDC dc, int tab, const Rect& rect, LabelStyle style, bool chosen) const;
    void SendDrawItem(HDC dc, int tab, const Rect& face) const;
    ULONG_PTR ItemData(int tab) const;
    HWND NotifyWindow() const;
    void DrawRoundBorder(HDC dc, const Rect& page) const;
    TabIcon IconOf(int tab, int imageIndex) const;
    const PerItemState<CSkinImage*>& ImagesOf(Side side) const;
    bool IsPressedButton(int tab) const;

    TabCtrlSkinItem item_;
    ButtonSkinItem buttonItem_;  // for tabs that look like push buttons
    COLORREF borderColor_ = 0;
    PerItemState<CSkinImage*> topImages_;
    PerItemState<CSkinImage*> bottomImages_;
    PerItemState<CSkinImage*> leftImages_;
    PerItemState<CSkinImage*> rightImages_;
    PerState<CSkinImage*> buttonImages_;
    std::map<int, const CSkinImage*> tabImages_;  // by tab index
    // What the application keeps with each tab, where it is more than the item's lParam holds: the owner is handed
    // its address, which stays valid until the tab is drawn again.
    mutable std::map<int, std::vector<std::byte>> itemData_;
    size_t itemExtra_ = sizeof(LPARAM);  // as TCM_SETITEMEXTRA last set it
    int hotTab_ = -1;
};

}  // namespace quilvo
