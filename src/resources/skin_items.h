// The description records: what a skin says about one control, frame or menu. They are plain values that a skin
// object copies. Images, fonts, cursors and other records are held by name, and an empty name means none.
// `kClass` is a kind's "class" in the skin and also the id of the kind's default record.
#pragma once

#include <windows.h>

#include "core/rect.h"
#include "core/ref_string.h"
#include "resources/item_descs.h"
#include "resources/layout_rect.h"

namespace quilvo {

inline constexpr COLORREF kDefaultBackground = RGB(255, 255, 255);
inline constexpr Margins kDefaultGrid{5, 5, 5, 5};

enum class ControlState { Normal, Over, Down, Disabled, Focused };

// One value for each state of a control. A kind that lacks a state leaves its value empty.
template <class T>
struct PerState {
    T normal{};
    T over{};
    T down{};
    T disabled{};
    T focused{};

    T& operator[](ControlState state) { return this->*MemberFor(state); }
    const T& operator[](ControlState state) const { return this->*MemberFor(state); }

    // For images: the normal one stands in for a state that has none.
    T OrNormal(ControlState state) const { return (*this)[state] ? (*this)[state] : normal; }

private:
    static constexpr T PerState::*MemberFor(ControlState state) {
        switch (state) {
        case ControlState::Over: return &PerState::over;
        case ControlState::Down: return &PerState::down;
        case ControlState::Disabled: return &PerState::disabled;
        case ControlState::Focused: return &PerState::focused;
        default: return &PerState::normal;
        }
    }
};

// One value for each state of a row or a tab; "checked" is the skin's word for selected.
template <class T>
struct PerItemState {
    T normal{};
    T over{};
    T checked{};
};

struct SkinItemHead {
    LayoutRect layout;
    UIItemDescList items;
};

// Buttons and statics

struct ButtonSkinItem : SkinItemHead {
    static constexpr const char* kClass = "button";
    PerState<CRefString> images;
    PerState<COLORREF> textColors;
    CRefString toolTip;
    CRefString font;
    CRefString cursor;
    POINT textOffset{1, 1};
    Margins grid = kDefaultGrid;
    bool drawFocusRect = false;
};

struct TwoStateSkinItem : SkinItemHead {
    PerState<CRefString> uncheckedImages;
    PerState<CRefString> checkedImages;
    PerState<COLORREF> textColors;  // down and focused are always black
    CRefString toolTip;
    CRefString font;
    CRefString cursor;
    bool drawFocusRect = false;
};

struct RadioButtonSkinItem : TwoStateSkinItem {
    static constexpr const char* kClass = "radiobutton";
};

struct CheckButtonSkinItem : TwoStateSkinItem {
    static constexpr const char* kClass = "checkbutton";
};

struct GroupButtonSkinItem : SkinItemHead {
    static constexpr const char* kClass = "groupbutton";
    COLORREF textColor = 0;
    COLORREF borderColor = 0;
    CRefString font;
    CRefString logo;
    int borderRound = 0;
};

struct StaticSkinItem : SkinItemHead {
    static constexpr const char* kClass = "static";
    COLORREF textColor = 0;
    COLORREF disabledTextColor = GetSysColor(COLOR_GRAYTEXT);
    CRefString toolTip;
    CRefString font;
    CRefString cursor;
};

// Framed inputs

struct FramedSkinItem : SkinItemHead {
    CRefString frameNormal;
    CRefString frameOver;
    int marginLeft = 2;  // only an edit's margins can be set
    int marginRight = 2;
    COLORREF borderColor = 0;
};

struct EditSkinItem : FramedSkinItem {
    static constexpr const char* kClass = "edit";
    CRefString scrollBarImage;
    CRefString font;
    COLORREF textColor = 0;
    COLORREF backgroundColor = kDefaultBackground;
    COLORREF disabledBackgroundColor = kDefaultBackground;
    bool transparent = false;
    bool enableHover = false;
};

struct ComboBoxSkinItem : FramedSkinItem {
    static constexpr const char* kClass = "combobox";
    PerState<CRefString> buttonImages;
    CRefString scrollBarImage;
    CRefString font;
    COLORREF textColor = 0;
};

struct IPAddressSkinItem : FramedSkinItem {
    static constexpr const char* kClass = "ipaddress";
    CRefString font;
    COLORREF textColor = 0;
};

struct HotKeySkinItem : FramedSkinItem {
    static constexpr const char* kClass = "hotkey";
    CRefString font;
};

struct DateTimeSkinItem : FramedSkinItem {
    static constexpr const char* kClass = "datetime";
    PerState<CRefString> buttonImages;
    CRefString spinButtonLabel;
};

struct RichEditSkinItem : FramedSkinItem {
    static constexpr const char* kClass = "richedit";
    CRefString scrollBarImage;
};

// Lists

struct ListSkinItem : SkinItemHead {
    CRefString scrollBarImage;
    CRefString font;
    COLORREF borderColor = 0;
    PerItemState<CRefString> itemImages;  // only a tree has a normal image
    PerItemState<COLORREF> itemTextColors;
    Margins drawImageOffset = kDefaultGrid;
    bool drawItem = false;
};

struct ListBoxSkinItem : ListSkinItem {
    static constexpr const char* kClass = "listbox";
    CRefString backgroundImage;
    COLORREF backgroundColor = kDefaultBackground;
    COLORREF itemBackgroundColor1 = kDefaultBackground;
    COLORREF itemBackgroundColor2 = kDefaultBackground;
    COLORREF itemBackgroundOverColor = kDefaultBackground;
    COLORREF itemBackgroundCheckedColor = kDefaultBackground;
    int itemHeight = 25;
    bool backgroundTransparent = false;
};

struct ListViewSkinItem : ListSkinItem {
    static constexpr const char* kClass = "listview";
    CRefString headerLabel;
    COLORREF itemBackgroundColor1 = kDefaultBackground;
    COLORREF itemBackgroundColor2 = kDefaultBackground;
    int itemHeight = 20;
};

struct TreeSkinItem : ListSkinItem {
    static constexpr const char* kClass = "tree";
    CRefString backgroundImage;
    CRefString expandImage;
    CRefString collapseImage;
    COLORREF backgroundColor = kDefaultBackground;
    int itemHeight = 25;
    bool backgroundTransparent = false;
};

struct HeaderSkinItem : SkinItemHead {
    static constexpr const char* kClass = "header";
    PerState<CRefString> itemImages;    // normal, over, down
    PerState<COLORREF> itemTextColors;  // normal, over, down
    CRefString separatorImage;
    CRefString font;
    Margins borderOffset = kDefaultGrid;
    int itemHeight = 0;
};

// Ranges, tabs and bars

struct ChannelImages {
    CRefString normal;
    CRefString active;
};

struct SliderSkinItem : SkinItemHead {
    static constexpr const char* kClass = "slider";
    PerState<CRefString> horizontalThumb;
    PerState<CRefString> verticalThumb;
    ChannelImages horizontalChannel;
    ChannelImages verticalChannel;
    int channelOffset = 5;
    bool drawSize = false;
    bool drawFocusRect = false;
};

// "bitBltBlt", "draw9grid", "transparentBlt", "bitStretchBlt", and any other word.
enum class ProgressStyle { Tiled, NineGrid, Transparent, ThreePart, Other };

struct ProgressSkinItem : SkinItemHead {
    static constexpr const char* kClass = "progress";
    ChannelImages horizontalChannel;
    ChannelImages verticalChannel;
    ProgressStyle style = ProgressStyle::Tiled;
    int partOffset = 8;
    int activeOffset = 0;
    Margins borderOffset = kDefaultGrid;
    CRefString font;
    COLORREF textColor = 0;
    bool showText = false;
};

struct SpinButtonSkinItem : SkinItemHead {
    static constexpr const char* kClass = "spinbutton";
    PerState<CRefString> left;
    PerState<CRefString> right;
    PerState<CRefString> top;
    PerState<CRefString> bottom;
};

struct TabCtrlSkinItem : SkinItemHead {
    static constexpr const char* kClass = "tabctrl";
    PerItemState<CRefString> topImages;
    PerItemState<CRefString> bottomImages;
    PerItemState<CRefString> leftImages;
    PerItemState<CRefString> rightImages;
    CRefString spinButtonLabel;
    CRefString pushButtonLabel;
    CRefString font;
    COLORREF borderColor = 0;
    COLORREF textNormalColor = 0;
    COLORREF textCheckedColor = 0;
    Margins backOffset = kDefaultGrid;
    int borderRound = 0;
};

// A bar's images for one orientation.
struct BarImages {
    CRefString background;
    CRefString drop;       // the gripper; a control bar has none
    CRefString separator;  // toolbars only
};

struct ToolBarSkinItem : SkinItemHead {
    static constexpr const char* kClass = "toolbar";
    BarImages horizontal;
    BarImages vertical;
    PerState<CRefString> buttonImages;
    Margins margins = kDefaultGrid;
    COLORREF backgroundColor = GetSysColor(COLOR_BTNFACE);
};

struct ReBarSkinItem {
    static constexpr const char* kClass = "rebar";
    BarImages horizontal;
    BarImages vertical;
    Margins margins = kDefaultGrid;
    COLORREF backgroundColor = GetSysColor(COLOR_BTNFACE);
};

struct StatusBarSkinItem : SkinItemHead {
    static constexpr const char* kClass = "statusbar";
    CRefString backgroundImage;
    CRefString separatorImage;
    CRefString sizeGripImage;
    CRefString font;
    COLORREF textColor = 0;
    COLORREF backgroundColor = GetSysColor(COLOR_BTNFACE);
};

struct ControlBarSkinItem : SkinItemHead {
    static constexpr const char* kClass = "controlbar";
    BarImages horizontal;
    BarImages vertical;
    COLORREF backgroundColor = GetSysColor(COLOR_BTNFACE);
};

struct ScrollBarSkinItem : SkinItemHead {
    static constexpr const char* kClass = "scrollbar";
    CRefString sizeBoxImage;
    CRefString scrollBarImage;
};

// Frames and menus

// "framenormal" (and any unknown word), "framebitmaprgn", "framebitmapround", "framepng".
enum class FrameKind { Normal, BitmapRegion, BitmapRound, Png };

// "nodraw", "draw9grid", "stretchBlt", "transparentBlt", and any other word.
enum class BackgroundMode { NoDraw, NineGrid, Stretch, Transparent, Other };

struct CaptionButtonDesc {
    PerState<CRefString> images;
    POINT offset{};  // x: the gap to what lies on the button's right; y: its top
};

struct WindowSkinItem : SkinItemHead {
    static constexpr const char* kClass = "window";
    CRefString font;
    COLORREF textColor = 0;
    CRefString scrollBarImage;
    CRefString menuBarLabel;
    bool titleMenuBar = false;
    SIZE minSize{};
    SIZE maxSize{};

    CaptionButtonDesc closeButton;
    CaptionButtonDesc maxButton;
    CaptionButtonDesc minButton;
    CaptionButtonDesc helpButton;
    PerState<CRefString> restoreImages;  // shown in the maximise button's place
    bool hideDisabledMax = false;

    CRefString backgroundImage;
    COLORREF backgroundColor = GetSysColor(COLOR_BTNFACE);
    BackgroundMode backgroundMode = BackgroundMode::NoDraw;
    FrameKind frameKind = FrameKind::Normal;
    int captionHeight = 0;
    POINT captionOffset{};  // the widths of the caption's unstretched left and right ends
    Margins borderWidth;
    Margins borderOffset;
    Margins grid;
};

struct MenuBarSkinItem {
    static constexpr const char* kClass = "menubar";
    CRefString backgroundImage;
    PerState<CRefString> itemImages;  // normal, over, down
    CRefString minButtonImage;
    CRefString restoreButtonImage;
    CRefString closeButtonImage;
    PerState<COLORREF> textColors{.disabled = GetSysColor(COLOR_GRAYTEXT)};
    COLORREF backgroundColor = 0;
    CRefString font;
    int imageOffset = 5;
    int borderOffsetLeft = 2;
    int borderOffsetRight = 2;
    int height = 18;
};

struct MenuSkinItem : SkinItemHead {
    static constexpr const char* kClass = "menu";
    CRefString backgroundImage;
    CRefString itemOverImage;
    CRefString separatorImage;
    CRefString arrowImage;
    CRefString mainMenuLabel;
    PerState<COLORREF> textColors;  // normal, over, disabled
    Margins borderWidth{2, 2, 2, 2};
    Margins borderOffset{6, 6, 6, 6};
    Margins grid{6, 6, 6, 6};
    int partOffset = 5;
    int backgroundAlpha = 255;
};

// The "comwnd" item: values for all windows, of which a skin has one set.
struct ComWndValues {
    CRefString scrollBarImage;
    COLORREF borderColor = 0;
    COLORREF backgroundColor = GetSysColor(COLOR_BTNFACE);
};

}  // namespace quilvo
