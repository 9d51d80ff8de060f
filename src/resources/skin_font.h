// CSkinFont owns the font of a skin's "font" item.
#pragma once

#include <windows.h>

#include "core/handles.h"

namespace quilvo {

class CSkinFont {
public:
    // The size is the cell height in pixels. Without a face or a positive size no font is made.
    void Create(const char* face, int size, bool bold, bool underline);

    HFONT GetHandle() const { return font_; }

private:
    Font font_;
};

}  // namespace quilvo
