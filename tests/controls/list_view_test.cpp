// List views and their headers in the skin, driven by real input and read back from the screen.
#include <string>
#include <utility>
#include <vector>

#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

// The id under which the frame counts this list's notifications; tests that add a second control
// use kListId + 1 so that the counts stay apart.
constexpr int kListId = 10;
// 400 by 320 pixels. The columns take 300 of the width, so each row has a stretch to the right of
// them, and 30 rows of 24 pixels are more than fit, so the list can scroll.
constexpr Rect kPlace{10, 10, 410, 330};
constexpr int kRowHeight = 24;

// The colours differ from one another, so a single pixel tells which state was drawn. Even and odd
// refer to the zero-based index: row 0 is even and takes itemBackgroundColor2, row 1 takes
// itemBackgroundColor1.
constexpr COLORREF kEvenRow = kYellow;
constexpr COLORREF kOddRow = kCyan;
constexpr COLORREF kHotRow = kOrange;
constexpr COLORREF kSelectedRow = kPurple;
constexpr COLORREF kNormalText = RGB(0, 0, 140);
constexpr COLORREF kHotText = RGB(140, 0, 0);
constexpr COLORREF kSelectedText = RGB(0, 140, 0);
constexpr COLORREF kHeading = kBrown;
constexpr COLORREF kHotHeading = kRed;
constexpr COLORREF kPressedHeading = kGreen;
constexpr COLORREF kButton = RGB(250, 0, 100);
constexpr COLORREF kHotButton = RGB(0, 250, 100);
constexpr COLORREF kPressedButton = RGB(100, 0, 250);
constexpr COLORREF kBarChannel = kBlack;
constexpr COLORREF kBarDone = RGB(30, 150, 250);
constexpr COLORREF kBorder = RGB(250, 120, 200);

// With these widths the columns begin at x = 0, 120 and 200 and end at 300. The three alignments
// differ so that the text tests can tell them apart.
struct Column {
    const char* title;
    int width;
    int format = LVCFMT_LEFT;
};

constexpr Column kColumns[] = {{"Name", 120}, {"Size", 80, LVCFMT_CENTER}, {"Done", 100, LVCFMT_RIGHT}};

// A button of 20 by 16 at the left of its cell or column, which is green under the mouse and blue when pressed.
std::string Button(const char* drawItem) {
    // The three boxes share one place and differ in the state they stand for. The id 'go' is what
    // the parent later reads from the click message.
    return "<drawitem id='" + std::string{drawItem} + "'><eventitem id='go' left='4' top='2' width='20' height='16'>" +
           FlatBox(kButton, "state='normal'") + FlatBox(kHotButton, "state='over'") +
           FlatBox(kPressedButton, "state='down'") + "</eventitem></drawitem>";
}
// The middle of the button, counted from the top left of its cell or column: x runs from 4 to 24
// and y from 2 to 18.
constexpr POINT kOnButton{14, 10};

// How the list gets its skin: Init calls Quilvo_Init on the frame once the list has its columns,
// while Hook switches the hook on before the list is created.
enum class Road { Init, Hook };

// What a test can vary. The defaults give a list whose rows the skin draws; style is added to
// LVS_REPORT. A test that replaces attributes must name drawItem itself if it still wants it.
struct Options {
    std::string attributes = "drawItem='true'";
    std::string headerAttributes;
    Road road = Road::Init;
    DWORD style = 0;
    DWORD exStyle = 0;
};

// A report-view list of 30 rows and three columns, in a skinned frame.
struct ListView {
    // The default argument lets TEST_CASE_FIXTURE build the list without options; tests that need
    // others construct a ListView themselves.
    explicit ListView(const Options& options = {}) {
        // The list's headSkinLabel names 'columns', and that control carries the heading pictures
        // while the plain 'header' has none. A heading in one of those colours therefore shows
        // that the label was followed.
        skin.PlainFrame()
            .Image("hot", kHotRow)
            .Image("selected", kSelectedRow)
            .Image("heading", kHeading)
            .Image("hotHeading", kHotHeading)
            .Image("pressedHeading", kPressedHeading)
            .Image("channel", kBarChannel, 8, 8)
            .Image("done", kBarDone, 8, 8)
            .Control("listview", "listview",
                     "itemBackgroundColor1='" + ColorText(kOddRow) + "' itemBackgroundColor2='" + ColorText(kEvenRow) +
                         "' itemBackgroundOverImage='hot' itemBackgroundCheckedImage='selected' "
                         "itemTextNormalColor='" +
                         ColorText(kNormalText) + "' itemTextOverColor='" + ColorText(kHotText) +
                         "' itemTextCheckedColor='" + ColorText(kSelectedText) + "' borderColor='" +
                         ColorText(kBorder) + "' itemHeight='" + std::to_string(kRowHeight) +
                         "' headSkinLabel='columns' " + options.attributes,
                     Button("cell"))
            .Control("header", "header", "")
            .Control("header", "columns",
                     "itemBackgroundNormalImage='heading' itemBackgroundOverImage='hotHeading' "
                     "itemBackgroundDownImage='pressedHeading' " +
                         options.headerAttributes,
                     Button("heading"))
            .Control("progress", "bar",
                     "channelHorizNormal='channel' channelHorizActive='done' drawStyle='draw9grid' "
                     "borderOffset='(1,1,1,1)'")
            .Load();
        // The frame is skinned while it has no children, so that the list added below gets its
        // skin by the chosen road and not by this call.
        REQUIRE(Quilvo_Init(host, 0) == 1);
        // The hook has to be on before AddChild, because on this road no later Quilvo_Init call
        // picks the list up.
        if (options.road == Road::Hook) REQUIRE(Quilvo_EnableHookSkin(1));
        list = host.AddChild(WC_LISTVIEWA, LVS_REPORT | options.style, kPlace, kListId, "", options.exStyle);
        // Columns come before rows, since SetCellText needs columns 1 and 2 to exist.
        for (int index = 0; const Column& column : kColumns) {
            LVCOLUMNA heading{};
            heading.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
            // The structure also serves for reading, so its text pointer is not const; inserting a
            // column does not write through it.
            heading.pszText = const_cast<char*>(column.title);
            heading.cx = column.width;
            heading.fmt = column.format;
            SendMessageA(list, LVM_INSERTCOLUMNA, index++, ToParam(&heading));
        }
        // This stands between the columns and the rows, so on both roads the rows are added to a
        // list that already has its skin.
        if (options.road == Road::Init) Quilvo_Init(host, 1);
        for (int row = 0; row < 30; ++row) AddRow(row);
        // The list creates its header itself, so the handle is asked for; it belongs to the list
        // and is not destroyed here.
        header = reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0));
        // Lets the pending messages run, so that a test does not read the screen before the rows
        // have been painted.
        PumpMessages();
    }

    // Inserting sets column 0 only, as the message does not accept a subitem; the other two cells
    // are filled afterwards. Rows have to be added in ascending order for the index to be the
    // row's place.
    void AddRow(int row) const {
        const std::string name = "Row " + std::to_string(row);
        LVITEMA item{};
        item.mask = LVIF_TEXT;
        item.iItem = row;
        item.pszText = const_cast<char*>(name.c_str());
        SendMessageA(list, LVM_INSERTITEMA, 0, ToParam(&item));
        SetCellText(row, 1, "12 KB");
        SetCellText(row, 2, "50%");
    }

    // The row travels in wParam, and the message reads just the subitem and the text, so no mask
    // is set.
    void SetCellText(int row, int column, const char* text) const {
        LVITEMA item{};
        item.iSubItem = column;
        item.pszText = const_cast<char*>(text);
        SendMessageA(list, LVM_SETITEMTEXTA, row, ToParam(&item));
    }

    // The message takes its input from the rectangle it fills: left holds the wanted part and top
    // the column. The answer is in the list's client coordinates and follows scrolling.
    Rect Cell(int row, int column, int code = LVIR_LABEL) const {
        Rect rect{code, column, 0, 0};
        SendMessageA(list, LVM_GETSUBITEMRECT, row, ToParam(&rect));
        return rect;
    }

    // For column 0 the bounds are those of the whole row rather than of one cell.
    Rect RowBounds(int row) const { return Cell(row, 0, LVIR_BOUNDS); }

    // In the header's client coordinates, where y counts from the top of the header.
    Rect Heading(int column) const {
        Rect rect;
        SendMessageA(header, HDM_GETITEMRECT, column, ToParam(&rect));
        return rect;
    }

    // What the screen shows of part of the list's client area.
    Picture Part(const Rect& area) const {
        // The client area is captured once and then copied, so all pixels of the part come from
        // the same moment. The result counts from the area's own corner: a button 4 pixels into a
        // cell is found at x = 4.
        const Picture client = Picture::OfClient(list);
        Picture part{area.Width(), area.Height(), kBlack};
        for (int y = 0; y < area.Height(); ++y) {
            for (int x = 0; x < area.Width(); ++x) {
                part.Fill({x, y, x + 1, y + 1}, client.At(area.left + x, area.top + y));
            }
        }
        return part;
    }

    // Samples column 1 two pixels from its right edge and one below the row's top, at x = 198 with
    // the initial widths. The centred "12 KB" does not reach that far, so the pixel is background.
    // The row must be scrolled into view.
    COLORREF RowColor(int row) const { return ClientPixel(list, Cell(row, 1).right - 2, RowBounds(row).top + 1); }

    // The search starts before the first row, so this is the lowest selected index, or -1 when
    // nothing is selected.
    int Selection() const { return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, -1, LVNI_SELECTED)); }

    // The clicks on event items that the frame was told of, as their ids and lParams.
    std::vector<std::pair<std::string, LPARAM>> ItemClicks() const {
        // wParam is a pointer to the id, which is read here and not when the message came, so the
        // id must still exist. For a list, lParam holds the row in its low word and the column in
        // its high word.
        std::vector<std::pair<std::string, LPARAM>> clicks;
        for (const Message& message : host.Received(WM_SKIN_LISTITEMCLICK)) {
            clicks.emplace_back(reinterpret_cast<const char*>(message.wParam), message.lParam);
        }
        return clicks;
    }

    // Members are destroyed in reverse order, so the windows are gone before the skin is. The two
    // handles own nothing: the list goes with its parent, and the header with the list.
    TestSkin skin;
    TestWindow host;
    HWND list = nullptr;
    HWND header = nullptr;
};

}  // namespace

TEST_CASE_FIXTURE(ListView, "rows are drawn from the skin, in line with the control's own hit testing") {
    CHECK(IsSkinned(list));
    CHECK(IsSkinned(header));
    CHECK(RowBounds(1).Height() == kRowHeight);
    CHECK(RowColor(0) == kEvenRow);
    CHECK(RowColor(1) == kOddRow);
    CHECK(RowColor(2) == kEvenRow);

    // A normal row reaches the client area's right edge.
    const Rect client = ClientRectOf(list);
    // The last column ends at 300, so this pixel lies in the empty stretch beside the columns.
    CHECK(ClientPixel(list, client.right - 2, RowBounds(1).top + 2) == kOddRow);

    // Asks the control and the screen about the same point. One pixel below the top edge, a
    // picture drawn a little too low or a wrong row height would already show the neighbour's
    // colour, and for row 7 an error in the height has added up seven times.
    for (const int row : {0, 3, 7}) {
        const Rect bounds = RowBounds(row);
        LVHITTESTINFO hit{};
        hit.pt = {Cell(row, 1).left + 3, bounds.top + 1};
        CHECK(SendMessageA(list, LVM_HITTEST, 0, ToParam(&hit)) == row);
        CHECK(ClientPixel(list, hit.pt.x, hit.pt.y) == (row % 2 ? kOddRow : kEvenRow));
    }
}

TEST_CASE_FIXTURE(ListView, "the hot row follows the mouse and goes when the mouse leaves") {
    // The mouse is really moved, so the list hears of it through its message queue; WaitUntil
    // gives the repaint time to happen.
    MoveMouse(list, {Cell(4, 1).left + 2, RowBounds(4).top + 4});
    CHECK(WaitUntil([&] { return RowColor(4) == kHotRow; }));
    // Only the columns have the hot look.
    CHECK(ClientPixel(list, ClientRectOf(list).right - 2, RowBounds(4).top + 2) == kEvenRow);

    MoveMouse(list, {Cell(7, 2).left + 2, RowBounds(7).top + 4});
    CHECK(WaitUntil([&] { return RowColor(7) == kHotRow; }));
    // The row that was hot before must have been repainted as well, and not just the new one.
    CHECK(RowColor(4) == kEvenRow);

    // The wheel moves the rows under a mouse that stays where it is.
    SetFocus(list);
    // A negative delta scrolls down. The focus was set first because the system may send the wheel
    // to the focused window rather than to the one under the mouse.
    mouse_event(MOUSEEVENTF_WHEEL, 0, 0, static_cast<DWORD>(-WHEEL_DELTA), 0);
    CHECK(WaitUntil([&] { return SendMessageA(list, LVM_GETTOPINDEX, 0, 0) > 0; }));
    LVHITTESTINFO under{};
    // How far one notch scrolls is a user setting, so the row now under the mouse is looked up.
    // With three lines a notch it would be row 10.
    under.pt = CursorPosIn(list);
    const int row = static_cast<int>(SendMessageA(list, LVM_HITTEST, 0, ToParam(&under)));
    CHECK(row > 7);
    CHECK(WaitUntil([&] { return RowColor(row) == kHotRow; }));
    CHECK(RowColor(7) == kOddRow);

    MoveMouseAway();
    // The parity of this row depends on the wheel setting, so the check is that it is no longer
    // hot, not that it has a certain colour.
    CHECK(WaitUntil([&] { return RowColor(row) != kHotRow; }));
}

TEST_CASE_FIXTURE(ListView, "clicks and keys select rows as they do without the skin") {
    // The yardstick: a list with as many rows, added after the frame was initialised and with the
    // hook off, so it stays unskinned. Its place starts at x = 420, clear of the skinned list that
    // ends at 410.
    const HWND plain = host.AddChild(WC_LISTVIEWA, LVS_REPORT, {420, 10, 480, 330}, kListId + 1);
    LVCOLUMNA heading{};
    heading.mask = LVCF_WIDTH;
    heading.cx = 50;
    SendMessageA(plain, LVM_INSERTCOLUMNA, 0, ToParam(&heading));
    for (int row = 0; row < 30; ++row) {
        LVITEMA item{};
        item.iItem = row;
        SendMessageA(plain, LVM_INSERTITEMA, 0, ToParam(&item));
    }
    SendMessageA(plain, LVM_SETITEMSTATE, -1, 0);
    REQUIRE_FALSE(IsSkinned(plain));

    // What the same input led to. The top row is not compared between the lists, because their
    // rows may differ in height and then a different number fits.
    struct Outcome {
        int selection = -1;
        int changes = 0;
        int clicks = 0;
        int top = 0;
    };
    // Forgets earlier messages so that the counts cover this run alone, then clicks and types. The
    // selection goes 3 by the click, 4 and 5 by Down, 29 by End and 28 by Up.
    const auto drive = [&](HWND control, int id) {
        host.ForgetMessages();
        // Row 3 is located by asking the control itself, since the two lists need not have rows of
        // equal height.
        const Rect third = [&] {
            Rect rect{LVIR_BOUNDS, 0, 0, 0};
            SendMessageA(control, LVM_GETSUBITEMRECT, 3, ToParam(&rect));
            return rect;
        }();
        Click(control, {third.left + 20, third.top + 4});
        PressKey(VK_DOWN);
        PressKey(VK_DOWN);
        PressKey(VK_END);
        PressKey(VK_UP);
        return Outcome{static_cast<int>(SendMessageA(control, LVM_GETNEXTITEM, -1, LVNI_SELECTED)),
                       host.Notifications(id, LVN_ITEMCHANGED), host.Notifications(id, NM_CLICK),
                       static_cast<int>(SendMessageA(control, LVM_GETTOPINDEX, 0, 0))};
    };
    const Outcome unskinned = drive(plain, kListId + 1);
    const Outcome skinned = drive(list, kListId);
    CHECK(skinned.selection == 28);
    CHECK(skinned.selection == unskinned.selection);
    CHECK(skinned.changes == unskinned.changes);
    CHECK(skinned.clicks == unskinned.clicks);
    // End must have scrolled the list, or row 29 would not be in view.
    CHECK(skinned.top > 0);

    // With the mouse gone no row is hot, so the colours below depend on the selection alone. The
    // neighbours 27 and 29 show that the selected look does not spill over.
    MoveMouseAway();
    CHECK(WaitUntil([&] { return RowColor(28) == kSelectedRow; }));
    CHECK(RowColor(29) == kOddRow);
    CHECK(RowColor(27) == kOddRow);
}

TEST_CASE_FIXTURE(ListView, "a column is resized by dragging the header's divider, and the cells follow") {
    // Taken before the drag, so heading.right stays the old edge, 120, and the new one is expected
    // at 170.
    const Rect heading = [&] {
        Rect rect;
        SendMessageA(header, HDM_GETITEMRECT, 0, ToParam(&rect));
        return rect;
    }();
    Drag(header, {heading.right, heading.Height() / 2}, {heading.right + 50, heading.Height() / 2});
    MoveMouseAway();
    // Both sides of the moved edge are checked: column 1 starts where column 0 now ends, in rows
    // that were there before the drag.
    CHECK(Cell(0, 1).left == heading.right + 50);
    CHECK(Cell(5, 0).right == heading.right + 50);
    CHECK(WaitUntil([&] { return RowColor(5) == kOddRow && RowColor(6) == kEvenRow; }));

    // The column's heading is the skin's in its new place, and no longer pressed or hot.
    CHECK(WaitUntil([&] { return Picture::OfClient(header).Count(kHotHeading) == 0; }));
    // At 165 and 175 these points lie five pixels to either side of the new divider, clear of both
    // headings' text.
    CHECK(ClientPixel(header, heading.right + 45, 2) == kHeading);
    CHECK(ClientPixel(header, heading.right + 55, 2) == kHeading);
    CHECK(Picture::OfClient(header).Count(kPressedHeading) == 0);
}

TEST_CASE_FIXTURE(ListView, "a heading under the mouse is hot, and pressed while the button is down") {
    // Samples near the left edge, before the text begins, so the pixel is the heading's
    // background.
    const auto headingColor = [&](int column) {
        Rect rect;
        SendMessageA(header, HDM_GETITEMRECT, column, ToParam(&rect));
        return ClientPixel(header, rect.left + 4, rect.top + 3);
    };
    Rect second;
    SendMessageA(header, HDM_GETITEMRECT, 1, ToParam(&second));
    MoveMouse(header, {second.left + 10, second.Height() / 2});
    CHECK(WaitUntil([&] { return headingColor(1) == kHotHeading; }));
    CHECK(headingColor(0) == kHeading);
    // Press and release are separate steps so that the pressed look can be seen in between. After
    // the release the mouse is still there, so the heading goes back to hot and not to normal.
    PressMouse();
    CHECK(WaitUntil([&] { return headingColor(1) == kPressedHeading; }));
    ReleaseMouse();
    CHECK(WaitUntil([&] { return headingColor(1) == kHotHeading; }));
    // The click must still reach the frame as the list's own notification, and just once.
    CHECK(host.Notifications(kListId, LVN_COLUMNCLICK) == 1);
    MoveMouseAway();
    CHECK(WaitUntil([&] { return headingColor(1) == kHeading; }));
}

TEST_CASE_FIXTURE(ListView,
                  "a cell's draw item and bar are drawn in it, and a click on its button reaches the parent") {
    REQUIRE(Quilvo_ListCtrl_SetDrawItemSkin(list, 3, 2, "cell", 1) == 1);
    // The first two offsets count from the cell's left and top, the negative ones from its right
    // and bottom. In a cell 80 pixels wide the bar runs from x = 2 to 78.
    REQUIRE(Quilvo_ListCtrl_CreateItemProgressCtrl(list, 3, 1, 2, 4, -2, -4, "bar", 0) == 1);
    REQUIRE(Quilvo_ListCtrl_SetItemProgressPos(list, 3, 1, 50, 1) == 1);
    PumpMessages();

    // The draw item takes the place of the cell's text.
    const Rect cell = Cell(3, 2);
    const Rect button = Rect::FromSize(cell.left + 4, cell.top + 2, 20, 16);
    // Part counts from the cell's corner, so the expected place is shifted back by the same
    // amount, to 4, 2, 24, 18.
    CHECK(Part(cell).BoundsOf(kButton) == button.Offset(-cell.left, -cell.top));
    CHECK(Part(cell).Count(kNormalText) == 0);
    // Row 2 has no draw item. That its text is found shows that the zero for row 3 means
    // something.
    CHECK(Part(Cell(2, 2)).Count(kNormalText) > 0);

    // The bar fills half of the cell less its anchors; the cell's text stays.
    const Rect sizeCell = Cell(3, 1);
    const Picture bar = Part(sizeCell);
    const Rect done = bar.BoundsOf(kBarDone);
    CHECK(done.left == 2);
    // The bar is 76 pixels wide, so at 50 percent the done part is 38 wide and ends at x = 40. The
    // channel is then visible from 40 to 78.
    CHECK(done.right == 2 + (sizeCell.Width() - 4) / 2);
    CHECK(bar.BoundsOf(kBarChannel) == Rect{done.right, 4, sizeCell.Width() - 2, sizeCell.Height() - 4});
    CHECK(Quilvo_ListCtrl_GetItemProgressPos(list, 3, 1) == 50);

    MoveMouse(list, {button.left + 5, button.top + 5});
    // All 320 pixels must be hot: the picture covers the button's whole place and nothing of
    // another state is left. The row is hot at the same time.
    CHECK(WaitUntil([&] { return Part(button).Count(kHotButton) == 20 * 16; }));
    CHECK(RowColor(3) == kHotRow);

    // The counts below must cover this one click and not what came before it.
    host.ForgetMessages();
    PressMouse();
    CHECK(WaitUntil([&] { return Part(button).Count(kPressedButton) == 20 * 16; }));
    ReleaseMouse();
    CHECK(WaitUntil([&] { return !ItemClicks().empty(); }));
    // MAKELONG(3, 2) is row 3 in the low word and column 2 in the high word.
    CHECK(ItemClicks() == std::vector<std::pair<std::string, LPARAM>>{{"go", MAKELONG(3, 2)}});
    // The control saw neither half of the click.
    CHECK(Selection() == -1);
    CHECK(host.Notifications(kListId, NM_CLICK) == 0);

    // The button lets go of its hover when the mouse moves to another row, and does not come back hot.
    MoveMouse(list, {Cell(8, 2).left + 30, Cell(8, 2).top + 5});
    CHECK(WaitUntil([&] { return RowColor(8) == kHotRow; }));
    CHECK(Part(button).Count(kButton) == 20 * 16);
    // Repainting the list would bring out a hover that was kept in the state although the screen
    // no longer showed it.
    InvalidateRect(list, nullptr, TRUE);
    CHECK(Part(button).Count(kButton) == 20 * 16);
}

TEST_CASE_FIXTURE(ListView, "a click beside a cell's button is the control's") {
    REQUIRE(Quilvo_ListCtrl_SetDrawItemSkin(list, 4, 0, "cell", 1) == 1);
    const Rect cell = Cell(4, 0);
    // 60 pixels in is well past the button, which ends at 24, but still inside the 120-pixel cell
    // that has the draw item.
    Click(list, {cell.left + 60, cell.top + 5});
    CHECK(Selection() == 4);
    CHECK(host.Notifications(kListId, NM_CLICK) == 1);
    CHECK(ItemClicks().empty());
}

TEST_CASE("a header of 30 pixels puts the rows below it, and its buttons report to the list view's parent") {
    // Only the header's height is changed; the other options keep their defaults, so the skin
    // draws the rows.
    ListView view{{.headerAttributes = "itemHeight='30'"}};
    CHECK(WindowRectOf(view.header).Height() == 30);
    CHECK(view.RowBounds(0).top == 30);
    // The two points are one pixel apart: y = 30 is the first line of row 0 and y = 29 the last of
    // the header. A gap or an overlap would fail one of the two checks.
    CHECK(ClientPixel(view.list, view.Cell(0, 1).left + 2, 30) == kEvenRow);
    CHECK(ClientPixel(view.list, view.Cell(0, 1).left + 2, 29) == kHeading);

    REQUIRE(Quilvo_HeaderCtrl_SetDrawItemSkin(view.header, 1, "heading", 1) == 1);
    const Rect heading = view.Heading(1);
    // Column 1 starts at 120, so this is the point 134, 10 in the header.
    const POINT onButton{heading.left + kOnButton.x, heading.top + kOnButton.y};
    CHECK(WaitUntil([&] { return ClientPixel(view.header, onButton.x, onButton.y) == kButton; }));
    view.host.ForgetMessages();
    Click(view.header, onButton);
    CHECK(WaitUntil([&] { return !view.ItemClicks().empty(); }));
    // A header has no rows, so the low word carries its control id instead and the high word the
    // column.
    CHECK(view.ItemClicks() ==
          std::vector<std::pair<std::string, LPARAM>>{{"go", MAKELONG(GetDlgCtrlID(view.header), 1)}});
    CHECK(view.host.Notifications(kListId, LVN_COLUMNCLICK) == 0);

    // A click beside the button is the header's own.
    Click(view.header, {heading.left + 50, onButton.y});
    // Messages were not forgotten since the button was clicked, so one column click means that
    // this click alone caused it, and the single item click is still the earlier one.
    CHECK(WaitUntil([&] { return view.host.Notifications(kListId, LVN_COLUMNCLICK) == 1; }));
    CHECK(view.ItemClicks().size() == 1);
}

TEST_CASE("without drawItem the control draws its own rows, with the skin's border and header") {
    // WS_EX_CLIENTEDGE gives the window an edge outside its client area. Without it the pixel at
    // 0, 0 of the window would not be a border.
    ListView view{
        {.attributes = "", .headerAttributes = "", .road = Road::Init, .style = 0, .exStyle = WS_EX_CLIENTEDGE}};
    CHECK(IsSkinned(view.list));
    CHECK((GetWindowLongA(view.list, GWL_STYLE) & LVS_OWNERDRAWFIXED) == 0);
    CHECK(view.RowColor(0) != kEvenRow);
    CHECK(WindowPixel(view.list, 0, 0) == kBorder);
    CHECK(ClientPixel(view.header, view.Heading(1).left + 4, 3) == kHeading);
    // Cell icons are refused with 0 when the control draws its rows, while attaching a draw item
    // is still accepted with 1.
    CHECK(Quilvo_ListCtrl_SetImageList(view.list, nullptr) == 0);
    CHECK(Quilvo_ListCtrl_SetDrawItemSkin(view.list, 0, 0, "cell", 0) == 1);
    CHECK(Quilvo_HeaderCtrl_SetDrawItemSkin(view.header, 0, "heading", 0) == 1);
}

TEST_CASE("a list view is skinned by the hook too") {
    // The second Quilvo_Init call is left out on this road, so the skin of the list and of its
    // header comes from their creation under the hook.
    ListView view{{.attributes = "drawItem='true'", .headerAttributes = "", .road = Road::Hook}};
    CHECK(IsSkinned(view.list));
    CHECK(IsSkinned(view.header));
    CHECK(view.RowBounds(1).Height() == kRowHeight);
    CHECK(WaitUntil([&] { return view.RowColor(0) == kEvenRow && view.RowColor(1) == kOddRow; }));
    CHECK(ClientPixel(view.header, view.Heading(0).left + 4, 3) == kHeading);
}

// Its rows would be drawn by its parent, which does not hand them to the skin.
TEST_CASE("under a parent that is no skinned frame, a list view with drawItem goes on drawing its rows") {
    // The ListView fixture cannot serve here, because it skins the frame before it adds the list.
    TestSkin skin;
    skin.PlainFrame()
        .Control("listview", "listview",
                 "drawItem='true' itemHeight='24' itemBackgroundColor1='" + ColorText(kOddRow) +
                     "' itemBackgroundColor2='" + ColorText(kEvenRow) + "'",
                 Button("cell"))
        .Control("header", "header", "")
        .Load();
    const TestWindow host;
    // The host was created before the hook was switched on and is not passed to Quilvo_Init, so
    // the list gets a skin and its parent does not.
    REQUIRE(Quilvo_EnableHookSkin(1));
    const HWND list = host.AddChild(WC_LISTVIEWA, LVS_REPORT, kPlace, kListId);
    LVCOLUMNA heading{};
    heading.mask = LVCF_TEXT | LVCF_WIDTH;
    heading.pszText = const_cast<char*>("Name");
    heading.cx = 200;
    SendMessageA(list, LVM_INSERTCOLUMNA, 0, ToParam(&heading));
    LVITEMA row{};
    row.mask = LVIF_TEXT;
    row.pszText = const_cast<char*>("Wide row text WWWW");
    SendMessageA(list, LVM_INSERTITEMA, 0, ToParam(&row));
    PumpMessages();

    REQUIRE(IsSkinned(list));
    // An owner-drawn list sends WM_DRAWITEM to its parent, so setting the style here would leave
    // the rows blank.
    CHECK((GetWindowLongA(list, GWL_STYLE) & LVS_OWNERDRAWFIXED) == 0);
    Rect label{LVIR_LABEL, 0, 0, 0};
    REQUIRE(SendMessageA(list, LVM_GETSUBITEMRECT, 0, ToParam(&label)));
    // Text in the system's colour shows that the control painted the row. The check asks for more
    // than 10 pixels and not for an exact number, as that depends on the font and its smoothing.
    CHECK(WaitUntil([&] { return Picture::OfClient(list).Count(GetSysColor(COLOR_WINDOWTEXT)) > 10; }));
    CHECK(ClientPixel(list, label.right - 2, label.top + 1) != kEvenRow);
    // Nothing would show what they decorate.
    CHECK(Quilvo_ListCtrl_SetImageList(list, nullptr) == 0);
}

TEST_CASE("a list view that draws its own rows, and a header outside a list view, are left alone") {
    TestSkin skin;
    skin.PlainFrame().Control("listview", "listview", "drawItem='true'").Control("header", "header", "").Load();
    const TestWindow host;
    // The application set the owner-draw style itself, so the drawing of these rows already
    // belongs to the parent.
    const HWND drawn = host.AddChild(WC_LISTVIEWA, LVS_REPORT | LVS_OWNERDRAWFIXED, kPlace, kListId);
    const HWND header = host.AddChild(WC_HEADERA, 0, {0, 0, 200, 20}, kListId + 1);
    // The same call skins the list in the fixture, so what is passed over here is passed over for
    // its style or its place. The error code stays 0, as this does not count as a failure.
    REQUIRE(Quilvo_Init(host, 1) == 1);
    CHECK_FALSE(IsSkinned(drawn));
    CHECK_FALSE(IsSkinned(header));
    CHECK(Quilvo_GetLastError() == 0);
}

TEST_CASE_FIXTURE(ListView, "a list view whose skin is taken off draws its own rows again") {
    // The draw item is there to be lost: its button must be gone from the cell once the skin is.
    REQUIRE(Quilvo_ListCtrl_SetDrawItemSkin(list, 1, 1, "cell", 1) == 1);
    REQUIRE(Quilvo_UnsubclassWindow(list) == 1);
    // The fixture creates the list with neither style, so both must be cleared for the list to be
    // as it was.
    CHECK((GetWindowLongA(list, GWL_STYLE) & (LVS_OWNERDRAWFIXED | LVS_SHOWSELALWAYS)) == 0);
    CHECK(WaitUntil([&] { return RowColor(0) != kEvenRow && RowColor(1) != kOddRow; }));
    CHECK(Part(Cell(1, 1)).Count(kButton) == 0);
}

TEST_CASE_FIXTURE(ListView, "a list view whose frame loses its skin draws its own rows again") {
    // Only the frame is unskinned, yet the list depends on it for drawing its rows and has to give
    // up the owner-draw style as well.
    REQUIRE(Quilvo_UnsubclassWindow(host) == 1);
    InvalidateRect(list, nullptr, TRUE);
    CHECK(WaitUntil([&] { return RowColor(0) != kEvenRow && RowColor(1) != kOddRow; }));
    CHECK((GetWindowLongA(list, GWL_STYLE) & LVS_OWNERDRAWFIXED) == 0);
    CHECK(Part(Cell(1, 0)).Count(GetSysColor(COLOR_WINDOWTEXT)) > 10);
}

TEST_CASE_FIXTURE(ListView, "a cell's icon stands at its left, and a centred text that would cover it moves right") {
    constexpr COLORREF kIcon = RGB(1, 180, 90);
    const HIMAGELIST icons = FlatIcons(kIcon);
    // Order matters: an image index is refused with 0 until the list has an image list, and the
    // same call succeeds after it.
    CHECK(Quilvo_ListCtrl_SetImageListIndex(list, 2, 1, 0, 1) == 0);
    REQUIRE(Quilvo_ListCtrl_SetImageList(list, icons) == 1);
    CHECK(Quilvo_ListCtrl_SetImageListIndex(list, 2, 1, 0, 1) == 1);
    CHECK(Quilvo_ListCtrl_SetImageListIndex(list, 3, 1, 0, 1) == 1);
    // Too wide for 80 pixels if it is to stay centred and clear of the icon, unlike the "12 KB" in
    // row 2.
    SetCellText(3, 1, "1,234,567 KB");
    PumpMessages();

    const Rect cell = Cell(2, 1);
    // One pixel from the cell's left edge and centred in its height; in a cell 24 pixels high that
    // is 1, 4, 17, 20.
    const Rect icon = Rect::FromSize(1, (cell.Height() - 16) / 2, 16, 16);
    CHECK(Part(cell).BoundsOf(kIcon) == icon);
    CHECK(Part(Cell(3, 1)).BoundsOf(kIcon) == icon);
    // A short text stays centred; a long one starts after the icon.
    const Rect shortText = Part(cell).BoundsOf(kNormalText);
    // Left plus right minus the width is twice the distance from the centre, so 4 allows the text
    // to be 2 pixels off.
    CHECK(std::abs(shortText.left + shortText.right - cell.Width()) <= 4);
    CHECK(Part(Cell(3, 1)).BoundsOf(kNormalText).left >= icon.right + 8);
    // The image list still belongs to the test after it has been handed over, so the test frees
    // it.
    ImageList_Destroy(icons);
}

TEST_CASE_FIXTURE(ListView, "a heading's text starts 20 pixels in, or ends at the right edge when right-aligned") {
    const Picture shown = Picture::OfClient(header);
    // Copies one heading out of the picture and finds its black pixels. The heading's background
    // is brown, so black is the text, and the result counts from the heading's own left edge.
    const auto textIn = [&](int column) {
        const Rect heading = Heading(column);
        Picture part{heading.Width(), heading.Height(), kWhite};
        for (int y = 0; y < heading.Height(); ++y) {
            for (int x = 0; x < heading.Width(); ++x) part.Fill({x, y, x + 1, y + 1}, shown.At(heading.left + x, y));
        }
        return part.BoundsOf(kBlack);
    };
    CHECK(textIn(0).left >= 20);
    // A glyph may begin a little after the place where its text starts, hence the two spare
    // pixels; the right-aligned text gets three at its end.
    CHECK(textIn(0).left <= 22);
    CHECK(textIn(2).right >= Heading(2).Width() - 3);
    const Rect centred = textIn(1);
    CHECK(std::abs(centred.left + centred.right - Heading(1).Width()) <= 4);
}
