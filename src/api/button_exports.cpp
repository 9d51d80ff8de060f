// The setters of push buttons, check boxes and radio buttons.
#include "api/setters.h"
#include "controls/skin_check_box.h"
#include "quilvo.h"

using namespace quilvo;

int WINAPI Quilvo_Button_SetFont(HWND window, const char* fontName, int apply) {
    return SetSkinFont(window, fontName, ApplyIf(apply));
}

int WINAPI Quilvo_Button_SetFontEx(HWND window, HFONT font, int apply) {
    return SetSkinFont(window, font, ApplyIf(apply));
}

int WINAPI Quilvo_Button_SetCursor(HWND window, HCURSOR cursor) {
    return SetOnSkin(window, &CSkinWnd::SetSkinCursor, cursor);
}

int WINAPI Quilvo_Button_SetToolTipText(HWND window, const char* text) {
    const CRefString tip{text};
    return SetOnSkin(window, &CSkinWnd::SetToolTipText, tip) &&
           SetOnSkin(window, &CSkinWnd::EnableToolTip, !tip.IsEmpty());
}

int WINAPI Quilvo_Check_SetFont(HWND window, const char* fontName, int apply) {
    return SetSkinFont(window, fontName, ApplyIf(apply));
}

int WINAPI Quilvo_Check_SetFontEx(HWND window, HFONT font, int apply) {
    return SetSkinFont(window, font, ApplyIf(apply));
}

int WINAPI Quilvo_Check_SetCursor(HWND window, HCURSOR cursor) {
    return SetOnSkin(window, &CSkinWnd::SetSkinCursor, cursor);
}

int WINAPI Quilvo_Check_SetToolTipText(HWND window, const char* text) {
    SetOnSkin(window, &CSkinWnd::SetToolTipText, text);
    return 0;
}

int WINAPI Quilvo_Radio_SetFont(HWND window, const char* fontName, int apply) {
    return SetSkinFont(window, fontName, ApplyIf(apply));
}

int WINAPI Quilvo_Radio_SetFontEx(HWND window, HFONT font, int apply) {
    return SetSkinFont(window, font, ApplyIf(apply));
}

int WINAPI Quilvo_Radio_SetCursor(HWND window, const char* cursorName) {
    const auto radio = SkinOf<CSkinRadioButton>(window);
    if (radio) radio->SetCursorName(cursorName);
    return radio != nullptr;
}

int WINAPI Quilvo_Radio_SetToolTipText(HWND window, const char* text) {
    const auto radio = SkinOf<CSkinRadioButton>(window);
    if (radio) radio->SetRecordToolTip(text);
    return radio != nullptr;
}
