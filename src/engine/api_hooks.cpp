#include "engine/api_hooks.h"

#include "core/window_utils.h"
#include "engine/paint_redirect.h"

namespace quilvo {

// The stubs have a section to themselves, so that no other data becomes executable with them.
#define QUILVO_CALL_THROUGH(function)                                            \
    [[gnu::section(".stubs")]] CallThrough<decltype(&function)> Real##function { \
        function                                                                 \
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

HDC WINAPI HookBeginPaint(HWND window, PAINTSTRUCT* paint) {
    PaintRedirect* redirect = PaintRedirect::Of(window);
    return redirect && paint ? redirect->RedirectedBeginPaint(*paint) : RealBeginPaint(window, paint);
}

BOOL WINAPI HookEndPaint(HWND window, const PAINTSTRUCT* paint) {
    PaintRedirect* redirect = PaintRedirect::Of(window);
    return redirect && paint ? redirect->RedirectedEndPaint(*paint) : RealEndPaint(window, paint);
}

void ForEachHook(auto visit) {
    visit(RealBeginPaint, HookBeginPaint);
    visit(RealEndPaint, HookEndPaint);
}

}  // namespace

CApiHookSet::CApiHookSet() {
    ForEachHook([](auto& real, auto replacement) { real.PatchFunction(replacement); });
}

CApiHookSet::~CApiHookSet() {
    ForEachHook([](auto& real, auto) { real.UnpatchFunction(); });
}

}  // namespace quilvo
