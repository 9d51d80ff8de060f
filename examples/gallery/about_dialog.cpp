// The About dialog.
#include "gallery.h"

namespace gallery {

INT_PTR CALLBACK AboutDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    }
    // TRUE for WM_INITDIALOG lets the system set the first focus; FALSE for other messages leaves
    // them to default handling.
    return message == WM_INITDIALOG;
}

}  // namespace gallery
