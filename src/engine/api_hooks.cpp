#include "engine/api_hooks.h"

#include "core/window_utils.h"
#include "engine/nc_scroll.h"
#include "engine/paint_redirect.h"
#include "engine/skin_frame_base.h"
#include "engine/skin_scroll_base.h"

namespace quilvo {

// The stubs have a section to themselves, so that no other data becomes executable with them.
#define QUILVO_CALL_THROUGH(function)                                              \
    [[gnu::section(".stubs")]] CallThrough<decltype(&(function))> Real##function { \
        function                                                                   \
    }
QUILVO_CALL_THROUGH(GetWindowLongA);
QUILVO_CALL_THROUGH(SetWindowLongA);
QUILVO_CALL_THROUGH(SetWindowLongW);
QUILVO_CALL_THROUGH(GetWindowLongW);
QUILVO_CALL_THROUGH(SetWindowRgn);
QUILVO_CALL_THROUGH(AnimateWindow);
QUILVO_CALL_THROUGH(BeginPaint);
QUILVO_CALL_THROUGH(EndPaint);
QUILVO_CALL_THROUGH(GetDC);
QUILVO_CALL_THROUGH(GetWindowDC);
QUILVO_CALL_THROUGH(ReleaseDC);
QUILVO_CALL_THROUGH(SetScrollInfo);
QUILVO_CALL_THROUGH(GetScrollInfo);
QUILVO_CALL_THROUGH(SetScrollPos);
QUILVO_CALL_THROUGH(GetScrollPos);
QUILVO_CALL_THROUGH(SetScrollRange);
QUILVO_CALL_THROUGH(GetScrollRange);
QUILVO_CALL_THROUGH(ShowScrollBar);
QUILVO_CALL_THROUGH(EnableScrollBar);
#undef QUILVO_CALL_THROUGH

namespace {

// The replacements run on whichever thread calls, for any window of any process, and take no lock. They never touch
// the engine, which may be shut down under them by the time that the call they pass on returns. A skin object that
// they find stays whole while they hold it, whichever thread lets it go meanwhile.

// An application that subclasses a skinned window gets in behind the skin, and never sees the skin's procedure.
std::shared_ptr<CSkinWnd> SkinInFront(HWND window, int index) {
    return index == GWL_WNDPROC ? CSkinWnd::FromWindow(window) : nullptr;
}

LONG WINAPI HookGetWindowLongA(HWND window, int index) {
    const auto skin = SkinInFront(window, index);
    return skin ? skin->Chain().Previous(false) : RealGetWindowLongA(window, index);
}

LONG WINAPI HookGetWindowLongW(HWND window, int index) {
    const auto skin = SkinInFront(window, index);
    return skin ? skin->Chain().Previous(true) : RealGetWindowLongW(window, index);
}

LONG WINAPI HookSetWindowLongA(HWND window, int index, LONG value) {
    const auto skin = SkinInFront(window, index);
    return skin ? skin->Chain().ExchangePrevious(value, false) : RealSetWindowLongA(window, index, value);
}

LONG WINAPI HookSetWindowLongW(HWND window, int index, LONG value) {
    const auto skin = SkinInFront(window, index);
    return skin ? skin->Chain().ExchangePrevious(value, true) : RealSetWindowLongW(window, index, value);
}

int WINAPI HookSetWindowRgn(HWND window, HRGN region, BOOL redraw) {
    const auto frame = SkinOf<CSkinFrameBase>(window);
    if (!frame || !frame->OwnsWindowRegion()) return RealSetWindowRgn(window, region, redraw);
    const Region discarded{region};  // success tells the caller that the region is no longer its own
    return TRUE;
}

// An animation would show a picture of the list that its skin has had no part in.
BOOL WINAPI HookAnimateWindow(HWND window, DWORD time, DWORD flags) {
    if (ClassNameOf(window) != "ComboLBox") return RealAnimateWindow(window, time, flags);
    ShowWindow(window, flags & AW_HIDE ? SW_HIDE : SW_SHOWNA);
    return TRUE;
}

HDC WINAPI HookBeginPaint(HWND window, PAINTSTRUCT* paint) {
    PaintRedirect* redirect = PaintRedirect::Of(window);
    return redirect && paint ? redirect->RedirectedBeginPaint(*paint) : RealBeginPaint(window, paint);
}

BOOL WINAPI HookEndPaint(HWND window, const PAINTSTRUCT* paint) {
    PaintRedirect* redirect = PaintRedirect::Of(window);
    return redirect && paint ? redirect->RedirectedEndPaint(*paint) : RealEndPaint(window, paint);
}

// No skin has a DC of its own to hand out, so these three pass everything on.
HDC WINAPI HookGetDC(HWND window) {
    return RealGetDC(window);
}

HDC WINAPI HookGetWindowDC(HWND window) {
    return RealGetWindowDC(window);
}

int WINAPI HookReleaseDC(HWND window, HDC dc) {
    return RealReleaseDC(window, dc);
}

int WINAPI HookSetScrollInfo(HWND window, int bar, const SCROLLINFO* info, BOOL redraw) {
    if (NcScrollIsInstalled(window)) return NcScrollSetScrollInfo(window, bar, info, redraw);
    const auto skin = SkinOf<CSkinScrollBase>(window);
    return skin ? skin->SetInfo(bar, info, redraw) : RealSetScrollInfo(window, bar, info, redraw);
}

BOOL WINAPI HookGetScrollInfo(HWND window, int bar, SCROLLINFO* info) {
    if (NcScrollIsInstalled(window)) return NcScrollGetScrollInfo(window, bar, info);
    const auto skin = SkinOf<CSkinScrollBase>(window);
    return skin ? skin->GetInfo(bar, info) : RealGetScrollInfo(window, bar, info);
}

int WINAPI HookSetScrollPos(HWND window, int bar, int pos, BOOL redraw) {
    if (NcScrollIsInstalled(window)) return NcScrollSetScrollPos(window, bar, pos, redraw);
    const auto skin = SkinOf<CSkinScrollBase>(window);
    return skin ? skin->SetPos(bar, pos, redraw) : RealSetScrollPos(window, bar, pos, redraw);
}

int WINAPI HookGetScrollPos(HWND window, int bar) {
    if (NcScrollIsInstalled(window)) return NcScrollGetScrollPos(window, bar);
    const auto skin = SkinOf<CSkinScrollBase>(window);
    return skin ? skin->GetPos(bar) : RealGetScrollPos(window, bar);
}

BOOL WINAPI HookSetScrollRange(HWND window, int bar, int min, int max, BOOL redraw) {
    if (NcScrollIsInstalled(window)) return NcScrollSetScrollRange(window, bar, min, max, redraw);
    const auto skin = SkinOf<CSkinScrollBase>(window);
    return skin ? skin->SetRange(bar, min, max, redraw) : RealSetScrollRange(window, bar, min, max, redraw);
}

BOOL WINAPI HookGetScrollRange(HWND window, int bar, int* min, int* max) {
    if (NcScrollIsInstalled(window)) return NcScrollGetScrollRange(window, bar, min, max);
    const auto skin = SkinOf<CSkinScrollBase>(window);
    return skin ? skin->GetRange(bar, min, max) : RealGetScrollRange(window, bar, min, max);
}

BOOL WINAPI HookShowScrollBar(HWND window, int bar, BOOL show) {
    return NcScrollIsInstalled(window) ? NcScrollShowScrollBar(window, bar, show)
                                       : RealShowScrollBar(window, bar, show);
}

BOOL WINAPI HookEnableScrollBar(HWND window, UINT bar, UINT arrows) {
    return NcScrollIsInstalled(window) ? NcScrollEnableScrollBar(window, bar, arrows)
                                       : RealEnableScrollBar(window, bar, arrows);
}

void ForEachHook(auto visit) {
    visit(RealGetWindowLongA, HookGetWindowLongA);
    visit(RealSetWindowLongA, HookSetWindowLongA);
    visit(RealSetWindowLongW, HookSetWindowLongW);
    visit(RealGetWindowLongW, HookGetWindowLongW);
    visit(RealSetWindowRgn, HookSetWindowRgn);
    visit(RealAnimateWindow, HookAnimateWindow);
    visit(RealBeginPaint, HookBeginPaint);
    visit(RealEndPaint, HookEndPaint);
    visit(RealGetDC, HookGetDC);
    visit(RealGetWindowDC, HookGetWindowDC);
    visit(RealReleaseDC, HookReleaseDC);
    visit(RealSetScrollInfo, HookSetScrollInfo);
    visit(RealGetScrollInfo, HookGetScrollInfo);
    visit(RealSetScrollPos, HookSetScrollPos);
    visit(RealGetScrollPos, HookGetScrollPos);
    visit(RealSetScrollRange, HookSetScrollRange);
    visit(RealGetScrollRange, HookGetScrollRange);
    visit(RealShowScrollBar, HookShowScrollBar);
    visit(RealEnableScrollBar, HookEnableScrollBar);
}

}  // namespace

// A function that cannot be patched simply goes on as it was.
CApiHookSet::CApiHookSet() {
    ForEachHook([](auto& real, auto replacement) { real.PatchFunction(replacement); });
}

// Whoever has patched a function after us goes on calling our replacement.
CApiHookSet::~CApiHookSet() {
    ForEachHook([](auto& real, auto /*replacement*/) {
        if (real.IsPatched() && !real.UnpatchFunction()) KeepLibraryLoaded();
    });
}

void KeepLibraryLoaded() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                       reinterpret_cast<const char*>(&KeepLibraryLoaded), &module);
}

}  // namespace quilvo
