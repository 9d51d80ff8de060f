// The exports for popup menus, their command images and the menu bar.
#include "engine/menu_manager.h"
#include "engine/skin_engine.h"
#include "frames/menu_hook.h"
#include "frames/skin_frame.h"
#include "quilvo.h"
#include "resources/skin_image.h"
#include "resources/skin_resource.h"

using namespace quilvo;

int WINAPI Quilvo_Menu_EnableSkin(int enable) {
    return EnableMenuSkin(enable != 0);
}

int WINAPI Quilvo_Menu_SetCurrentSkin(const char* id) {
    if (!GetSkinResource().GetMenuItem(id)) {
        GetSkinEngine().SetError(EngineError::MissingItem);
        return 0;
    }
    GetMenuManager().SetCurrentSkin(id);
    return 1;
}

int WINAPI Quilvo_Menu_SetItemImage(int commandId, const char* image, int isSkinImage) {
    CSkinResource& resource = GetSkinResource();
    const CRefString key = DecimalText(commandId);
    if (resource.GetMenuImage(key)) return 0;

    CSkinImage* found = isSkinImage ? resource.GetImage(image) : resource.LoadPngOrIcoByPath(image);
    if (found) resource.AddMenuImage(key, *found);
    return found && isSkinImage;
}

int WINAPI Quilvo_Menu_RemoveItem(const char* key) {
    return GetSkinResource().RemoveMenuImage(key);
}

int WINAPI Quilvo_Menu_GetImageItemCount() {
    return GetSkinResource().GetMenuImageCount();
}

int WINAPI Quilvo_EnableTitleMenuBar(HWND frame, int enable) {
    const auto skin = SkinOf<CSkinFrame>(frame);
    if (skin) skin->EnableTitleMenuBar(enable != 0);
    return skin != nullptr;
}
