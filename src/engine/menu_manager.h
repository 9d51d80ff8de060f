// CSkinMenuManager owns the fonts that skins share, and the state of popup menu skinning.
#pragma once

#include <windows.h>

#include "core/handles.h"

namespace quilvo {

class CSkinMenuManager : Pinned {
public:
    CSkinMenuManager();

    HFONT MenuFont() const { return menuFont_; }
    HFONT BoldMenuFont() const { return boldMenuFont_; }
    // For every skin object whose record names no font.
    HFONT DefaultFont() const { return defaultFont_; }

private:
    Font menuFont_;
    Font boldMenuFont_;
    Font defaultFont_;
};

CSkinMenuManager& GetMenuManager();
void DeleteMenuManager();

}  // namespace quilvo
