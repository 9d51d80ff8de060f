/*
 * Checks that a skinned tree view paints its rows, icons and decorations where the native control
 * has its items, and that mouse, keys and notifications still work. The Trees fixture loads a skin
 * of flat colours; Add fills a tree and then, if asked, attaches the skin with Quilvo_Init. The
 * helpers take positions from the control through its own messages and compare them with the
 * bounds of a colour in a picture of the client area. Those that follow input or a change of state
 * poll until the picture agrees. The last tests build their own skin or attach through the hook
 * instead.
 */
#include <string>

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kRowHeight = 20;
// TVS_HASLINES is absent; with it, TVS_FULLROWSELECT, which the tests expect the skin to add,
// would have no effect.
constexpr DWORD kTreeStyle = TVS_HASBUTTONS | TVS_LINESATROOT | WS_VSCROLL;
constexpr COLORREF kOpenButton = kPurple;
constexpr COLORREF kHotOpenButton = kBrown;
constexpr COLORREF kBarDone = RGB(30, 150, 250);
constexpr COLORREF kOwnIcon = RGB(250, 100, 150);
constexpr COLORREF kSkinIcon = RGB(100, 250, 150);

// An "open" button of 16 by 16 near the row's right end, which turns brown under the mouse.
const std::string kMarked = "<drawitem id='marked'><eventitem id='open' left='-24' width='16' top='2' height='16'>" +
                            FlatBox(kOpenButton, "state='normal'") + FlatBox(kHotOpenButton, "state='over down'") +
                            "</eventitem></drawitem>";

// Rows of flat colours: blue normally, orange under the mouse and red when selected, on a cyan background. Green
// marks an item that can be opened and yellow one that is open.
struct Trees {
    // Only loads the skin. No window is attached until Add or the test itself calls Quilvo_Init,
    // so a test can choose between that and the hook.
    Trees() {
        skin.PlainFrame()
            .Image("normal", kBlue)
            .Image("over", kOrange)
            .Image("chosen", kRed)
            .Image("expand", kGreen, 8, 8)
            .Image("collapse", kYellow, 8, 8)
            .Image("channel", kBlack, 8, 8)
            .Image("active", kBarDone, 8, 8)
            .Control("tree", "tree",
                     "drawItem='true' itemHeight='" + std::to_string(kRowHeight) +
                         "' itemBackgroundNormalImage='normal' itemBackgroundOverImage='over' "
                         "itemBackgroundCheckedImage='chosen' expandImage='expand' collapseImage='collapse' "
                         "backgroundColor='" +
                         ColorText(kCyan) + "'",
                     kMarked)
            .Control("progress", "bar", "channelHorizNormal='channel' channelHorizActive='active'")
            .Load();
    }

    // Messages still in the queue are handled first, so that a click reported by a posted message
    // is counted too.
    size_t Clicks() const {
        PumpMessages();
        return host.Received(WM_SKIN_LISTITEMCLICK).size();
    }

    // Alpha (a1, a2), Beta, Gamma (g1), all closed. Skinned unless it is added after the others.
    HWND Add(DWORD style = kTreeStyle, int id = 1, bool skinned = true) {
        const HWND tree = host.AddChild(WC_TREEVIEWA, style, {10, 10, 210, 210}, id, "", WS_EX_CLIENTEDGE);
        const HTREEITEM alpha = Insert(tree, TVI_ROOT, "Alpha");
        Insert(tree, alpha, "a1");
        Insert(tree, alpha, "a2");
        Insert(tree, TVI_ROOT, "Beta");
        Insert(tree, Insert(tree, TVI_ROOT, "Gamma"), "g1");
        // Comes after the items are in, so the skin has to take over a tree that is already
        // filled. A tree added later without this call stays plain, as no hook is on.
        if (skinned) REQUIRE(Quilvo_Init(host, 1) == 1);
        return tree;
    }

    // Static, so that tests without the fixture can use it. TVI_LAST keeps siblings in the order
    // of the calls, on which Root relies. The cast is needed because the structure also serves to
    // read texts back; inserting does not write to the string.
    static HTREEITEM Insert(HWND tree, HTREEITEM parent, const char* text) {
        TVINSERTSTRUCTA insert{};
        insert.hParent = parent;
        insert.hInsertAfter = TVI_LAST;
        insert.item.mask = TVIF_TEXT;
        insert.item.pszText = const_cast<char*>(text);
        return TreeView_InsertItem(tree, &insert);
    }

    // The host is declared after the skin and so is destroyed before it.
    TestSkin skin;
    TestWindow host;
};

// Counts top-level items from 0 and gives null when there are not that many.
HTREEITEM Root(HWND tree, int index) {
    HTREEITEM item = TreeView_GetRoot(tree);
    while (item && index-- > 0) item = TreeView_GetNextSibling(tree, item);
    return item;
}

Rect ItemRect(HWND tree, HTREEITEM item, bool textOnly) {
    RECT rect{};
    // The control has no rectangle for an item inside a closed branch, and the test stops here in
    // that case.
    REQUIRE(TreeView_GetItemRect(tree, item, &rect, textOnly));
    return rect;
}

Rect TextRect(HWND tree, HTREEITEM item) {
    return ItemRect(tree, item, true);
}

// The row as the skin paints it: across the client area but for a pixel at either end.
Rect RowRect(HWND tree, HTREEITEM item) {
    // With a client area 196 pixels wide, the second row is {1, 20, 195, 40}.
    const int top = ItemRect(tree, item, false).top;
    return {1, top, ClientRectOf(tree).right - 1, top + TreeView_GetItemHeight(tree)};
}

// The bounds of all pixels of the colour, wherever they are, or an empty rectangle when there are
// none.
Rect Where(HWND tree, COLORREF color) {
    return Picture::OfClient(tree).BoundsOf(color);
}

// Since Where covers the whole client area, a match also proves that no other row has the colour.
// With an empty rectangle it waits until the colour is gone.
bool Shows(HWND tree, COLORREF color, const Rect& where) {
    return WaitUntil([&] { return Where(tree, color) == where; });
}

// Where a row's open button stands, if it has one.
POINT OpenButtonOf(HWND tree, HTREEITEM item) {
    // The button spans 24 to 8 pixels from the right end and 2 to 18 from the top of the row, so
    // this point is about its middle.
    return {ClientRectOf(tree).right - 16, RowRect(tree, item).top + 10};
}

bool ShowsAt(HWND tree, POINT point, COLORREF color) {
    return WaitUntil([&] { return ClientPixel(tree, point.x, point.y) == color; });
}

bool IsExpanded(HWND tree, HTREEITEM item) {
    return TreeView_GetItemState(tree, item, TVIS_EXPANDED) & TVIS_EXPANDED;
}

// Where a press lands on the control's own button of an item.
POINT ButtonOf(HWND tree, HTREEITEM item) {
    // Walks left to right at the height of the text and asks the control what is there. The result
    // is the first pixel of the control's own button, which need not be where the skin draws its
    // expand image.
    const Rect text = TextRect(tree, item);
    for (int x = 0; x < text.left; ++x) {
        TVHITTESTINFO test{};
        test.pt = {x, text.Center().y};
        if (TreeView_HitTest(tree, &test) == item && (test.flags & TVHT_ONITEMBUTTON)) return test.pt;
    }
    FAIL("the item has no button");
    return {};
}

// What an expansion tells the parent.
struct Expansions {
    int expanding = 0;
    int expanded = 0;

    bool operator==(const Expansions&) const = default;
};

Expansions ExpansionsOf(const TestWindow& host, int id) {
    return {host.Notifications(id, TVN_ITEMEXPANDINGW), host.Notifications(id, TVN_ITEMEXPANDEDW)};
}

}  // namespace

// Lets doctest print both counts when a comparison fails.
template <>
struct doctest::StringMaker<Expansions> {
    static String convert(const Expansions& value) {
        return "(" + toString(value.expanding) + ", " + toString(value.expanded) + ")";
    }
};

TEST_CASE_FIXTURE(Trees, "the rows are painted where the control puts its items") {
    const HWND tree = Add();
    const HTREEITEM alpha = Root(tree, 0);
    const HTREEITEM beta = Root(tree, 1);
    const HTREEITEM gamma = Root(tree, 2);
    CHECK(RowRect(tree, beta).Height() == kRowHeight);
    // The first and the last pixel line of the row are tried, so a painted row that is off by one
    // pixel against the control's would be noticed.
    for (const int y : {RowRect(tree, beta).top, RowRect(tree, beta).bottom - 1}) {
        TVHITTESTINFO test{};
        test.pt = {150, y};
        CHECK(TreeView_HitTest(tree, &test) == beta);
    }
    CHECK((StyleOf(tree) & TVS_FULLROWSELECT) != 0);

    // Every root counts as having children, so each has the closed look; the rest is background.
    const Picture shown = Picture::OfClient(tree);
    CHECK(shown.Count(kGreen) == 3 * 8 * 8);
    CHECK(shown.Count(kYellow) == 0);
    CHECK(shown.At(shown.Width() / 2, 3 * kRowHeight + 5) == kCyan);
    const Rect rows{1, RowRect(tree, alpha).top, RowRect(tree, gamma).right, RowRect(tree, gamma).bottom};
    CHECK(shown.BoundsOf(kBlue) == rows);
    // The tenth that is left over allows for the blended edges of the letters, which have none of
    // the three colours.
    CHECK(shown.Count(kBlue) + shown.Count(kGreen) + shown.Count(kBlack) > rows.Width() * rows.Height() * 9 / 10);

    // The expand image stands just left of the text, which moves right to make room.
    const Rect expander =
        Picture::OfClient(tree).Fill(RowRect(tree, alpha), kBlue).Fill(RowRect(tree, gamma), kBlue).BoundsOf(kGreen);
    // The rows above and below were filled with blue, so the green that is left is the middle
    // row's. Its 8 pixels are centred in the row of 20, hence the offset of 6.
    CHECK(expander == Rect::FromSize(expander.left, RowRect(tree, beta).top + 6, 8, 8));
    CHECK(expander.right < TextRect(tree, beta).left + 5);

    TreeView_Expand(tree, alpha, TVE_EXPAND);
    CHECK(Shows(tree, kYellow, Rect::FromSize(expander.left, RowRect(tree, alpha).top + 6, 8, 8)));
    CHECK(Where(tree, kBlue).bottom == RowRect(tree, gamma).bottom);

    SetFocus(tree);
    TreeView_SelectItem(tree, gamma);
    CHECK(Shows(tree, kRed, RowRect(tree, gamma)));

    REQUIRE(Quilvo_TreeCtrl_SetBackTransparent(tree, 1, 1) == 1);
    // The point lies below the five rows, which end at 100, so it shows the tree's background and
    // not a row.
    CHECK(WaitUntil([&] { return ClientPixel(tree, 100, 150) == kFrameBackground; }));
}

// An ampersand in an item's text is a character like any other.
TEST_CASE_FIXTURE(Trees, "an item's text is drawn as it stands") {
    const HWND tree = Add();
    const HTREEITEM beta = Root(tree, 1);
    const auto textOf = [&](const char* text) {
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = beta;
        item.pszText = const_cast<char*>(text);
        TreeView_SetItem(tree, &item);
        PumpMessages();
        return Picture::OfClient(tree).Count(kBlue);
    };
    // The more a text draws, the less blue is left in the rows. Taken as a prefix, a single
    // ampersand would draw no character and leave as much blue as the empty text, and two would
    // draw only one.
    const int blank = textOf("");
    CHECK(textOf("&") < blank);
    CHECK(textOf("&&") < textOf("&"));
}

TEST_CASE_FIXTURE(Trees, "the hot row follows the mouse, and stays over empty space until the mouse leaves") {
    const HWND tree = Add();
    const HTREEITEM alpha = Root(tree, 0);
    const HTREEITEM gamma = Root(tree, 2);
    MoveMouse(tree, {100, TextRect(tree, alpha).Center().y});
    CHECK(Shows(tree, kOrange, RowRect(tree, alpha)));
    MoveMouse(tree, {150, TextRect(tree, gamma).Center().y});
    CHECK(Shows(tree, kOrange, RowRect(tree, gamma)));
    // The three rows end at 60, so this point is below them and no item is under the mouse.
    MoveMouse(tree, {150, 150});
    CHECK(Shows(tree, kOrange, RowRect(tree, gamma)));
    MoveMouseAway();
    CHECK(Shows(tree, kOrange, {}));
}

TEST_CASE_FIXTURE(Trees, "a click on a row opens or closes it once and selects it") {
    const HWND tree = Add();
    const HTREEITEM alpha = Root(tree, 0);
    const HTREEITEM beta = Root(tree, 1);

    Click(tree, {150, TextRect(tree, alpha).Center().y});
    CHECK(IsExpanded(tree, alpha));
    CHECK(TreeView_GetSelection(tree) == alpha);
    CHECK(host.Notifications(1, TVN_SELCHANGEDW) == 1);

    // This time the press is on the text itself. Alpha is already selected, so it closes without a
    // second selection notification.
    Click(tree, {TextRect(tree, alpha).left + 2, TextRect(tree, alpha).Center().y});
    CHECK_FALSE(IsExpanded(tree, alpha));
    CHECK(host.Notifications(1, TVN_SELCHANGEDW) == 1);

    // A drag opens nothing.
    Drag(tree, {150, TextRect(tree, alpha).Center().y}, {150, 150});
    CHECK(host.Notifications(1, TVN_BEGINDRAGW) == 1);
    CHECK_FALSE(IsExpanded(tree, alpha));

    // A root without children shows the closed look, and a click on it only selects it.
    Click(tree, {150, TextRect(tree, beta).Center().y});
    CHECK(TreeView_GetSelection(tree) == beta);
    CHECK_FALSE(IsExpanded(tree, beta));
}

// The rows move under a mouse that stands still, and the press goes to the row that is there now.
TEST_CASE_FIXTURE(Trees, "a press goes to the row under the mouse, even when the rows have moved") {
    const HWND tree = Add();
    const HTREEITEM alpha = Root(tree, 0);
    const HTREEITEM beta = Root(tree, 1);
    TreeView_Expand(tree, alpha, TVE_EXPAND);
    // The mouse stands on Alpha's first child, at y = 30. Collapsing Alpha then brings Beta's row,
    // 20 to 40, under it without any mouse movement.
    MoveMouse(tree, {150, RowRect(tree, TreeView_GetChild(tree, alpha)).top + 10});
    TreeView_Expand(tree, alpha, TVE_COLLAPSE);
    REQUIRE(RowRect(tree, beta).top == kRowHeight);

    // Only the button is queued, with no move before it, so a row remembered from the last move
    // would be the wrong one.
    QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    PumpMessages();
    CHECK(TreeView_GetSelection(tree) == beta);
    CHECK_FALSE(IsExpanded(tree, alpha));
}

TEST_CASE_FIXTURE(Trees, "the control's own button and keys toggle as they do without the skin") {
    const HWND skinned = Add();
    const HWND plain = Add(kTreeStyle, 2, false);
    // Puts the plain tree to the right of the skinned one, so that both can be clicked.
    MoveWindow(plain, 220, 10, 200, 200, TRUE);
    REQUIRE_FALSE(IsSkinned(plain));

    for (const HWND tree : {skinned, plain}) {
        const int id = GetDlgCtrlID(tree);
        INFO("tree ", id);
        const HTREEITEM alpha = Root(tree, 0);
        Click(tree, ButtonOf(tree, alpha));
        CHECK(IsExpanded(tree, alpha));
        Click(tree, ButtonOf(tree, alpha));
        CHECK_FALSE(IsExpanded(tree, alpha));

        SetFocus(tree);
        TreeView_SelectItem(tree, Root(tree, 2));
        PressKey(VK_RIGHT);
        CHECK(IsExpanded(tree, Root(tree, 2)));
        PressKey(VK_LEFT);
        CHECK_FALSE(IsExpanded(tree, Root(tree, 2)));
    }
    CHECK(ExpansionsOf(host, 1) == ExpansionsOf(host, 2));
    // Rules out that the two trees agree only because neither reported anything.
    CHECK(ExpansionsOf(host, 1).expanded >= 2);
    CHECK(host.Notifications(1, TVN_SELCHANGEDW) == host.Notifications(2, TVN_SELCHANGEDW));
}

TEST_CASE_FIXTURE(Trees, "a long tree scrolls, and its rows follow") {
    const HWND tree = Add();
    for (int index = 0; index < 100; ++index) Insert(tree, TVI_ROOT, ("Item " + std::to_string(index)).c_str());
    SetFocus(tree);
    TreeView_SelectItem(tree, Root(tree, 0));
    PressKey(VK_END);
    const HTREEITEM last = TreeView_GetSelection(tree);
    // The control's last visible item is the last one in an open branch, whether or not it is
    // scrolled into view, so this shows that End reached the end of the tree.
    CHECK(last == TreeView_GetLastVisible(tree));
    CHECK(TreeView_GetFirstVisible(tree) != Root(tree, 0));
    CHECK(Shows(tree, kRed, RowRect(tree, last)));

    PressKey(VK_PRIOR);
    CHECK(Shows(tree, kRed, RowRect(tree, TreeView_GetSelection(tree))));

    // The wheel moves the rows, and the hot one with its item.
    const HTREEITEM top = TreeView_GetFirstVisible(tree);
    MoveMouse(tree, {150, 30});
    TVHITTESTINFO test{};
    test.pt = {150, 30};
    // The item is kept by its handle, so its row can be asked for again after the wheel has moved
    // it.
    const HTREEITEM hot = TreeView_HitTest(tree, &test);
    CHECK(Shows(tree, kOrange, RowRect(tree, hot)));
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, WHEEL_DELTA, 0);
    CHECK(WaitUntil([&] { return TreeView_GetFirstVisible(tree) != top; }));
    CHECK(Shows(tree, kOrange, RowRect(tree, hot)));
}

TEST_CASE_FIXTURE(Trees, "an item's draw item and bar are drawn in its row, and its event item reports a click") {
    const HWND tree = Add();
    const HTREEITEM beta = Root(tree, 1);
    const HTREEITEM gamma = Root(tree, 2);
    // Refused, because the item has no draw item until the next call gives it one.
    CHECK(Quilvo_TreeCtrl_SetDrawItemSubItemVisible(tree, beta, "open", 0, 1) == 0);
    REQUIRE(Quilvo_TreeCtrl_SetDrawItemSkin(tree, beta, "marked", 1) == 1);
    REQUIRE(Quilvo_TreeCtrl_CreateItemProgressCtrl(tree, gamma, 100, 5, -10, -5, "bar", 0) == 1);
    REQUIRE(Quilvo_TreeCtrl_SetItemProgressPos(tree, gamma, 50, 1) == 1);

    const POINT button = OpenButtonOf(tree, beta);
    CHECK(ShowsAt(tree, button, kOpenButton));
    const Rect gammaRow = RowRect(tree, gamma);
    // Left and top count from the row's near edges, negative right and bottom from the far ones.
    // In a client area 196 pixels wide with this row at 40 to 60, the bar is {100, 45, 186, 55};
    // at position 50 its 86 pixels are filled up to 143.
    const Rect bar{100, gammaRow.top + 5, ClientRectOf(tree).right - 10, gammaRow.bottom - 5};
    const Rect done = Where(tree, kBarDone);
    CHECK(done.left == bar.left);
    CHECK(done.right == bar.left + bar.Width() / 2);
    CHECK(done.Intersection(bar) == done);

    // The item's look follows the mouse, and a click on it reaches the parent instead of selecting the item.
    MoveMouse(tree, button);
    CHECK(ShowsAt(tree, button, kHotOpenButton));
    Click(tree, button);
    REQUIRE(Clicks() == 1);
    const Message click = host.Received(WM_SKIN_LISTITEMCLICK)[0];
    CHECK(std::string{reinterpret_cast<const char*>(click.wParam)} == "open");
    CHECK(click.lParam == ToParam(beta));
    CHECK(TreeView_GetSelection(tree) == nullptr);

    // Still in Beta's row but left of the button, so the press selects the item and the count of
    // reported clicks stays at 1.
    Click(tree, {button.x - 40, button.y});
    CHECK(Clicks() == 1);
    CHECK(TreeView_GetSelection(tree) == beta);
    MoveMouseAway();
    CHECK(ShowsAt(tree, button, kOpenButton));
}

TEST_CASE_FIXTURE(Trees, "a deleted item's decorations go with it, and with its branch") {
    const HWND tree = Add();
    const HTREEITEM alpha = Root(tree, 0);
    const HTREEITEM a1 = TreeView_GetChild(tree, alpha);
    const HTREEITEM beta = Root(tree, 1);
    const HTREEITEM gamma = Root(tree, 2);
    const HTREEITEM g1 = TreeView_GetChild(tree, gamma);
    for (const HTREEITEM item : {a1, gamma, g1}) {
        REQUIRE(Quilvo_TreeCtrl_CreateItemProgressCtrl(tree, item, 0, 0, 0, 0, "bar", 0) == 1);
    }
    REQUIRE(Quilvo_TreeCtrl_SetDrawItemSkin(tree, beta, "marked", 1) == 1);
    CHECK(ShowsAt(tree, OpenButtonOf(tree, beta), kOpenButton));
    // Leaves the mouse on Beta's button, so the item deleted next is also the hot one.
    MoveMouse(tree, OpenButtonOf(tree, beta));
    CHECK(ShowsAt(tree, OpenButtonOf(tree, beta), kHotOpenButton));

    // The control frees the handle, and may give it to a new item.
    TreeView_DeleteItem(tree, beta);
    CHECK(Quilvo_TreeCtrl_SetDrawItemSubItemVisible(tree, beta, "open", 0, 0) == 0);

    // An item goes with its branch, and collapsing with a reset deletes the children only.
    TreeView_DeleteItem(tree, alpha);
    // A position of -1 means that the item has no bar, while 0, as for Gamma below, is a bar at
    // its start. Deleting Alpha must have reached its child too.
    CHECK(Quilvo_TreeCtrl_GetItemProgressPos(tree, a1) == -1);
    // TVE_COLLAPSERESET works only together with TVE_COLLAPSE. Gamma itself stays, and must keep
    // its bar while its child's goes.
    TreeView_Expand(tree, gamma, TVE_COLLAPSE | TVE_COLLAPSERESET);
    CHECK(TreeView_GetChild(tree, gamma) == nullptr);
    CHECK(Quilvo_TreeCtrl_GetItemProgressPos(tree, g1) == -1);
    CHECK(Quilvo_TreeCtrl_GetItemProgressPos(tree, gamma) == 0);

    TreeView_DeleteAllItems(tree);
    CHECK(Quilvo_TreeCtrl_GetItemProgressPos(tree, gamma) == -1);
}

TEST_CASE_FIXTURE(Trees, "icons come from the skin's image list where one is given, else from the tree's") {
    const HWND tree = Add();
    const HIMAGELIST own = FlatIcons(kOwnIcon);
    const HIMAGELIST given = FlatIcons(kSkinIcon);
    TreeView_SetImageList(tree, own, TVSIL_NORMAL);
    // No item was given an image number, so each of the three visible rows takes image 0 of the
    // tree's list.
    CHECK(WaitUntil([&] { return Picture::OfClient(tree).Count(kOwnIcon) == 3 * 16 * 16; }));
    const Rect text = TextRect(tree, Root(tree, 1));
    const Rect icon = Picture::OfClient(tree)
                          .Fill(RowRect(tree, Root(tree, 0)), kBlue)
                          .Fill(RowRect(tree, Root(tree, 2)), kBlue)
                          .BoundsOf(kOwnIcon);
    CHECK(icon.Height() == 16);
    CHECK(icon.left > Where(tree, kGreen).right);

    // Without an index, an item has no icon even though the tree has its own.
    REQUIRE(Quilvo_TreeCtrl_SetImageList(tree, given) == 1);
    REQUIRE(Quilvo_TreeCtrl_SetImageListIndex(tree, Root(tree, 1), 0, 1) == 1);
    CHECK(WaitUntil([&] { return Picture::OfClient(tree).Count(kOwnIcon) == 0; }));
    // Only Beta has an index, so the skin's colour appears once, in the column where the tree's
    // own icon stood. An icon of 16 pixels in a row of 20 starts 2 below the top.
    CHECK(Where(tree, kSkinIcon) == Rect::FromSize(icon.left, RowRect(tree, Root(tree, 1)).top + 2, 16, 16));
    CHECK(text.left > 0);

    // The tree does not own its image lists, so they are freed here, after the window that draws
    // with them.
    DestroyWindow(tree);
    ImageList_Destroy(own);
    ImageList_Destroy(given);
}

TEST_CASE_FIXTURE(Trees, "painting, hovering, opening and skinning a decorated tree again leak nothing") {
    const HWND tree = Add();
    REQUIRE(Quilvo_TreeCtrl_SetDrawItemSkin(tree, Root(tree, 1), "marked", 0) == 1);
    REQUIRE(Quilvo_TreeCtrl_CreateItemProgressCtrl(tree, Root(tree, 2), 100, 5, -10, -5, "bar", 0) == 1);
    // The host keeps every message that it is sent.
    const auto use = [&] {
        host.ForgetMessages();
        for (int row = 0; row < 3; ++row) MoveMouse(tree, OpenButtonOf(tree, Root(tree, row)));
        // Alpha has children, so each round opens or closes it.
        Click(tree, {100, RowRect(tree, Root(tree, 0)).top + 10});
        MoveMouseAway();
        Picture::OfClient(tree);
    };
    // The first round opens Alpha and lets anything that is made once come into being before the
    // counts are taken.
    use();
    const int objects = CountGdiObjects();
    const size_t heap = HeapInUse();
    // Alpha changes between open and closed with each round, so four rounds bring it back to the
    // state in which the counts were taken. An odd number would compare an open tree with a closed
    // one.
    for (int i = 0; i < 4; ++i) use();
    CHECK(HeapInUse() <= heap + 1024);
    for (int i = 0; i < 4; ++i) {
        Quilvo_Init(host, 1);
        use();
    }
    CHECK(CountGdiObjects() == objects);
}

TEST_CASE("a tree attached by the hook is drawn as one attached by Quilvo_Init") {
    Trees trees;
    REQUIRE(Quilvo_Init(trees.host, 0) == 1);
    REQUIRE(Quilvo_EnableHookSkin(1));
    // The hook meets the tree while it is being created and still empty, whereas Quilvo_Init finds
    // one with items. Passing false keeps Add from attaching it a second time.
    const HWND tree = trees.Add(kTreeStyle, 1, false);
    // The hook is only needed while the tree is created; the tree must stay skinned without it.
    Quilvo_EnableHookSkin(0);
    REQUIRE(IsSkinned(tree));
    CHECK((StyleOf(tree) & TVS_FULLROWSELECT) != 0);
    CHECK(RowRect(tree, Root(tree, 1)).Height() == kRowHeight);
    CHECK(Shows(tree, kBlue, {1, 0, ClientRectOf(tree).right - 1, 3 * kRowHeight}));
}

TEST_CASE("without drawItem a tree paints itself inside a skinned border, and takes no icons") {
    TestSkin skin;
    skin.PlainFrame().Control("tree", "tree", "borderColor='" + ColorText(kOrange) + "' itemHeight='30'").Load();
    TestWindow host;
    const HWND tree = host.AddChild(WC_TREEVIEWA, kTreeStyle, {10, 10, 210, 210}, 1, "", WS_EX_CLIENTEDGE);
    const HTREEITEM item = Trees::Insert(tree, TVI_ROOT, "Alpha");
    // Read before the skin is attached, to show that the skin's itemHeight of 30 is ignored when
    // drawItem is off.
    const int ownHeight = TreeView_GetItemHeight(tree);
    REQUIRE(Quilvo_Init(host, 1) == 1);
    REQUIRE(IsSkinned(tree));

    CHECK(WaitUntil([&] { return WindowPixel(tree, 0, 0) == kOrange; }));
    CHECK(TreeView_GetItemHeight(tree) == ownHeight);
    const Picture shown = Picture::OfClient(tree);
    // The system's window colour, right of the text, shows that the control still paints its own
    // rows.
    CHECK(shown.At(150, 5) == GetSysColor(COLOR_WINDOW));
    CHECK(shown.Count(GetSysColor(COLOR_WINDOWTEXT)) > 0);
    CHECK(Quilvo_TreeCtrl_SetImageListIndex(tree, item, 0, 1) == 0);
    CHECK(Quilvo_TreeCtrl_SetBackTransparent(tree, 1, 1) == 0);
}

// A background that changes from top to bottom shows whether scrolled rows carry theirs along.
TEST_CASE("the background image stays in place while the rows scroll over it") {
    Picture stripes{4, 200, kBlack};
    // Each line has its own amount of green, equal to its y, so a shift of a single pixel changes
    // the picture.
    for (int y = 0; y < 200; ++y) stripes.Fill({0, y, 4, y + 1}, RGB(0, y, 100));
    TestSkin skin;
    skin.PlainFrame()
        .Image("stripes", stripes)
        .Control("tree", "tree", "drawItem='true' itemHeight='20' bmpBackground='stripes'")
        .Load();
    TestWindow host;
    const HWND tree = host.AddChild(WC_TREEVIEWA, WS_VSCROLL, {10, 10, 210, 210}, 1);
    // With empty texts the rows add nothing to the background. Forty rows of 20 pixels are 800
    // high, four times the tree, so there is something to scroll.
    for (int index = 0; index < 40; ++index) Trees::Insert(tree, TVI_ROOT, "");
    REQUIRE(Quilvo_Init(host, 1) == 1);
    const Picture before = Picture::OfClient(tree);
    SendMessageA(tree, WM_VSCROLL, SB_LINEDOWN, 0);
    REQUIRE(TreeView_GetFirstVisible(tree) != TreeView_GetRoot(tree));
    // Pixels moved along with the rows would put the stripes 20 lines too high. The scroll bar,
    // which does change, is outside the client area.
    CHECK(Picture::OfClient(tree) == before);
}
