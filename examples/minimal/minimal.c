/*
 * The smallest skinned program: one dialog, and the three places that a skin can come from.
 *
 *   minimal [folder | zip | resource] [--self-test]
 */
#include <windows.h>

#include <quilvo.h>
#include <stdlib.h>
#include <string.h>

static BOOL PutSkinOn(const char* arguments) {
    /* Loading from a resource switches skinning on by itself. */
    if (strstr(arguments, "resource")) return Quilvo_LoadSkinResourceFromRes("SKIN", 1, NULL);

    if (strstr(arguments, "zip")) {
        if (!Quilvo_LoadSkinResourceFromZIP("skin.zip", 0)) return FALSE;
    } else {
        if (!Quilvo_LoadSkinResourceFromFolder("skin")) return FALSE;
    }
    return Quilvo_EnableHookSkin(TRUE) && Quilvo_Menu_EnableSkin(TRUE);
}

/* Shows the dialog, and tells whether it and its button had a skin to take off. */
static BOOL WearsSkin(HWND dialog) {
    ShowWindow(dialog, SW_SHOW);
    RedrawWindow(dialog, NULL, NULL, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    return Quilvo_UI_GetBitmapHandle("button_normal") && Quilvo_UnsubclassWindow(GetDlgItem(dialog, IDOK)) &&
           Quilvo_UnsubclassWindow(dialog);
}

static INT_PTR CALLBACK DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const BOOL selfTest = lParam != 0;
        if (selfTest) EndDialog(dialog, WearsSkin(dialog));
        return TRUE;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) return EndDialog(dialog, TRUE);
    return FALSE;
}

int WINAPI WinMain(HINSTANCE instance, HINSTANCE previous, char* arguments, int show) {
    const BOOL selfTest = strstr(arguments, "--self-test") != NULL;
    const BOOL succeeded = PutSkinOn(arguments) && DialogBoxParamA(instance, "MAIN", NULL, DialogProc, selfTest) > 0;
    UNREFERENCED_PARAMETER(previous);
    UNREFERENCED_PARAMETER(show);

    UnstallQuilvo(); /* Only once the skinned windows are gone. */
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
