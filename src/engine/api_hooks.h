// The interception of nineteen user32 functions, which keeps the skin in place whatever the application does.
#pragma once

#include <windows.h>

#include "core/handles.h"
#include "engine/code_patcher.h"

namespace quilvo {

// While one exists, every caller in the process reaches the replacements: this library's own calls too.
class CApiHookSet : Pinned {
public:
    CApiHookSet();
    ~CApiHookSet();
};

// Makes FreeLibrary leave the DLL where it is, for when something that cannot be undone still leads into its code.
void KeepLibraryLoaded();

// The functions as user32 made them. Call them like functions, at any time: RealGetWindowLongA(window, GWL_WNDPROC).
extern CallThrough<decltype(&GetWindowLongA)> RealGetWindowLongA;
extern CallThrough<decltype(&SetWindowLongA)> RealSetWindowLongA;
extern CallThrough<decltype(&SetWindowLongW)> RealSetWindowLongW;
extern CallThrough<decltype(&GetWindowLongW)> RealGetWindowLongW;
extern CallThrough<decltype(&SetWindowRgn)> RealSetWindowRgn;
extern CallThrough<decltype(&AnimateWindow)> RealAnimateWindow;
extern CallThrough<decltype(&BeginPaint)> RealBeginPaint;
extern CallThrough<decltype(&EndPaint)> RealEndPaint;
extern CallThrough<decltype(&GetDC)> RealGetDC;
extern CallThrough<decltype(&GetWindowDC)> RealGetWindowDC;
extern CallThrough<decltype(&ReleaseDC)> RealReleaseDC;
extern CallThrough<decltype(&SetScrollInfo)> RealSetScrollInfo;
extern CallThrough<decltype(&GetScrollInfo)> RealGetScrollInfo;
extern CallThrough<decltype(&SetScrollPos)> RealSetScrollPos;
extern CallThrough<decltype(&GetScrollPos)> RealGetScrollPos;
extern CallThrough<decltype(&SetScrollRange)> RealSetScrollRange;
extern CallThrough<decltype(&GetScrollRange)> RealGetScrollRange;
extern CallThrough<decltype(&ShowScrollBar)> RealShowScrollBar;
extern CallThrough<decltype(&EnableScrollBar)> RealEnableScrollBar;

}  // namespace quilvo
