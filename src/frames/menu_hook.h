// The thread hook that skins popup menus, and steps in between the system and the windows that own them.
#pragma once

#include <windows.h>

#include "core/window_utils.h"

namespace quilvo {

// Switching off also unskins the popups that are open. True only when this call has installed the hook.
bool EnableMenuSkin(bool enable);

// The arguments of a WM_MEASUREITEM or WM_DRAWITEM, if it is about a menu item.
MEASUREITEMSTRUCT* MenuMeasureRequest(const Message& message);
DRAWITEMSTRUCT* MenuDrawRequest(const Message& message);

// For a request of the system to draw an item that a skin draws: leaves nothing of the DC to draw on.
void SuppressMenuDrawing(const DRAWITEMSTRUCT& request);

}  // namespace quilvo
