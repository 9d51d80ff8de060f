/*
 * Checks skinned tab controls on four sides, as buttons and owner-drawn, against what the native
 * control reports about itself. Tabs loads a skin whose images differ in colour by side and state,
 * and skins controls either by Quilvo_Init after they are made or by a hook while they are made.
 * The tests ask the control for its item rectangles and compare them with where the colours lie in
 * a picture of its client area. OwnerDrawn plays the program that receives WM_DRAWITEM and records
 * what it was handed.
 */
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kId = 10;
constexpr Rect kPlace{20, 20, 340, 220};

// Tests find parts of a tab by colour alone, so colours that can meet in one picture must differ
// from each other.
constexpr COLORREF kOver = kOrange;
constexpr COLORREF kBorder = RGB(250, 180, 200);
constexpr COLORREF kText = kWhite;
constexpr COLORREF kChosenText = kBlack;
constexpr COLORREF kIcon = kBrown;
constexpr COLORREF kOwnImage = RGB(90, 160, 60);

// Each side has images of its own colours, so that a tab shows which side the skin took it for.
struct SideCase {
    // Also the stem of the image names: "top" gives topNormal and topChosen, which the fixture
    // registers and SideImages refers to.
    const char* name;
    DWORD style;
    COLORREF normal;
    COLORREF chosen;
    Margins growth;  // the selected tab, beyond its own rectangle
};

// The order matters: the fixture pairs these entries by index with Top, Bottom, Left and Right.
// TCS_BOTTOM and TCS_RIGHT are the same bit, so only TCS_VERTICAL tells the second entry from the
// fourth.
constexpr SideCase kSides[] = {
    {"top", 0, kRed, kBlue, {2, 2, 2, 1}},
    {"bottom", TCS_BOTTOM, kGreen, kPurple, {2, 2, 2, 1}},
    {"left", TCS_VERTICAL | TCS_MULTILINE, kYellow, RGB(30, 100, 200), {2, 2, 2, 2}},
    {"right", TCS_VERTICAL | TCS_RIGHT | TCS_MULTILINE, kCyan, RGB(200, 100, 30), {2, 2, 2, 2}},
};

// Builds the attributes of one side. For "Top" and the first entry, itemBackgroundTopNormalImage
// becomes topNormal, itemBackgroundTopOverImage becomes over and itemBackgroundTopCheckedImage
// becomes topChosen. The image for the hot state is the same on every side.
std::string SideImages(const char* side, const SideCase& colours) {
    const std::string prefix = std::string{"itemBackground"} + side;
    return prefix + "NormalImage='" + colours.name + "Normal' " + prefix + "OverImage='over' " + prefix +
           "CheckedImage='" + colours.name + "Chosen' ";
}

// The second tab is selected.
HWND AddTabs(const TestWindow& host, DWORD style, const std::vector<const char*>& texts, int id = kId,
             const Rect& place = kPlace) {
    const HWND tabs = host.AddChild(WC_TABCONTROLA, style, place, id);
    for (const char* text : texts) {
        TCITEMA tab{};
        tab.mask = TCIF_TEXT;
        // TCITEMA wants a writable pointer, but inserting a tab only reads the text.
        tab.pszText = const_cast<char*>(text);
        // The current count serves as the index, so each tab is appended and the order of texts is
        // kept.
        SendMessageA(tabs, TCM_INSERTITEMA, SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0), ToParam(&tab));
    }
    // Selecting by message sends the parent no TCN_SELCHANGING or TCN_SELCHANGE. With no tabs
    // there is nothing to select, and the call has no effect.
    SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
    return tabs;
}

// The two ways to a skin: Init skins a control that already has its tabs, Hook one that is just
// being created and so sees its later messages too.
enum class Road { Init, Hook };

struct Tabs {
    explicit Tabs(Road how = Road::Init) : road(how) {
        // The window classes must be registered before a tab control can be created. The up-down
        // class is there for the scroll arrows that a crowded tab control makes for itself.
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS};
        InitCommonControlsEx(&classes);

        std::string images;
        for (const SideCase& side : kSides) {
            skin.Image(std::string{side.name} + "Normal", side.normal)
                .Image(std::string{side.name} + "Chosen", side.chosen);
        }
        images = SideImages("Top", kSides[0]) + SideImages("Bottom", kSides[1]) + SideImages("Left", kSides[2]) +
                 SideImages("Right", kSides[3]);
        const std::string colours = "borderColor='" + ColorText(kBorder) + "' itemTextNormalColor='" +
                                    ColorText(kText) + "' itemTextCheckedColor='" + ColorText(kChosenText) + "' ";
        // Record "2" differs from "tabctrl" in naming a font that does not exist, and it names no
        // records for arrows or buttons. The default spinbutton record is empty, so coloured
        // arrows can only come from "arrows", which the tab record names. The button record reuses
        // the top side's images, so button tabs are red and blue like top ones.
        skin.PlainFrame()
            .Image("over", kOver)
            .Image("own", kOwnImage)
            .Image("left", kGreen)
            .Image("right", kCyan)
            .Section("font",
                     "<item id='text' fontface='Tahoma' fontsize='12'/>"
                     "<item id='small' fontface='Tahoma' fontsize='9'/>"
                     "<item id='huge' fontface='Tahoma' fontsize='30' bold='true'/>")
            .Control("tabctrl", "tabctrl",
                     images + colours + "font='text' spinbuttonSkinLabel='arrows' pushbuttonSkinLabel='tabButton'")
            .Control("tabctrl", "2", images + colours + "font='nosuch'")
            .Control("button", "tabButton", "picNormal='topNormal' picOver='over' picDown='topChosen'")
            .Control("spinbutton", "spinbutton", "")
            .Control("spinbutton", "arrows", "bmpLeftNormal='left' bmpRightNormal='right'")
            .Load();
        // The frame is set up while it has no children. Tabs come later and get their skin from
        // the hook or from a second Quilvo_Init in Add.
        REQUIRE(Quilvo_Init(host, 0) == 1);
        if (road == Road::Hook) REQUIRE(Quilvo_EnableHookSkin(1));
    }

    // A destructor's body runs before the members are destroyed, so the hook is off while the host
    // and the skin still exist.
    ~Tabs() {
        if (road == Road::Hook) Quilvo_EnableHookSkin(0);
    }

    // A control with these tabs, the second of them selected.
    HWND Add(DWORD style, const std::vector<const char*>& texts = {"One", "Two", "Three"}, int id = kId,
             const Rect& place = kPlace) {
        const HWND tabs = AddTabs(host, style, texts, id, place);
        // This must follow AddTabs, since Quilvo_Init has to find the control. On the other road
        // the hook has done the work by now.
        if (road == Road::Init) Quilvo_Init(host, 1);
        REQUIRE(IsSkinned(tabs));
        PumpMessages();
        return tabs;
    }

    Road road;
    TestSkin skin;
    TestWindow host;
};

// The control writes a RECT through this pointer, so Rect must keep that layout. The result is in
// client coordinates and goes stale when the tabs scroll.
Rect ItemRect(HWND tabs, int index) {
    Rect rect;
    SendMessageA(tabs, TCM_GETITEMRECT, index, ToParam(&rect));
    return rect;
}

// Neither rectangle is tested for being empty: an empty one at the origin would stretch the result
// to (0, 0). InkIn starts its box separately for that reason.
Rect Around(const Rect& one, const Rect& other) {
    return {std::min(one.left, other.left), std::min(one.top, other.top), std::max(one.right, other.right),
            std::max(one.bottom, other.bottom)};
}

// A point that neither the label nor the larger selected second tab covers.
POINT CornerOf(const Rect& tab, int index) {
    // The selected tab spreads two pixels over its neighbours, which hides the end of tab 0 and
    // the start of tab 2. Hence tab 0 is probed near its top left, and the others near their
    // bottom right.
    return index < 1 ? POINT{tab.left + 1, tab.top + 1} : POINT{tab.right - 2, tab.bottom - 2};
}

COLORREF CornerOf(HWND tabs, int index) {
    const POINT corner = CornerOf(ItemRect(tabs, index), index);
    return ClientPixel(tabs, corner.x, corner.y);
}

// Polls, as a change of the hot tab may reach the screen only some time after the input. The
// rectangle is read anew at each try, so it also works while tabs scroll.
bool Shows(HWND tabs, int index, COLORREF color) {
    return WaitUntil([&] { return CornerOf(tabs, index) == color; });
}

int Selection(HWND tabs) {
    return static_cast<int>(SendMessageA(tabs, TCM_GETCURSEL, 0, 0));
}

// A font that the skin does not know of.
struct OwnFont {
    // The negative height asks for characters 30 high. That is far from the skin's sizes 12 and 9,
    // so a measured text height tells whose font is in use.
    OwnFont() : font(CreateFontA(-30, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Tahoma")) {}
    ~OwnFont() { DeleteObject(font); }
    HFONT font;
};

}  // namespace

TEST_CASE_FIXTURE(Tabs, "tabs on each side are drawn over the control's own rectangles, the selected one larger") {
    for (const SideCase& side : kSides) {
        CAPTURE(std::string{side.name});
        const HWND tabs = Add(side.style);
        const Picture picture = Picture::OfClient(tabs);
        const Rect client = picture.Bounds();
        const Rect chosen = ItemRect(tabs, 1);
        // Deflating by negative margins enlarges the tab. At the top that is 2 pixels to the left,
        // upwards and to the right and 1 downwards, and what passes the client's edge is cut off.
        CHECK(picture.BoundsOf(side.chosen) ==
              chosen.Deflated({-side.growth.left, -side.growth.top, -side.growth.right, -side.growth.bottom})
                  .Intersection(client));
        // Tabs 0 and 2 lie either side of the selected one, so the bounds of their common colour
        // span all three.
        CHECK(picture.BoundsOf(side.normal) == Around(ItemRect(tabs, 0), ItemRect(tabs, 2)));
        for (const int other : {0, 2}) {
            const POINT corner = CornerOf(ItemRect(tabs, other), other);
            CHECK(picture.At(corner.x, corner.y) == side.normal);
        }

        const Rect chosenText = picture.BoundsOf(kChosenText);
        // An empty rectangle would pass this comparison as well, so the next line makes sure that
        // there is some text.
        CHECK(chosenText.Intersection(chosen) == chosenText);
        CHECK_FALSE(chosenText.IsEmpty());
        CHECK(picture.BoundsOf(kText).Intersection(ItemRect(tabs, 0)) != Rect{});
        const Rect border = picture.BoundsOf(kBorder);
        CHECK(border.Width() * border.Height() > client.Width() * client.Height() / 2);
        // The centre is background, so the page is only outlined and not filled with the border's
        // colour.
        CHECK(picture.At(border.Center().x, border.Center().y) == kFrameBackground);

        // Counted after the first paint, so that whatever it created once is included. A second
        // paint must give the same picture and keep no further object.
        const int objects = CountGdiObjects();
        InvalidateRect(tabs, nullptr, FALSE);
        CHECK(Picture::OfClient(tabs) == picture);
        CHECK(CountGdiObjects() == objects);
        DestroyWindow(tabs);
    }
}

TEST_CASE_FIXTURE(Tabs, "a control without tabs is the frame's background inside the page's border") {
    const HWND tabs = Add(0, {});
    const Picture picture = Picture::OfClient(tabs);
    CHECK(picture.BoundsOf(kBorder) == picture.Bounds());
    // The two counts add up to the whole area, so no pixel has a third colour.
    CHECK(picture.Count(kFrameBackground) + picture.Count(kBorder) == picture.Width() * picture.Height());
}

TEST_CASE_FIXTURE(Tabs, "tabs as buttons show the button's images, and no page") {
    const HWND tabs = Add(TCS_BUTTONS);
    const Picture picture = Picture::OfClient(tabs);
    // As a button the selected tab fills exactly its own rectangle, without the growth that it has
    // on a page. Its blue is the picDown image of the record that pushbuttonSkinLabel names.
    CHECK(picture.BoundsOf(kBlue) == ItemRect(tabs, 1));
    CHECK(picture.At(ItemRect(tabs, 2).left + 1, ItemRect(tabs, 2).top + 1) == kRed);
    CHECK(picture.Count(kBorder) == 0);

    MoveMouse(tabs, ItemRect(tabs, 2).Center());
    CHECK(Shows(tabs, 2, kOver));
    Click(tabs, ItemRect(tabs, 0).Center());
    CHECK(Selection(tabs) == 0);
    CHECK(Shows(tabs, 0, kBlue));
    CHECK(Shows(tabs, 1, kRed));
}

TEST_CASE_FIXTURE(Tabs, "the tab under the mouse is hot, unless it is the selected one") {
    // One row of tabs and one column, so that finding the tab under the mouse is tried in both
    // directions.
    for (const SideCase& side : {kSides[0], kSides[2]}) {
        CAPTURE(std::string{side.name});
        const HWND tabs = Add(side.style);
        MoveMouse(tabs, ItemRect(tabs, 0).Center());
        CHECK(Shows(tabs, 0, kOver));
        MoveMouse(tabs, ItemRect(tabs, 2).Center());
        CHECK(Shows(tabs, 2, kOver));
        CHECK(Shows(tabs, 0, side.normal));
        // On the selected tab nothing becomes hot, but tab 2 must still cool down. Waiting for
        // that shows that the move has been handled before tab 1 is looked at.
        MoveMouse(tabs, ItemRect(tabs, 1).Center());
        CHECK(Shows(tabs, 2, side.normal));
        CHECK(CornerOf(tabs, 1) == side.chosen);
        MoveMouse(tabs, ItemRect(tabs, 2).Center());
        CHECK(Shows(tabs, 2, kOver));
        MoveMouseAway();
        CHECK(Shows(tabs, 2, side.normal));
        DestroyWindow(tabs);
    }
}

TEST_CASE("clicks and keys select tabs as they do without the skin") {
    struct Outcome {
        int selection;
        int changing;
        int changed;
        bool operator==(const Outcome&) const = default;
    };
    // Control goes down before Tab and up after it, and the pumping here comes last, so that the
    // tab control sees the two keys together.
    const auto ctrlTab = [] {
        keybd_event(VK_CONTROL, 0, 0, 0);
        QueueKey(VK_TAB);
        keybd_event(VK_CONTROL, 0, KEYEVENTF_KEYUP, 0);
        PumpMessages();
    };
    // The keyboard actions ignore the window they are given and rely on the focus that the loop
    // sets before calling them.
    const std::pair<const char*, std::function<void(HWND)>> actions[] = {
        {"a click", [](HWND tabs) { Click(tabs, ItemRect(tabs, 2).Center()); }},
        {"a click on the selected tab", [](HWND tabs) { Click(tabs, ItemRect(tabs, 1).Center()); }},
        {"the right arrow", [](HWND) { PressKey(VK_RIGHT); }},
        {"the left arrow", [](HWND) { PressKey(VK_LEFT); }},
        {"control and tab", [&](HWND) { ctrlTab(); }},
    };
    for (const auto& [name, act] : actions) {
        CAPTURE(std::string{name});
        Outcome outcomes[2];
        // The plain control goes first and its outcome is the reference. The bool is also the
        // index: 0 without a skin, 1 with one.
        for (const bool skinned : {false, true}) {
            Tabs fixture;
            if (!skinned) Quilvo_UnsubclassWindow(fixture.host);
            const HWND tabs = AddTabs(fixture.host, 0, {"One", "Two", "Three"});
            if (skinned) Quilvo_Init(fixture.host, 1);
            CHECK(IsSkinned(tabs) == skinned);
            SetFocus(tabs);
            PumpMessages();
            // Creating, skinning and focusing may have sent notifications of their own; from here
            // on only those caused by the action are counted.
            fixture.host.ForgetMessages();
            act(tabs);
            outcomes[skinned] = {Selection(tabs), fixture.host.Notifications(kId, TCN_SELCHANGING),
                                 fixture.host.Notifications(kId, TCN_SELCHANGE)};
        }
        CHECK(outcomes[1] == outcomes[0]);
        // Nobody vetoes a change here, so each TCN_SELCHANGING must be followed by one
        // TCN_SELCHANGE.
        CHECK(outcomes[1].changing == outcomes[1].changed);
    }
}

TEST_CASE("a tab control's scroll arrows are skinned with the record that its own record names") {
    // doctest runs the case once for each SUBCASE, so the road has to be settled before the
    // fixture is built from it.
    Road road{};
    SUBCASE("by the hook") road = Road::Hook;
    SUBCASE("by Quilvo_Init") road = Road::Init;
    Tabs fixture{road};
    const std::vector<const char*> many(12, "Tab");
    // Twelve tabs do not fit into a width of 200, which makes the control create an up-down child
    // to scroll them.
    const HWND tabs = fixture.Add(0, many, kId, {20, 20, 220, 120});
    SendMessageA(tabs, TCM_SETCURSEL, 0, 0);
    const HWND arrows = GetWindow(tabs, GW_CHILD);
    REQUIRE(arrows != nullptr);
    CHECK(IsSkinned(arrows));
    const Picture picture = Picture::OfClient(arrows);
    // Green on the left and cyan on the right come from the record "arrows"; the default
    // spinbutton record has no images and could not give them.
    CHECK(picture.BoundsOf(kGreen).left == 0);
    CHECK(picture.BoundsOf(kCyan).right == picture.Width());
    CHECK(Shows(tabs, 0, kBlue));

    const int firstLeft = ItemRect(tabs, 1).left;
    // The picture was taken of the arrows' own client area, so its coordinates can serve for a
    // click there. Tab 1 moving left proves that the native scrolling still works.
    Click(arrows, picture.BoundsOf(kCyan).Center());
    CHECK(WaitUntil([&] { return ItemRect(tabs, 1).left < firstLeft; }));
    // The selected tab has gone out to the left, and with it every sign of it.
    CHECK(WaitUntil([&] { return Picture::OfClient(tabs).Count(kBlue) == 0; }));
    CHECK(Shows(tabs, 1, kRed));
    Click(arrows, picture.BoundsOf(kGreen).Center());
    CHECK(Shows(tabs, 0, kBlue));
}

TEST_CASE_FIXTURE(Tabs, "a tab's own image shows where its icon would be") {
    const HIMAGELIST icons = FlatIcons(kIcon);
    const HWND tabs = Add(0, {"One", "Two", "Three"});
    SendMessageA(tabs, TCM_SETIMAGELIST, 0, ToParam(icons));
    TCITEMA withIcon{};
    withIcon.mask = TCIF_IMAGE;
    withIcon.iImage = 0;
    SendMessageA(tabs, TCM_SETITEMA, 0, ToParam(&withIcon));
    const auto inkOf = [&](COLORREF color) { return Picture::OfClient(tabs).BoundsOf(color); };
    const Rect icon = inkOf(kIcon);
    CHECK(icon.Size().cx == 16);
    CHECK(icon.Intersection(ItemRect(tabs, 0)) == icon);

    CHECK(Quilvo_TabCtrl_SetItemImage(tabs, 0, "own", 1) == 1);
    // The image must fill the same rectangle as the icon it replaces, and the icon must be gone.
    CHECK(WaitUntil([&] { return inkOf(kOwnImage) == icon; }));
    CHECK(inkOf(kIcon).IsEmpty());
    // Tab 2 was given no icon, yet it can show an image. The colour's bounds now reach from tab 0
    // into tab 2.
    CHECK(Quilvo_TabCtrl_SetItemImage(tabs, 2, "own", 1) == 1);
    CHECK(WaitUntil([&] { return inkOf(kOwnImage).right > ItemRect(tabs, 2).left; }));
    // An unknown name is accepted with 1, but it takes the tab's own image away, so the icon comes
    // back in its old place.
    CHECK(Quilvo_TabCtrl_SetItemImage(tabs, 0, "nosuch", 1) == 1);
    CHECK(WaitUntil([&] { return inkOf(kIcon) == icon; }));

    // A file that fails to load is answered with 0 and leaves no resource entry under its name.
    CHECK(Quilvo_TabCtrl_SetItemImageEx(tabs, 0, "missing.png", 1) == 0);
    CHECK(Quilvo_UI_GetResourceItem(4, "MISSING.PNG") == 0);
    CHECK(Quilvo_TabCtrl_SetItemImageEx(tabs, 0, "packages\\small\\img\\a.bmp", 1) == 0);
    CHECK(Quilvo_TabCtrl_SetItemImageEx(tabs, 0, "packages\\small\\b.png", 1) == 1);
    CHECK(WaitUntil([&] { return inkOf(kIcon).IsEmpty(); }));
    CHECK(inkOf(RGB(0, 0, 255)).Intersection(ItemRect(tabs, 0)) != Rect{});
    const int objects = CountGdiObjects();
    // The same file, spelt in another case and for another tab, must not add a GDI object: the
    // picture loaded for tab 0 is used again.
    CHECK(Quilvo_TabCtrl_SetItemImageEx(tabs, 1, "Packages\\Small\\B.PNG", 1) == 1);
    CHECK(WaitUntil([&] { return inkOf(RGB(0, 0, 255)).right > ItemRect(tabs, 1).left; }));
    CHECK(CountGdiObjects() == objects);

    // The host is no tab control, so both setters refuse it.
    CHECK(Quilvo_TabCtrl_SetItemImage(host, 0, "own", 1) == 0);
    CHECK(Quilvo_TabCtrl_SetItemImageEx(host, 0, "packages\\small\\b.png", 1) == 0);
    DestroyWindow(tabs);
    // A tab control does not destroy its image list, so that is left to the test, once the control
    // is gone.
    ImageList_Destroy(icons);
}

// Where a colour is inside one area of a picture.
Rect InkIn(const Picture& picture, COLORREF color, const Rect& area) {
    Rect ink;
    for (int y = area.top; y < area.bottom; ++y) {
        for (int x = area.left; x < area.right; ++x) {
            if (picture.At(x, y) != color) continue;
            // The first pixel found starts the box and later ones widen it. Right and bottom are
            // exclusive, so a single pixel at (3, 4) gives {3, 4, 4, 5}.
            ink = ink.IsEmpty() ? Rect{x, y, x + 1, y + 1} : Around(ink, {x, y, x + 1, y + 1});
        }
    }
    return ink;
}

TEST_CASE_FIXTURE(Tabs, "an icon is centred in its share of the tab, before the text, and stays there when selected") {
    const HIMAGELIST icons = FlatIcons(kIcon);
    for (const bool upright : {false, true}) {
        CAPTURE(upright);
        const HWND tabs = Add(upright ? TCS_VERTICAL | TCS_MULTILINE : 0, {"Wide one", "Wide two"});
        SendMessageA(tabs, TCM_SETIMAGELIST, 0, ToParam(icons));
        for (int index = 0; index < 2; ++index) {
            TCITEMA withIcon{};
            // iImage stays 0 from the initialiser, so both tabs show the list's first picture.
            withIcon.mask = TCIF_IMAGE;
            SendMessageA(tabs, TCM_SETITEMA, index, ToParam(&withIcon));
        }
        const Picture picture = Picture::OfClient(tabs);
        for (int index = 0; index < 2; ++index) {
            CAPTURE(index);
            // Two pixels more on each side take in the growth of the selected tab; the neighbour's
            // label has another colour and is not mistaken for this one.
            const Rect tab = ItemRect(tabs, index).Inflated(2, 2);
            const Rect icon = InkIn(picture, kIcon, tab);
            const Rect text = InkIn(picture, index == 1 ? kChosenText : kText, tab);
            REQUIRE(icon.Size().cx == 16);
            REQUIRE_FALSE(text.IsEmpty());
            if (upright) {
                // The text runs upwards, so it begins at the bottom, and the icon stands below it.
                CHECK(icon.top >= text.bottom);
            } else {
                // The room for the icon starts two pixels inside an ordinary tab, but at the
                // rectangle's own edge in the selected, larger one.
                const int inner = ItemRect(tabs, index).left + (index == 1 ? 0 : 2);
                CHECK(icon.right < text.left);
                // Centred means that the space before the icon equals that between icon and text,
                // give or take 3 pixels: 6 and 8 pass, 6 and 10 do not.
                CHECK(std::abs((icon.left - inner) - (text.left - icon.right)) <= 3);
            }
        }
        DestroyWindow(tabs);
    }
    ImageList_Destroy(icons);
}

TEST_CASE_FIXTURE(Tabs, "the tabs have the skin's font, and the control's own when the skin lacks it") {
    const OwnFont own;
    // Measures the labels of the tabs that are not selected, as the selected one is written in
    // kChosenText.
    const auto textHeight = [](HWND tabs) { return Picture::OfClient(tabs).BoundsOf(kText).Height(); };
    const HWND named = Add(0);
    SendMessageA(named, WM_SETFONT, ToParam(own.font), TRUE);
    const int skinFont = textHeight(named);
    CHECK(skinFont > 4);
    // The control was just given a font of height 30, so a text lower than 14 can only be in the
    // skin's font.
    CHECK(skinFont < 14);

    // Id 2 picks the record with the font "nosuch", so the font set by WM_SETFONT has to show. The
    // place is below the first control, as both stay alive.
    const HWND missing = Add(0, {"One", "Two", "Three"}, 2, {20, 230, 340, 330});
    SendMessageA(missing, WM_SETFONT, ToParam(own.font), TRUE);
    CHECK(textHeight(missing) > 16);

    CHECK(Quilvo_TabCtrl_SetFont(missing, "small", 1) == 1);
    CHECK(textHeight(missing) < skinFont);
    CHECK(Quilvo_TabCtrl_SetFontEx(missing, Quilvo_UI_GetFont("huge"), 1) == 1);
    CHECK(textHeight(missing) > 16);
    // An unknown name is accepted too, and it makes the control fall back from the skin's font to
    // its own large one.
    CHECK(Quilvo_TabCtrl_SetFont(named, "nosuch", 1) == 1);
    CHECK(textHeight(named) > 16);
    // An image shown at once applies the record again, and its font with it.
    CHECK(Quilvo_TabCtrl_SetItemImage(named, 0, "own", 0) == 1);
    CHECK(textHeight(named) > 16);
    CHECK(Quilvo_TabCtrl_SetItemImage(named, 0, "own", 1) == 1);
    CHECK(textHeight(named) == skinFont);
    // A null window is answered with 0.
    CHECK(Quilvo_TabCtrl_SetFont(nullptr, "small", 1) == 0);
}

namespace {

// A program that draws its own tabs: it outlines each tab's face in a colour of its own, and keeps what it was told.
struct OwnerDrawn {
    static constexpr COLORREF kFaces[] = {RGB(150, 60, 60), RGB(60, 150, 60), RGB(60, 60, 150)};

    // The handler keeps the address of this object, so the object must not be copied or moved
    // while the host can still receive messages.
    explicit OwnerDrawn(Tabs& fixture) {
        fixture.host.onMessage = [this](const Message& message) -> std::optional<LRESULT> {
            const auto* item = message.Data<DRAWITEMSTRUCT>();
            // The message id is tested first, because the data is a DRAWITEMSTRUCT only for
            // WM_DRAWITEM and may not be read as one otherwise.
            if (message.id != WM_DRAWITEM || item->CtlType != ODT_TAB) return std::nullopt;
            // Copied, as the structure is valid only during the message. The handle and any
            // address in the copy are not kept alive by that.
            drawn.push_back(*item);
            const HBRUSH brush = CreateSolidBrush(kFaces[item->itemID % std::size(kFaces)]);
            // FrameRect draws a line one pixel wide, so the middle of the face still shows the
            // skin's image, which a test checks there.
            FrameRect(item->hDC, &item->rcItem, brush);
            DeleteObject(brush);
            // Like many owners it clips to the face, and leaves the DC so.
            IntersectClipRect(item->hDC, item->rcItem.left, item->rcItem.top, item->rcItem.right, item->rcItem.bottom);
            return TRUE;
        };
    }

    // What the program was last told about a tab.
    const DRAWITEMSTRUCT* Last(int tab) const {
        // Searches from the newest entry back, since a tab may have been drawn more than once. The
        // result is null if it was never drawn, and points into the vector, so clearing or adding
        // entries invalidates it.
        for (auto item = drawn.rbegin(); item != drawn.rend(); ++item) {
            if (item->itemID == static_cast<UINT>(tab)) return &*item;
        }
        return nullptr;
    }

    std::vector<DRAWITEMSTRUCT> drawn;
};

// Tabs that keep a number and no text, but for the selected second one.
HWND AddOwnerDrawnTabs(const TestWindow& host, DWORD style) {
    const HWND tabs = host.AddChild(WC_TABCONTROLA, style | TCS_OWNERDRAWFIXED, kPlace, kId);
    for (int index = 0; index < 3; ++index) {
        TCITEMA tab{};
        // The text pointer is set for every tab but is read only where the mask has TCIF_TEXT. The
        // numbers 100, 101 and 102 should come back to the owner as itemData.
        tab.mask = TCIF_PARAM | (index == 1 ? TCIF_TEXT : 0);
        tab.pszText = const_cast<char*>("Two");
        tab.lParam = 100 + index;
        SendMessageA(tabs, TCM_INSERTITEMA, index, ToParam(&tab));
    }
    SendMessageA(tabs, TCM_SETCURSEL, 1, 0);
    return tabs;
}

}  // namespace

TEST_CASE("an owner-drawn tab control's owner draws its tabs' faces over the skin's tabs") {
    Road road{};
    SUBCASE("by the hook") road = Road::Hook;
    SUBCASE("by Quilvo_Init") road = Road::Init;
    for (const DWORD style : {DWORD{0}, DWORD{TCS_BUTTONS}}) {
        CAPTURE(style);
        Tabs fixture{road};
        OwnerDrawn owner{fixture};
        const HWND tabs = AddOwnerDrawnTabs(fixture.host, style);
        if (road == Road::Init) Quilvo_Init(fixture.host, 1);
        REQUIRE(IsSkinned(tabs));
        // Drops what was drawn while the control was created and skinned, so that the checks below
        // concern one fresh paint.
        owner.drawn.clear();
        InvalidateRect(tabs, nullptr, FALSE);
        const Picture picture = Picture::OfClient(tabs);

        const int focus = static_cast<int>(SendMessageA(tabs, TCM_GETCURFOCUS, 0, 0));
        for (int index = 0; index < 3; ++index) {
            CAPTURE(index);
            const DRAWITEMSTRUCT* item = owner.Last(index);
            REQUIRE(item != nullptr);
            CHECK(item->CtlID == kId);
            CHECK(item->hwndItem == tabs);
            CHECK(item->itemAction == ODA_DRAWENTIRE);
            CHECK(item->itemData == static_cast<ULONG_PTR>(100 + index));
            CHECK((item->itemState & ODS_SELECTED) == (index == 1 ? ODS_SELECTED : 0u));
            CHECK(((item->itemState & ODS_FOCUS) != 0) == (index == focus));
            // The face lies inside the tab, and what the program drew there is on the screen, over the tab's image.
            const Rect face = item->rcItem;
            CHECK_FALSE(face.IsEmpty());
            CHECK(face.Intersection(ItemRect(tabs, index).Inflated(2, 2)) == face);
            // The outline's bounds equal the face, so nothing was painted over its edges
            // afterwards and no clipping left by another tab cut it short.
            CHECK(picture.BoundsOf(OwnerDrawn::kFaces[index]) == face);
            CHECK(picture.At(face.Center().x, face.Center().y) == (index == 1 ? kBlue : kRed));
        }
        // The host is a skinned frame, which hands the message on to the program.
        const std::vector<Message> sent = fixture.host.Received(WM_DRAWITEM);
        REQUIRE_FALSE(sent.empty());
        CHECK(sent.back().wParam == kId);
        // The skin leaves the labels to the program, which has drawn none.
        CHECK(picture.Count(kText) == 0);
        CHECK(picture.Count(kChosenText) == 0);
    }
}

// The control keeps as many bytes with a tab as the application asks for, and hands the owner those of an LPARAM's
// size in itemData, or else their address. The skin hears of the size only where it was there to see it asked for.
TEST_CASE("an owner-drawn tab control's owner is handed what the application keeps with each tab") {
    // The layout that TCM_SETITEMEXTRA calls for: the header, then the application's bytes where
    // TCITEMA would have its lParam. The array fits the largest case, 2000.
    struct Tab {
        TCITEMHEADERA header;
        unsigned char data[2000];
    };
    // In a 64-bit build an LPARAM has 8 bytes, so sizes 2 and 8 arrive by value and 40 and 2000 by
    // address. In a 32-bit build 8 goes by address as well.
    const struct {
        Road road;
        int extra;
    } cases[] = {{Road::Hook, 2}, {Road::Hook, 8}, {Road::Hook, 2000}, {Road::Init, 2}, {Road::Init, 40}};
    for (const auto& [road, extra] : cases) {
        CAPTURE(road == Road::Hook);
        CAPTURE(extra);
        Tabs fixture{road};
        OwnerDrawn owner{fixture};
        const HWND tabs = fixture.host.AddChild(WC_TABCONTROLA, TCS_OWNERDRAWFIXED, kPlace, kId);
        // The control accepts a new size only while it has no tabs, so this comes before the first
        // insertion.
        REQUIRE(SendMessageA(tabs, TCM_SETITEMEXTRA, extra, 0));
        for (int index = 0; index < 3; ++index) {
            Tab tab{};
            tab.header.mask = TCIF_PARAM;
            // Gives each tab bytes of its own: tab 1 begins with 16, 17, 18. In long data the
            // value wraps at 256.
            for (int byte = 0; byte < extra; ++byte) tab.data[byte] = static_cast<unsigned char>(16 * index + byte);
            SendMessageA(tabs, TCM_INSERTITEMA, index, ToParam(&tab));
        }
        if (road == Road::Init) Quilvo_Init(fixture.host, 1);
        REQUIRE(IsSkinned(tabs));
        owner.drawn.clear();
        InvalidateRect(tabs, nullptr, FALSE);
        // Only the paint that this brings about is wanted, so the picture itself is dropped.
        Picture::OfClient(tabs);

        for (int index = 0; index < 3; ++index) {
            CAPTURE(index);
            Tab kept{};
            kept.header.mask = TCIF_PARAM;
            REQUIRE(SendMessageA(tabs, TCM_GETITEMA, index, ToParam(&kept)));
            const DRAWITEMSTRUCT* item = owner.Last(index);
            REQUIRE(item != nullptr);
            if (extra <= static_cast<int>(sizeof(LPARAM))) {
                ULONG_PTR value = 0;
                // Takes all bytes of the value, even when the application asked for 2. The
                // structure was zeroed beforehand, so bytes that the control leaves alone count as
                // 0.
                std::memcpy(&value, kept.data, sizeof value);
                CHECK(item->itemData == value);
            } else {
                // Still there once the paint is over.
                CHECK(std::memcmp(reinterpret_cast<const void*>(item->itemData), kept.data, extra) == 0);
            }
        }
        // Reading what the control keeps overran no block.
        HeapInUse();
    }
}

TEST_CASE("an owner's drawing may destroy the tab control, unskin it or shut the library down") {
    // Three ways to lose the skin in the middle of a paint: the window goes, only the skin goes,
    // or the whole library does.
    const std::function<void(HWND)> endings[] = {DestroyWindow, Quilvo_UnsubclassWindow, [](HWND) { UnstallQuilvo(); }};
    for (const auto& end : endings) {
        for (const DWORD style : {DWORD{0}, DWORD{TCS_BUTTONS}}) {
            CAPTURE(style);
            Tabs fixture;
            const HWND tabs = AddOwnerDrawnTabs(fixture.host, style);
            Quilvo_Init(fixture.host, 1);
            REQUIRE(IsSkinned(tabs));
            int drawn = 0;
            fixture.host.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
                const auto* item = message.Data<DRAWITEMSTRUCT>();
                if (message.id != WM_DRAWITEM || item->CtlType != ODT_TAB) return std::nullopt;
                // Only the first tab drawn triggers the ending; the counter goes on, so any later
                // drawing would be noticed.
                if (drawn++ == 0) end(tabs);
                return TRUE;
            };
            InvalidateRect(tabs, nullptr, FALSE);
            // UpdateWindow paints before it returns, so the ending has run inside that paint by
            // the time of the checks.
            UpdateWindow(tabs);
            CHECK_FALSE(IsSkinned(tabs));
            // A skin that has gone draws nothing more.
            CHECK(drawn == 1);
            // After DestroyWindow there is no control left to paint, so the rest applies to the
            // other two endings.
            if (!IsWindow(tabs)) continue;
            // The control paints itself again, and asks for every tab.
            drawn = 0;
            InvalidateRect(tabs, nullptr, FALSE);
            UpdateWindow(tabs);
            CHECK(drawn == 3);
        }
    }
}
