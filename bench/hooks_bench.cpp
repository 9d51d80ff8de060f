// What the interception of user32 costs a window that has no skin. Each patched function is timed against its
// call-through stub, which runs the function's own code, and the difference is counted in window property look-ups,
// the work that a replacement does to find out that the window is none of its business. The three are timed in turns,
// so that a busy moment of the machine weighs on all of them alike.
#include <windows.h>

#include <quilvo.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench.h"
#include "engine/api_hooks.h"

using namespace quilvo;

namespace bench {
namespace {

constexpr int kRepeats = 2'000;
constexpr int kTries = 11;

// The replacements ask for a skin object, and the scroll functions first for the non-client scroll bars as well.
// The goals count whole look-ups; the half beyond leaves room for the jump into the replacement and back, and for
// keeping the caller's last error.
constexpr int kLookUps = 1;
constexpr int kScrollLookUps = 2;
constexpr double kSlack = 0.5;

// The window procedures of the window below, as each character set sees it.
LONG ansiProcedure = 0;
LONG wideProcedure = 0;

// An unskinned window with both scroll bars, which the calls below leave as they found it.
class PlainWindow {
public:
    PlainWindow() {
        WNDCLASSW plainClass{};
        plainClass.lpfnWndProc = DefWindowProcW;
        plainClass.hInstance = GetModuleHandleW(nullptr);
        plainClass.lpszClassName = L"BenchPlain";
        RegisterClassW(&plainClass);
        window_ = CreateWindowExW(0, plainClass.lpszClassName, L"", WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL, 0, 0,
                                  320, 240, nullptr, nullptr, plainClass.hInstance, nullptr);
        const SCROLLINFO info{sizeof info, SIF_ALL, 0, 100, 10, 20, 0};
        SetScrollInfo(window_, SB_VERT, &info, FALSE);
        ansiProcedure = GetWindowLongA(window_, GWL_WNDPROC);
        wideProcedure = GetWindowLongW(window_, GWL_WNDPROC);
        PumpMessages();
    }

    ~PlainWindow() { DestroyWindow(window_); }

    PlainWindow(const PlainWindow&) = delete;
    PlainWindow& operator=(const PlainWindow&) = delete;

    HWND Handle() const { return window_; }

private:
    HWND window_ = nullptr;
};

// The function as user32 made it, or as the process now reaches it.
template <class Pointer>
Pointer Reach(bool real, const CallThrough<Pointer>& stub, Pointer patched) {
    return real ? static_cast<Pointer>(stub) : patched;
}

struct Call {
    const char* name;
    int lookUps;  // the most that the goal allows
    void (*run)(bool real, HWND window);
};

// The window procedure is set to the one it has, and the window is hidden, so no call changes anything.
const Call kCalls[] = {
    {"GetWindowLongA(GWL_WNDPROC)", kLookUps,
     [](bool real, HWND w) { Reach(real, RealGetWindowLongA, GetWindowLongA)(w, GWL_WNDPROC); }},
    {"GetWindowLongW(GWL_WNDPROC)", kLookUps,
     [](bool real, HWND w) { Reach(real, RealGetWindowLongW, GetWindowLongW)(w, GWL_WNDPROC); }},
    {"SetWindowLongA(GWL_WNDPROC)", kLookUps,
     [](bool real, HWND w) { Reach(real, RealSetWindowLongA, SetWindowLongA)(w, GWL_WNDPROC, ansiProcedure); }},
    {"SetWindowLongW(GWL_WNDPROC)", kLookUps,
     [](bool real, HWND w) { Reach(real, RealSetWindowLongW, SetWindowLongW)(w, GWL_WNDPROC, wideProcedure); }},
    {"GetWindowLongA(GWL_STYLE)", kLookUps,
     [](bool real, HWND w) { Reach(real, RealGetWindowLongA, GetWindowLongA)(w, GWL_STYLE); }},
    {"SetWindowRgn", kLookUps,
     [](bool real, HWND w) { Reach(real, RealSetWindowRgn, SetWindowRgn)(w, nullptr, FALSE); }},
    {"AnimateWindow", kLookUps,
     [](bool real, HWND w) { Reach(real, RealAnimateWindow, AnimateWindow)(w, 0, AW_HIDE); }},
    {"BeginPaint and EndPaint", 2 * kLookUps,
     [](bool real, HWND w) {
         PAINTSTRUCT paint;
         Reach(real, RealBeginPaint, BeginPaint)(w, &paint);
         Reach(real, RealEndPaint, EndPaint)(w, &paint);
     }},
    {"GetDC and ReleaseDC", 2 * kLookUps,
     [](bool real, HWND w) { Reach(real, RealReleaseDC, ReleaseDC)(w, Reach(real, RealGetDC, GetDC)(w)); }},
    {"GetWindowDC and ReleaseDC", 2 * kLookUps,
     [](bool real, HWND w) { Reach(real, RealReleaseDC, ReleaseDC)(w, Reach(real, RealGetWindowDC, GetWindowDC)(w)); }},
    {"SetScrollInfo", kScrollLookUps,
     [](bool real, HWND w) {
         const SCROLLINFO info{sizeof info, SIF_POS, 0, 0, 0, 20, 0};
         Reach(real, RealSetScrollInfo, SetScrollInfo)(w, SB_VERT, &info, FALSE);
     }},
    {"GetScrollInfo", kScrollLookUps,
     [](bool real, HWND w) {
         SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
         Reach(real, RealGetScrollInfo, GetScrollInfo)(w, SB_VERT, &info);
     }},
    {"SetScrollPos", kScrollLookUps,
     [](bool real, HWND w) { Reach(real, RealSetScrollPos, SetScrollPos)(w, SB_VERT, 20, FALSE); }},
    {"GetScrollPos", kScrollLookUps,
     [](bool real, HWND w) { Reach(real, RealGetScrollPos, GetScrollPos)(w, SB_VERT); }},
    {"SetScrollRange", kScrollLookUps,
     [](bool real, HWND w) { Reach(real, RealSetScrollRange, SetScrollRange)(w, SB_HORZ, 0, 100, FALSE); }},
    {"GetScrollRange", kScrollLookUps,
     [](bool real, HWND w) {
         int min = 0;
         int max = 0;
         Reach(real, RealGetScrollRange, GetScrollRange)(w, SB_VERT, &min, &max);
     }},
    {"ShowScrollBar", kScrollLookUps,
     [](bool real, HWND w) { Reach(real, RealShowScrollBar, ShowScrollBar)(w, SB_VERT, TRUE); }},
    {"EnableScrollBar", kScrollLookUps,
     [](bool real, HWND w) { Reach(real, RealEnableScrollBar, EnableScrollBar)(w, SB_VERT, ESB_ENABLE_BOTH); }},
};

// How many property look-ups a patched call costs more than its stub: the median over the tries, each of which
// takes the three times one right after the other, so that the machine is about as busy for all of them.
double ExtraLookUps(const Call& call, HWND window) {
    const auto repeat = [window](auto work) {
        return BestTime(
            [&] {
                for (int i = 0; i < kRepeats; ++i) work(window);
            },
            [] {}, 1);
    };
    std::vector<double> ratios;
    for (int i = 0; i < kTries; ++i) {
        const double patched = repeat([&](HWND w) { call.run(false, w); });
        const double real = repeat([&](HWND w) { call.run(true, w); });
        const double lookUps = repeat([](HWND w) { GetPropA(w, "QUILVO_PROC"); });
        ratios.push_back((patched - real) / lookUps);
    }
    const auto middle = ratios.begin() + kTries / 2;
    std::ranges::nth_element(ratios, middle);
    return *middle;
}

}  // namespace
}  // namespace bench

using namespace bench;

int main() {
    // The first load creates the engine, which patches the functions.
    if (!Quilvo_LoadSkinResourceFromFolder("skin")) {
        std::fprintf(stderr, "The sample skin beside the program did not load.\n");
        return 1;
    }
    {
        const PlainWindow window;
        for (const Call& call : kCalls) {
            const std::string name = std::string{"patched "} + call.name + ": property look-ups more";
            Report(name.c_str(), ExtraLookUps(call, window.Handle()), call.lookUps + kSlack);
        }
    }
    UnstallQuilvo();
    return 0;
}
