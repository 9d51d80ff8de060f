// A skin is outside input: one that names no image that it has, or whose every number is absurd, draws every kind of
// window without a crash, a hang or damage to the heap.
#include <climits>
#include <string>
#include <vector>

#include "api/all_controls.h"
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// The attributes of one kind of record that name an image, or hold a number, a pair or four numbers.
struct RecordKind {
    const char* kind;
    std::vector<const char*> images;
    std::vector<const char*> numbers = {};
    std::vector<const char*> pairs = {};
    std::vector<const char*> quads = {};
    const char* words = "";
    bool hasItems = false;
};

const std::vector<const char*> kFrameImages{"bmpFrameNormal", "bmpFrameOver"};
const std::vector<const char*> kButtonImages{"bmpButtonNormal", "bmpButtonOver", "bmpButtonDown", "bmpButtonDisable"};
const std::vector<const char*> kListImages{"bmpScrollbar", "itemBackgroundOverImage", "itemBackgroundCheckedImage"};

std::vector<const char*> Joined(std::vector<const char*> first, const std::vector<const char*>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const RecordKind kRecordKinds[] = {
    {"button",
     {"picNormal", "picOver", "picDown", "picDisable", "picFocus"},
     {},
     {"textOffset"},
     {"border9grid"},
     "drawFocusRect='true'",
     true},
    {"checkbutton",
     {"picUncheckNormal", "picUncheckOver", "picUncheckDown", "picUncheckDisible", "picUncheckFocus",
      "picCheckedNormal", "picCheckedOver", "picCheckedDown", "picCheckedDisible", "picCheckedFocus"},
     {},
     {},
     {},
     "drawFocusRect='true'",
     true},
    {"radiobutton",
     {"picUncheckNormal", "picUncheckOver", "picUncheckDown", "picUncheckDisible", "picUncheckFocus",
      "picCheckedNormal", "picCheckedOver", "picCheckedDown", "picCheckedDisible", "picCheckedFocus"},
     {},
     {},
     {},
     "",
     true},
    {"groupbutton", {"imagelogo"}, {"borderRound"}},
    {"static", {}, {}, {}, {}, "", true},
    {"edit",
     Joined(kFrameImages, {"bmpScrollbar"}),
     {"nmarginleft", "nmarginright"},
     {},
     {},
     "enablehover='true'",
     true},
    {"combobox", Joined(Joined(kFrameImages, kButtonImages), {"bmpScrollbar"})},
    {"ipaddress", kFrameImages},
    {"hotkey", kFrameImages},
    {"datetime", Joined(kFrameImages, kButtonImages)},
    {"richedit", Joined(kFrameImages, {"bmpScrollbar"})},
    {"listbox",
     Joined(kListImages, {"backgroundColor"}),
     {"itemHeight"},
     {},
     {"drawImageOffset"},
     "drawItem='true'",
     true},
    {"listview", kListImages, {"itemHeight"}, {}, {"drawImageOffset"}, "drawItem='true'", true},
    {"tree",
     Joined(kListImages, {"bmpBackground", "itemBackgroundNormalImage", "expandImage", "collapseImage"}),
     {"itemHeight"},
     {},
     {"drawImageOffset"},
     "drawItem='true'",
     true},
    {"header",
     {"imageSeparator", "itemBackgroundNormalImage", "itemBackgroundOverImage", "itemBackgroundDownImage"},
     {"itemHeight"},
     {},
     {"borderoffset"},
     "",
     true},
    {"slider",
     {"thumbHorizNormal", "thumbHorizOver", "thumbHorizDown", "thumbHorizDisible", "thumbHorizFocus", "thumbVertNormal",
      "thumbVertOver", "thumbVertDown", "thumbVertDisible", "thumbVertFocus", "channelHorizNormal",
      "channelHorizActive", "channelVertNormal", "channelVertActive"},
     {"channelOffset"},
     {},
     {},
     "drawSize='true' drawFocusRect='true'"},
    {"progress",
     {"channelHorizNormal", "channelHorizActive", "channelVertNormal", "channelVertActive"},
     {"partOffset", "activeOffset"},
     {},
     {"borderOffset"},
     "showText='true'"},
    {"spinbutton",
     {"bmpLeftNormal", "bmpLeftOver", "bmpLeftDown", "bmpLeftDisble", "bmpRightNormal", "bmpRightOver", "bmpRightDown",
      "bmpRightDisable", "bmpTopNormal", "bmpTopOver", "bmpTopDown", "bmpTopDisble", "bmpBottomNormal", "bmpBottomOver",
      "bmpBottomDown", "bmpBottomDisble"}},
    {"tabctrl",
     {"itemBackgroundTopNormalImage", "itemBackgroundTopOverImage", "itemBackgroundTopCheckedImage",
      "itemBackgroundBottomNormalImage", "itemBackgroundBottomOverImage", "itemBackgroundBottomCheckedImage",
      "itemBackgroundLeftNormalImage", "itemBackgroundLeftOverImage", "itemBackgroundLeftCheckedImage",
      "itemBackgroundRightNormalImage", "itemBackgroundRightOverImage", "itemBackgroundRightCheckedImage"},
     {"borderRound"},
     {},
     {"backoffset"}},
    {"toolbar", Joined(kButtonImages, {"imageBackgroundHoriz", "imageDropHoriz", "imageBackgroundVert", "imageDropVert",
                                       "imageSeparatorHoriz", "imageSeparatorVert"})},
    {"rebar", {"imageBackgroundHoriz", "imageDropHoriz", "imageBackgroundVert", "imageDropVert"}},
    {"statusbar", {"bmpBackground", "imageSeparator", "imageSizelogo"}},
    {"controlbar", {"bmpBackgroundHoriz", "bmpBackgroundVert"}},
    {"scrollbar", {"imageSizebox", "bmpScrollbar"}},
    {"comwnd", {"bmpScrollbar"}},
    {"menubar",
     {"imageBackground", "itemNormalImage", "itemOverImage", "itemDownImage", "imageBtnMin", "imageBtnRestore",
      "imageBtnClose"},
     {"imageOffset", "borderOffsetLeft", "borderOffsetRight", "menubarHeight"}},
    {"menu",
     {"imageBackground", "itemBackgroundOverImage", "imageSeparator", "imagePupArrow"},
     {"partOffset", "backgroundAlpha"},
     {},
     {"borderWidth", "borderOffset", "border9grid"}},
};

// Hands out the numbers of a skin in turn.
class Numbers {
public:
    explicit Numbers(std::vector<int> values) : values_(std::move(values)) {}

    std::string Next() { return std::to_string(values_[next_++ % values_.size()]); }
    std::string Pair() { return "(" + Next() + "," + Next() + ")"; }
    std::string Quad() { return "(" + Next() + "," + Next() + "," + Next() + "," + Next() + ")"; }
    std::string Layout() {
        std::string layout;
        for (const char* edge : {"left", "top", "right", "bottom", "width", "height"}) {
            layout += std::string{" "} + edge + "='" + Next() + "'";
        }
        return layout + " ";
    }

private:
    std::vector<int> values_;
    size_t next_ = 0;
};

// Every kind of owner-draw item, in each of its drawing styles, nested as deep as a skin may nest them.
std::string Items(const std::string& image, Numbers& numbers) {
    const auto picture = [&](const char* style) {
        return "<image picFile='" + image + "' drawStyle='" + style + "' border9grid='" + numbers.Quad() +
               "' partOffset='" + numbers.Pair() + "' xSrc='" + numbers.Next() + "' ySrc='" + numbers.Next() +
               "' srcWidth='" + numbers.Next() + "' srcHeight='" + numbers.Next() + "' vertPaint='true'" +
               numbers.Layout() + "/>";
    };
    std::string leaves;
    for (const char* style : {"", "stretchBlt", "draw9grid", "fill9grid", "bitStretchBlt", "transparentBlt"}) {
        leaves += picture(style);
    }
    for (const char* style : {"", "horiz", "vert"}) {
        leaves += "<rectangle drawStyle='" + std::string{style} + "' fillColor='RGB(1,2,3)' borderColor='RGB(4,5,6)' " +
                  "round='" + numbers.Pair() + "'" + numbers.Layout() + "/>";
    }
    leaves += "<line penStyle='dash' color='RGB(7,8,9)' penWidth='" + numbers.Next() + "'" + numbers.Layout() + "/>";
    leaves += "<animate picFile='" + image + "' frameCount='" + numbers.Next() + "' beginFrame='" + numbers.Next() +
              "' delayTime='" + numbers.Next() + "' cycle='true' enablePlay='true'" + numbers.Layout() + "/>";
    leaves += "<text string='Text' font='nowhere' ellipsis='true'" + numbers.Layout() + "/>";
    const std::string event =
        "<eventitem id='event' cursor='nowhere'" + numbers.Layout() + ">" + leaves + "</eventitem>";
    return leaves + event + "<drawitem id='draw'" + numbers.Layout() + ">" + leaves + event + "</drawitem>";
}

std::string CaptionButton(const char* element, const std::string& image, Numbers& numbers) {
    return std::string{"<"} + element + " picNormal='" + image + "' picOver='" + image + "' picDown='" + image +
           "' picDisable='" + image + "' offset='" + numbers.Pair() + "'/>";
}

// A record of every kind, each image attribute naming `image`, each number taken from `numbers`.
void Describe(TestSkin& skin, const std::string& image, Numbers& numbers, const char* frameStyle) {
    for (const RecordKind& record : kRecordKinds) {
        std::string attributes = record.words;
        for (const char* name : record.images) attributes += std::string{" "} + name + "='" + image + "'";
        for (const char* name : record.numbers) attributes += std::string{" "} + name + "='" + numbers.Next() + "'";
        for (const char* name : record.pairs) attributes += std::string{" "} + name + "='" + numbers.Pair() + "'";
        for (const char* name : record.quads) attributes += std::string{" "} + name + "='" + numbers.Quad() + "'";
        const std::string children = record.hasItems ? Items(image, numbers) : "";
        skin.Control(record.kind, record.kind, attributes, children, numbers.Layout());
    }

    std::string frame;
    for (const char* button : {"btnclose", "btnmax", "btnrestore", "btnmin", "btnhelp"}) {
        frame += CaptionButton(button, image, numbers);
    }
    frame += "<background picFile='" + image + "' captionHeight='" + numbers.Next() + "' captionOffset='" +
             numbers.Pair() + "' borderWidth='" + numbers.Quad() + "' borderOffset='" + numbers.Quad() +
             "' border9grid='" + numbers.Quad() + "' drawStyle='draw9grid' frameStyle='" + frameStyle + "'/>";
    skin.Control("window", "window",
                 "menuBarLabel='menubar' bmpScrollbar='" + image + "' titleMenuBar='true' sizeMin='" + numbers.Pair() +
                     "' sizeMax='" + numbers.Pair() + "'",
                 frame + Items(image, numbers), numbers.Layout());
}

// Skins the window of every control, paints it, squeezes and stretches it, and uses it.
void Survive(TestSkin& skin, Skinning how) {
    skin.Load();
    Quilvo_Menu_EnableSkin(1);
    if (how == Skinning::ByHook) REQUIRE(Quilvo_EnableHookSkin(1) == 1);
    const AllControls window{how};
    CHECK(IsSkinned(window));
    window.Paint();
    for (const SIZE size : {SIZE{1, 1}, SIZE{0, 0}, SIZE{1400, 1000}, SIZE{760, 560}}) {
        window.Resize(size.cx, size.cy);
        window.Paint();
    }
    window.Hover();
    static_cast<void>(window.Use());  // what a control does under such a skin is not the question here
    HeapInUse();                      // which checks the heaps
}

}  // namespace

TEST_CASE("a skin whose every image is missing draws every kind of window") {
    for (const Skinning how : {Skinning::ByHook, Skinning::ByInit}) {
        TestSkin skin;
        Numbers numbers{{4}};
        Describe(skin, "nowhere", numbers, "framebitmaprgn");
        Survive(skin, how);
    }
}

void SurviveNumbers(const std::vector<int>& values, const char* frameStyle, Skinning how) {
    const int first = values.front();
    const std::string frame = frameStyle;
    CAPTURE(first);
    CAPTURE(frame);
    TestSkin skin;
    skin.Image("flat", Picture{24, 24, kGreen}.Fill({4, 4, 20, 20}, kKey));
    Numbers numbers{values};
    Describe(skin, "flat", numbers, frameStyle);
    Survive(skin, how);
}

TEST_CASE("a skin of negative and huge sizes, margins and offsets draws every kind of window") {
    const struct {
        std::vector<int> numbers;
        const char* frameStyle;
        Skinning how;
    } cases[] = {
        {{-1}, "framebitmaprgn", Skinning::ByHook},
        {{-100000}, "framebitmapround", Skinning::ByInit},
        {{100000}, "framepng", Skinning::ByHook},
        {{INT_MAX}, "framebitmaprgn", Skinning::ByInit},
        {{INT_MIN}, "framebitmapround", Skinning::ByHook},
        {{0, -100000, 100000, INT_MAX, -1, 3, INT_MIN, 30000}, "framebitmaprgn", Skinning::ByInit},
    };
    for (const auto& [numbers, frameStyle, how] : cases) SurviveNumbers(numbers, frameStyle, how);
}

// Its animations have a single frame over the whole window, which must not keep a slow paint going for ever.
TEST_CASE("a skin of zero sizes, margins and offsets draws every kind of window") {
    SurviveNumbers({0}, "framenormal", Skinning::ByHook);
}
