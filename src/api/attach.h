// Attachment decides which windows get a skin, and of which class.
#pragma once

#include <windows.h>

#include "core/ref_string.h"

namespace quilvo {

// Skins a window by its class and style with the record of that name, or else with its kind's default record.
// True when the window was skinned, or took a new record.
bool SkinWindowByClass(HWND window, const CRefString& name);

// The record's name is the window's control identifier.
bool SkinWindowById(HWND window);

// Gives a window of any class the frame skin and, on request, skins its direct children.
bool InitWindowSkin(HWND window, bool withChildren);

// The WH_CALLWNDPROC hook that skins a window just before it handles its WM_CREATE.
LRESULT CALLBACK SkinHookProc(int code, WPARAM wParam, LPARAM lParam);

}  // namespace quilvo
