// The skin of a combo box's list: a plain border, and scroll bars. It has no record, but takes after its combo box.
#pragma once

#include <windows.h>

namespace quilvo {

class CSkinImage;

// Posted to the combo box when its list is shown or hidden, with the arguments of WM_SHOWWINDOW.
inline constexpr UINT WM_SKIN_DROPLISTSHOW = 0x6A32;

struct ComboListLook {
    HWND comboBox;
    CSkinImage* scrollBarImage;  // without one the list keeps the system's bars
    COLORREF borderColor;
};

// Does nothing for a list that has a skin.
void AttachComboList(HWND list, const ComboListLook& look);

}  // namespace quilvo
