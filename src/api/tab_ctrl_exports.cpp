// The setters of tab controls.
#include "api/setters.h"
#include "controls/skin_tab_ctrl.h"
#include "quilvo.h"

using namespace quilvo;

int WINAPI Quilvo_TabCtrl_SetFont(HWND window, const char* fontName, int apply) {
    return SetSkinFont(window, fontName, ApplyIf(apply));
}

int WINAPI Quilvo_TabCtrl_SetFontEx(HWND window, HFONT font, int apply) {
    return SetSkinFont(window, font, ApplyIf(apply));
}

int WINAPI Quilvo_TabCtrl_SetItemImage(HWND window, int tab, const char* imageName, int redraw) {
    const auto tabs = SkinOf<CSkinTabCtrl>(window);
    if (tabs) tabs->SetItemImage(tab, GetSkinResource().GetImage(imageName), redraw);
    return tabs != nullptr;
}

int WINAPI Quilvo_TabCtrl_SetItemImageEx(HWND window, int tab, const char* path, int redraw) {
    const auto tabs = SkinOf<CSkinTabCtrl>(window);
    const CSkinImage* image = tabs ? GetSkinResource().LoadPngOrIcoByPath(path) : nullptr;
    if (image) tabs->SetItemImage(tab, image, redraw);
    return image != nullptr;
}
