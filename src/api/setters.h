// What the exports that change one control's skin have in common.
#pragma once

#include <windows.h>

#include "engine/skin_wnd.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

namespace quilvo {

// What a setter does after the change, when its caller asks for it.
enum class Then { Nothing, Repaint, Apply };

inline Then RepaintIf(int flag) {
    return flag ? Then::Repaint : Then::Nothing;
}

inline Then ApplyIf(int flag) {
    return flag ? Then::Apply : Then::Nothing;
}

// Calls a setter of the window's skin. False, with nothing changed, when the window has no skin of the setter's class.
template <class Skin, class Parameter, class Value>
bool SetOnSkin(HWND window, void (Skin::*set)(Parameter), const Value& value, Then then = Then::Nothing) {
    const auto skin = SkinOf<Skin>(window);
    if (!skin) return false;
    (*skin.*set)(value);
    if (then == Then::Apply) skin->RefreshImages();
    if (then != Then::Nothing) skin->Redraw();
    return true;
}

// These two work on a skin of any class.
inline bool SetSkinFont(HWND window, HFONT font, Then then) {
    return SetOnSkin(window, &CSkinWnd::SetFont, font, then);
}

inline bool SetSkinFont(HWND window, const char* fontName, Then then) {
    return SetSkinFont(window, GetSkinResource().GetFont(fontName), then);
}

// Reads the picture that an image item is to show, once. A path that names no kind of picture is not read; it is how an
// application clears an image item. False when the file does not load.
inline bool LoadItemImage(TextArgument path) {
    const ImageType type = ImageTypeOf(path.View());
    return type == ImageType::Unknown || type == ImageType::Gif || GetSkinResource().LoadImageByPath(path);
}

}  // namespace quilvo
