// The Items page: one empty window, which the skin fills with owner-draw items.
#include "gallery.h"

namespace gallery {

INT_PTR CALLBACK ItemsPageProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

}  // namespace gallery
