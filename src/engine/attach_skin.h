// The one sequence that gives a window a skin object, or gives its skin object a new record.
//
// A skin class is constructed from its window and has a public SetSkinItem for its kind of record. What else it
// needs goes into CSkinWnd's OnAttached, OnReady and OnReattached.
#pragma once

#include <memory>

#include "engine/skin_engine.h"
#include "engine/skin_wnd.h"

namespace quilvo {

// Skins a window that has no skin yet. Null when it has one, also from another copy of the library, when it belongs
// to another process and when it is not accepted; null with an error when the skin package has no record for it.
template <class Skin, class Item>
std::shared_ptr<Skin> AttachSkin(HWND window, const Item* item, bool accepted = true) {
    if (!IsLocalWindow(window) || GetLocalProp(window, QUILVO_PROC)) return nullptr;
    if (!item) GetSkinEngine().SetError(EngineError::MissingItem);
    if (!item || !accepted) return nullptr;

    auto skin = MakeThreadShared<Skin>(window);
    GetSkinEngine().AddWindowSkin(skin);
    skin->SetSkinItem(*item);
    skin->Attach();
    return skin;
}

// Like AttachSkin, but a window that has a skin of that class already takes the record in place of its old one.
template <class Skin, class Item>
std::shared_ptr<Skin> AttachOrReskin(HWND window, const Item* item, bool accepted = true) {
    auto skin = SkinOf<Skin>(window);
    if (!skin) return AttachSkin<Skin>(window, item, accepted);
    if (!item) return nullptr;

    skin->SetSkinItem(*item);
    skin->Reattach();
    return skin;
}

}  // namespace quilvo
