// CScrollBars is what all skinned scroll bars have in common: it keeps a window's scroll state in user32's place,
// and turns the mouse into WM_HSCROLL and WM_VSCROLL. A derived class says how the bars look.
#pragma once

#include <windows.h>

#include <array>
#include <optional>

#include "core/window_utils.h"
#include "engine/scroll_geometry.h"

namespace quilvo {

// A scroll message can destroy the window or unskin it, so whoever calls in must keep the object alive meanwhile.
class CScrollBars {
public:
    // These answer as the user32 functions do. `which` is SB_HORZ, SB_VERT or SB_CTL.
    int SetInfo(int which, const SCROLLINFO* info, bool redraw);
    bool GetInfo(int which, SCROLLINFO* info);
    int SetPos(int which, int pos, bool redraw);
    int GetPos(int which);
    bool SetRange(int which, int min, int max, bool redraw);
    bool GetRange(int which, int* min, int* max);

    // The client area together with the non-client bars, in window coordinates.
    Rect InnerRect() const;

protected:
    struct Timers {
        UINT_PTR delayId;
        UINT_PTR repeatId;
        UINT delay;  // from a press to its first repetition, in milliseconds
    };

    struct Drag {
        int thumbOffset;
        int pos;
    };

    struct Bar {
        int id;  // SB_HORZ or SB_VERT
        ScrollState state{};
        UINT disabledArrows = ESB_ENABLE_BOTH;
        bool dirty = false;
        std::optional<Drag> drag{};
        std::optional<ScrollState> system{};  // user32's own state, as last seen

        bool IsVertical() const { return id == SB_VERT; }
        DWORD Style() const { return IsVertical() ? WS_VSCROLL : WS_HSCROLL; }
    };

    CScrollBars(HWND window, const Timers& timers) : host_(window), timers_(timers) {}
    ~CScrollBars() = default;

    // The bar that a scroll function means, or null.
    virtual Bar* Find(int which);
    // Where a bar is in client coordinates, which is beside the client area; empty when the window does not show it.
    virtual Rect BarRect(const Bar& bar) const;
    virtual DWORD ShownStyles() const { return StyleOf(host_); }
    virtual ScrollThumb PlaceThumb(const Bar& bar, int trackLength) const = 0;
    // False for a bar that ignores the mouse.
    virtual bool IsLive(const Bar& bar) const = 0;
    // False where a dragged thumb stops following the cursor.
    virtual bool IsWithinReach(const ScrollBarLayout& /*layout*/, POINT /*cursor*/) const { return true; }
    virtual void Notify(const Bar& bar, int code, int pos);
    // A part has become hot; see to it that EndHover is called when the mouse has gone.
    virtual void WatchForLeave() = 0;
    virtual bool CanPaint() const = 0;
    // The DC's origin is the bar's corner.
    virtual void DrawBar(HDC dc, const Bar& bar, const ScrollBarLayout& layout) const = 0;

    static UINT MessageOf(const Bar& bar) { return bar.IsVertical() ? WM_VSCROLL : WM_HSCROLL; }
    ScrollLook LookOf(const Bar& bar, ScrollPart part) const;
    void PaintBars(HDC windowDC);
    void Repaint(Bar& bar);

    // The point of a client or non-client mouse message, in client coordinates as all points here are.
    POINT PointOf(const Message& mouse) const;
    const Bar* BarAt(POINT point) const;
    void HoverAt(POINT point);
    void EndHover();
    // False when the point is on no bar.
    bool PressAt(POINT point);
    // Give it every message first. True when the message belonged to a press and is done with.
    bool TrackPress(const Message& message);
    // Drops a press without a word to the window.
    void CancelPress();

    // Widens the rectangle of WM_NCCALCSIZE so that what the system takes off for its bars leaves room for ours.
    void MakeRoomForBars(const Message& calcSize) const;
    // Call it after the window's own procedure has had a message.
    void FollowSystem(UINT message);
    void TakeStateFromSystem();
    void GiveStateToSystem();

    std::array<Bar, 2> bars_{{{SB_HORZ}, {SB_VERT}}};

private:
    struct Spot {
        int bar = SB_HORZ;
        ScrollPart part = ScrollPart::None;

        bool operator==(const Spot&) const = default;
    };

    struct Press {
        Spot spot;
        POINT cursor;
        int grip;  // how far into the thumb it was taken
        bool tookCapture;
    };

    Bar* Current(int which);
    void Adopt(Bar& bar);
    void UpdatePresence(Bar& bar, UINT mask);
    ScrollBarLayout Layout(const Bar& bar) const;
    void PaintBar(HDC windowDC, Bar& bar);

    Spot SpotAt(POINT point) const;
    void SetHot(Spot spot);
    void OnPressMoved(POINT cursor);
    void DragThumb(Bar& bar, POINT cursor, int grip);
    void Step();
    void Release();

    const HWND host_;
    const Timers timers_;
    Spot hot_;
    std::optional<Press> press_;
    bool setBySystem_ = true;  // the state last came from user32 and not through a patched function
    bool overdrawn_ = false;   // user32 has probably drawn its own bars over ours
};

// A window's client area in the coordinates of its window DC, grown by bars of that thickness for the scroll styles.
Rect ClientWithBars(HWND window, DWORD styles, SIZE thickness);

}  // namespace quilvo
