// CSkinToolBar is the skin of a toolbar. The control paints off screen, then the skin paints the whole bar over it:
// its background, separators, and each button's state image, icon, text and drop-down arrow.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <string>

#include "controls/skin_bar.h"
#include "resources/skin_resource.h"

namespace quilvo {

class CSkinToolBar final : public CSkinBar {
public:
    explicit CSkinToolBar(HWND window) : CSkinBar(window, {.offScreen = true, .nonClient = true}) {}

    // A toolbar that erases its own background through custom draw is left alone.
    static bool Accepts(HWND window) { return !(StyleOf(window) & TBSTYLE_CUSTOMERASE); }

    void SetSkinItem(const ToolBarSkinItem& item) { item_ = item; }

private:
    enum class Mouse { Away, Over, Pressed };

    // A missing disabled or hot list is the normal one.
    struct ImageLists {
        HIMAGELIST normal = nullptr;
        HIMAGELIST disabled = nullptr;
        HIMAGELIST hot = nullptr;
    };

    // What one paint needs to know about the whole bar.
    struct BarState {
        DWORD style = 0;
        DWORD exStyle = 0;
        ImageLists lists;
        int hotButton = -1;
    };

    void ResolveSkinImages(const HsbShift& shift) override;
    void OnDetach() override;
    LRESULT OnMessage(const Message& message) override;
    LRESULT OnTimer(const Message& message);
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnLButtonDown(const Message& message);
    LRESULT OnLButtonUp(const Message& message);

    // The index of the button at a client point, or -1 over a separator or no button at all.
    int HitTestButton(POINT point) const;
    ImageLists GetImageLists() const;
    std::wstring GetButtonText(const TBBUTTON& button, DWORD exStyle) const;
    static HIMAGELIST GetButtonImage(const BarState& bar, const TBBUTTON& button, int index);

    // Everything in window coordinates.
    void PaintOver(HDC dc) override;
    void DrawBackground(const CDCBase& dc, const Rect& bounds, const Rect& client) const;
    void DrawSeparator(HDC dc, const Rect& rect) const;
    const CSkinImage* StateImage(const BarState& bar, const TBBUTTON& button, int index) const;
    void DrawContent(const CDCBase& dc, const BarState& bar, const TBBUTTON& button, int index,
                     const Rect& content) const;

    const BarImageSet& Images() const { return vertical_ ? verticalImages_ : horizontalImages_; }

    ToolBarSkinItem item_;
    PerState<CSkinImage*> buttonImages_;
    BarImageSet horizontalImages_;
    BarImageSet verticalImages_;
    bool vertical_ = false;
    Mouse mouse_ = Mouse::Away;
    int hotButton_ = -1;
    bool timerRunning_ = false;
};

}  // namespace quilvo
