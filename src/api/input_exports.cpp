// The setters of edits and combo boxes.
#include "api/setters.h"
#include "controls/skin_combo_box.h"
#include "controls/skin_edit.h"
#include "quilvo.h"

using namespace quilvo;

int WINAPI Quilvo_Edit_SetFont(HWND window, const char* fontName, int apply) {
    return SkinOf<CSkinEdit>(window) && SetSkinFont(window, fontName, apply ? Then::Apply : Then::Repaint);
}

int WINAPI Quilvo_Edit_SetFontEx(HWND window, HFONT font, int apply) {
    return SetSkinFont(window, font, ApplyIf(apply));
}

int WINAPI Quilvo_Edit_SetTextColor(HWND window, COLORREF color, int repaint) {
    return SetOnSkin(window, &CSkinEdit::SetTextColor, color, RepaintIf(repaint));
}

int WINAPI Quilvo_Edit_SetBackgroundColor(HWND window, COLORREF color, int apply) {
    return SetOnSkin(window, &CSkinEdit::SetBackgroundColor, color, ApplyIf(apply));
}

int WINAPI Quilvo_ComboBox_SetFont(HWND window, const char* fontName, int repaint) {
    const auto comboBox = SkinOf<CSkinComboBox>(window);
    return comboBox && SetSkinFont(comboBox->EditField(), fontName, RepaintIf(repaint));
}

int WINAPI Quilvo_ComboBox_SetTextColor(HWND window, int red, int green, int blue) {
    const auto comboBox = SkinOf<CSkinComboBox>(window);
    if (!comboBox) return 0;
    const COLORREF color = RGB(red, green, blue);
    comboBox->SetTextColor(color);
    comboBox->Redraw();
    return Quilvo_Edit_SetTextColor(comboBox->EditField(), color, TRUE);
}
