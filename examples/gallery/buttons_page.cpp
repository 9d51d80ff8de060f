// The Buttons page: push buttons, check boxes, radio buttons, group boxes and statics.
#include <initializer_list>

#include "gallery.h"

namespace gallery {
namespace {

void OnInitDialog(HWND page) {
    // Locked controls can be checked too, since CheckDlgButton sets the state directly and needs
    // no click.
    for (const int id : {IDC_START_UP, IDC_PREVIEWS, IDC_LOCKED_CHECK, IDC_WEEKLY, IDC_LOCKED_RADIO}) {
        CheckDlgButton(page, id, BST_CHECKED);
    }
}

// Goes by the control's id alone and ignores the notification code.
void OnCommand(HWND page, int id) {
    switch (id) {
    case IDC_PRIMARY: SetStatus(page, L"Published"); break;
    case IDC_DRAFT: SetStatus(page, L"Saved a draft"); break;
    case IDC_DISCARD: SetStatus(page, L"Discarded the draft"); break;
    default: break;
    }
}

}  // namespace

INT_PTR CALLBACK ButtonsPageProc(HWND page, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    // FALSE tells the system not to set the keyboard focus itself, as TRUE would.
    case WM_INITDIALOG: OnInitDialog(page); return FALSE;
    case WM_COMMAND: OnCommand(page, LOWORD(wParam)); return TRUE;
    default: return FALSE;
    }
}

}  // namespace gallery
