// The setters of statics and group boxes.
#include "api/setters.h"
#include "controls/skin_group_box.h"
#include "controls/skin_static.h"
#include "quilvo.h"

using namespace quilvo;

int WINAPI Quilvo_Static_SetFont(HWND window, const char* fontName, int /*unused*/, int repaint) {
    return SetSkinFont(window, fontName, RepaintIf(repaint));
}

int WINAPI Quilvo_Static_SetFontEx(HWND window, HFONT font, int /*unused*/, int repaint) {
    return SetSkinFont(window, font, RepaintIf(repaint));
}

int WINAPI Quilvo_Static_SetTextColor(HWND window, COLORREF color, int repaint) {
    SetOnSkin(window, &CSkinStatic::SetTextColor, color, RepaintIf(repaint));
    return 0;
}

int WINAPI Quilvo_Static_SetCursor(HWND window, const char* cursorName) {
    SetOnSkin(window, &CSkinStatic::SetCursorName, cursorName);
    return 0;
}

int WINAPI Quilvo_Static_SetToolTipText(HWND window, const char* text) {
    SetOnSkin(window, &CSkinStatic::SetRecordToolTip, text);
    return 0;
}

int WINAPI Quilvo_GroupBox_SetFont(HWND window, const char* fontName, int apply) {
    return SetSkinFont(window, fontName, ApplyIf(apply));
}

int WINAPI Quilvo_GroupBox_SetFontEx(HWND window, HFONT font, int apply) {
    return SetSkinFont(window, font, ApplyIf(apply));
}

int WINAPI Quilvo_GroupBox_SetTextColor(HWND window, COLORREF color, int repaint) {
    return SetOnSkin(window, &CSkinGroupBox::SetTextColor, color, RepaintIf(repaint));
}

int WINAPI Quilvo_GroupBox_SetBorderColor(HWND window, COLORREF color, int apply) {
    return SetOnSkin(window, &CSkinGroupBox::SetBorderColor, color, ApplyIf(apply));
}

int WINAPI Quilvo_GroupBox_SetRoundRgn(HWND window, int cornerSize, int repaint) {
    return SetOnSkin(window, &CSkinGroupBox::SetCornerSize, cornerSize, RepaintIf(repaint));
}

int WINAPI Quilvo_GroupBox_SetLogoImage(HWND window, const char* imageName, int apply) {
    return SetOnSkin(window, &CSkinGroupBox::SetLogo, GetSkinResource().GetImage(imageName), ApplyIf(apply));
}

int WINAPI Quilvo_GroupBox_SetLogoImageEx(HWND window, const char* path, int apply) {
    if (!SkinOf<CSkinGroupBox>(window)) return 0;
    const CSkinImage* logo = GetSkinResource().LoadPngOrIcoByPath(path);
    return logo && SetOnSkin(window, &CSkinGroupBox::SetLogo, logo, ApplyIf(apply));
}
