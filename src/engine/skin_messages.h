// The window properties and private messages through which skins find and talk to each other.
#pragma once

#include <windows.h>

#include "core/gdi_utils.h"
#include "core/rect.h"

namespace quilvo {

// A skinned window's CSkinWnd.
inline constexpr char QUILVO_PROC[] = "QUILVO_PROC";
// Marks a window that the hook has offered to the engine, skinned or not.
inline constexpr char QUILVO_C[] = "QUILVO_C";

// To the parent frame, from a control that wants the background behind it. wParam is a BackgroundRequest.
inline constexpr UINT WM_SKIN_DRAWBACKGROUND = 0x08EF;
// To the parent frame, from a control that its record places. wParam is the control's CSkinWnd.
inline constexpr UINT WM_SKIN_REGISTERLAYOUT = 0x1092;
// Stands in for the WM_CREATE that a window had before it was skinned.
inline constexpr UINT WM_SKIN_REFRESH = 0x6A30;
// Has a skinned scroll bar control write its scroll state through to the control's own code.
inline constexpr UINT WM_SKIN_SYNCSCROLLINFO = 0x6A31;
// Tells a window's own procedure that the skin has painted its non-client area.
inline constexpr UINT WM_SKIN_NCPAINTED = 0x7401;

struct BackgroundRequest {
    HWND child;
    const CDCBase* dc;
    Rect rect;  // in the child's client coordinates
};

}  // namespace quilvo
