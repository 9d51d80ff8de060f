// The attribute names are the file format, misspellings included.
#include "resources/record_reader.h"

#include <algorithm>
#include <concepts>
#include <memory>

#include "resources/attributes.h"
#include "resources/item_desc_reader.h"

namespace quilvo {
namespace {

constexpr PerState<const char*> kButtonImages{"bmpButtonNormal", "bmpButtonOver", "bmpButtonDown", "bmpButtonDisable"};

// Buttons and statics

void Read(const Attributes& in, ButtonSkinItem& item) {
    in.Names({"picNormal", "picOver", "picDown", "picDisable", "picFocus"}, item.images);
    item.textColors.disabled = RGB(255, 0, 255);
    in.Colors({"textNormalColor", "textOverColor", "textDownColor", "textDisableColor", "textFocusColor"},
              item.textColors);
    in.Name("toolTip", item.toolTip);
    in.Name("font", item.font);
    in.Name("cursor", item.cursor);
    in.Pair("textOffset", item.textOffset);
    in.Quad("border9grid", item.grid);
    in.Flag("drawFocusRect", item.drawFocusRect);
}

void Read(const Attributes& in, TwoStateSkinItem& item) {
    in.Names({"picUncheckNormal", "picUncheckOver", "picUncheckDown", "picUncheckDisible", "picUncheckFocus"},
             item.uncheckedImages);
    in.Names({"picCheckedNormal", "picCheckedOver", "picCheckedDown", "picCheckedDisible", "picCheckedFocus"},
             item.checkedImages);
    in.Colors({.normal = "textNormalColor", .over = "textOverColor", .disabled = "textDisibleColor"}, item.textColors);
    in.Name("font", item.font);
    in.Name("cursor", item.cursor);
    in.Name("toolTip", item.toolTip);
    in.Flag("drawFocusRect", item.drawFocusRect);
}

void Read(const Attributes& in, GroupButtonSkinItem& item) {
    in.Name("imagelogo", item.logo);
    in.Color("textColor", item.textColor);
    in.Color("borderColor", item.borderColor);
    in.Name("font", item.font);
    in.Integer("borderRound", item.borderRound);
}

void Read(const Attributes& in, StaticSkinItem& item) {
    in.Color("textColor", item.textColor);
    in.Color("textDisableColor", item.disabledTextColor);
    in.Name("toolTip", item.toolTip);
    in.Name("cursor", item.cursor);
    in.Name("font", item.font);
}

// Framed inputs

void ReadFrame(const Attributes& in, FramedSkinItem& item) {
    in.Name("bmpFrameNormal", item.frameNormal);
    in.Name("bmpFrameOver", item.frameOver);
    in.Color("borderColor", item.borderColor);
}

void Read(const Attributes& in, EditSkinItem& item) {
    ReadFrame(in, item);
    in.Integer("nmarginleft", item.marginLeft);
    in.Integer("nmarginright", item.marginRight);
    in.Name("bmpScrollbar", item.scrollBarImage);
    in.Name("font", item.font);
    in.Color("textColor", item.textColor);
    in.Color("backgroundNormalColor", item.backgroundColor);
    item.disabledBackgroundColor = GetSysColor(COLOR_BTNFACE);
    in.Color("backgroundDisableColor", item.disabledBackgroundColor);
    in.Flag("enablehover", item.enableHover);
    in.Flag("transparent", item.transparent);
}

void Read(const Attributes& in, ComboBoxSkinItem& item) {
    ReadFrame(in, item);
    in.Names(kButtonImages, item.buttonImages);
    in.Name("bmpScrollbar", item.scrollBarImage);
    in.Name("font", item.font);
    in.Color("textColor", item.textColor);
}

void Read(const Attributes& in, IPAddressSkinItem& item) {
    ReadFrame(in, item);
    in.Name("font", item.font);
    in.Color("textColor", item.textColor);
}

void Read(const Attributes& in, HotKeySkinItem& item) {
    ReadFrame(in, item);
    in.Name("font", item.font);
}

void Read(const Attributes& in, DateTimeSkinItem& item) {
    ReadFrame(in, item);
    in.Names(kButtonImages, item.buttonImages);
    in.Name("spinbuttonSkinLabel", item.spinButtonLabel);
}

void Read(const Attributes& in, RichEditSkinItem& item) {
    ReadFrame(in, item);
    in.Name("bmpScrollbar", item.scrollBarImage);
}

// Lists

void ReadList(const Attributes& in, ListSkinItem& item) {
    in.Name("bmpScrollbar", item.scrollBarImage);
    in.Name("font", item.font);
    in.Color("borderColor", item.borderColor);
    in.Name("itemBackgroundOverImage", item.itemImages.over);
    in.Name("itemBackgroundCheckedImage", item.itemImages.checked);
    in.Color("itemTextNormalColor", item.itemTextColors.normal);
    in.Color("itemTextOverColor", item.itemTextColors.over);
    in.Color("itemTextCheckedColor", item.itemTextColors.checked);
    in.Quad("drawImageOffset", item.drawImageOffset);
    in.Flag("drawItem", item.drawItem);
}

void Read(const Attributes& in, ListBoxSkinItem& item) {
    ReadList(in, item);
    // One attribute serves as both: a list box has no other way to name a background image.
    in.Name("backgroundColor", item.backgroundImage);
    in.Color("backgroundColor", item.backgroundColor);
    in.Color("itemBackgroundColor1", item.itemBackgroundColor1);
    in.Color("itemBackgroundColor2", item.itemBackgroundColor2);
    in.Color("itemBackgroundOverColor", item.itemBackgroundOverColor);
    in.Color("itemBackgroundCheckedColor", item.itemBackgroundCheckedColor);
    in.Integer("itemHeight", item.itemHeight);
    in.Flag("backgroundTransparent", item.backgroundTransparent);
}

void Read(const Attributes& in, ListViewSkinItem& item) {
    ReadList(in, item);
    in.Name("headSkinLabel", item.headerLabel);
    in.Color("itemBackgroundColor1", item.itemBackgroundColor1);
    in.Color("itemBackgroundColor2", item.itemBackgroundColor2);
    in.Integer("itemHeight", item.itemHeight);
}

void Read(const Attributes& in, TreeSkinItem& item) {
    ReadList(in, item);
    in.Name("bmpBackground", item.backgroundImage);
    in.Name("itemBackgroundNormalImage", item.itemImages.normal);
    in.Name("expandImage", item.expandImage);
    in.Name("collapseImage", item.collapseImage);
    in.Color("backgroundColor", item.backgroundColor);
    in.Integer("itemHeight", item.itemHeight);
    in.Flag("backgroundTransparent", item.backgroundTransparent);
}

void Read(const Attributes& in, HeaderSkinItem& item) {
    in.Name("imageSeparator", item.separatorImage);
    in.Names({"itemBackgroundNormalImage", "itemBackgroundOverImage", "itemBackgroundDownImage"}, item.itemImages);
    in.Colors({"itemTextNormalColor", "itemTextOverColor", "itemTextDownColor"}, item.itemTextColors);
    in.Name("font", item.font);
    in.Quad("borderoffset", item.borderOffset);
    in.Integer("itemHeight", item.itemHeight);
}

// Ranges, tabs and bars

void ReadChannels(const Attributes& in, ChannelImages& horizontal, ChannelImages& vertical) {
    in.Name("channelHorizNormal", horizontal.normal);
    in.Name("channelHorizActive", horizontal.active);
    in.Name("channelVertNormal", vertical.normal);
    in.Name("channelVertActive", vertical.active);
}

void Read(const Attributes& in, SliderSkinItem& item) {
    in.Names({"thumbHorizNormal", "thumbHorizOver", "thumbHorizDown", "thumbHorizDisible", "thumbHorizFocus"},
             item.horizontalThumb);
    in.Names({"thumbVertNormal", "thumbVertOver", "thumbVertDown", "thumbVertDisible", "thumbVertFocus"},
             item.verticalThumb);
    ReadChannels(in, item.horizontalChannel, item.verticalChannel);
    in.Flag("drawSize", item.drawSize);
    in.Integer("channelOffset", item.channelOffset);
    in.Flag("drawFocusRect", item.drawFocusRect);
}

void Read(const Attributes& in, ProgressSkinItem& item) {
    ReadChannels(in, item.horizontalChannel, item.verticalChannel);
    in.Choice("drawStyle", item.style,
              {{"bitBltBlt", ProgressStyle::Tiled},
               {"draw9grid", ProgressStyle::NineGrid},
               {"transparentBlt", ProgressStyle::Transparent},
               {"bitStretchBlt", ProgressStyle::ThreePart}},
              ProgressStyle::Other);
    in.Integer("partOffset", item.partOffset);
    in.Integer("activeOffset", item.activeOffset);
    in.Quad("borderOffset", item.borderOffset);
    in.Flag("showText", item.showText);
    in.Name("font", item.font);
    in.Color("textColor", item.textColor);
}

void Read(const Attributes& in, SpinButtonSkinItem& item) {
    in.Names({"bmpLeftNormal", "bmpLeftOver", "bmpLeftDown", "bmpLeftDisble"}, item.left);
    in.Names({"bmpRightNormal", "bmpRightOver", "bmpRightDown", "bmpRightDisable"}, item.right);
    in.Names({"bmpTopNormal", "bmpTopOver", "bmpTopDown", "bmpTopDisble"}, item.top);
    in.Names({"bmpBottomNormal", "bmpBottomOver", "bmpBottomDown", "bmpBottomDisble"}, item.bottom);
}

void ReadTabImages(const Attributes& in, const CRefString& prefix, PerItemState<CRefString>& images) {
    in.Name(prefix + "NormalImage", images.normal);
    in.Name(prefix + "OverImage", images.over);
    in.Name(prefix + "CheckedImage", images.checked);
}

void Read(const Attributes& in, TabCtrlSkinItem& item) {
    in.Name("spinbuttonSkinLabel", item.spinButtonLabel);
    in.Name("pushbuttonSkinLabel", item.pushButtonLabel);
    ReadTabImages(in, "itemBackgroundTop", item.topImages);
    ReadTabImages(in, "itemBackgroundBottom", item.bottomImages);
    ReadTabImages(in, "itemBackgroundLeft", item.leftImages);
    ReadTabImages(in, "itemBackgroundRight", item.rightImages);
    in.Color("borderColor", item.borderColor);
    in.Color("itemTextNormalColor", item.textNormalColor);
    in.Color("itemTextCheckedColor", item.textCheckedColor);
    in.Name("font", item.font);
    in.Integer("borderRound", item.borderRound);
    in.Quad("backoffset", item.backOffset);
}

void ReadBarImages(const Attributes& in, BarImages& horizontal, BarImages& vertical) {
    in.Name("imageBackgroundHoriz", horizontal.background);
    in.Name("imageDropHoriz", horizontal.drop);
    in.Name("imageBackgroundVert", vertical.background);
    in.Name("imageDropVert", vertical.drop);
}

void Read(const Attributes& in, ToolBarSkinItem& item) {
    ReadBarImages(in, item.horizontal, item.vertical);
    in.Name("imageSeparatorHoriz", item.horizontal.separator);
    in.Name("imageSeparatorVert", item.vertical.separator);
    in.Names(kButtonImages, item.buttonImages);
    in.Color("backgroundColor", item.backgroundColor);
}

void Read(const Attributes& in, ReBarSkinItem& item) {
    ReadBarImages(in, item.horizontal, item.vertical);
    in.Color("backgroundColor", item.backgroundColor);
}

void Read(const Attributes& in, StatusBarSkinItem& item) {
    in.Name("bmpBackground", item.backgroundImage);
    in.Name("imageSeparator", item.separatorImage);
    in.Name("imageSizelogo", item.sizeGripImage);
    in.Color("backgroundColor", item.backgroundColor);
    in.Color("textColor", item.textColor);
    in.Name("font", item.font);
}

void Read(const Attributes& in, ControlBarSkinItem& item) {
    in.Name("bmpBackgroundHoriz", item.horizontal.background);
    in.Name("bmpBackgroundVert", item.vertical.background);
    in.Color("backgroundColor", item.backgroundColor);
}

void Read(const Attributes& in, ScrollBarSkinItem& item) {
    in.Name("imageSizebox", item.sizeBoxImage);
    in.Name("bmpScrollbar", item.scrollBarImage);
}

// Frames and menus

void Read(const Attributes& in, WindowSkinItem& item) {
    in.Name("menuBarLabel", item.menuBarLabel);
    in.Name("bmpScrollbar", item.scrollBarImage);
    in.Name("font", item.font);
    in.Color("textColor", item.textColor);
    in.Pair("sizeMin", item.minSize);
    in.Pair("sizeMax", item.maxSize);
    in.Flag("titleMenuBar", item.titleMenuBar);
}

void ReadCaptionButton(const Attributes& in, PerState<CRefString>& images, POINT& offset) {
    in.Names({"picNormal", "picOver", "picDown", "picDisable"}, images);
    in.Pair("offset", offset);
}

void ReadWindowBackground(const Attributes& in, WindowSkinItem& item) {
    in.Name("picFile", item.backgroundImage);
    in.Integer("captionHeight", item.captionHeight);
    in.Pair("captionOffset", item.captionOffset);
    in.Quad("borderWidth", item.borderWidth);
    in.Quad("borderOffset", item.borderOffset);
    in.Quad("border9grid", item.grid);
    in.Color("backgroundColor", item.backgroundColor);
    in.Choice("drawStyle", item.backgroundMode,
              {{"nodraw", BackgroundMode::NoDraw},
               {"draw9grid", BackgroundMode::NineGrid},
               {"stretchBlt", BackgroundMode::Stretch},
               {"transparentBlt", BackgroundMode::Transparent}},
              BackgroundMode::Other);
    in.Choice("frameStyle", item.frameKind,
              {{"framebitmaprgn", FrameKind::BitmapRegion},
               {"framebitmapround", FrameKind::BitmapRound},
               {"framepng", FrameKind::Png}});
}

void Read(const Attributes& in, MenuBarSkinItem& item) {
    in.Name("imageBackground", item.backgroundImage);
    in.Names({"itemNormalImage", "itemOverImage", "itemDownImage"}, item.itemImages);
    in.Name("imageBtnMin", item.minButtonImage);
    in.Name("imageBtnRestore", item.restoreButtonImage);
    in.Name("imageBtnClose", item.closeButtonImage);
    in.Colors({"textNormalColor", "textOverColor", "textDownColor"}, item.textColors);
    in.Color("backgroundColor", item.backgroundColor);
    in.Name("font", item.font);
    in.Integer("imageOffset", item.imageOffset);
    in.Integer("borderOffsetLeft", item.borderOffsetLeft);
    in.Integer("borderOffsetRight", item.borderOffsetRight);
    in.Integer("menubarHeight", item.height);
}

void Read(const Attributes& in, MenuSkinItem& item) {
    const int minPartOffset = item.partOffset;
    in.Integer("partOffset", item.partOffset);
    item.partOffset = std::max(item.partOffset, minPartOffset);
    in.Positive("backgroundAlpha", item.backgroundAlpha);
    in.Name("imageBackground", item.backgroundImage);
    in.Name("itemBackgroundOverImage", item.itemOverImage);
    in.Name("imageSeparator", item.separatorImage);
    in.Name("imagePupArrow", item.arrowImage);
    in.Name("mainMenuXmlLabel", item.mainMenuLabel);
    in.Colors({.normal = "itemTextNormalColor", .over = "itemTextOverColor", .disabled = "itemTextDisableColor"},
              item.textColors);
    in.Quad("borderWidth", item.borderWidth);
    in.Quad("borderOffset", item.borderOffset);
    in.Quad("border9grid", item.grid);
}

template <class Record, class... Kinds>
constexpr bool kIsOneOf = (std::derived_from<Record, Kinds> || ...);

template <class Record>
constexpr bool kHasPosition = !kIsOneOf<Record, ReBarSkinItem, StatusBarSkinItem, ControlBarSkinItem, ScrollBarSkinItem,
                                        MenuBarSkinItem, MenuSkinItem>;

template <class Record>
constexpr bool kHasItems = kIsOneOf<Record, WindowSkinItem, ButtonSkinItem, TwoStateSkinItem, StaticSkinItem,
                                    EditSkinItem, ListSkinItem, HeaderSkinItem>;

class RecordReader {
public:
    RecordReader(CXmlDocument& document, CSkinResource& resource)
        : document_(document), resource_(resource), in_(document, resource) {}

    template <class... Records>
    void ReadItem(const CRefString& id, RecordKindList<Records...>) {
        const CRefString kind = in_.Text("class");
        if (kind == "comwnd") ReadComWnd();
        ((kind == Records::kClass ? ReadRecord<Records>(id) : void()), ...);
    }

private:
    template <class Record>
    void ReadRecord(const CRefString& id) {
        auto record = std::make_unique<Record>();
        if constexpr (kHasPosition<Record>) record->layout = in_.Layout();

        const InsideElement inside{document_};
        if constexpr (std::same_as<Record, WindowSkinItem>) ReadWindowParts(*record);
        if (FindChild("attribute")) Read(in_, *record);
        if constexpr (kHasItems<Record>) record->items = ReadItemDescs(document_, in_);
        resource_.SetItem(id, std::move(record));
    }

    void ReadWindowParts(WindowSkinItem& item) {
        if (FindChild("btnclose")) ReadCaptionButton(in_, item.closeButton.images, item.closeButton.offset);
        if (FindChild("btnmax")) {
            ReadCaptionButton(in_, item.maxButton.images, item.maxButton.offset);
            item.hideDisabledMax = !in_.Is("hideDisable", "false");
        }
        if (FindChild("btnrestore")) ReadCaptionButton(in_, item.restoreImages, item.maxButton.offset);
        if (FindChild("btnmin")) ReadCaptionButton(in_, item.minButton.images, item.minButton.offset);
        if (FindChild("btnhelp")) ReadCaptionButton(in_, item.helpButton.images, item.helpButton.offset);
        if (FindChild("background")) ReadWindowBackground(in_, item);
    }

    void ReadComWnd() {
        ComWndValues values{.scrollBarImage = {}, .borderColor = 0, .backgroundColor = 0};
        const InsideElement inside{document_};
        if (FindChild("attribute")) {
            in_.Name("bmpScrollbar", values.scrollBarImage);
            in_.Color("borderColor", values.borderColor);
            in_.Color("backgroundColor", values.backgroundColor);
        }
        resource_.SetComWnd(values);
    }

    // The first child of that name, wherever it stands.
    bool FindChild(const char* name) {
        RewindChildren(document_);
        return document_.FindElem(name);
    }

    CXmlDocument& document_;
    CSkinResource& resource_;
    const Attributes in_;
};

}  // namespace

void ReadControlItem(CXmlDocument& document, const CRefString& id, CSkinResource& resource) {
    RecordReader{document, resource}.ReadItem(id, RecordKinds{});
}

}  // namespace quilvo
