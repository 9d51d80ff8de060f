// Owner-draw items on real windows, and the exports that change them.
#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;
using namespace std::string_literals;

namespace {

constexpr int kButtonId = 10;
constexpr Rect kButtonPlace{20, 20, 220, 120};

std::string Color(const char* attribute, COLORREF color) {
    return " "s + attribute + "='" + ColorText(color) + "' ";
}

// Red, then green under the mouse and blue when pressed, in the square from (0, 10) to (40, 50).
std::string Hotspot() {
    return "<eventitem id='hot' top='10' width='40' height='40' cursor='cross'>" + FlatBox(kRed, "state='normal'") +
           FlatBox(kGreen, "state='over'") + FlatBox(kBlue, "state='down'") + "</eventitem>";
}
constexpr POINT kOnHotspot{20, 30};
constexpr POINT kBesideHotspot{100, 30};

// One pixel, which is red and green in turn.
const std::string kBlinkingGif =
    "GIF89a\1\0\1\0\x80\0\0\xC8\x0A\x14\x0A\xC8\x14"
    ",\0\0\0\0\1\0\1\0\0\2\2\x44\1\0"
    ",\0\0\0\0\1\0\1\0\0\2\2\x4C\1\0;"s;

enum class Owner { Button, Frame };

struct Stage {
    explicit Stage(const std::string& items, Owner kind = Owner::Button) {
        skin.Folder().Write("blink.gif", kBlinkingGif);
        skin.Section("cursor", "<item id='cross' value='#32515'/>")
            .Section("image", "<item id='blink' value='blink.gif'/>")
            .Image("red", kRed)
            .Image("green", kGreen)
            .Image("framed", Picture{8, 8, kKey}.Fill({2, 2, 6, 6}, kRed))
            .Image("strip", Picture{12, 4, kRed}.Fill({4, 0, 8, 4}, kGreen).Fill({8, 0, 12, 4}, kBlue));
        if (kind == Owner::Button) {
            skin.PlainFrame().Control("button", "button", "", items);
            owner = host.AddChild("Button", BS_PUSHBUTTON, kButtonPlace, kButtonId);
        } else {
            skin.Control("window", "window", "", "<background drawStyle='color'/>" + items);
        }
        skin.Load();
        REQUIRE(Quilvo_Init(host, 1) == 1);
        PumpMessages();
    }

    Picture Shown() const { return Picture::OfClient(owner); }

    bool Shows(POINT point, COLORREF color) const {
        return WaitUntil([&] { return ClientPixel(owner, point.x, point.y) == color; });
    }

    bool Blinks(POINT point) const { return Shows(point, kRed) && Shows(point, kGreen) && Shows(point, kRed); }

    size_t Clicks() const {
        PumpMessages();
        return host.Received(WM_SKIN_ITEMCLICK).size();
    }

    TestSkin skin;
    TestWindow host{WS_POPUP};
    HWND owner = host;
};

void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    REQUIRE(WaitUntil([&] { return GetTickCount() - start > milliseconds; }));
}

}  // namespace

TEST_CASE("each kind of item is drawn where its layout puts it") {
    const auto image = [](const std::string& more) {
        return "<image picFile='framed' left='10' top='20' width='40' height='30' " + more + "/>";
    };
    const struct {
        std::string item;
        Rect red;
    } cases[] = {
        {FlatBox(kRed, ""), {0, 0, 200, 100}},
        {FlatBox(kRed, "left='-30' width='20' top='5' bottom='-5'"), {170, 5, 190, 95}},
        {FlatBox(kRed, "visible='false'"), {}},
        {FlatBox(kRed, "state='over'"), {}},
        {"<drawitem left='50' top='50' width='20' height='20'>" + FlatBox(kRed, "left='-5' state='over'") +
             "</drawitem>",
         {65, 50, 70, 70}},
        {"<line left='5' top='10' bottom='10'" + Color("color", kRed) + "/>", {5, 10, 200, 11}},
        {"<rectangle drawStyle='vert' width='9' height='2'" + Color("gradientBeginColor", kRed) + "/>", {0, 0, 9, 1}},
        {"<rectangle drawStyle='horiz' width='2' height='9'" + Color("gradientBeginColor", kRed) + "/>", {0, 0, 1, 9}},
        {image(""), {12, 22, 16, 26}},
        {image("xSrc='2' srcWidth='3' srcHeight='99'"), {10, 22, 13, 26}},
        {image("drawStyle='stretchBlt' xSrc='2' ySrc='2' srcWidth='4' srcHeight='4'"), {10, 20, 50, 50}},
        {image("drawStyle='draw9grid'"), {12, 22, 48, 48}},
        {image("drawStyle='fill9grid' xSrc='2' ySrc='2' srcWidth='6' srcHeight='6'"), {10, 20, 48, 48}},
        {image("drawStyle='bitStretchBlt'"), {12, 22, 48, 26}},
        {"<image picFile='missing'/><animate picFile='missing'/>", {}},
    };
    for (const auto& [item, red] : cases) {
        CAPTURE(item);
        MoveMouseAway();
        CHECK(Stage{item}.Shown().BoundsOf(kRed) == red);
    }
}

TEST_CASE("a black fill and a keyed image's key let the background through") {
    const Stage stage{"<image picFile='framed' drawStyle='transparentBlt'/><rectangle" + Color("borderColor", kBlue) +
                      "/>"};
    const Picture shown = stage.Shown();
    CHECK(shown.BoundsOf(kBlue) == shown.Bounds());
    CHECK(shown.Count(kRed) == 16);
    CHECK(shown.Count(kKey) + shown.Count(kBlack) == 0);
}

TEST_CASE("a text item shows its string, or else the window's text") {
    const Stage stage{"<text id='label' string='I' vertAlign='top'" + Color("color", kRed) + "/>"};
    const auto corner = [&] { return Picture::Of(ClientDC{stage.owner}, {0, 0, 80, 20}); };
    SetWindowTextA(stage.owner, "Caption");
    UpdateWindow(stage.owner);
    const Picture own = corner();

    REQUIRE(Quilvo_DirectUI_SetSubItemValue(stage.owner, "label", "Caption", TRUE) == 1);
    UpdateWindow(stage.owner);
    const Picture caption = corner();
    CHECK(caption != own);

    REQUIRE(Quilvo_DirectUI_SetSubItemValue(stage.owner, "label", nullptr, TRUE) == 1);
    UpdateWindow(stage.owner);
    CHECK(corner() == caption);
}

TEST_CASE("an event item follows the mouse and reports its click") {
    for (const Owner kind : {Owner::Button, Owner::Frame}) {
        CAPTURE(kind);
        MoveMouseAway();
        const Stage stage{kind == Owner::Frame ? "<drawitem id='panel'>" + Hotspot() + "</drawitem>" : Hotspot(), kind};
        CHECK(stage.Shows(kOnHotspot, kRed));
        MoveMouse(stage.owner, kOnHotspot);
        CHECK(stage.Shows(kOnHotspot, kGreen));
        MoveMouse(stage.owner, {kOnHotspot.x + 1, kOnHotspot.y});
        CHECK(WaitUntil([] { return GetCursor() == LoadCursorA(nullptr, IDC_CROSS); }));
        PressMouse();
        CHECK(stage.Shows(kOnHotspot, kBlue));
        ReleaseMouse();

        REQUIRE(WaitUntil([&] { return stage.Clicks() == 1; }));
        const Message click = stage.host.Received(WM_SKIN_ITEMCLICK).front();
        CHECK(reinterpret_cast<HWND>(click.wParam) == stage.owner);
        CHECK(click.Data<const char>() == "hot"s);

        MoveMouse(stage.owner, kOnHotspot);
        CHECK(stage.Shows(kOnHotspot, kGreen));
        MoveMouseAway();
        CHECK(stage.Shows(kOnHotspot, kRed));
    }
}

TEST_CASE("a button lets go when an event item takes its click") {
    const Stage stage{Hotspot()};
    Click(stage.owner, kOnHotspot);
    REQUIRE(WaitUntil([&] { return stage.Clicks() == 1; }));
    CHECK(GetCapture() == nullptr);
    CHECK((SendMessageA(stage.owner, BM_GETSTATE, 0, 0) & BST_PUSHED) == 0);
    CHECK(stage.host.Notifications(kButtonId, BN_CLICKED) == 0);

    Click(stage.owner, kBesideHotspot);
    CHECK(WaitUntil([&] { return stage.host.Notifications(kButtonId, BN_CLICKED) == 1; }));
    CHECK(stage.Clicks() == 1);
}

TEST_CASE("an event item is clicked only by a press and a release inside it") {
    const Stage stage{Hotspot(), Owner::Frame};
    MoveMouse(stage.owner, kOnHotspot);
    PressMouse();
    REQUIRE(stage.Shows(kOnHotspot, kBlue));
    SUBCASE("released beside it") {
        MoveMouse(stage.owner, kBesideHotspot);
    }
    SUBCASE("released outside the window") {
        MoveMouseAway();
    }
    SUBCASE("hidden meanwhile") {
        Quilvo_DirectUI_SetSubItemVisible(stage.owner, "hot", FALSE, TRUE);
        Quilvo_DirectUI_SetSubItemVisible(stage.owner, "hot", TRUE, TRUE);
    }
    ReleaseMouse();
    CHECK(stage.Shows(kOnHotspot, kRed));
    SendMessageA(stage.owner, WM_LBUTTONUP, 0, MAKELPARAM(kOnHotspot.x, kOnHotspot.y));
    CHECK(stage.Clicks() == 0);
}

TEST_CASE("attaching again rebuilds the items, and forgets the hovered one") {
    const Stage stage{"<image id='picture' picFile='red' left='100'/>" + Hotspot()};
    REQUIRE(Quilvo_DirectUI_SetSubItemValue(stage.owner, "picture", "green", TRUE) == 1);
    MoveMouse(stage.owner, kOnHotspot);
    REQUIRE(stage.Shows(kOnHotspot, kGreen));

    REQUIRE(Quilvo_Init(stage.host, 1) == 1);
    SendMessageA(stage.owner, WM_SETCURSOR, ToParam(stage.owner), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    CHECK(stage.Shows({100, 0}, kRed));
}

TEST_CASE("the exports reach an item at each depth, and no namesake at another") {
    const auto leaves = [](int row) {
        const std::string place = " top='" + std::to_string(20 * row) + "' height='16' ";
        return "<image id='item' picFile='red'" + place + "/><line id='line' left='100'/>" +
               "<animate id='movie' picFile='strip' frameCount='3' delayTime='20' enablePlay='false' left='50'" +
               place + "/>";
    };
    const auto event = [&](int row) { return "<eventitem id='event'>" + leaves(row) + "</eventitem>"; };
    MoveMouseAway();
    const Stage stage{leaves(0) + event(1) + "<drawitem id='draw'>" + leaves(2) + event(3) + "</drawitem>"};
    const HWND window = stage.owner;
    const std::string file = stage.skin.Folder().Write("big.bmp", Picture{30, 16, kBlue}.ToBmp());

    const auto check = [&](int row, auto setVisible, auto setValue, auto setImage, auto setPlay, auto... groups) {
        CAPTURE(row);
        const POINT item{0, 20 * row};
        CHECK(setValue(window, groups..., "item", "green", TRUE) == 1);
        CHECK(stage.Shown().BoundsOf(kGreen) == Rect::FromSize(item, {16, 16}));
        CHECK(setImage(window, groups..., "item", file.c_str(), TRUE) == 1);
        CHECK(stage.Shown().BoundsOf(kBlue) == Rect::FromSize(item, {30, 16}));
        CHECK(setVisible(window, groups..., "item", FALSE, TRUE) == 1);
        CHECK(stage.Shown().Count(kBlue) == 0);
        CHECK(setVisible(window, groups..., "item", FALSE, TRUE) == (row != 0));

        UpdateWindow(window);
        CHECK(setValue(window, groups..., "line", "green", TRUE) == 0);
        CHECK(setPlay(window, groups..., "item", TRUE) == 0);
        for (const char* missing : {"Item", static_cast<const char*>(nullptr)}) {
            CHECK(setVisible(window, groups..., missing, TRUE, TRUE) == 0);
            CHECK(setValue(window, groups..., missing, "green", TRUE) == 0);
            CHECK(setImage(window, groups..., missing, file.c_str(), TRUE) == 0);
        }
        CHECK(setVisible(window, decltype(groups){}..., "item", TRUE, FALSE) == (row == 0));
        CHECK(setImage(window, groups..., "item", nullptr, TRUE) == 0);
        CHECK(setValue(nullptr, groups..., "item", "green", TRUE) == 0);
        CHECK(setValue(stage.host, groups..., "item", "green", TRUE) == 0);
        Rect invalid;
        GetUpdateRect(window, &invalid, FALSE);
        CHECK_FALSE(invalid.Contains(item));

        CHECK(setPlay(window, groups..., "movie", TRUE) == 1);
        CHECK(stage.Blinks({50, item.y}));
        CHECK(setPlay(window, groups..., "movie", FALSE) == 1);
        setVisible(window, groups..., "movie", FALSE, TRUE);
        setVisible(window, groups..., "item", FALSE, TRUE);
    };
    check(0, Quilvo_DirectUI_SetSubItemVisible, Quilvo_DirectUI_SetSubItemValue, Quilvo_DirectUI_SetSubItemImage,
          Quilvo_DirectUI_SetSubItemPlayAnimate);
    check(1, Quilvo_DirectUI_SetEventItemSubItemVisible, Quilvo_DirectUI_SetEventItemSubItemValue,
          Quilvo_DirectUI_SetEventItemSubItemImage, Quilvo_DirectUI_SetEventItemSubItemPlayAnimate, "event");
    check(2, Quilvo_DirectUI_SetDrawItemSubItemVisible, Quilvo_DirectUI_SetDrawItemSubItemValue,
          Quilvo_DirectUI_SetDrawItemSubItemImage, Quilvo_DirectUI_SetDrawItemSubItemPlayAnimate, "draw");
    check(3, Quilvo_DirectUI_SetDrawItemEventItemSubItemVisible, Quilvo_DirectUI_SetDrawItemEventItemSubItemValue,
          Quilvo_DirectUI_SetDrawItemEventItemSubItemImage, Quilvo_DirectUI_SetDrawItemEventItemSubItemPlayAnimate,
          "draw", "event");
}

TEST_CASE("an image file that does not load changes nothing, and can be tried again") {
    const Stage stage{"<image id='item' picFile='red'/>"};
    const auto set = [&](const std::string& path) {
        return Quilvo_DirectUI_SetSubItemImage(stage.owner, "item", path.c_str(), TRUE);
    };
    const std::string path = stage.skin.Folder().Write("late.bmp", "no picture yet");
    CHECK(set(path) == 0);
    CHECK(set("missing.png") == 0);
    CHECK(stage.Shown().At(0, 0) == kRed);

    stage.skin.Folder().Write("late.bmp", Picture{4, 4, kBlue}.ToBmp());
    CHECK(set(path) == 1);
    CHECK(stage.Shown().At(0, 0) == kBlue);
    CHECK(set("notes.txt") == 1);
    CHECK(stage.Shown().At(0, 0) == kFrameBackground);
}

TEST_CASE("a fast animation does not hold up a slow one in the same window") {
    const Stage stage{"<animate picFile='strip' frameCount='3' delayTime='10'/><animate picFile='blink' left='50'/>"};
    CHECK(stage.Blinks({50, 0}));
    CHECK(stage.Blinks({0, 0}));
}

TEST_CASE("a stopped strip shows its begin frame, and its first once the mouse has passed over it") {
    MoveMouseAway();
    const Stage stage{"<animate picFile='strip' frameCount='3' beginFrame='3' enablePlay='false' width='50'/>"};
    CHECK(stage.Shows({0, 0}, kBlue));
    MoveMouse(stage.owner, kOnHotspot);
    MoveMouse(stage.owner, kBesideHotspot);
    CHECK(stage.Shows({0, 0}, kRed));
}

TEST_CASE("a shared GIF plays on when another of its items is built") {
    const Stage stage{"<animate picFile='blink'/>"};
    REQUIRE(stage.Blinks({0, 0}));
    const TestWindow other{WS_POPUP};
    ShowWindow(other, SW_HIDE);
    other.AddChild("Button", BS_PUSHBUTTON, kButtonPlace, kButtonId);
    REQUIRE(stage.Blinks({0, 0}));
    REQUIRE(Quilvo_Init(other, 1) == 1);
    CHECK(stage.Blinks({0, 0}));
}

TEST_CASE("the window or the engine may go while animations run") {
    const Stage stage{"<animate picFile='strip' frameCount='3' delayTime='1'/><animate picFile='blink' left='50'/>"};
    REQUIRE(stage.Blinks({0, 0}));
    SUBCASE("the window") {
        DestroyWindow(stage.owner);
    }
    SUBCASE("the skin") {
        Quilvo_UnsubclassWindow(stage.owner);
    }
    SUBCASE("the engine") {
        UnstallQuilvo();
    }
    PumpFor(300);  // a late tick would come in this time
    CHECK(Quilvo_DirectUI_SetSubItemPlayAnimate(stage.owner, "", TRUE) == 0);
    CHECK(HeapValidate(GetProcessHeap(), 0, nullptr));
}
