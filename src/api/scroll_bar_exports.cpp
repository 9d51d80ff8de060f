// The export that skins the scroll bars of any window.
#include "engine/nc_scroll.h"
#include "quilvo.h"

using namespace quilvo;

int WINAPI Quilvo_SetScrollBarSkin(HWND window, HBITMAP bitmap) {
    return NcScrollInstall(window, bitmap);
}
