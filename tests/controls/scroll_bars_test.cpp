/*
 * Holds skinned scroll bars against the system's own, for bars in a window's frame and for scroll
 * bar controls, in both directions. Scroller plays the application: it owns one bar, answers its
 * scroll messages by setting the position and writes each one to a log. Some tests run the same
 * input on a skinned and an unskinned Scroller and compare the logs, others look for the colours
 * of the skin's cells on the screen. A ScrollSkin has to be loaded before a skinned Scroller is
 * made, because the frame bars take their picture from it by name.
 */
#include <algorithm>
#include <climits>

#include "support/scroll_sheet.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// Two arrows of 16 pixels leave a track of 184, from 16 to 200. The points and thumb places in the
// tests follow from this.
constexpr int kLength = 216;

struct ScrollSkin {
    ScrollSkin() {
        skin.PlainFrame()
            .Image("sheet", ScrollSheet())
            .Image("grip", kOrange, 8, 8)
            .Control("scrollbar", "scrollbar", "bmpScrollbar='sheet' imageSizebox='grip'")
            .Load();
    }

    // Static, so that Scroller can use it without holding the skin; the picture is looked up by
    // name, so some ScrollSkin must be loaded.
    static bool SkinFrameBars(HWND window) {
        return Quilvo_SetScrollBarSkin(window, Quilvo_UI_GetBitmapHandle("sheet"));
    }

    TestSkin skin;
};

enum class Kind { NonClient, Control };

// An application that scrolls by the book, with one bar of either kind that is kLength long.
struct Scroller {
    // The initialisers of window and id read kind, vertical and host, so those members have to be
    // declared before them. The message handler keeps `this`, so a Scroller must stay where it was
    // built.
    Scroller(Kind barKind, bool isVertical, bool skinned) : kind(barKind), vertical(isVertical) {
        const Rect place = vertical ? Rect{0, 0, 16, kLength} : Rect{0, 0, kLength, 16};
        if (kind == Kind::Control) {
            // The hook is on just while the control is created, so nothing else gets a skin by it.
            if (skinned) Quilvo_EnableHookSkin(1);
            window = host.AddChild("ScrollBar", vertical ? SBS_VERT : SBS_HORZ, place.Offset(20, 20), 1);
            if (skinned) Quilvo_EnableHookSkin(0);
        } else {
            // A popup has no caption or border, so with one bar shown that bar runs along the
            // whole side, kLength long.
            SetWindowPos(host, nullptr, 0, 0, kLength, kLength, SWP_NOMOVE | SWP_NOZORDER);
            ShowScrollBar(host, id, TRUE);
            if (skinned) REQUIRE(ScrollSkin::SkinFrameBars(host));
        }
        // With a page of 10 the highest position is 199 - 10 + 1 = 190, so 145 is the middle of
        // 100 to 190. The handler is set afterwards, so the log starts with the test's own input.
        Set(SIF_ALL, 100, 199, 10, 145);
        host.onMessage = [this](const Message& message) { return OnMessage(message); };
        PumpMessages();
    }

    int Set(UINT mask, int min, int max, UINT page, int pos) const {
        const SCROLLINFO info{sizeof info, mask, min, max, page, pos, 0};
        return SetScrollInfo(window, id, &info, TRUE);
    }

    SCROLLINFO Info() const {
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(window, id, &info);
        return info;
    }

    // Answers the bar's own scroll message; nullopt leaves anything else to the window's usual
    // handling.
    std::optional<LRESULT> OnMessage(const Message& message) {
        if (message.id != (vertical ? WM_VSCROLL : WM_HSCROLL)) return std::nullopt;
        // A control names itself in lParam, while a frame bar sends 0.
        CHECK(message.lParam == (kind == Kind::Control ? ToParam(window) : 0));
        const int code = LOWORD(message.wParam);
        const SCROLLINFO info = Info();
        // Unsigned, because a step from the end of the int range wraps round instead of being an
        // undefined signed overflow.
        const UINT pos = info.nPos;
        const UINT trackPos = info.nTrackPos;
        // Indexed by the scroll code, from SB_LINEUP, which is 0, to SB_THUMBTRACK, which is 5.
        // Codes above that, such as SB_ENDSCROLL, are logged but move nothing.
        const UINT targets[] = {pos - 1, pos + 1, pos - info.nPage, pos + info.nPage, trackPos, trackPos};
        // The message has room for 16 bits of the position only, so the full value comes from
        // nTrackPos and just the low halves can be compared.
        if (code == SB_THUMBPOSITION || code == SB_THUMBTRACK) CHECK(HIWORD(message.wParam) == LOWORD(info.nTrackPos));
        if (code <= SB_THUMBTRACK) SetScrollPos(window, id, targets[code], TRUE);
        // The position is read back after it was set, so clamping shows in the log. A line down
        // from 145 gives "1:146 ".
        log += std::to_string(code) + ":" + std::to_string(GetScrollPos(window, id)) + " ";
        // Comes last because the callback may destroy the window; nothing below it touches the bar
        // again.
        if (afterScroll) afterScroll();
        return 0;
    }

    // A point that far along the bar, in the client coordinates of `window`.
    POINT At(int along, int beside = 0) const {
        // The middle of the bar's thickness: 8 in a control, and 216 - 8 = 208 for a frame bar,
        // which lies at the window's far side. A nonzero `beside` moves the point off the bar's
        // middle line.
        const int across = (kind == Kind::Control ? 8 : kLength - 8) + beside;
        return vertical ? POINT{across, along} : POINT{along, across};
    }

    bool Shows(int along, Cell cell, Look look = kNormal) const {
        const COLORREF color = CellColor(vertical ? kVertical : kHorizontal, cell, look);
        // The repaint may come after the input, so this polls and is false only when the colour
        // has not appeared in time.
        return WaitUntil([&] { return WindowPixel(window, At(along).x, At(along).y) == color; });
    }

    // Each log entry ends with one space, so counting spaces counts messages. This holds as long
    // as a test adds no text of its own to the log.
    int Sent() const { return std::ranges::count(log, ' '); }

    Kind kind;
    bool vertical;
    TestWindow host{WS_POPUP};
    HWND window = host;
    int id = kind == Kind::Control ? SB_CTL : vertical ? SB_VERT : SB_HORZ;
    std::string log;
    std::function<void()> afterScroll;
};

// Runs the test for all four combinations; the captures name the one that failed.
void ForEachKindOfBar(const std::function<void(Kind, bool vertical)>& test) {
    for (const Kind kind : {Kind::NonClient, Kind::Control}) {
        for (const bool vertical : {true, false}) {
            CAPTURE(kind);
            CAPTURE(vertical);
            test(kind, vertical);
        }
    }
}

void ForEachSkinnedBar(const std::function<void(Scroller&)>& test) {
    ForEachKindOfBar([&](Kind kind, bool vertical) {
        Scroller bar{kind, vertical, true};
        test(bar);
    });
}

// The same things done to a skinned and an unskinned bar leave the same log.
void CompareWithUnskinned(const std::function<void(Scroller&)>& use) {
    ForEachKindOfBar([&](Kind kind, bool vertical) {
        // Each run has its own Scroller, which is destroyed before the next one is made, so the
        // two bars do not share the screen or the mouse.
        const auto logOf = [&](bool skinned) {
            Scroller bar{kind, vertical, skinned};
            use(bar);
            return bar.log;
        };
        const std::string unskinned = logOf(false);
        // Two empty logs would be equal too, so the input must have caused something.
        CHECK_FALSE(unskinned.empty());
        CHECK(logOf(true) == unskinned);
    });
}

}  // namespace

TEST_CASE_FIXTURE(ScrollSkin, "clicks and drags tell an application what the system's bars tell it") {
    CompareWithUnskinned([](Scroller& bar) {
        // First arrow, second arrow, track before the thumb, track after it: 145 goes to 144, 145,
        // 135 and back to 145.
        for (const int along : {8, kLength - 8, 30, kLength - 30}) Click(bar.window, bar.At(along));
        // 108 lies on the thumb, and the drag ends past the track's end, which must give the
        // highest position and no more.
        Drag(bar.window, bar.At(108), bar.At(kLength - 2));
        CHECK(GetScrollPos(bar.window, bar.id) == 190);

        // To position 0, and without a page, as old programs have it.
        bar.Set(SIF_ALL, 0, 50, 0, 50);
        // Without a page the position can reach the maximum, so the thumb starts at the far end,
        // where kLength - 24 = 192 hits it.
        Drag(bar.window, bar.At(kLength - 24), bar.At(2));
        CHECK(GetScrollPos(bar.window, bar.id) == 0);

        // The top position is 200000 - 30000 + 1 = 170001. It does not fit the 16 bits of the
        // message, so the tracking position has to carry it.
        bar.Set(SIF_ALL, -100'000, 200'000, 30'000, -100'000);
        Drag(bar.window, bar.At(24), bar.At(kLength - 2));
        CHECK(GetScrollPos(bar.window, bar.id) == 170'001);
    });
}

TEST_CASE_FIXTURE(ScrollSkin, "the scroll functions answer as the system's do") {
    CompareWithUnskinned([](Scroller& bar) {
        // Writes the call's result and the complete scroll state into the log, so one comparison
        // of the logs covers them all.
        const auto note = [&](int result) {
            const SCROLLINFO info = bar.Info();
            const int isShown = !!(StyleOf(bar.window) & (WS_HSCROLL | WS_VSCROLL));
            for (const int value :
                 {result, info.nMin, info.nMax, int(info.nPage), info.nPos, info.nTrackPos, isShown}) {
                bar.log += std::to_string(value) + " ";
            }
            bar.log += "\n";
        };
        // Position 150 must be cut to 100. The page of 10 set next lowers the limit to 100 - 10 +
        // 1 = 91.
        note(bar.Set(SIF_ALL, 0, 100, 0, 150));
        note(bar.Set(SIF_PAGE, 0, 0, 10, 0));
        SetScrollPos(bar.window, bar.id, -5, TRUE);
        note(0);
        // A page larger than the range leaves nothing to scroll; the smaller page after it makes
        // the bar useful again. Each step starts from the state the one before has left.
        note(bar.Set(SIF_PAGE, 0, 0, 500, 0));
        note(bar.Set(SIF_PAGE, 0, 0, 20, 0));
        note(bar.Set(SIF_RANGE | SIF_POS, -50, 50, 0, 7));
        note(SetScrollRange(bar.window, bar.id, 5, 5, TRUE));
        note(SetScrollRange(bar.window, bar.id, 0, 10, TRUE));
        // With SIF_DISABLENOSCROLL a bar that has nothing to scroll is disabled rather than
        // hidden; the wider range that follows brings it back.
        note(bar.Set(SIF_ALL | SIF_DISABLENOSCROLL, 0, 3, 9, 2));
        note(bar.Set(SIF_ALL | SIF_DISABLENOSCROLL, 0, 30, 9, 2));
        // The scroll state must survive the removal of the skin, so it is noted once more.
        Quilvo_UnsubclassWindow(bar.window);
        note(0);
    });
}

TEST_CASE_FIXTURE(ScrollSkin, "a bar is drawn from its cells, hot under the mouse and pressed while held") {
    ForEachSkinnedBar([](Scroller& bar) {
        // 10 of 100 values on a track of 184 make a thumb of 18, which leaves 166 to travel.
        // Position 145 is halfway, so a frame bar's thumb starts at 16 + 83 = 99 and ends at 117;
        // a control's starts one pixel later.
        const Rect thumb = Picture::OfWindow(bar.window).BoundsOf(CellColor(!bar.vertical, kThumb));
        CHECK((bar.vertical ? thumb.top : thumb.left) == (bar.kind == Kind::Control ? 100 : 99));
        CHECK((bar.vertical ? thumb.bottom : thumb.right) == 117);
        CHECK(bar.Shows(50, kTrack));

        // Takes each part through normal, hot, pressed, hot and normal. After the release the
        // mouse is still on the part, hence the second hot look.
        for (const auto& [along, cell] : {std::pair{108, kThumb}, {8, kFirstArrow}, {kLength - 8, kSecondArrow}}) {
            MoveMouse(bar.window, bar.At(along));
            CHECK(bar.Shows(along, cell, kHot));
            PressMouse();
            CHECK(bar.Shows(along, cell, kPressed));
            ReleaseMouse();
            CHECK(bar.Shows(along, cell, kHot));
            MoveMouseAway();
            CHECK(bar.Shows(along, cell));
        }
    });
}

TEST_CASE_FIXTURE(ScrollSkin, "a held arrow repeats while the mouse is on it, and a held page area up to the mouse") {
    ForEachSkinnedBar([](Scroller& bar) {
        // Gives the repeat timer 200 milliseconds to act, so that a count that has not changed
        // means the repeating has stopped. The unsigned difference stays right when the tick count
        // wraps.
        const auto letTimersRun = [] {
            const DWORD start = GetTickCount();
            return WaitUntil([&] { return GetTickCount() - start > 200; });
        };
        MoveMouse(bar.window, bar.At(8));
        PressMouse();
        // One message comes from the press itself, so three of them need the timer.
        CHECK(WaitUntil([&] { return bar.Sent() >= 3; }));
        // 40 pixels beside the bar with the button still down: repeating must pause there and go
        // on once the mouse is back.
        MoveMouse(bar.window, bar.At(8, 40));
        const int sent = bar.Sent();
        // The wait has to run before the counts are compared; the extra parentheses let CHECK take
        // the && as one expression.
        CHECK((letTimersRun() && bar.Sent() == sent));
        MoveMouse(bar.window, bar.At(8));
        CHECK(WaitUntil([&] { return bar.Sent() > sent; }));
        ReleaseMouse();

        // From 100 each page adds 10. At 130 the thumb covers about 71 to 89, at 140 about 90 to
        // 108, so it reaches the mouse at 100 and paging stops at 140.
        SetScrollPos(bar.window, bar.id, 100, TRUE);
        MoveMouse(bar.window, bar.At(100));
        PressMouse();
        CHECK(WaitUntil([&] { return GetScrollPos(bar.window, bar.id) >= 140; }));
        CHECK(letTimersRun());
        ReleaseCapture();  // as when a message box opens
        // Code 3 is a page down and 8 the end of scrolling: losing the capture ends the action as
        // a release would, without moving the position.
        CHECK(bar.log.ends_with("3:130 3:140 8:140 "));
        ReleaseMouse();
    });
}

TEST_CASE_FIXTURE(ScrollSkin, "a disabled bar ignores the mouse, and odd ranges and sizes move nothing") {
    ForEachSkinnedBar([](Scroller& bar) {
        EnableScrollBar(bar.window, bar.id, ESB_DISABLE_BOTH);
        Click(bar.window, bar.At(8));
        CHECK(bar.log.empty());
        CHECK(bar.Shows(8, kFirstArrow, kDisabled));
        EnableScrollBar(bar.window, bar.id, ESB_ENABLE_BOTH);

        // The range holds more values than an int can count, so a difference taken in int would
        // overflow. With a page of 1 the highest position is INT_MAX itself, which puts the thumb
        // at the end, under 196.
        bar.Set(SIF_ALL, INT_MIN, INT_MAX, 1, INT_MAX);
        Drag(bar.window, bar.At(kLength - 20), bar.At(2));
        CHECK(GetScrollPos(bar.window, bar.id) == INT_MIN);

        // The thumb is as long as its track.
        bar.Set(SIF_ALL, 0, 9999, 9999, 1);
        // 9999 of 10000 values leave no pixel for the thumb to travel, so the drag must cope with
        // a distance of zero.
        Drag(bar.window, bar.At(100), bar.At(20));
        CHECK(GetScrollPos(bar.window, bar.id) == 1);
    });
}

// The drag runs in the application's own message loop, which must be the one to see the quit.
TEST_CASE_FIXTURE(ScrollSkin, "a quit posted while the thumb is held reaches the application's loop") {
    ForEachSkinnedBar([](Scroller& bar) {
        MoveMouse(bar.window, bar.At(108));
        PressMouse();
        bool posted = false;
        bar.afterScroll = [&] {
            // Several scroll messages may come during the drag; the flag makes sure that the quit
            // is posted once.
            if (!std::exchange(posted, true)) PostQuitMessage(3);
        };
        // The move and the release are queued and not waited for, so that the loop below is the
        // one that handles them.
        QueueMouseMove(bar.window, bar.At(150));
        QueueMouseButton(MOUSEEVENTF_LEFTUP);
        bool quit = false;
        // The limit of five seconds turns a swallowed quit into a failed check instead of a test
        // that hangs.
        for (const DWORD start = GetTickCount(); !quit && GetTickCount() - start < 5000;) {
            MSG message;
            while (!quit && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                // The exit code must arrive unchanged too, so 3 is looked for along with the
                // message.
                quit = message.message == WM_QUIT && message.wParam == 3;
                DispatchMessageW(&message);
            }
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        }
        CHECK(quit);
        PumpMessages();
        // The quit must not cut the drag short: the log still ends with the end-of-scroll code, 8,
        // at the bar's final position.
        CHECK(bar.log.ends_with("8:" + std::to_string(GetScrollPos(bar.window, bar.id)) + " "));
    });
}

TEST_CASE("a scroll message may destroy the window, unskin it or shut the library down") {
    // Three ways in which an application can pull the bar away from under its own scroll message.
    const std::function<void(HWND)> endings[] = {DestroyWindow, Quilvo_UnsubclassWindow, [](HWND) { UnstallQuilvo(); }};
    for (const auto& end : endings) {
        for (const Kind kind : {Kind::NonClient, Kind::Control}) {
            // An arrow and the thumb, since the code after the message differs: one goes on
            // repeating, the other goes on tracking.
            for (const int along : {8, 108}) {
                // A fresh skin for every round, because the last ending shuts the library down.
                const ScrollSkin skin;
                Scroller bar{kind, true, true};
                bar.afterScroll = [&] { end(bar.window); };
                Drag(bar.window, bar.At(along), bar.At(along + 4));
                // After the first message nothing more may be sent, not even the end of scrolling,
                // and neither the capture nor the window property may be left behind.
                CHECK(bar.Sent() == 1);
                CHECK(GetCapture() == nullptr);
                CHECK(GetPropA(bar.window, "PROP_Quilvo") == nullptr);
            }
        }
    }
}

TEST_CASE_FIXTURE(ScrollSkin, "non-client bars are 16 pixels thick on either side, and go back to the system") {
    for (const DWORD exStyle : {0L, WS_EX_LEFTSCROLLBAR}) {
        TestWindow window{WS_POPUP | WS_HSCROLL | WS_VSCROLL, exStyle};
        // Taken before the skin is put on, as the look to which the window must return at the end.
        const Picture unskinned = Picture::OfWindow(window);
        const LONG procedure = GetWindowLongW(window, GWL_WNDPROC);
        CHECK_FALSE(Quilvo_SetScrollBarSkin(window, nullptr));
        CHECK(GetLastError() == ERROR_INVALID_HANDLE);
        // The check for WM_STYLECHANGING below is about the skinning alone, so what came before it
        // is forgotten.
        window.ForgetMessages();
        REQUIRE(SkinFrameBars(window));

        CHECK(IsWindowUnicode(window));
        // 500 by 400 less 16 on each axis. The client size is the same whichever side the vertical
        // bar is on.
        CHECK(ClientRectOf(window) == Rect{0, 0, 484, 384});
        const Picture skinned = Picture::OfWindow(window);
        const int x = exStyle ? 0 : 484;
        CHECK(skinned.BoundsOf(CellColor(kVertical, kFirstArrow)) == Rect::FromSize(x, 0, 16, 16));
        // The corner where the bars meet has its own cell for each side: the second when the
        // vertical bar is on the left, the first otherwise.
        CHECK(skinned.BoundsOf(CellColor(kCorner, exStyle ? 1 : 0)) == Rect::FromSize(x, 384, 16, 16));
        CHECK(window.Received(WM_STYLECHANGING).empty());

        SendMessageW(window, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
        // Required and not just checked, as the next line reads the first element.
        REQUIRE(window.Received(WM_VSCROLL).size() == 1);
        CHECK(window.Received(WM_VSCROLL)[0].wParam == SB_LINEDOWN);

        Quilvo_UnsubclassWindow(window);
        CHECK(GetWindowLongW(window, GWL_WNDPROC) == procedure);
        CHECK(WaitUntil([&] { return Picture::OfWindow(window) == unskinned; }));
    }
}

TEST_CASE_FIXTURE(ScrollSkin, "removing the bars keeps a subclass that the application has put over them") {
    TestWindow window{WS_POPUP | WS_VSCROLL};
    // The window answers WM_APP with 1 and the subclass below adds 10, so 11 proves that both are
    // still in the chain.
    window.onMessage = [](const Message& message) { return message.id == WM_APP ? std::optional{1L} : std::nullopt; };
    REQUIRE(SkinFrameBars(window));
    const SUBCLASSPROC addsTen = [](HWND hwnd, UINT id, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR) WINAPI {
        return (id == WM_APP ? 10 : 0) + DefSubclassProc(hwnd, id, wParam, lParam);
    };
    // Put on after the bars, so it lies over them, and they have to be taken out from beneath it.
    SetWindowSubclass(window, addsTen, 0, 0);
    Quilvo_UnsubclassWindow(window);
    CHECK(SendMessageW(window, WM_APP, 0, 0) == 11);
    // Now the bars come on after the application's subclass, and the shutdown has to remove them
    // in that order too.
    REQUIRE(SkinFrameBars(window));
    CHECK(ClientRectOf(window).right == 484);
    UnstallQuilvo();
    CHECK(SendMessageW(window, WM_APP, 0, 0) == 11);
    CHECK(ClientRectOf(window).right == 500 - GetSystemMetrics(SM_CXVSCROLL));
}

TEST_CASE_FIXTURE(ScrollSkin, "a skinned frame's bars work in front of its skin and, with the hook, behind it") {
    for (const bool hooked : {false, true}) {
        CAPTURE(hooked);
        // With the hook the frame gets its skin while it is being created; without it, Quilvo_Init
        // does so just afterwards. The bars come later in both cases, but the two skins end up in
        // a different order.
        if (hooked) Quilvo_EnableHookSkin(1);
        TestWindow frame{WS_OVERLAPPEDWINDOW | WS_VSCROLL};
        if (!hooked) Quilvo_Init(frame, 0);
        const LONG procedure = GetWindowLongW(frame, GWL_WNDPROC);
        SetScrollRange(frame, SB_VERT, 0, 50, FALSE);
        REQUIRE(SkinFrameBars(frame));

        const Rect client = ClientRectOf(frame);
        const Rect arrow = Picture::OfWindow(frame).BoundsOf(CellColor(kVertical, kFirstArrow));
        const Rect place = WindowRectOf(frame);
        // The arrow is found in window coordinates, moved to screen coordinates by the window's
        // place and then mapped to the client area, where it must touch the right edge at the top.
        CHECK(MapRect(nullptr, frame, arrow.Offset(place.left, place.top)) == Rect::FromSize(client.right, 0, 16, 16));
        Drag(frame, {client.right + 8, 24}, {client.right + 8, client.bottom});
        // This window has no handler that moves the bar, yet the third of the four messages must
        // carry 50, the end of a range without a page.
        REQUIRE(frame.Received(WM_VSCROLL).size() == 4);
        CHECK(frame.Received(WM_VSCROLL)[2].wParam == MAKEWPARAM(SB_THUMBPOSITION, 50));

        CHECK(Quilvo_UnsubclassWindow(frame));
        CHECK(GetWindowLongW(frame, GWL_WNDPROC) == procedure);
    }
}

TEST_CASE_FIXTURE(ScrollSkin, "the bars of a list box and an edit follow them, however those set their state") {
    TestWindow host;
    // Without LBS_NOINTEGRALHEIGHT the list box would shrink to a whole number of rows, and the
    // points below count on a length of 216.
    const HWND list = host.AddChild("ListBox", WS_VSCROLL | LBS_NOINTEGRALHEIGHT, {0, 0, 100, kLength}, 1);
    const HWND edit = host.AddChild("Edit", WS_VSCROLL | ES_MULTILINE, {200, 0, 300, kLength}, 2);
    for (const HWND control : {list, edit}) {
        REQUIRE(SkinFrameBars(control));
        // Asks the control for its first visible line, so the content is checked and not just the
        // bar.
        const auto top = [&] {
            return SendMessageA(control, control == list ? LB_GETTOPINDEX : EM_GETFIRSTVISIBLELINE, 0, 0);
        };
        for (int line = 0; line < 100; ++line) {
            SendMessageA(control, control == list ? LB_ADDSTRING : EM_REPLACESEL, 0, ToParam("line\r\n"));
        }
        SendMessageA(control, WM_VSCROLL, SB_TOP, 0);
        // x = 92 is the middle of the bar at 84 to 100, and y = 17 is just below the arrow, where
        // the thumb stands at the top position.
        CHECK(WindowPixel(control, 92, 17) == CellColor(kVertical, kThumb));

        Drag(control, {92, 24}, {92, kLength - 2});
        MoveMouseAway();
        CHECK(top() > 80);
        CHECK(GetScrollPos(control, SB_VERT) == top());
        SendMessageA(control, WM_CHAR, 'x', 0);
        // The thumb must still be at the end after the character: 216 - 18 = 198 is just above the
        // second arrow, which starts at 200.
        CHECK(WaitUntil([&] { return WindowPixel(control, 92, kLength - 18) == CellColor(kVertical, kThumb); }));
    }
}

TEST_CASE_FIXTURE(ScrollSkin, "scroll bar controls keep their state, alignment and size grip when they are skinned") {
    TestWindow host;
    const HWND bar = host.AddChild("ScrollBar", SBS_VERT | SBS_RIGHTALIGN, {20, 0, 60, kLength}, 1);
    const HWND grip = host.AddChild("ScrollBar", SBS_SIZEGRIP, {100, 0, 120, 20}, 2);
    // The range is set before the skin is put on. The thumb found at 16 to 32 below, right after
    // the arrow, shows that it was kept.
    SetScrollRange(bar, SB_CTL, 5, 50, FALSE);
    REQUIRE(Quilvo_Init(host, 1));

    // The 8 by 8 picture sits in the bottom right corner of the 20 by 20 grip, hence 12 to 20.
    CHECK(Picture::OfClient(grip).BoundsOf(kOrange) == Rect{12, 12, 20, 20});
    CHECK(Picture::OfClient(bar).BoundsOf(CellColor(kVertical, kThumb)) == Rect{0, 16, 16, 32});
    // With right alignment a 16-pixel bar takes the right end of the 40 pixels it was given, so 44
    // to 60.
    CHECK(MapRect(bar, host, ClientRectOf(bar)) == Rect{44, 0, 60, kLength});
    SendMessageA(bar, SBM_SETPOS, 99, TRUE);
    CHECK(GetScrollPos(bar, SB_CTL) == 50);

    // Far beside the bar the thumb stays where it is.
    MoveMouse(bar, {8, kLength - 24});
    PressMouse();
    host.ForgetMessages();
    // 134 pixels to the right of the bar is too far for the thumb to follow, so nothing is sent.
    // At x = 80, 64 pixels away, the same move counts.
    MoveMouse(bar, {150, 2});
    CHECK(host.Received(WM_VSCROLL).empty());
    MoveMouse(bar, {80, 2});
    CHECK(host.Received(WM_VSCROLL).size() == 1);
    ReleaseMouse();
}

// A dialog may place its grip by the system's metrics rather than by the grip's own size.
TEST_CASE_FIXTURE(ScrollSkin, "a size grip that sticks out of its parent's client area shows its image inside it") {
    TestWindow host;
    REQUIRE(Quilvo_Init(host, 0));
    const Rect client = ClientRectOf(host);
    Quilvo_EnableHookSkin(1);
    // 20 by 20 pixels, of which 3 stick out at the right and at the bottom.
    const HWND grip = host.AddChild("ScrollBar", SBS_SIZEGRIP,
                                    {client.right - 17, client.bottom - 17, client.right + 3, client.bottom + 3}, 1);
    Quilvo_EnableHookSkin(0);
    REQUIRE(IsSkinned(grip));

    // The picture is aligned to the client area's corner and not to the grip's, where the parent
    // would cut off 3 of its 8 pixels.
    CHECK(Picture::OfClient(host).BoundsOf(kOrange) ==
          Rect(client.right - 8, client.bottom - 8, client.right, client.bottom));
}

// A splitter between two lists, as a file manager has one: a batch moves both, and the list that grows covers the
// other one for a moment. The other one must not carry the bars it was covered with to its new place.
TEST_CASE_FIXTURE(ScrollSkin, "dragging a splitter between two lists leaves no bar of the one on the other") {
    TestWindow host;
    const DWORD style = WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT;
    const HWND left = host.AddChild("ListBox", style, {0, 0, 150, 200}, 1);
    const HWND right = host.AddChild("ListBox", style, {154, 0, 400, 200}, 2);
    for (const HWND list : {left, right}) {
        // 50 rows and an extent of 1000 pixels are more than the list shows, so both bars have
        // something to scroll.
        for (int row = 0; row < 50; ++row) SendMessageA(list, LB_ADDSTRING, 0, ToParam("a row of text"));
        SendMessageA(list, LB_SETHORIZONTALEXTENT, 1000, 0);
        REQUIRE(SkinFrameBars(list));
    }
    // The starting state must show no stale pixels, so that those found later come from the moves.
    REQUIRE(StalePixels(host) == 0);
    // From 150 the split goes right, left and right again, so each list gets its turn to grow over
    // the other.
    for (const int split : {210, 120, 250}) {
        CAPTURE(split);
        HDWP batch = BeginDeferWindowPos(2);
        // Each call may return a different handle for the batch, so the result replaces the old
        // one.
        batch = DeferWindowPos(batch, left, nullptr, 0, 0, split, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        batch = DeferWindowPos(batch, right, nullptr, split + 4, 0, 400 - split, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        EndDeferWindowPos(batch);
        CHECK(StalePixels(host) == 0);
    }
}
