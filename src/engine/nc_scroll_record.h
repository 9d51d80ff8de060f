// NcScrollRecord is a window's skinned non-client scroll bars. The rest of the library goes through nc_scroll.h.
#pragma once

#include <windows.h>

#include <memory>

#include "core/handles.h"
#include "core/thread_shared.h"
#include "engine/scroll_bars.h"
#include "engine/subclass.h"

namespace quilvo {

// The scroll-function replacements find it from any thread, so it is made by MakeThreadShared.
class NcScrollRecord final : public CScrollBars, public ThreadShared<NcScrollRecord>, Pinned {
public:
    explicit NcScrollRecord(HWND window);

    Subclass& Chain() { return chain_; }
    // Outside these two it only passes messages on. Stop gives a window that lives on its scroll state back.
    void Start(HBITMAP bitmap);
    void Stop(bool windowLivesOn);
    void SetBitmap(HBITMAP bitmap) { bitmap_ = bitmap; }

    LRESULT OnMessage(const Message& message);
    void Paint(HDC windowDC);
    bool EnableArrows(UINT which, UINT arrows);

private:
    DWORD ShownStyles() const override { return StyleOf(window_) | hiddenStyles_; }
    ScrollThumb PlaceThumb(const Bar& bar, int trackLength) const override;
    bool IsLive(const Bar& bar) const override;
    void Notify(const Bar& bar, int code, int pos) override;
    void WatchForLeave() override;
    bool CanPaint() const override { return bitmap_ && IsWindowVisible(window_); }
    void DrawBar(HDC dc, const Bar& bar, const ScrollBarLayout& layout) const override;

    LRESULT PassOn(const Message& message);
    LRESULT PassOnWithoutBars(const Message& message);
    void ShowHiddenStyles();
    void SetStyleQuietly(DWORD style);

    LRESULT OnNcCalcSize(const Message& message);
    LRESULT OnNcHitTest(const Message& message);
    LRESULT OnNcPaint(const Message& message);
    LRESULT OnNcMouseMove(const Message& message);
    LRESULT OnNcMouseLeave(const Message& message);
    LRESULT OnNcLButtonDown(const Message& message);
    LRESULT OnMouseWheel(const Message& message);
    LRESULT OnStyleChanged(const Message& message);
    LRESULT OnWindowPosChanged(const Message& message);
    void RepaintSiblingsGrownOver(const Rect& before) const;
    // In client coordinates; empty unless both bars are shown.
    Rect SizeBoxRect() const;

    const HWND window_;
    const bool isRichEdit_;
    Subclass chain_;
    HBITMAP bitmap_ = nullptr;
    bool started_ = false;
    DWORD hiddenStyles_ = 0;  // the scroll styles that are off while the window's own procedure paints
    bool changingStyle_ = false;
    Rect screenRect_;  // the window's place on the screen, as of its last WM_WINDOWPOSCHANGED
};

}  // namespace quilvo
