#include "support/testing.h"

using namespace quilvo;
using namespace quilvo::test;

namespace {

constexpr int kId = 10;
constexpr Rect kPlace{20, 20, 220, 44};
constexpr Rect kTallPlace{20, 20, 220, 140};

constexpr COLORREF kNormalFrame = kRed;
constexpr COLORREF kOverFrame = kGreen;
constexpr COLORREF kBorder = kBlue;
constexpr COLORREF kBars = kBrown;
constexpr COLORREF kButton = kOrange;
constexpr COLORREF kHotButton = kCyan;
constexpr COLORREF kDisabledButton = kPurple;
constexpr COLORREF kText = RGB(150, 0, 70);
constexpr COLORREF kPaper = RGB(255, 255, 200);
constexpr COLORREF kDisabledPaper = RGB(200, 220, 200);

constexpr char kBothFrames[] = "bmpFrameNormal='normal' bmpFrameOver='over' bmpScrollbar='bars' ";
constexpr const char* kFramedClasses[] = {"Edit", HOTKEY_CLASSA, WC_IPADDRESSA, DATETIMEPICK_CLASSA, "RichEdit20W"};

enum class Road { Init, Hook };

// Makes the test case run once for each way of attaching a skin.
Road EachRoad() {
    Road road{};
    SUBCASE("by the hook") road = Road::Hook;
    SUBCASE("by Quilvo_Init") road = Road::Init;
    return road;
}

struct Inputs {
    explicit Inputs(Road how = Road::Init, const std::string& frames = kBothFrames) : road(how) {
        const INITCOMMONCONTROLSEX classes{sizeof classes, ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_INTERNET_CLASSES};
        InitCommonControlsEx(&classes);
        LoadLibraryA("riched20.dll");

        const auto cornered = [](COLORREF color) { return Picture{20, 10, color}.Fill({0, 0, 1, 1}, kKey); };
        skin.PlainFrame()
            .Image("normal", cornered(kNormalFrame))
            .Image("over", cornered(kOverFrame))
            .Image("marked", Picture{20, 10, kNormalFrame}.Fill({3, 0, 4, 2}, kYellow).Fill({0, 2, 3, 3}, kCyan))
            .Image("narrow", kNormalFrame, 4, 10)
            .Image("flat", kNormalFrame, 20, 4)
            .Image("bars", kBars, 256, 48)
            .Image("button", kButton)
            .Image("hot", kHotButton)
            .Image("disabled", kDisabledButton)
            .Image("spin", kYellow)
            .Section("font",
                     "<item id='text' fontface='Tahoma' fontsize='14' bold='true'/>"
                     "<item id='big' fontface='Tahoma' fontsize='22' bold='true'/>")
            .Control("spinbutton", "spinbutton", "")
            .Control("spinbutton", "picker", "bmpTopNormal='spin' bmpBottomNormal='spin'");
        const std::string attributes =
            frames + " borderColor='" + ColorText(kBorder) + "' font='text' textColor='" + ColorText(kText) +
            "' backgroundNormalColor='" + ColorText(kPaper) + "' backgroundDisableColor='" + ColorText(kDisabledPaper) +
            "' bmpButtonNormal='button' bmpButtonOver='hot' bmpButtonDisable='disabled' spinbuttonSkinLabel='picker'";
        for (const char* kind : {"edit", "combobox", "hotkey", "ipaddress", "datetime", "richedit"}) {
            skin.Control(kind, kind, attributes);
        }
        skin.Load();
        REQUIRE(Quilvo_Init(host, 0) == 1);
        if (road == Road::Hook) REQUIRE(Quilvo_EnableHookSkin(1));
    }

    HWND Add(const std::string& className, DWORD style = 0, const Rect& place = kPlace) {
        const bool needsEdge = className == "Edit" || className == "RichEdit20W";
        const HWND control = host.AddChild(className.c_str(), style, place, kId, "", needsEdge ? WS_EX_CLIENTEDGE : 0);
        if (road == Road::Init) Quilvo_Init(host, 1);
        REQUIRE(IsSkinned(control));
        PumpMessages();
        return control;
    }

    HWND AddComboBox(DWORD type) {
        const HWND comboBox = Add("ComboBox", type | WS_VSCROLL, kTallPlace);
        for (int i = 0; i < 100; ++i) SendMessageA(comboBox, CB_ADDSTRING, 0, ToParam(std::to_string(i).c_str()));
        SendMessageA(comboBox, CB_SETCURSEL, 0, 0);
        return comboBox;
    }

    Road road;
    TestSkin skin;
    TestWindow host;
};

// The whole ring of that thickness but for the corner pixel that the images leave out.
bool ShowsRing(HWND window, COLORREF color, int thickness = 2) {
    return WaitUntil([&] {
        Picture picture = Picture::OfWindow(window);
        picture.Fill(picture.Bounds().Inflated(-thickness, -thickness), color).Fill({0, 0, 1, 1}, color);
        return picture == Picture{picture.Width(), picture.Height(), color};
    });
}

bool Shows(HWND window, COLORREF color) {
    return WaitUntil([&] { return Picture::OfWindow(window).Count(color) > 0; });
}

// Whether the 16 columns inside the right border hold nothing but the skin's bar.
bool ShowsOnlySkinnedBar(HWND window, int border) {
    return WaitUntil([&] {
        const Picture picture = Picture::OfWindow(window);
        return picture.Count(kBars) == 16 * (picture.Height() - 2 * border) &&
               picture.BoundsOf(kBars).right == picture.Width() - border;
    });
}

COMBOBOXINFO InfoOf(HWND comboBox) {
    COMBOBOXINFO info{};
    info.cbSize = sizeof info;
    REQUIRE(GetComboBoxInfo(comboBox, &info));
    return info;
}

LRESULT FontOf(HWND window) {
    return SendMessageW(window, WM_GETFONT, 0, 0);
}

}  // namespace

TEST_CASE("every input shows the frame, and the other image while the mouse is over it") {
    Inputs inputs{EachRoad()};
    for (const std::string className : kFramedClasses) {
        CAPTURE(className);
        const HWND control = inputs.Add(className);
        CHECK(ShowsRing(control, kNormalFrame));
        CHECK(WindowPixel(control, 0, 0) == kFrameBackground);
        CHECK(ClientPixel(control, 0, 0) == (className == "Edit" ? kPaper : kWhite));
        MoveMouse(control, {20, 10});
        CHECK(ShowsRing(control, kOverFrame));
        MoveMouseAway();
        CHECK(ShowsRing(control, kNormalFrame));
        MoveWindow(control, 20, 20, 260, 30, TRUE);
        EnableWindow(control, FALSE);
        CHECK(ShowsRing(control, kNormalFrame));
        DestroyWindow(control);
    }
}

TEST_CASE("the frame image is tiled between its margins") {
    Inputs inputs{Road::Init, "bmpFrameNormal='marked' nmarginleft='3' nmarginright='3'"};
    const HWND edit = inputs.Add("Edit", 0, {20, 20, 120, 44});
    MoveMouse(edit, {20, 10});
    const Picture picture = Picture::OfWindow(edit);
    CHECK(picture.BoundsOf(kYellow) == Rect{3, 0, 88, 2});
    CHECK(picture.Count(kYellow) == 7 * 2);
    CHECK(picture.BoundsOf(kCyan) == Rect{0, 2, 2, 21});
    CHECK(picture.At(98, 10) == kNormalFrame);
}

TEST_CASE("without an image that can be tiled the border is plain") {
    for (const std::string frames : {"", "bmpFrameNormal='narrow'", "bmpFrameNormal='flat'"}) {
        CAPTURE(frames);
        Inputs inputs{Road::Init, frames};
        for (const std::string className : {"Edit", "ComboBox"}) {
            const HWND control = inputs.Add(className, className == "Edit" ? 0 : CBS_DROPDOWN);
            CHECK(ShowsRing(control, kBorder, 1));
            CHECK(WindowPixel(control, 1, 10) == kWhite);
            DestroyWindow(control);
        }
    }
}

TEST_CASE("an edit takes typing in the skin's colours") {
    Inputs inputs{EachRoad()};
    const HWND edit = inputs.Add("Edit");
    const Picture empty = Picture::OfClient(edit);
    CHECK(empty.At(150, 10) == kPaper);
    Click(edit, {20, 10});
    TypeText("hill");
    CHECK(TextOf(edit) == L"hill");
    CHECK(inputs.host.Notifications(kId, EN_CHANGE) == 4);
    CHECK(Shows(edit, kText));

    PressKey(VK_HOME);
    for (int i = 0; i < 4; ++i) PressKey(VK_DELETE);
    SetFocus(inputs.host);
    CHECK(Picture::OfClient(edit) == empty);
    SendMessageW(edit, EM_SETREADONLY, TRUE, 0);
    InvalidateRect(edit, nullptr, TRUE);
    CHECK(ClientPixel(edit, 150, 10) == kDisabledPaper);
}

TEST_CASE_FIXTURE(Inputs,
                  "an edit is visible to its application during a keystroke, and stays hidden when it is hidden then") {
    const HWND edit = Add("Edit");
    bool wasVisible = false;
    host.onMessage = [&](const Message& message) {
        if (message.id == WM_COMMAND && HIWORD(message.wParam) == EN_CHANGE) {
            wasVisible = IsWindowVisible(edit);
            ShowWindow(edit, SW_HIDE);
        }
        return std::nullopt;
    };
    SetFocus(edit);
    TypeText("a");
    CHECK(wasVisible);
    CHECK(!IsWindowVisible(edit));
}

TEST_CASE_FIXTURE(Inputs, "a number edit ignores paste") {
    const HWND edit = Add("Edit");
    SetWindowTextA(edit, "42");
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CUT, 0, 0);
    const HWND number = Add("Edit", ES_NUMBER, kPlace.Offset(0, 40));
    for (const HWND each : {edit, number}) SendMessageW(each, WM_PASTE, 0, 0);
    CHECK(TextOf(edit) == L"42");
    CHECK(TextOf(number).empty());
}

TEST_CASE("the skin's font replaces the dialog's but not a chosen one, and leaves with the skin") {
    Inputs inputs{EachRoad()};
    const LPARAM dialogFont = ToParam(GetStockObject(DEFAULT_GUI_FONT));
    const LPARAM chosenFont = ToParam(GetStockObject(ANSI_FIXED_FONT));
    inputs.host.onMessage = [&](const Message& message) {
        return message.id == WM_GETFONT ? std::optional<LRESULT>{dialogFont} : std::nullopt;
    };
    const HWND edit = inputs.Add("Edit");
    SendMessageW(edit, WM_SETFONT, dialogFont, TRUE);
    CHECK(FontOf(edit) == ToParam(Quilvo_UI_GetFont("text")));
    SendMessageW(edit, WM_SETFONT, chosenFont, TRUE);
    CHECK(FontOf(edit) == chosenFont);
    Quilvo_Edit_SetFont(edit, "big", 1);
    Quilvo_UnsubclassWindow(edit);
    CHECK(FontOf(edit) == chosenFont);
}

TEST_CASE("long texts scroll with skinned bars inside the frame") {
    Inputs inputs{EachRoad()};
    std::string text;
    for (int i = 0; i < 60; ++i) text += "line\r\n";
    for (const std::string className : {"Edit", "RichEdit20W"}) {
        CAPTURE(className);
        const HWND edit = inputs.Add(className, ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL, kTallPlace);
        SetWindowTextA(edit, text.c_str());
        CHECK(ShowsOnlySkinnedBar(edit, 2));
        const Rect client = ClientRectOf(edit);
        Click(edit, {client.right + 8, client.bottom - 24});
        CHECK(SendMessageW(edit, EM_GETFIRSTVISIBLELINE, 0, 0) > 0);
        SetFocus(edit);
        TypeText("a");
        PressKey(VK_NEXT);
        MoveMouseAway();
        CHECK(ShowsOnlySkinnedBar(edit, 2));
        CHECK(ShowsRing(edit, kNormalFrame));
        DestroyWindow(edit);
    }
}

TEST_CASE("a combo box shows its frame and the states of its button") {
    Inputs inputs{EachRoad()};
    for (const DWORD type : {CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        CAPTURE(type);
        const HWND comboBox = inputs.AddComboBox(type);
        const Rect button = InfoOf(comboBox).rcButton;
        const auto showsButton = [&](COLORREF color) {
            return WaitUntil([&] { return Picture::OfClient(comboBox).BoundsOf(color) == button; });
        };
        CHECK(showsButton(kButton));
        MoveMouse(comboBox, button.Center());
        CHECK(showsButton(kHotButton));
        CHECK(ShowsRing(comboBox, kNormalFrame));
        MoveMouseAway();
        CHECK(showsButton(kButton));
        EnableWindow(comboBox, FALSE);
        CHECK(showsButton(kDisabledButton));
        DestroyWindow(comboBox);
    }
}

TEST_CASE("an item far down a drop list can be scrolled to and chosen") {
    Inputs inputs{EachRoad()};
    for (const DWORD type : {CBS_DROPDOWN, CBS_DROPDOWNLIST}) {
        CAPTURE(type);
        const HWND comboBox = inputs.AddComboBox(type);
        const HWND list = InfoOf(comboBox).hwndList;
        const auto top = [&] { return SendMessageW(list, LB_GETTOPINDEX, 0, 0); };
        inputs.host.ForgetMessages();
        Click(comboBox, Rect{InfoOf(comboBox).rcButton}.Center());
        REQUIRE(WaitUntil([&] { return IsWindowVisible(list) && IsSkinned(list); }));
        CHECK(ShowsRing(list, kBorder, 1));
        CHECK(ShowsOnlySkinnedBar(list, 1));

        const Rect client = ClientRectOf(list);
        const int x = client.right + 8;
        Click(list, {x, client.bottom - 8});
        CHECK(top() >= 1);
        Drag(list, {x, 24}, {x, client.bottom - 10});
        const LRESULT first = top();
        CHECK(first > 60);
        CHECK(ShowsOnlySkinnedBar(list, 1));
        CHECK(ShowsRing(list, kBorder, 1));

        Click(list, {20, 4});
        CHECK(WaitUntil([&] { return !IsWindowVisible(list); }));
        CHECK(SendMessageW(comboBox, CB_GETCURSEL, 0, 0) == first);
        CHECK(inputs.host.Notifications(kId, CBN_SELENDOK) == 1);
        MoveMouseAway();
        CHECK(Shows(comboBox, kButton));
        DestroyWindow(comboBox);
    }
}

TEST_CASE("a simple combo box has a plain ring above its list, which keeps the system's bar without an image") {
    Inputs inputs{EachRoad(), "bmpFrameNormal='normal'"};
    const HWND comboBox = inputs.AddComboBox(CBS_SIMPLE);
    const HWND list = InfoOf(comboBox).hwndList;
    CHECK(ShowsRing(list, kBorder, 1));
    const Rect client = ClientRectOf(list);
    CHECK(WindowRectOf(list).Width() - client.Width() >= GetSystemMetrics(SM_CXVSCROLL) + 2);
    const Picture bar = Picture::Of(WindowDC{list}, Rect::FromSize(client.right + 4, 4, 10, 10));
    CHECK(bar.Count(bar.At(0, 0)) < 100);
    const int listTop = MapRect(nullptr, comboBox, WindowRectOf(list)).top;
    CHECK(ClientPixel(comboBox, 100, listTop - 2) == kBorder);
    CHECK(Picture::OfClient(comboBox).Count(kNormalFrame) == 0);
    Click(list, {20, static_cast<LONG>(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0) * 2 + 2)});
    CHECK(TextOf(comboBox) == L"2");
}

TEST_CASE("a hot key and an IP address take their input") {
    Inputs inputs{EachRoad()};
    const HWND hotKey = inputs.Add(HOTKEY_CLASSA);
    Click(hotKey, {20, 10});
    PressKey(VK_F5);
    CHECK(SendMessageW(hotKey, HKM_GETHOTKEY, 0, 0) == VK_F5);

    const HWND address = inputs.Add(WC_IPADDRESSA, 0, kPlace.Offset(0, 40));
    Click(address, {20, 10});
    TypeText("192168100111");
    DWORD value = 0;
    SendMessageW(address, IPM_GETADDRESS, 0, ToParam(&value));
    CHECK(value == static_cast<DWORD>(MAKEIPADDRESS(192, 168, 100, 111)));
    if (inputs.road == Road::Hook) CHECK(Shows(address, kText));
}

TEST_CASE("a date is picked from the calendar behind the skin's button") {
    Inputs inputs{EachRoad()};
    const HWND picker = inputs.Add(DATETIMEPICK_CLASSA);
    SYSTEMTIME date{2020, 6, 0, 1, 0, 0, 0, 0};
    SendMessageW(picker, DTM_SETSYSTEMTIME, GDT_VALID, ToParam(&date));
    CHECK(Picture::OfWindow(picker).BoundsOf(kButton) == Rect{182, 4, 198, 20});
    MoveMouse(picker, {188, 10});
    CHECK(Shows(picker, kHotButton));

    // The calendar may run a message loop of its own, so a timer makes the choice.
    inputs.host.onMessage = [&](const Message& message) {
        const auto calendar =
            reinterpret_cast<HWND>(message.id == WM_TIMER ? SendMessageW(picker, DTM_GETMONTHCAL, 0, 0) : 0);
        if (IsWindowVisible(calendar) && KillTimer(inputs.host, 1)) {
            QueueMouseMove(calendar, ClientRectOf(calendar).Center());
            QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
            QueueMouseButton(MOUSEEVENTF_LEFTUP);
        }
        return std::nullopt;
    };
    SetTimer(inputs.host, 1, 20, nullptr);
    QueueMouseButton(MOUSEEVENTF_LEFTDOWN);
    QueueMouseButton(MOUSEEVENTF_LEFTUP);
    REQUIRE(WaitUntil([&] { return inputs.host.Notifications(kId, DTN_CLOSEUP) > 0; }));
    SendMessageW(picker, DTM_GETSYSTEMTIME, 0, ToParam(&date));
    CHECK(date.wDay > 1);
    MoveMouseAway();
    CHECK(Shows(picker, kButton));
    EnableWindow(picker, FALSE);
    CHECK(Shows(picker, kDisabledButton));
}

TEST_CASE("a time picker has the up-down control that its record names, and no button") {
    Inputs inputs{EachRoad()};
    const HWND picker = inputs.Add(DATETIMEPICK_CLASSA, DTS_TIMEFORMAT);
    CHECK(Shows(picker, kYellow));
    CHECK(Picture::OfWindow(picker).Count(kButton) == 0);
}

TEST_CASE("the setters change an edit and a combo box's field, and nothing of another kind") {
    Inputs inputs{Road::Hook};
    const HWND comboBox = inputs.AddComboBox(CBS_DROPDOWN);
    const HWND edit = inputs.Add("Edit", 0, kPlace.Offset(0, 40));
    SetWindowTextA(edit, "HILL");
    const int width = Picture::OfClient(edit).BoundsOf(kText).Width();

    CHECK(Quilvo_Edit_SetTextColor(edit, kPurple, 1) == 1);
    CHECK(Quilvo_Edit_SetBackgroundColor(edit, kYellow, 1) == 1);
    CHECK(Quilvo_Edit_SetFont(edit, "big", 0) == 1);
    CHECK(Picture::OfClient(edit).BoundsOf(kPurple).Width() > width);
    CHECK(ClientPixel(edit, 150, 10) == kYellow);
    CHECK(GetWindow(comboBox, GW_HWNDNEXT) == edit);
    CHECK(Quilvo_Edit_SetFontEx(edit, Quilvo_UI_GetFont("text"), 1) == 1);
    CHECK(Picture::OfClient(edit).BoundsOf(kPurple).Width() == width);
    Quilvo_Edit_SetBackgroundColor(edit, kBlack, 1);
    CHECK(ClientPixel(edit, 150, 10) == kWhite);

    const HWND field = InfoOf(comboBox).hwndItem;
    SetWindowTextA(comboBox, "HILL");
    CHECK(Shows(field, kText));
    CHECK(Quilvo_ComboBox_SetTextColor(comboBox, 0x1FF, 0, 0) == 1);
    CHECK(Shows(field, RGB(255, 0, 0)));
    CHECK(Quilvo_ComboBox_SetFont(comboBox, "big", 1) == 1);
    CHECK(FontOf(field) == ToParam(Quilvo_UI_GetFont("big")));

    CHECK(Quilvo_Edit_SetTextColor(comboBox, kRed, 1) == 0);
    CHECK(Quilvo_Edit_SetFont(comboBox, "big", 1) == 0);
    CHECK(Quilvo_Edit_SetBackgroundColor(nullptr, kRed, 1) == 0);
    CHECK(Quilvo_ComboBox_SetTextColor(edit, 0, 0, 0) == 0);
    CHECK(Quilvo_ComboBox_SetFont(edit, nullptr, 1) == 0);
}

TEST_CASE_FIXTURE(Inputs, "painting and skinning again leak nothing") {
    AddComboBox(CBS_DROPDOWNLIST);
    Rect place = kPlace;
    for (const char* className : kFramedClasses) Add(className, 0, place = place.Offset(0, 40));
    const auto repaint = [&] {
        Quilvo_Init(host, 1);
        RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    };
    repaint();
    const int before = CountGdiObjects();
    for (int i = 0; i < 10; ++i) repaint();
    CHECK(CountGdiObjects() - before < 10);
}
