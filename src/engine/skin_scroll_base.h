// CSkinScrollBase is the skin of a window whose scroll bars are a part of the skin object itself: a scroll bar
// control, or a combo box's list. The patched scroll functions are answered from it.
#pragma once

#include "engine/scroll_bars.h"
#include "engine/skin_wnd.h"

namespace quilvo {

// As it stands it has non-client bars, and looks after their size, their state and the mouse. A derived class sets
// scrollBarImage_, paints on WM_NCPAINT with DrawNcBorder and Paint, and gives its other messages to OnMessage here.
class CSkinScrollBase : public CSkinWnd, public CScrollBars {
public:
    explicit CSkinScrollBase(HWND window);

protected:
    void OnAttached() override { TakeStateFromSystem(); }
    void OnDetach() override;
    LRESULT OnMessage(const Message& message) override;

    // Both take a DC in window coordinates.
    void Paint(HDC dc) { PaintBars(dc); }
    void DrawNcBorder(HDC dc, COLORREF color) const;

    // Hands the scroll state back to the window's own code.
    virtual void SyncScrollInfo() { GiveStateToSystem(); }
    bool IsLive(const Bar& bar) const override { return bar.state.CanScroll(); }

private:
    ScrollThumb PlaceThumb(const Bar& bar, int trackLength) const override;
    bool IsWithinReach(const ScrollBarLayout& layout, POINT cursor) const override;
    void WatchForLeave() override;
    bool CanPaint() const override { return scrollBarImage_ && IsVisible(); }
    void DrawBar(HDC dc, const Bar& bar, const ScrollBarLayout& layout) const override;

    LRESULT PassOn(const Message& message);
    LRESULT OnRefresh();
    LRESULT OnNcCalcSize(const Message& message);
    LRESULT OnMouseMove(const Message& message);
    LRESULT OnHoverTimer();

    bool destroyed_ = false;
};

}  // namespace quilvo
