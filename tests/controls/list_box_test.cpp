#include <string>
#include <vector>

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;
using namespace std::string_literals;

namespace {

constexpr int kId = 10;
// 200 by 100 pixels of client area: five rows of 20.
constexpr Rect kPlace{20, 20, 220, 120};
constexpr int kRowHeight = 20;

constexpr COLORREF kBackground = kBrown;
constexpr COLORREF kOddRow = kRed;
constexpr COLORREF kEvenRow = kGreen;
constexpr COLORREF kHotRow = kYellow;
constexpr COLORREF kSelectedRow = kBlue;
constexpr COLORREF kBorder = kOrange;
constexpr COLORREF kText = kWhite;
constexpr COLORREF kCallButton = kCyan;
constexpr COLORREF kHotCallButton = kPurple;
constexpr COLORREF kBarDone = RGB(30, 150, 250);

std::string Colors(COLORREF odd, COLORREF even) {
    return " backgroundColor='" + ColorText(kBackground) + "' itemBackgroundColor1='" + ColorText(odd) +
           "' itemBackgroundColor2='" + ColorText(even) + "' itemBackgroundOverColor='" + ColorText(kHotRow) +
           "' itemBackgroundCheckedColor='" + ColorText(kSelectedRow) + "' borderColor='" + ColorText(kBorder) +
           "' itemTextNormalColor='" + ColorText(kText) + "' itemTextOverColor='" + ColorText(kText) +
           "' itemTextCheckedColor='" + ColorText(kText) + "' itemHeight='" + std::to_string(kRowHeight) + "' ";
}

const std::string kDrawn = "drawItem='true'" + Colors(kOddRow, kEvenRow);

// A contact: a call button of 16 by 16 near the row's right end, which turns purple under the mouse.
const std::string kContact = "<drawitem id='contact'><eventitem id='call' left='-24' width='16' top='2' height='16'>" +
                             FlatBox(kCallButton, "state='normal'") + FlatBox(kHotCallButton, "state='over'") +
                             "</eventitem></drawitem>";
constexpr POINT kOnCallButton{184, 10};

enum class Road { Init, Hook };

struct ListBox {
    explicit ListBox(Road road, const std::string& attributes = kDrawn, DWORD style = 0, DWORD exStyle = 0,
                     const Rect& place = kPlace) {
        skin.PlainFrame()
            .Image("channel", kBlack, 8, 8)
            .Image("active", kBarDone, 8, 8)
            .Control("listbox", "listbox", attributes, kContact)
            .Control("progress", "bar", "channelHorizNormal='channel' channelHorizActive='active'")
            .Load();
        REQUIRE(Quilvo_Init(host, 0) == 1);
        if (road == Road::Hook) REQUIRE(Quilvo_EnableHookSkin(1));
        list = host.AddChild("ListBox", style | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT, place, kId, "", exStyle);
        if (road == Road::Init) REQUIRE(Quilvo_Init(host, 1) == 1);
        REQUIRE(IsSkinned(list));
        Quilvo_EnableHookSkin(0);
    }

    const ListBox& Fill(int rows) const {
        for (int row = 0; row < rows; ++row) SendMessageA(list, LB_ADDSTRING, 0, ToParam(""));
        PumpMessages();
        return *this;
    }

    Rect RowRect(int row) const {
        Rect rect;
        SendMessageA(list, LB_GETITEMRECT, row, ToParam(&rect));
        return rect;
    }

    // Half way along the row, clear of its text and its call button.
    POINT InRow(int row, int x = 100) const { return {x, RowRect(row).Center().y}; }

    COLORREF Row(int row) const {
        const POINT point = InRow(row);
        return ClientPixel(list, point.x, point.y);
    }

    bool Shows(int row, COLORREF color) const {
        return WaitUntil([&] { return Row(row) == color; });
    }

    std::vector<COLORREF> Rows(int count) const {
        PumpMessages();
        std::vector<COLORREF> colors;
        for (int row = 0; row < count; ++row) colors.push_back(Row(row));
        return colors;
    }

    size_t Clicks() const {
        PumpMessages();
        return host.Received(WM_SKIN_LISTITEMCLICK).size();
    }

    TestSkin skin;
    TestWindow host;
    HWND list = nullptr;
};

}  // namespace

TEST_CASE("a list box that the skin draws alternates its rows, and shows every selected row") {
    for (const Road road : {Road::Init, Road::Hook}) {
        INFO("attached by ", road == Road::Hook ? "the hook" : "Quilvo_Init");
        const ListBox box{road, kDrawn, LBS_EXTENDEDSEL};
        box.Fill(3);
        CHECK(box.Rows(3) == std::vector{kEvenRow, kOddRow, kEvenRow});
        CHECK(ClientPixel(box.list, 100, 90) == kBackground);

        SendMessageA(box.list, LB_SETSEL, TRUE, 0);
        SendMessageA(box.list, LB_SETSEL, TRUE, 2);
        CHECK(box.Shows(2, kSelectedRow));
        CHECK(box.Rows(3) == std::vector{kSelectedRow, kOddRow, kSelectedRow});
        // The rows line up with the control's own.
        CHECK(box.RowRect(2) == Rect{0, 40, 200, 60});
    }
}

TEST_CASE("the hot row takes the over colour only where the rows do not alternate") {
    const struct {
        COLORREF odd;
        COLORREF even;
        COLORREF hot;
    } cases[] = {
        {kOddRow, kOddRow, kHotRow},
        {kOddRow, kEvenRow, kOddRow},
    };
    for (const auto& example : cases) {
        const ListBox box{Road::Init, "drawItem='true'" + Colors(example.odd, example.even)};
        box.Fill(3);
        MoveMouse(box.list, box.InRow(1));
        CHECK(box.Shows(1, example.hot));
        CHECK(box.Row(0) == example.even);
        MoveMouseAway();
        CHECK(box.Shows(1, example.odd));
    }
}

TEST_CASE("a transparent list box shows its frame behind plain rows") {
    const ListBox box{Road::Init, kDrawn + "backgroundTransparent='true'"};
    box.Fill(2);
    CHECK(box.Rows(2) == std::vector{kFrameBackground, kFrameBackground});
    CHECK(ClientPixel(box.list, 100, 90) == kFrameBackground);

    CHECK(Quilvo_ListBox_SetBackTransparent(box.list, 0, 1) == 1);
    CHECK(box.Shows(0, kEvenRow));
    CHECK(ClientPixel(box.list, 100, 90) == kBackground);
}

// Only a list whose rows the skin draws loses its sorting, and only fully where the hook skins it before it is made.
TEST_CASE("a list box sorts as the application asked, unless the skin draws its rows") {
    const struct {
        const char* name;
        std::string attributes;
        Road road;
        bool sorted;
    } cases[] = {
        {"plain, by Quilvo_Init", Colors(kOddRow, kEvenRow), Road::Init, true},
        {"plain, by the hook", Colors(kOddRow, kEvenRow), Road::Hook, true},
        {"drawn, by the hook", kDrawn, Road::Hook, false},
    };
    for (const auto& example : cases) {
        CAPTURE(std::string{example.name});
        const ListBox box{example.road, example.attributes, LBS_SORT | LBS_HASSTRINGS};
        CHECK(SendMessageA(box.list, LB_ADDSTRING, 0, ToParam("item 2")) == 0);
        CHECK(SendMessageA(box.list, LB_ADDSTRING, 0, ToParam("item 0")) == (example.sorted ? 0 : 1));
        CHECK((GetWindowLongA(box.list, GWL_STYLE) & LBS_SORT) == (example.sorted ? LBS_SORT : 0));
    }

    // A sorted list cannot be one without data, so it refuses a count, with the skin as without it.
    constexpr DWORD kNoData = LBS_SORT | LBS_NODATA | LBS_OWNERDRAWFIXED;
    const ListBox box{Road::Hook, Colors(kOddRow, kEvenRow), kNoData};
    const HWND plain = box.host.AddChild("ListBox", kNoData, kPlace, kId + 1);
    REQUIRE_FALSE(IsSkinned(plain));
    CHECK(SendMessageA(box.list, LB_SETCOUNT, 5, 0) == SendMessageA(plain, LB_SETCOUNT, 5, 0));
    CHECK(SendMessageA(box.list, LB_GETCOUNT, 0, 0) == SendMessageA(plain, LB_GETCOUNT, 0, 0));
}

TEST_CASE("a skinned list box is chosen from, scrolled and typed in as an unskinned one") {
    for (const Road road : {Road::Init, Road::Hook}) {
        INFO("attached by ", road == Road::Hook ? "the hook" : "Quilvo_Init");
        ListBox box{road, kDrawn, WS_VSCROLL};
        box.Fill(30);
        Click(box.list, box.InRow(3));
        CHECK(SendMessageA(box.list, LB_GETCURSEL, 0, 0) == 3);
        CHECK(box.host.Notifications(kId, LBN_SELCHANGE) == 1);
        CHECK(box.Shows(3, kSelectedRow));

        PressKey(VK_DOWN);
        CHECK(SendMessageA(box.list, LB_GETCURSEL, 0, 0) == 4);
        CHECK(box.Shows(4, kSelectedRow));
        CHECK(box.Row(3) == kOddRow);

        // Scrolled down, the top row is the one that the control counts as such.
        SendMessageA(box.list, WM_VSCROLL, SB_PAGEDOWN, 0);
        const int top = static_cast<int>(SendMessageA(box.list, LB_GETTOPINDEX, 0, 0));
        CHECK(top > 0);
        CHECK(box.Shows(top, top % 2 ? kOddRow : kEvenRow));
        CHECK(ClientPixel(box.list, 100, 10) == box.Row(top));
        Click(box.list, {100, 10});
        CHECK(SendMessageA(box.list, LB_GETCURSEL, 0, 0) == top);
    }
}

TEST_CASE("a list box that wants the keyboard still hears the application's answer") {
    for (const LRESULT answer : {-1, -2}) {
        ListBox box{Road::Init, kDrawn, LBS_WANTKEYBOARDINPUT};
        box.host.onMessage = [&](const Message& message) -> std::optional<LRESULT> {
            return message.id == WM_VKEYTOITEM ? std::optional{answer} : std::nullopt;
        };
        box.Fill(5);
        SetFocus(box.list);
        SendMessageA(box.list, LB_SETCURSEL, 2, 0);
        PressKey(VK_DOWN);
        CHECK(box.host.Received(WM_VKEYTOITEM).size() == 1);
        CHECK(SendMessageA(box.list, LB_GETCURSEL, 0, 0) == (answer == -1 ? 3 : 2));
        CHECK(box.Shows(answer == -1 ? 3 : 2, kSelectedRow));
    }
}

TEST_CASE("without drawItem the control paints its rows, inside the skin's border") {
    const ListBox edged{Road::Init, Colors(kOddRow, kEvenRow), 0, WS_EX_CLIENTEDGE};
    edged.Fill(3);
    const Picture window = Picture::OfWindow(edged.list);
    CHECK(window.At(0, 0) == kBorder);
    CHECK(window.At(window.Width() - 1, window.Height() / 2) == kBorder);
    CHECK(edged.Row(0) != kEvenRow);

    const ListBox plain{Road::Init, Colors(kOddRow, kEvenRow), WS_BORDER};
    CHECK(Picture::OfWindow(plain.list).Count(kBorder) == 0);
}

TEST_CASE("a row's call button follows the mouse and reports its click instead of choosing the row") {
    ListBox box{Road::Init};
    box.Fill(3);
    REQUIRE(Quilvo_ListBox_SetDrawItemSkin(box.list, 1, "contact", 1) == 1);
    const POINT button{kOnCallButton.x, box.RowRect(1).top + kOnCallButton.y};
    CHECK(WaitUntil([&] { return ClientPixel(box.list, button.x, button.y) == kCallButton; }));
    // The draw item takes the place of the row's text, not of its background.
    CHECK(box.Row(1) == kOddRow);

    MoveMouse(box.list, button);
    CHECK(WaitUntil([&] { return ClientPixel(box.list, button.x, button.y) == kHotCallButton; }));
    Click(box.list, button);
    REQUIRE(box.Clicks() == 1);
    const Message click = box.host.Received(WM_SKIN_LISTITEMCLICK)[0];
    CHECK(std::string{reinterpret_cast<const char*>(click.wParam)} == "call");
    CHECK(click.lParam == MAKELPARAM(kId, 1));
    CHECK(SendMessageA(box.list, LB_GETCURSEL, 0, 0) == LB_ERR);

    Click(box.list, box.InRow(1));
    CHECK(box.Clicks() == 1);
    CHECK(SendMessageA(box.list, LB_GETCURSEL, 0, 0) == 1);
}

TEST_CASE("a replaced draw item and a deleted row take the mouse's hold on them with them") {
    ListBox box{Road::Hook};
    box.Fill(4);
    for (const int row : {2, 3}) REQUIRE(Quilvo_ListBox_SetDrawItemSkin(box.list, row, "contact", 1) == 1);
    REQUIRE(Quilvo_ListBox_CreateItemProgressCtrl(box.list, 2, 0, 0, -40, 0, "bar", 1) == 1);
    const auto button = [&](int row) { return POINT{kOnCallButton.x, box.RowRect(row).top + kOnCallButton.y}; };
    const auto buttonShows = [&](int row, COLORREF color) {
        return WaitUntil([&] { return ClientPixel(box.list, button(row).x, button(row).y) == color; });
    };
    CHECK(buttonShows(2, kCallButton));
    MoveMouse(box.list, button(2));
    CHECK(buttonShows(2, kHotCallButton));
    // A new draw item starts out of the mouse's reach, until the mouse moves.
    REQUIRE(Quilvo_ListBox_SetDrawItemSkin(box.list, 2, "contact", 1) == 1);
    CHECK(buttonShows(2, kCallButton));
    SendMessageA(box.list, WM_SETCURSOR, ToParam(box.list), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    MoveMouse(box.list, {button(2).x + 1, button(2).y});
    CHECK(buttonShows(2, kHotCallButton));

    SendMessageA(box.list, LB_DELETESTRING, 2, 0);
    CHECK(Quilvo_ListBox_GetItemProgressPos(box.list, 2) == -1);
    CHECK(buttonShows(2, kEvenRow));
    SendMessageA(box.list, WM_SETCURSOR, ToParam(box.list), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    // The record of row 3 keeps its number, and decorates the row that takes it.
    box.Fill(1);
    CHECK(buttonShows(3, kCallButton));
    MoveMouse(box.list, button(3));
    CHECK(buttonShows(3, kHotCallButton));
}

TEST_CASE("an item bar and an icon sit in their row") {
    ListBox box{Road::Init};
    box.Fill(2);
    REQUIRE(Quilvo_ListBox_CreateItemProgressCtrl(box.list, 0, 100, 5, -10, -5, "bar", 0) == 1);
    REQUIRE(Quilvo_ListBox_SetItemProgressPos(box.list, 0, 50, 1) == 1);
    CHECK(WaitUntil([&] { return Picture::OfClient(box.list).BoundsOf(kBarDone) == Rect{100, 6, 145, 14}; }));

    const HIMAGELIST icons = FlatIcons(kPurple);
    CHECK(Quilvo_ListBox_SetImageList(box.list, icons) == 1);
    REQUIRE(Quilvo_ListBox_SetImageListIndex(box.list, 1, 0, 1) == 1);
    CHECK(WaitUntil([&] { return Picture::OfClient(box.list).BoundsOf(kPurple) == Rect{2, 22, 18, 38}; }));
    ImageList_Destroy(icons);
}

TEST_CASE("rows that a list box had before it was skinned, or skinned again, take the skin's height") {
    TestSkin skin;
    skin.PlainFrame().Control("listbox", "listbox", kDrawn).Load();
    const TestWindow host;
    const HWND list = host.AddChild("ListBox", LBS_NOINTEGRALHEIGHT, kPlace, kId);
    for (int row = 0; row < 3; ++row) SendMessageA(list, LB_ADDSTRING, 0, ToParam(""));
    REQUIRE(Quilvo_Init(host, 1) == 1);
    const auto rowHeight = [&](int row) { return static_cast<int>(SendMessageA(list, LB_GETITEMHEIGHT, row, 0)); };
    CHECK(rowHeight(2) == kRowHeight);

    SendMessageA(list, LB_SETITEMHEIGHT, 0, 31);
    CHECK(rowHeight(0) == 31);
    REQUIRE(Quilvo_Init(host, 1) == 1);
    CHECK(rowHeight(0) == kRowHeight);
}

TEST_CASE("a skin without a row height leaves the control's own") {
    const ListBox box{Road::Hook, "drawItem='true' itemHeight='0'" + Colors(kOddRow, kEvenRow)};
    box.Fill(3);
    const int height = box.RowRect(0).Height();
    CHECK(height > 0);
    CHECK(box.RowRect(2).top == 2 * height);
    CHECK(box.Shows(2, kEvenRow));
}

// Skinning the frame again costs some heap of its own, so only the objects are counted across that.
TEST_CASE("painting, hovering and skinning a list box again leak nothing") {
    ListBox box{Road::Init};
    box.Fill(10);
    for (int row = 0; row < 10; ++row) Quilvo_ListBox_SetDrawItemSkin(box.list, row, "contact", 0);
    const auto hover = [&] {
        for (int row = 0; row < 5; ++row) MoveMouse(box.list, box.InRow(row, kOnCallButton.x));
        MoveMouseAway();
        Picture::OfClient(box.list);
    };
    hover();
    const size_t heap = HeapInUse();
    for (int i = 0; i < 5; ++i) hover();
    CHECK(HeapInUse() <= heap + 1024);

    const int objects = CountGdiObjects();
    for (int i = 0; i < 5; ++i) {
        Quilvo_Init(box.host, 1);
        hover();
    }
    CHECK(CountGdiObjects() == objects);
}
// Seven and a bit rows of 44 pixels show; the last of nine is in view once the list has scrolled by three.
TEST_CASE("the keyboard scrolls a short list of tall rows to its end") {
    for (const Road road : {Road::Init, Road::Hook}) {
        INFO("attached by ", road == Road::Hook ? "the hook" : "Quilvo_Init");
        const ListBox box{
            road, "drawItem='true' itemHeight='44'" + Colors(kOddRow, kEvenRow), WS_VSCROLL, 0, {20, 20, 220, 323}};
        box.Fill(9);
        SetFocus(box.list);
        SendMessageA(box.list, LB_SETCURSEL, 3, 0);
        for (int i = 0; i < 5; ++i) PressKey(VK_DOWN);
        CHECK(SendMessageA(box.list, LB_GETCURSEL, 0, 0) == 8);
        CHECK(SendMessageA(box.list, LB_GETTOPINDEX, 0, 0) == 3);
        CHECK(box.Shows(8, kSelectedRow));
    }
}
