/*
 * Feeds small pieces of skin XML to ReadControlItem and checks the records that come out. The
 * Records fixture wraps the given children in an item element, reads it into a CSkinResource under
 * a fixed label and hands back the stored record. CheckFields uses this for tables that pair
 * attribute names with fields: it sets one attribute at a time and looks at all fields of the
 * table. The remaining cases cover the text parsers, the layout arithmetic, the defaults, and the
 * grouping, nesting and attributes of owner-draw items.
 */
#include "resources/record_reader.h"

#include <doctest/doctest.h>

#include <string>
#include <variant>
#include <vector>

#include "resources/attributes.h"
#include "resources/item_desc_reader.h"

using namespace quilvo;

namespace {

constexpr COLORREF kInk = RGB(10, 20, 30);

// Serves both as the fixture of the test cases and as a helper within CheckFields. Each test case
// gets a new one, so no record carries over from one case to another.
class Records {
public:
    // Gives the tests a colour to refer to as #ink. Any other name after the # is unknown to the
    // resource.
    Records() { resource.AddColor("ink", kInk); }

    template <class Record>
    const Record& Read(const std::string& children, const std::string& position = "") {
        // The position text becomes attributes of the item element itself, while the children go
        // between its tags. Attribute values stand in single quotes, so a value passed in must not
        // contain one.
        const std::string xml =
            "<item class='" + std::string{Record::kClass} + "' " + position + ">" + children + "</item>";
        CXmlDocument document{xml.c_str()};
        // The document has to stand on the item element before ReadControlItem is called.
        REQUIRE(document.FindElem());
        ReadControlItem(document, "1001", resource);
        // The record lives in the resource, and every Read uses the same label. Keep the returned
        // reference only until the next Read, and copy the record, or the part that is needed, if
        // it must last longer.
        const Record* record = resource.GetItem<Record>("1001");
        REQUIRE(!!record);
        return *record;
    }

    CSkinResource resource;
};

// An attribute and the field that it must reach.
struct Field {
    // Names the attribute exactly as it is written in the XML; the text goes straight into the
    // element that CheckFields builds.
    const char* attribute;
    // The pointer's type chooses the overloads of TextFor and Holds, so a new type of field needs
    // an alternative here and one of each function. The pointers lead into a record and are valid
    // only as long as it is.
    std::variant<const CRefString*, const COLORREF*, const int*, const bool*, const Margins*, const POINT*, const SIZE*>
        value;
};
using Fields = std::vector<Field>;

// A text that fits the field's type and differs for every number.
std::string TextFor(const CRefString*, int n) {
    // The overloads use the pointer for its type alone and never read through it.
    return "name" + std::to_string(n);
}
// The number goes into red, which is the byte that Holds looks for. It must stay within 0 to 255
// to come back unchanged.
std::string TextFor(const COLORREF*, int n) {
    return "RGB(" + std::to_string(n) + ",0,0)";
}
std::string TextFor(const int*, int n) {
    return std::to_string(n);
}
// A bool cannot carry the number. A value that strays into another bool field is noticed only
// because that field should have stayed false.
std::string TextFor(const bool*, int) {
    return "true";
}
// The last three numbers are fixed and differ from one another, so sides read in the wrong order
// are noticed too.
std::string TextFor(const Margins*, int n) {
    return "(" + std::to_string(n) + ",1,2,3)";
}
std::string TextFor(const POINT*, int n) {
    return "(" + std::to_string(n) + ",1)";
}
std::string TextFor(const SIZE*, int n) {
    return "(" + std::to_string(n) + ",1)";
}

// Builds the expected text anew with TextFor, so the two cannot drift apart.
bool Holds(const CRefString* field, int n) {
    return field->View() == TextFor(field, n);
}
bool Holds(const COLORREF* field, int n) {
    return *field == RGB(n, 0, 0);
}
bool Holds(const int* field, int n) {
    return *field == n;
}
// An untouched field has to give false here, so a bool that is true by default cannot stand in a
// table of CheckFields.
bool Holds(const bool* field, int) {
    return *field;
}
bool Holds(const Margins* field, int n) {
    return *field == Margins{n, 1, 2, 3};
}
bool Holds(const POINT* field, int n) {
    return field->x == n && field->y == 1;
}
bool Holds(const SIZE* field, int n) {
    return field->cx == n && field->cy == 1;
}

// Reads each attribute on its own, so that one which is misspelt or lands in another field shows.
template <class Record>
void CheckFields(Fields (*fieldsOf)(const Record&), const std::string& element = "attribute") {
    // Must differ from the default of every int field in the tables, or an untouched field would
    // count as hit. Being constexpr, it can be used in the lambdas below without a capture.
    constexpr int kValue = 77;
    Records records;
    // Supplies only the number of fields, their attribute names and their types. The values are
    // looked for in the record that is read, not in this one.
    const Record blank;
    const Fields fields = fieldsOf(blank);
    for (size_t index = 0; index < fields.size(); ++index) {
        // For a font this makes name77, and the line below turns it into <attribute
        // font='name77'/>; for a colour the text is RGB(77,0,0).
        const std::string text = std::visit([](auto* field) { return TextFor(field, kValue); }, fields[index].value);
        const std::string xml = "<" + element + " " + fields[index].attribute + "='" + text + "'/>";
        // These pointers lead into the record that the resource holds. They are used up before the
        // next round reads again.
        const Fields read = fieldsOf(records.Read<Record>(xml));
        for (size_t other = 0; other < read.size(); ++other) {
            INFO(std::string{Record::kClass}, " ", xml, " in the field of ", std::string{read[other].attribute});
            // Exactly the field of this attribute may hold the value. A misspelt name fails at
            // other == index, and a value that lands elsewhere fails at the field it reached.
            CHECK(std::visit([](auto* field) { return Holds(field, kValue); }, read[other].value) == (other == index));
        }
    }
}

// The fields of one caption button, each of which has an element of its own.
template <CaptionButtonDesc WindowSkinItem::*button>
Fields CaptionButtonFields(const WindowSkinItem& record) {
    // The button is a template argument, not a parameter, so that each instance is an ordinary
    // function of the type that CheckFields takes.
    const CaptionButtonDesc& desc = record.*button;
    return {{"picNormal", &desc.images.normal},
            {"picOver", &desc.images.over},
            {"picDown", &desc.images.down},
            {"picDisable", &desc.images.disabled},
            {"offset", &desc.offset}};
}

std::string KindsOf(const UIItemDescList& items) {
    std::string kinds;
    for (const UIAnyItemDesc& item : items) {
        // Each name is followed by a space, the last one too, which is why the expected texts end
        // with one.
        kinds += std::visit([](const auto& desc) { return desc.kElement + std::string{" "}; }, item);
    }
    return kinds;
}

}  // namespace

TEST_CASE("values are parsed leniently and never overflow") {
    // A part that is missing counts as 0.
    CHECK(ParseColorText("RGB(1,2)") == RGB(1, 2, 0));
    // Only the low byte of each number is kept: 300 - 256 = 44, and -1 becomes 255. A fourth
    // number is ignored.
    CHECK(ParseColorText("RGB(300,-1, 7,9)") == RGB(44, 255, 7));
    for (const char* text : {"", "R", "RGB(", "RGB()", "RGB(,,,)"}) CHECK(ParseColorText(text) == 0);
    CHECK(ParsePair("(5)").x == 5);
    CHECK(ParsePair("(5)").y == 0);
    // An empty part is skipped and does not hold its place: 3 and 4 move up, and the side left
    // without a number becomes -1.
    CHECK(ParseQuad("(1,,3,4)") == Margins{1, 3, 4, -1});
    CHECK(ParseQuad("(") == Margins{-1, -1, -1, -1});
    // Numbers are held within -32767 and 32767. A part without digits gives 0, and digits are read
    // up to the first other character, so 2px gives 2.
    CHECK(ParseQuad("(99999999999,-40000,x,2px)") == Margins{32767, -32767, 0, 2});
    CHECK(ParseInteger("-99999999999") == -32767);

    // A name also counts when it stands inside a longer one. The result 33 has two bits set, for
    // checkednormal and for the normal in it.
    CHECK(ParseStateMask("checkednormal") == 33);
    CHECK(ParseStateMask("over down") == 6);
    // Three words give five bits, since over and normal are found within them as well. Commas and
    // bars separate as well as spaces do.
    CHECK(ParseStateMask("uncheckover,unchecknormal|checkedover") == 451);
    CHECK(ParseStateMask("all") == UI_STATE_ALL);
    // An empty text means all states, whereas a text without a known name, as on the next line,
    // means none. Names are compared with regard to case.
    CHECK(ParseStateMask("") == UI_STATE_ALL);
    CHECK(ParseStateMask("Over") == 0);
}

TEST_CASE("a layout counts from the near or the far edge by its signs") {
    const Rect parent{10, 20, 410, 320};
    // A layout without any values fills the whole parent.
    CHECK((LayoutRect{}.Place(parent) == parent));
    // A negative x1 counts from the right edge: 410 - 100 = 310, and the width of 80 makes the
    // right side 390. A positive y1 gives 20 + 5 = 25, and a negative y2 gives 320 - 20 = 300.
    CHECK((LayoutRect{.x1 = -100, .y1 = 5, .y2 = -20, .width = 80}.Place(parent) == Rect{310, 25, 390, 300}));
    // With x2 alone the left side is that of the parent, and the right one is 10 + 50 = 60. When
    // both height and y2 are given, the height wins: 290 + 10 = 300, where y2 would have given 27.
    CHECK((LayoutRect{.x2 = 50, .y1 = -30, .y2 = 7, .height = 10}.Place(parent) == Rect{10, 290, 60, 300}));
    // A size without any position does not count as placing the window.
    CHECK_FALSE(LayoutRect{.width = 5, .height = 5}.PlacesWindow());
}

// Every attribute of every kind, except the few whose values are words or go to two fields; those are tested below.
TEST_CASE("in every kind an attribute reaches its own field and no other") {
    // The plus turns the lambda into a function pointer. CheckFields deduces its record type from
    // that pointer, which it cannot do from the lambda itself. The 16 entries here mean 16 reads
    // and 256 checks.
    CheckFields(+[](const ButtonSkinItem& r) {
        return Fields{{"toolTip", &r.toolTip},
                      {"picNormal", &r.images.normal},
                      {"picOver", &r.images.over},
                      {"picDown", &r.images.down},
                      {"picDisable", &r.images.disabled},
                      {"picFocus", &r.images.focused},
                      {"font", &r.font},
                      {"textNormalColor", &r.textColors.normal},
                      {"textOverColor", &r.textColors.over},
                      {"textDisableColor", &r.textColors.disabled},
                      {"textDownColor", &r.textColors.down},
                      {"textFocusColor", &r.textColors.focused},
                      {"cursor", &r.cursor},
                      {"textOffset", &r.textOffset},
                      {"border9grid", &r.grid},
                      {"drawFocusRect", &r.drawFocusRect}};
    });
    // The spellings are those that the reader looks for. This kind takes picUncheckDisible where a
    // button takes picDisable, so a name changed here alone makes its field fail.
    CheckFields(+[](const CheckButtonSkinItem& r) {
        return Fields{{"picUncheckNormal", &r.uncheckedImages.normal},
                      {"picUncheckOver", &r.uncheckedImages.over},
                      {"picUncheckDisible", &r.uncheckedImages.disabled},
                      {"picUncheckDown", &r.uncheckedImages.down},
                      {"picUncheckFocus", &r.uncheckedImages.focused},
                      {"picCheckedNormal", &r.checkedImages.normal},
                      {"picCheckedOver", &r.checkedImages.over},
                      {"picCheckedDisible", &r.checkedImages.disabled},
                      {"picCheckedDown", &r.checkedImages.down},
                      {"picCheckedFocus", &r.checkedImages.focused},
                      {"font", &r.font},
                      {"textNormalColor", &r.textColors.normal},
                      {"textOverColor", &r.textColors.over},
                      {"textDisibleColor", &r.textColors.disabled},
                      {"cursor", &r.cursor},
                      {"toolTip", &r.toolTip},
                      {"drawFocusRect", &r.drawFocusRect}};
    });
    CheckFields(+[](const RadioButtonSkinItem& r) {
        return Fields{{"picCheckedDisible", &r.checkedImages.disabled},
                      {"picUncheckFocus", &r.uncheckedImages.focused},
                      {"cursor", &r.cursor}};
    });
    CheckFields(+[](const GroupButtonSkinItem& r) {
        return Fields{{"imagelogo", &r.logo},
                      {"textColor", &r.textColor},
                      {"borderColor", &r.borderColor},
                      {"font", &r.font},
                      {"borderRound", &r.borderRound}};
    });
    CheckFields(+[](const StaticSkinItem& r) {
        return Fields{{"textColor", &r.textColor},
                      {"textDisableColor", &r.disabledTextColor},
                      {"toolTip", &r.toolTip},
                      {"cursor", &r.cursor},
                      {"font", &r.font}};
    });
    CheckFields(+[](const EditSkinItem& r) {
        return Fields{{"bmpScrollbar", &r.scrollBarImage},
                      {"enablehover", &r.enableHover},
                      {"bmpFrameNormal", &r.frameNormal},
                      {"bmpFrameOver", &r.frameOver},
                      {"nmarginleft", &r.marginLeft},
                      {"nmarginright", &r.marginRight},
                      {"font", &r.font},
                      {"textColor", &r.textColor},
                      {"backgroundNormalColor", &r.backgroundColor},
                      {"backgroundDisableColor", &r.disabledBackgroundColor},
                      {"borderColor", &r.borderColor},
                      {"transparent", &r.transparent}};
    });
    CheckFields(+[](const ComboBoxSkinItem& r) {
        return Fields{{"bmpScrollbar", &r.scrollBarImage},
                      {"bmpFrameNormal", &r.frameNormal},
                      {"bmpFrameOver", &r.frameOver},
                      {"bmpButtonNormal", &r.buttonImages.normal},
                      {"bmpButtonOver", &r.buttonImages.over},
                      {"bmpButtonDown", &r.buttonImages.down},
                      {"bmpButtonDisable", &r.buttonImages.disabled},
                      {"borderColor", &r.borderColor},
                      {"textColor", &r.textColor},
                      {"font", &r.font}};
    });
    CheckFields(+[](const IPAddressSkinItem& r) {
        return Fields{{"bmpFrameNormal", &r.frameNormal},
                      {"bmpFrameOver", &r.frameOver},
                      {"font", &r.font},
                      {"textColor", &r.textColor},
                      {"borderColor", &r.borderColor}};
    });
    CheckFields(+[](const HotKeySkinItem& r) {
        return Fields{{"bmpFrameNormal", &r.frameNormal},
                      {"bmpFrameOver", &r.frameOver},
                      {"font", &r.font},
                      {"borderColor", &r.borderColor}};
    });
    CheckFields(+[](const DateTimeSkinItem& r) {
        return Fields{{"bmpFrameNormal", &r.frameNormal},          {"bmpFrameOver", &r.frameOver},
                      {"bmpButtonNormal", &r.buttonImages.normal}, {"bmpButtonOver", &r.buttonImages.over},
                      {"bmpButtonDown", &r.buttonImages.down},     {"bmpButtonDisable", &r.buttonImages.disabled},
                      {"spinbuttonSkinLabel", &r.spinButtonLabel}, {"borderColor", &r.borderColor}};
    });
    CheckFields(+[](const RichEditSkinItem& r) {
        return Fields{{"bmpFrameNormal", &r.frameNormal},
                      {"bmpFrameOver", &r.frameOver},
                      {"bmpScrollbar", &r.scrollBarImage},
                      {"borderColor", &r.borderColor}};
    });
    // The attribute backgroundColor is not in this table because a list box keeps its text in
    // backgroundImage. A later case checks that.
    CheckFields(+[](const ListBoxSkinItem& r) {
        return Fields{{"bmpScrollbar", &r.scrollBarImage},
                      {"itemBackgroundOverImage", &r.itemImages.over},
                      {"itemBackgroundCheckedImage", &r.itemImages.checked},
                      {"itemHeight", &r.itemHeight},
                      {"borderColor", &r.borderColor},
                      {"itemTextNormalColor", &r.itemTextColors.normal},
                      {"itemTextOverColor", &r.itemTextColors.over},
                      {"itemTextCheckedColor", &r.itemTextColors.checked},
                      {"itemBackgroundColor1", &r.itemBackgroundColor1},
                      {"itemBackgroundColor2", &r.itemBackgroundColor2},
                      {"itemBackgroundOverColor", &r.itemBackgroundOverColor},
                      {"itemBackgroundCheckedColor", &r.itemBackgroundCheckedColor},
                      {"font", &r.font},
                      {"drawImageOffset", &r.drawImageOffset},
                      {"drawItem", &r.drawItem},
                      {"backgroundTransparent", &r.backgroundTransparent}};
    });
    CheckFields(+[](const ListViewSkinItem& r) {
        return Fields{{"bmpScrollbar", &r.scrollBarImage},
                      {"headSkinLabel", &r.headerLabel},
                      {"itemBackgroundOverImage", &r.itemImages.over},
                      {"itemBackgroundCheckedImage", &r.itemImages.checked},
                      {"borderColor", &r.borderColor},
                      {"itemBackgroundColor1", &r.itemBackgroundColor1},
                      {"itemBackgroundColor2", &r.itemBackgroundColor2},
                      {"itemTextNormalColor", &r.itemTextColors.normal},
                      {"itemTextOverColor", &r.itemTextColors.over},
                      {"itemTextCheckedColor", &r.itemTextColors.checked},
                      {"font", &r.font},
                      {"drawImageOffset", &r.drawImageOffset},
                      {"drawItem", &r.drawItem},
                      {"itemHeight", &r.itemHeight}};
    });
    // Here bmpBackground is the picture and backgroundColor an actual colour, unlike in a list
    // box.
    CheckFields(+[](const TreeSkinItem& r) {
        return Fields{{"bmpBackground", &r.backgroundImage},
                      {"itemBackgroundNormalImage", &r.itemImages.normal},
                      {"itemBackgroundCheckedImage", &r.itemImages.checked},
                      {"itemBackgroundOverImage", &r.itemImages.over},
                      {"expandImage", &r.expandImage},
                      {"collapseImage", &r.collapseImage},
                      {"bmpScrollbar", &r.scrollBarImage},
                      {"backgroundColor", &r.backgroundColor},
                      {"borderColor", &r.borderColor},
                      {"itemTextNormalColor", &r.itemTextColors.normal},
                      {"itemTextOverColor", &r.itemTextColors.over},
                      {"itemTextCheckedColor", &r.itemTextColors.checked},
                      {"font", &r.font},
                      {"itemHeight", &r.itemHeight},
                      {"drawItem", &r.drawItem},
                      {"backgroundTransparent", &r.backgroundTransparent},
                      {"drawImageOffset", &r.drawImageOffset}};
    });
    CheckFields(+[](const HeaderSkinItem& r) {
        return Fields{{"imageSeparator", &r.separatorImage},
                      {"itemBackgroundNormalImage", &r.itemImages.normal},
                      {"itemBackgroundOverImage", &r.itemImages.over},
                      {"itemBackgroundDownImage", &r.itemImages.down},
                      {"itemTextNormalColor", &r.itemTextColors.normal},
                      {"itemTextOverColor", &r.itemTextColors.over},
                      {"itemTextDownColor", &r.itemTextColors.down},
                      {"font", &r.font},
                      {"borderoffset", &r.borderOffset},
                      {"itemHeight", &r.itemHeight}};
    });
    CheckFields(+[](const SliderSkinItem& r) {
        return Fields{{"thumbHorizNormal", &r.horizontalThumb.normal},
                      {"thumbHorizOver", &r.horizontalThumb.over},
                      {"thumbHorizDown", &r.horizontalThumb.down},
                      {"thumbHorizDisible", &r.horizontalThumb.disabled},
                      {"thumbHorizFocus", &r.horizontalThumb.focused},
                      {"thumbVertNormal", &r.verticalThumb.normal},
                      {"thumbVertOver", &r.verticalThumb.over},
                      {"thumbVertDown", &r.verticalThumb.down},
                      {"thumbVertDisible", &r.verticalThumb.disabled},
                      {"thumbVertFocus", &r.verticalThumb.focused},
                      {"channelHorizNormal", &r.horizontalChannel.normal},
                      {"channelHorizActive", &r.horizontalChannel.active},
                      {"channelVertNormal", &r.verticalChannel.normal},
                      {"channelVertActive", &r.verticalChannel.active},
                      {"drawSize", &r.drawSize},
                      {"channelOffset", &r.channelOffset},
                      {"drawFocusRect", &r.drawFocusRect}};
    });
    // The attribute drawStyle takes a word instead of a number, so it has a check of its own
    // further down.
    CheckFields(+[](const ProgressSkinItem& r) {
        return Fields{{"channelHorizNormal", &r.horizontalChannel.normal},
                      {"channelHorizActive", &r.horizontalChannel.active},
                      {"channelVertNormal", &r.verticalChannel.normal},
                      {"channelVertActive", &r.verticalChannel.active},
                      {"textColor", &r.textColor},
                      {"partOffset", &r.partOffset},
                      {"activeOffset", &r.activeOffset},
                      {"showText", &r.showText},
                      {"font", &r.font},
                      {"borderOffset", &r.borderOffset}};
    });
    // Four sides with four states each, all of one type: a single line copied without changing its
    // side would show here. The right side's last attribute ends in Disable and those of the other
    // three in Disble, and each must be written as the reader expects it.
    CheckFields(+[](const SpinButtonSkinItem& r) {
        return Fields{{"bmpLeftNormal", &r.left.normal},     {"bmpLeftOver", &r.left.over},
                      {"bmpLeftDown", &r.left.down},         {"bmpLeftDisble", &r.left.disabled},
                      {"bmpRightNormal", &r.right.normal},   {"bmpRightOver", &r.right.over},
                      {"bmpRightDown", &r.right.down},       {"bmpRightDisable", &r.right.disabled},
                      {"bmpTopNormal", &r.top.normal},       {"bmpTopOver", &r.top.over},
                      {"bmpTopDown", &r.top.down},           {"bmpTopDisble", &r.top.disabled},
                      {"bmpBottomNormal", &r.bottom.normal}, {"bmpBottomOver", &r.bottom.over},
                      {"bmpBottomDown", &r.bottom.down},     {"bmpBottomDisble", &r.bottom.disabled}};
    });
    CheckFields(+[](const TabCtrlSkinItem& r) {
        return Fields{{"spinbuttonSkinLabel", &r.spinButtonLabel},
                      {"pushbuttonSkinLabel", &r.pushButtonLabel},
                      {"itemBackgroundTopNormalImage", &r.topImages.normal},
                      {"itemBackgroundTopOverImage", &r.topImages.over},
                      {"itemBackgroundTopCheckedImage", &r.topImages.checked},
                      {"itemBackgroundBottomNormalImage", &r.bottomImages.normal},
                      {"itemBackgroundBottomOverImage", &r.bottomImages.over},
                      {"itemBackgroundBottomCheckedImage", &r.bottomImages.checked},
                      {"itemBackgroundLeftNormalImage", &r.leftImages.normal},
                      {"itemBackgroundLeftOverImage", &r.leftImages.over},
                      {"itemBackgroundLeftCheckedImage", &r.leftImages.checked},
                      {"itemBackgroundRightNormalImage", &r.rightImages.normal},
                      {"itemBackgroundRightOverImage", &r.rightImages.over},
                      {"itemBackgroundRightCheckedImage", &r.rightImages.checked},
                      {"borderColor", &r.borderColor},
                      {"itemTextNormalColor", &r.textNormalColor},
                      {"itemTextCheckedColor", &r.textCheckedColor},
                      {"font", &r.font},
                      {"borderRound", &r.borderRound},
                      {"backoffset", &r.backOffset}};
    });
    // The pictures for the two directions have names that differ only in Horiz and Vert, so this
    // mainly guards against mixing up the two groups.
    CheckFields(+[](const ToolBarSkinItem& r) {
        return Fields{{"bmpButtonNormal", &r.buttonImages.normal},
                      {"bmpButtonOver", &r.buttonImages.over},
                      {"bmpButtonDown", &r.buttonImages.down},
                      {"bmpButtonDisable", &r.buttonImages.disabled},
                      {"imageBackgroundHoriz", &r.horizontal.background},
                      {"imageSeparatorHoriz", &r.horizontal.separator},
                      {"imageDropHoriz", &r.horizontal.drop},
                      {"imageBackgroundVert", &r.vertical.background},
                      {"imageSeparatorVert", &r.vertical.separator},
                      {"imageDropVert", &r.vertical.drop},
                      {"backgroundColor", &r.backgroundColor}};
    });
    CheckFields(+[](const ReBarSkinItem& r) {
        return Fields{{"imageBackgroundHoriz", &r.horizontal.background},
                      {"imageDropHoriz", &r.horizontal.drop},
                      {"imageBackgroundVert", &r.vertical.background},
                      {"imageDropVert", &r.vertical.drop},
                      {"backgroundColor", &r.backgroundColor}};
    });
    CheckFields(+[](const StatusBarSkinItem& r) {
        return Fields{{"bmpBackground", &r.backgroundImage}, {"imageSeparator", &r.separatorImage},
                      {"imageSizelogo", &r.sizeGripImage},   {"backgroundColor", &r.backgroundColor},
                      {"textColor", &r.textColor},           {"font", &r.font}};
    });
    CheckFields(+[](const ControlBarSkinItem& r) {
        return Fields{{"bmpBackgroundHoriz", &r.horizontal.background},
                      {"bmpBackgroundVert", &r.vertical.background},
                      {"backgroundColor", &r.backgroundColor}};
    });
    CheckFields(+[](const ScrollBarSkinItem& r) {
        return Fields{{"imageSizebox", &r.sizeBoxImage}, {"bmpScrollbar", &r.scrollBarImage}};
    });
    CheckFields(+[](const MenuBarSkinItem& r) {
        return Fields{{"imageBackground", &r.backgroundImage},
                      {"itemNormalImage", &r.itemImages.normal},
                      {"itemOverImage", &r.itemImages.over},
                      {"itemDownImage", &r.itemImages.down},
                      {"imageBtnMin", &r.minButtonImage},
                      {"imageBtnRestore", &r.restoreButtonImage},
                      {"imageBtnClose", &r.closeButtonImage},
                      {"textNormalColor", &r.textColors.normal},
                      {"textOverColor", &r.textColors.over},
                      {"textDownColor", &r.textColors.down},
                      {"backgroundColor", &r.backgroundColor},
                      {"font", &r.font},
                      {"imageOffset", &r.imageOffset},
                      {"borderOffsetLeft", &r.borderOffsetLeft},
                      {"borderOffsetRight", &r.borderOffsetRight},
                      {"menubarHeight", &r.height}};
    });
    // The value 77 passes through partOffset and backgroundAlpha unchanged. Not every number does:
    // another case shows that an offset of 3 comes back as 5 and an alpha of 0 as 255.
    CheckFields(+[](const MenuSkinItem& r) {
        return Fields{{"partOffset", &r.partOffset},
                      {"backgroundAlpha", &r.backgroundAlpha},
                      {"imageBackground", &r.backgroundImage},
                      {"itemBackgroundOverImage", &r.itemOverImage},
                      {"imageSeparator", &r.separatorImage},
                      {"imagePupArrow", &r.arrowImage},
                      {"mainMenuXmlLabel", &r.mainMenuLabel},
                      {"itemTextNormalColor", &r.textColors.normal},
                      {"itemTextOverColor", &r.textColors.over},
                      {"itemTextDisableColor", &r.textColors.disabled},
                      {"borderWidth", &r.borderWidth},
                      {"borderOffset", &r.borderOffset},
                      {"border9grid", &r.grid}};
    });
    // A window spreads its settings over several child elements. This table covers the attribute
    // element, and the calls after it name the element that they test.
    CheckFields(+[](const WindowSkinItem& r) {
        return Fields{{"menuBarLabel", &r.menuBarLabel},
                      {"bmpScrollbar", &r.scrollBarImage},
                      {"font", &r.font},
                      {"textColor", &r.textColor},
                      {"sizeMin", &r.minSize},
                      {"sizeMax", &r.maxSize},
                      {"titleMenuBar", &r.titleMenuBar}};
    });
    CheckFields(
        +[](const WindowSkinItem& r) {
            return Fields{{"picFile", &r.backgroundImage},    {"captionHeight", &r.captionHeight},
                          {"borderWidth", &r.borderWidth},    {"borderOffset", &r.borderOffset},
                          {"border9grid", &r.grid},           {"backgroundColor", &r.backgroundColor},
                          {"captionOffset", &r.captionOffset}};
        },
        "background");
    // All four buttons have the same attribute names, so only the element decides which button is
    // filled.
    CheckFields(&CaptionButtonFields<&WindowSkinItem::closeButton>, "btnclose");
    CheckFields(&CaptionButtonFields<&WindowSkinItem::maxButton>, "btnmax");
    CheckFields(&CaptionButtonFields<&WindowSkinItem::minButton>, "btnmin");
    CheckFields(&CaptionButtonFields<&WindowSkinItem::helpButton>, "btnhelp");
    // The restore button has pictures of its own but no place of its own: its offset goes to the
    // maximize button.
    CheckFields(
        +[](const WindowSkinItem& r) {
            return Fields{{"picNormal", &r.restoreImages.normal},
                          {"picOver", &r.restoreImages.over},
                          {"picDown", &r.restoreImages.down},
                          {"picDisable", &r.restoreImages.disabled},
                          {"offset", &r.maxButton.offset}};
        },
        "btnrestore");
}

TEST_CASE_FIXTURE(Records, "defaults depend on whether an item has an attribute element") {
    // Copied, because the next Read puts another button under the same label.
    const ButtonSkinItem bare = Read<ButtonSkinItem>("<text/>", "left='-100' top='2' width='80' bottom='4'");
    // The attributes right and bottom become x2 and y2, just as left and top become x1 and y1.
    // What is not given keeps the value that LayoutRect starts with.
    CHECK(bare.layout == LayoutRect{.x1 = -100, .y1 = 2, .y2 = 4, .width = 80});
    // Without an attribute element the colour stays 0. With one that does not mention the colour
    // it becomes RGB(255, 0, 255), as checked below.
    CHECK(bare.textColors.disabled == 0);
    // Owner-draw items are read even when the item has no attribute element.
    CHECK(bare.items.size() == 1);
    // Each value tests a fallback. An empty grid gives 5 on all sides, True with a capital is not
    // taken as true, the pair without a second number gets a 0, and an unknown colour name gives a
    // system colour.
    const ButtonSkinItem button = Read<ButtonSkinItem>(
        "<attribute border9grid='' drawFocusRect='True' textOffset='(4)' textNormalColor='#ink' textOverColor='#no'/>");
    CHECK(button.textColors.disabled == RGB(255, 0, 255));
    CHECK(button.textColors.normal == kInk);
    CHECK(button.textColors.over == GetSysColor(COLOR_BACKGROUND));
    CHECK(button.grid == Margins{5, 5, 5, 5});
    CHECK((button.textOffset.x == 4 && button.textOffset.y == 0));
    CHECK_FALSE(button.drawFocusRect);

    // An empty edit box is white when disabled, but a mere attribute element without content
    // already changes that to the system's button face colour.
    CHECK(Read<EditSkinItem>("").disabledBackgroundColor == RGB(255, 255, 255));
    CHECK(Read<EditSkinItem>("<attribute/>").disabledBackgroundColor == GetSysColor(COLOR_BTNFACE));
    // A margin of 0 that is written out must be kept and not be mistaken for a missing one.
    CHECK(Read<EditSkinItem>("<attribute nmarginleft='0'/>").marginLeft == 0);
}

TEST_CASE_FIXTURE(Records, "the kinds with rules of their own") {
    // A status bar does not place its window even though the item states a left edge and a width.
    CHECK_FALSE(Read<StatusBarSkinItem>("", "left='10' width='100'").layout.PlacesWindow());
    // A group button drops its owner-draw items, while the plain button above kept the same text
    // element.
    CHECK(Read<GroupButtonSkinItem>("<text/>").items.empty());
    // The text is stored as it stands and is not looked up among the colours.
    CHECK(Read<ListBoxSkinItem>("<attribute backgroundColor='#ink'/>").backgroundImage.View() == "#ink");
    // An empty style means tiled. A word that is not known, which includes a known one in
    // different case, gives Other instead of falling back to tiled.
    CHECK(Read<ProgressSkinItem>("<attribute drawStyle=''/>").style == ProgressStyle::Tiled);
    CHECK(Read<ProgressSkinItem>("<attribute drawStyle='draw9grid'/>").style == ProgressStyle::NineGrid);
    CHECK(Read<ProgressSkinItem>("<attribute drawStyle='Draw9grid'/>").style == ProgressStyle::Other);
    // A reference is enough here because no other record is read before the last check.
    const MenuSkinItem& menu = Read<MenuSkinItem>("<attribute partOffset='3' backgroundAlpha='0'/>");
    CHECK(menu.partOffset == 5);
    CHECK(menu.backgroundAlpha == 255);
}

TEST_CASE_FIXTURE(Records, "a window's children may stand in any order") {
    // The restore button stands before the maximize button on purpose. Both set the same offset,
    // and the restore button's must win whichever comes first. The second btnclose is there to
    // show that the first one counts.
    const WindowSkinItem window = Read<WindowSkinItem>(R"(
        <btnrestore picOver='restore' offset='(7,8)'/> <btnmax picDown='max' offset='(1,2)'/>
        <background drawStyle='stretchBlt' frameStyle='framebitmapround' captionOffset='(30,40)'/>
        <attribute sizeMin='(100,80)' sizeMax='(300,200)'/> <line/>
        <btnclose picDisable='close' offset='(3,4)'/> <btnclose picDisable='second'/>
        <btnmin picNormal='min'/> <btnhelp picNormal='help'/>)");
    CHECK(window.restoreImages.over.View() == "restore");
    CHECK(window.maxButton.images.down.View() == "max");
    CHECK(window.closeButton.images.disabled.View() == "close");
    CHECK(window.minButton.images.normal.View() == "min");
    CHECK(window.helpButton.images.normal.View() == "help");
    // The 7 comes from btnrestore; btnmax had asked for 1.
    CHECK(window.maxButton.offset.x == 7);
    CHECK(window.closeButton.offset.y == 4);
    CHECK(window.captionOffset.y == 40);
    CHECK((window.minSize.cy == 80 && window.maxSize.cx == 300));
    // A btnmax element that says nothing about hideDisable switches this on. The two checks at the
    // end show that false switches it off and that it stays off when there is no btnmax at all.
    CHECK(window.hideDisabledMax);
    CHECK(window.backgroundMode == BackgroundMode::Stretch);
    CHECK(window.frameKind == FrameKind::BitmapRound);
    // Buttons, background and attribute are parts of the window, so only the line is left as an
    // owner-draw item.
    CHECK(KindsOf(window.items) == "line ");

    CHECK_FALSE(Read<WindowSkinItem>("<btnmax hideDisable='false'/>").hideDisabledMax);
    CHECK_FALSE(Read<WindowSkinItem>("").hideDisabledMax);
}

TEST_CASE_FIXTURE(Records, "owner-draw items are grouped by kind") {
    const auto kinds = [&](const std::string& children) { return KindsOf(Read<StaticSkinItem>(children).items); };
    // The order here differs from the one expected, and an unknown element is included, which must
    // be dropped. Items of one kind follow each other in the result.
    const std::string all = "<eventitem/><drawitem/><text/><animate/><line/><image/><rectangle/><image/><other/>";
    CHECK(kinds(all) == "image image rectangle line animate text drawitem eventitem ");
    // Once there is an attribute element, images and lines are taken only from what follows it.
    // The next check shows that a text is found even when it stands before.
    CHECK(kinds("<image/><line/><attribute/>") == "");
    CHECK(kinds("<image/><text/><attribute/><line/>") == "line text ");

    // Both containers get the same children, so the differences below come from the container's
    // kind alone. The list is copied out of the record.
    const UIItemDescList groups =
        Read<StaticSkinItem>("<drawitem>" + all + "</drawitem><eventitem state='over' cursor='hand'>" + all +
                             "</eventitem>")
            .items;
    // Within a drawitem the kinds come in another order than at the top, and a further drawitem is
    // dropped while an eventitem is kept.
    CHECK(KindsOf(std::get<UIDrawItemDesc>(groups[0]).children) ==
          "rectangle image image eventitem line text animate ");
    const auto& event = std::get<UIEventItemDesc>(groups[1]);
    // An eventitem accepts neither kind of container, which is what limits the depth of nesting to
    // two.
    CHECK(KindsOf(event.children) == "rectangle image image text line animate ");
    // The state on the element is ignored and the item applies to all states, but the cursor
    // beside it is read.
    CHECK(event.stateMask == UI_STATE_ALL);
    CHECK(event.cursor.View() == "hand");
}

TEST_CASE_FIXTURE(Records, "endless nesting does not overflow the stack") {
    std::string opening;
    std::string closing;
    // Makes 40000 elements, each inside the one before. Code that called itself once for every
    // level could run out of stack here.
    for (int depth = 0; depth < 20000; ++depth) {
        opening += "<drawitem><eventitem>";
        closing += "</eventitem></drawitem>";
    }
    const auto& outer = std::get<UIDrawItemDesc>(Read<StaticSkinItem>(opening + closing).items.at(0));
    // Reading ends at the first eventitem, since the drawitem within it is not accepted. Calling
    // at() makes a missing item an exception instead of an invalid access.
    CHECK(std::get<UIEventItemDesc>(outer.children.at(0)).children.empty());
}

TEST_CASE_FIXTURE(Records, "the attributes of owner-draw items") {
    // The elements are written in the order in which the kinds are grouped, so the indexes below
    // match their order in the text. The values mix valid ones with some that must be replaced or
    // ignored.
    const UIItemDescList items = Read<StaticSkinItem>(R"(
        <image picFile='p' drawStyle='fill9grid' border9grid='(1,2)' partOffset='(3,4)' vertPaint='true'
               xSrc='5' ySrc='6' srcWidth='7' srcHeight='8' id='i' visible='false' state='down' right='-9'/>
        <rectangle drawStyle='vert' fillColor='RGB(1,0,0)' borderColor='RGB(2,0,0)' gradientBeginColor='RGB(3,0,0)'
                   gradientEndColor='#ink' round='(4,5)' adjusthsb='no'/>
        <line penStyle='dashdot' penWidth='3' color='#ink' adjusthsb='false'/>
        <animate picFile='a' frameCount='0' beginFrame='4' delayTime='-5' cycle='false' enablePlay='false'/>
        <text string='s' font='f' color='#ink' vertAlign='bottom' horizAlign='center' singleLine='flase' adjusthsb='true'/>
        <text singleLine='false' vertAlign='middle'/>)")
                                     .items;

    const auto& image = std::get<UIImageItemDesc>(items.at(0));
    // The name comes from the attribute id, and right becomes x2 with its sign, which counts from
    // the far edge.
    CHECK((image.name == "i" && !image.visible && image.stateMask == UI_STATE_DOWN && image.layout.x2 == -9));
    CHECK(
        (image.image == "p" && image.style == ImageStyle::NineGridPart && image.vertical && image.partOffsets.y == 4));
    // A grid with two numbers leaves the other two sides at -1, as ParseQuad does.
    CHECK(image.grid == Margins{1, 2, -1, -1});
    // The origin (5, 6) and the size 7 by 8 together give the far corner (12, 14).
    CHECK((Rect::FromSize(image.sourceOrigin, image.sourceSize) == Rect{5, 6, 12, 14}));
    const auto& rect = std::get<UIRectItemDesc>(items.at(1));
    // The rectangle says no and keeps adjustHsb, while the line below says false and loses it.
    CHECK((rect.style == RectStyle::VerticalGradient && rect.round.cy == 5 && rect.adjustHsb));
    // Red is the lowest byte of a COLORREF, so RGB(1, 0, 0) is simply 1.
    CHECK((rect.fillColor == 1 && rect.borderColor == 2 && rect.gradientBeginColor == 3 &&
           rect.gradientEndColor == kInk));
    const auto& line = std::get<UILineItemDesc>(items.at(2));
    CHECK((line.penStyle == PS_DASHDOT && line.penWidth == 3 && line.color == kInk && !line.adjustHsb));
    const auto& animate = std::get<UIAnimateItemDesc>(items.at(3));
    // A frame count of 0 is raised to 1 and a negative delay becomes 200. The first frame is kept
    // at 4 although it lies beyond the count.
    CHECK((animate.frameCount == 1 && animate.beginFrame == 4 && animate.delayTime == 200));
    CHECK((animate.image == "a" && !animate.cycle && !animate.play));
    const auto& text = std::get<UITextItemDesc>(items.at(4));
    CHECK((text.text == "s" && text.font == "f" && text.color == kInk && text.adjustHsb));
    // Any text but false leaves the item on a single line, and such a line also gets DT_NOPREFIX
    // and DT_END_ELLIPSIS.
    CHECK(text.format == (DT_BOTTOM | DT_CENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS));
    // Switching the single line off removes those two flags. DT_SINGLELINE returns with the middle
    // alignment, because DrawText honours DT_VCENTER only together with it.
    CHECK(std::get<UITextItemDesc>(items.at(5)).format == (DT_VCENTER | DT_SINGLELINE));
}
