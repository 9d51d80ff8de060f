// A skin for popup menus and menu bars in which every image and text has a colour of its own.
#pragma once

#include "support/menus.h"
#include "support/testing.h"

namespace quilvo::test {

inline constexpr COLORREF kMenuBorder = kBrown;
inline constexpr COLORREF kMenuFace = kWhite;
inline constexpr COLORREF kHighlight = kYellow;
inline constexpr COLORREF kSeparator = kPurple;
inline constexpr COLORREF kArrow = kCyan;
inline constexpr COLORREF kText = RGB(1, 2, 90);
inline constexpr COLORREF kHotText = RGB(90, 2, 1);
inline constexpr COLORREF kDisabledText = RGB(1, 90, 2);
inline constexpr int kItemHeight = 24;
inline constexpr int kSeparatorHeight = 6;

struct MenuSkin : TestSkin {
    // A "menu" record whose border is that thick, with the colour key in its top-left pixel.
    MenuSkin& Menu(const std::string& id, int border = 3, const std::string& attributes = "") {
        const std::string width = std::to_string(border);
        const std::string quad = "(" + width + "," + width + "," + width + "," + width + ")";
        Image(id + "Back", Picture{64, 64, kMenuBorder}
                               .Fill({border, border, 64 - border, 64 - border}, kMenuFace)
                               .Fill({0, 0, 1, 1}, kKey));
        Image("over", kHighlight, 16, kItemHeight).Image("line", kSeparator, 16, kSeparatorHeight);
        Image("arrow", kArrow, 6, 6);
        Control("menu", id,
                "imageBackground='" + id + "Back' itemBackgroundOverImage='over' imageSeparator='line' " +
                    "imagePupArrow='arrow' borderWidth='" + quad + "' borderOffset='(12,12,12,12)' " +
                    "border9grid='(24,4,4,4)' itemTextNormalColor='" + ColorText(kText) + "' itemTextOverColor='" +
                    ColorText(kHotText) + "' itemTextDisableColor='" + ColorText(kDisabledText) + "' " + attributes);
        return *this;
    }
};

inline bool HasCommand(const TestWindow& window, UINT id) {
    return window.Notifications(static_cast<int>(id), 0) > 0;
}

}  // namespace quilvo::test
