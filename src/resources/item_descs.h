// What a skin says about the owner-draw items that it places on a window or in a list row.
#pragma once

#include <windows.h>

#include <variant>
#include <vector>

#include "core/rect.h"
#include "core/ref_string.h"
#include "resources/layout_rect.h"

namespace quilvo {

// The states of its owner in which an item is drawn.
inline constexpr unsigned UI_STATE_NORMAL = 1;
inline constexpr unsigned UI_STATE_OVER = 2;
inline constexpr unsigned UI_STATE_DOWN = 4;
inline constexpr unsigned UI_STATE_CHECKEDNORMAL = 32;
inline constexpr unsigned UI_STATE_CHECKEDOVER = 64;
inline constexpr unsigned UI_STATE_UNCHECKNORMAL = 128;
inline constexpr unsigned UI_STATE_UNCHECKOVER = 256;
inline constexpr unsigned UI_STATE_ALL = 512;

// What every kind of item has.
struct UIItemDesc {
    LayoutRect layout;
    unsigned stateMask = UI_STATE_ALL;
    CRefString name;
    bool visible = true;
};

struct UITextItemDesc : UIItemDesc {
    static constexpr const char* kElement = "text";
    CRefString text;  // empty: the owner's own text
    CRefString font;
    COLORREF color = 0;
    UINT format = DT_VCENTER | DT_SINGLELINE;
    bool adjustHsb = false;
};

// "bitBlt" (and any unknown word), "stretchBlt", "draw9grid", "fill9grid", "bitStretchBlt", "transparentBlt".
enum class ImageStyle { Plain, Stretch, NineGrid, NineGridPart, ThreePart, Transparent };

struct UIImageItemDesc : UIItemDesc {
    static constexpr const char* kElement = "image";
    CRefString image;
    ImageStyle style = ImageStyle::Plain;
    Margins grid{2, 2, 2, 2};
    POINT partOffsets{2, 2};  // the lengths of the first and the last of three parts
    bool vertical = false;
    POINT sourceOrigin{};
    SIZE sourceSize{};
};

struct UILineItemDesc : UIItemDesc {
    static constexpr const char* kElement = "line";
    int penStyle = PS_SOLID;
    int penWidth = 1;
    COLORREF color = 0;
    bool adjustHsb = true;
};

// "fill" (and any unknown word), "horiz", "vert".
enum class RectStyle { Fill, HorizontalGradient, VerticalGradient };

struct UIRectItemDesc : UIItemDesc {
    static constexpr const char* kElement = "rectangle";
    RectStyle style = RectStyle::Fill;
    COLORREF gradientBeginColor = 0;
    COLORREF gradientEndColor = 0;
    COLORREF borderColor = 0;
    COLORREF fillColor = 0;
    SIZE round{};
    bool adjustHsb = true;
};

// The three numbers are always positive.
struct UIAnimateItemDesc : UIItemDesc {
    static constexpr const char* kElement = "animate";
    CRefString image;  // a strip of frames or a GIF
    int frameCount = 1;
    int beginFrame = 1;
    int delayTime = 200;
    bool cycle = true;
    bool play = true;
};

struct UIAnyItemDesc;
using UIItemDescList = std::vector<UIAnyItemDesc>;  // in drawing order

// A clickable group. It shows in every state, and its children are never groups.
struct UIEventItemDesc : UIItemDesc {
    static constexpr const char* kElement = "eventitem";
    CRefString cursor;
    UIItemDescList children;
};

// A placed group. It shows in every state, and its children are never draw items.
struct UIDrawItemDesc : UIItemDesc {
    static constexpr const char* kElement = "drawitem";
    UIItemDescList children;
};

// A class rather than an alias so that the groups can name it; std::visit and std::get_if take it.
struct UIAnyItemDesc : std::variant<UITextItemDesc, UIImageItemDesc, UILineItemDesc, UIRectItemDesc, UIAnimateItemDesc,
                                    UIEventItemDesc, UIDrawItemDesc> {
    using variant::variant;
};

}  // namespace quilvo
